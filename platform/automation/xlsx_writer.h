#pragma once
// The .xlsx file of one of our spreadsheet server's workbooks, written with
// libxlsxwriter.

#include "platform/automation/spreadsheet_model.h"

#include <QString>

namespace platform::spreadsheet {

// Writes `book` into a new file in a new folder that only the user may read
// (in TMPDIR, else the system's temporary folder), with `title` as its
// document title, and returns the file's path. Every number is written in the
// same way whatever the C library's locale. A failure raises EOleException
// with a message that names the folder or file.
QString WriteWorkbook(const Book& book, const QString& title);

} // namespace platform::spreadsheet
