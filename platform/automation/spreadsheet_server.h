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

#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

namespace platform {

// The factory registered under "Excel.Application". Fails with EOleSysError
// when this desktop has no spreadsheet application, before anything is built.
AutoObject CreateSpreadsheetApplication();

// The desktop's spreadsheet application: the program and the arguments that
// open a file as a new document (the file's path follows them).
struct SpreadsheetApp {
    QString program;
    QStringList arguments;
};

// LibreOffice (`soffice --calc -n FILE`, which opens the file as a template,
// so the user gets an untitled workbook) when it is on the path, else the
// desktop's default application for .xlsx files through xdg-open; none when
// neither is there.
std::optional<SpreadsheetApp> FindSpreadsheetApp();

// Starts the application detached on `file`, without a shell.
void OpenInSpreadsheetApp(const SpreadsheetApp& app, const QString& file);

// Seams for tests: an empty function puts the real one back.
using SpreadsheetAppFinder = std::function<std::optional<SpreadsheetApp>()>;
using WorkbookOpener = std::function<void(const SpreadsheetApp& app, const QString& file)>;
void SetSpreadsheetAppFinder(SpreadsheetAppFinder finder);
void SetWorkbookOpener(WorkbookOpener opener);

} // namespace platform
