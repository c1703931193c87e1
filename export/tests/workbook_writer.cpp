// One export through the real spreadsheet server, for check_workbook.py: the
// boxes' texts come from stdin as "box=text" lines (UTF-8), the optional
// argument is the decimal separator, and the path of the workbook that would
// be opened is printed instead of opening it. Any message box is a failure.

#include "export/spreadsheet_export.h"
#include "platform/automation/automation.h"
#include "platform/automation/spreadsheet_server.h"
#include "platform/text/numbers.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/guard.h"

#include <QCoreApplication>
#include <QHash>
#include <QTextStream>
#include <cstdio>

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const platform::ServerRegistration excel(QStringLiteral("Excel.Application"),
                                             &platform::CreateSpreadsheetApplication);
    if (argc > 1)
        platform::SetDecimalSeparator(QChar::fromLatin1(argv[1][0]));

    QHash<QString, QString> texts;
    QTextStream in(stdin);
    for (QString line; in.readLineInto(&line);)
        if (const qsizetype eq = line.indexOf(u'='); eq > 0)
            texts.insert(line.left(eq), line.mid(eq + 1));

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
            return texts.value(box);
        });
    });
    return failures == 0 && opened == 1 ? 0 : 1;
}
