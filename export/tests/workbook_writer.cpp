// One export through the real spreadsheet server, for check_workbook.py: the
// boxes' texts come from stdin as one JSON object {"box": "text"}, so that a
// text may hold any character, NUL and line breaks included; the optional
// argument is the decimal separator, and the path of the workbook that would
// be opened is printed instead of opening it. Any message box is a failure.

#include "export/spreadsheet_export.h"
#include "platform/automation/automation.h"
#include "platform/automation/spreadsheet_server.h"
#include "platform/text/numbers.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/guard.h"

#include <QCoreApplication>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <cstdio>

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const platform::ServerRegistration excel(QStringLiteral("Excel.Application"),
                                             &platform::CreateSpreadsheetApplication);
    if (argc > 1)
        platform::SetDecimalSeparator(QChar::fromLatin1(argv[1][0]));

    QFile in;
    if (!in.open(stdin, QIODevice::ReadOnly))
        return 1;
    QJsonParseError error;
    const QJsonDocument json = QJsonDocument::fromJson(in.readAll(), &error);
    if (!json.isObject()) {
        std::fprintf(stderr, "no JSON object: %s\n", qUtf8Printable(error.errorString()));
        return 1;
    }
    const QVariantHash texts = json.object().toVariantHash();

    int failures = 0;
    platform::SetBoxSeam([&](const platform::BoxRecord& box) {
        std::fprintf(stderr, "box: %s\n", qUtf8Printable(box.text));
        ++failures;
    });
    platform::SetSpreadsheetAppFinder([] { return platform::SpreadsheetApp{"spreadsheet", {}}; });
    int opened = 0;
    platform::SetWorkbookOpener([&](const platform::SpreadsheetApp&, const QString& file) {
        std::printf("%s\n", qUtf8Printable(file));
        ++opened;
    });
    platform::Guard([&] {
        exporting::ExportToSpreadsheet([&](const QString& box) {
            if (!texts.contains(box)) {
                std::fprintf(stderr, "unexpected box %s\n", qUtf8Printable(box));
                ++failures;
            }
            return texts.value(box).toString();
        });
    });
    return failures == 0 && opened == 1 ? 0 : 1;
}
