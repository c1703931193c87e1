#pragma once
// The desktop's spreadsheet application, which our spreadsheet server hands
// its workbooks to: finding it and starting it on a file.

#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

namespace platform {

// The program and the arguments that open a file as a new document (the
// file's path follows them).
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

// What the server uses: the finder or FindSpreadsheetApp, and the opener or
// OpenInSpreadsheetApp.
std::optional<SpreadsheetApp> DesktopSpreadsheetApp();
void OpenWorkbook(const SpreadsheetApp& app, const QString& file);

} // namespace platform
