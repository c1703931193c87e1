#pragma once
// The program's own "Excel.Application": an in-process object model of a
// spreadsheet application (application, workbooks, sheets, ranges, borders,
// fonts) that answers member names without regard to case. When the last
// reference to a visible application goes, each of its workbooks is written
// as an .xlsx into a new private file and opened in the desktop's
// spreadsheet application as a new document; an invisible application just
// ends, as Excel does.
//
// What it answers (R read, G get with arguments, P put, C call):
//   Application  Visible R/P, Caption R/P, WorkBooks R, ActiveSheet R, Cells R/G
//   Workbooks    Add C/R, Count R            Workbook  ActiveSheet R
//   Worksheet    Columns R/G, Rows R/G, Range G, Cells R/G, Name R
//   Range        ColumnWidth P, RowHeight P, Borders R, Font R,
//                HorizontalAlignment P, VerticalAlignment P, Value P
//   Borders      Weight P                    Font  Size P, Bold P
// A format applies to the whole sheet or to a range of at most 65536 cells.

#include "platform/automation/automation.h"
#include "platform/automation/spreadsheet_app.h"

#include <QString>

namespace platform {

// The factory registered under "Excel.Application". Fails with EOleSysError
// when this desktop has no spreadsheet application, before anything is built.
AutoObject CreateSpreadsheetApplication();

} // namespace platform
