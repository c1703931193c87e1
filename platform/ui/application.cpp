#include "platform/ui/application.h"

#include "platform/text/numbers.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/guard.h"

#include <QDir>
#include <QFont>
#include <QIcon>
#include <QLibraryInfo>
#include <QTranslator>

namespace platform {

Application::Application(int& argc, char** argv)
    : QApplication(argc, argv) {
    setApplicationName(QStringLiteral("aircalc"));
    // No display name: on X11 Qt would append it to every caption ("About —
    // 空气参数计算", "提示 — 空气参数计算").
    setApplicationVersion(QStringLiteral(AIRCALC_VERSION));
    // The main window ends the program itself when it closes.
    setQuitOnLastWindowClosed(false);
    // Every window carries the program's icon, the one of its desktop entry.
    QIcon icon;
    for (const QString& file : QDir(QStringLiteral(":/icons")).entryList({"aircalc-*.png"}))
        icon.addFile(QStringLiteral(":/icons/") + file);
    setWindowIcon(icon);
    InitDecimalSeparator();
    // Qt's own texts (the message boxes' buttons, the edit boxes' menu) in
    // Chinese like the program's, whatever the user's locale.
    auto* qtTexts = new QTranslator(this);
    const QString folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    if (qtTexts->load(QStringLiteral("qtbase_zh_CN"), folder))
        installTranslator(qtTexts);
    else
        qWarning("aircalc: no qtbase_zh_CN.qm in %s", qUtf8Printable(folder));
    // The windows ask for Tahoma and MS Sans Serif; the Chinese texts need a
    // CJK font.
    const QStringList sans = {QStringLiteral("WenQuanYi Micro Hei"),
                              QStringLiteral("Noto Sans CJK SC"), QStringLiteral("DejaVu Sans")};
    QFont::insertSubstitutions(QStringLiteral("Tahoma"), sans);
    QFont::insertSubstitutions(QStringLiteral("MS Sans Serif"), sans);
}

bool Application::notify(QObject* receiver, QEvent* event) {
    try {
        return QApplication::notify(receiver, event);
    } catch (...) {
        ReportFailure(std::current_exception());
        return true;
    }
}

} // namespace platform
