/*
 * Picks a program for .xlsx files and starts it on a workbook. DesktopSpreadsheetApp and
 * OpenWorkbook use the stored finder and opener, and fall back to the real functions while these
 * are empty, so a replacement takes effect from the next call.
 */
#include "platform/automation/spreadsheet_app.h"

#include "platform/automation/automation.h"

#include <QDir>
#include <QProcess>
#include <QStandardPaths>

namespace platform {

namespace {

SpreadsheetAppFinder& Finder() {
    static SpreadsheetAppFinder finder;
    return finder;
}

WorkbookOpener& Opener() {
    static WorkbookOpener opener;
    return opener;
}

} // namespace

std::optional<SpreadsheetApp> FindSpreadsheetApp() {
    const QString soffice = QStandardPaths::findExecutable(QStringLiteral("soffice"));
    if (!soffice.isEmpty())
        return SpreadsheetApp{soffice, {QStringLiteral("--calc"), QStringLiteral("-n")}};
    const QString mime = QStandardPaths::findExecutable(QStringLiteral("xdg-mime"));
    const QString open = QStandardPaths::findExecutable(QStringLiteral("xdg-open"));
    if (mime.isEmpty() || open.isEmpty())
        return std::nullopt;
    // Finding xdg-open is not enough: the query must also name a default application, and empty
    // output means that none is set.
    QProcess query;
    query.start(mime, {QStringLiteral("query"), QStringLiteral("default"),
                       QStringLiteral("application/"
                                      "vnd.openxmlformats-officedocument.spreadsheetml.sheet")});
    if (!query.waitForFinished(5000)) {
        // Ends a query that overran and waits for it to go before `query` is destroyed; by then
        // the caller may have been blocked for about six seconds.
        query.kill();
        query.waitForFinished(1000);
        return std::nullopt;
    }
    if (query.exitStatus() != QProcess::NormalExit || query.exitCode() != 0 ||
        query.readAllStandardOutput().trimmed().isEmpty())
        return std::nullopt;
    return SpreadsheetApp{open, {}};
}

void OpenInSpreadsheetApp(const SpreadsheetApp& app, const QString& file) {
    // True means only that the program was started; a later failure to load the file is not seen
    // here.
    if (!QProcess::startDetached(app.program, app.arguments + QStringList{file}))
        throw EOleException(QStringLiteral("无法启动电子表格程序 %1 打开 %2")
                                .arg(QDir::toNativeSeparators(app.program), file));
}

void SetSpreadsheetAppFinder(SpreadsheetAppFinder finder) {
    Finder() = std::move(finder);
}

void SetWorkbookOpener(WorkbookOpener opener) {
    Opener() = std::move(opener);
}

std::optional<SpreadsheetApp> DesktopSpreadsheetApp() {
    return Finder() ? Finder()() : FindSpreadsheetApp();
}

void OpenWorkbook(const SpreadsheetApp& app, const QString& file) {
    if (Opener())
        Opener()(app, file);
    else
        OpenInSpreadsheetApp(app, file);
}

} // namespace platform
