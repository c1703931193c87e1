#pragma once
// The application object: Qt's, with the last-resort catch around event
// delivery (a failure that escapes a handler is shown in the standard error
// box and the program goes on), the user's decimal separator, Qt's own texts
// in Chinese, and the Windows font names mapped to this desktop's fonts.

#include <QApplication>

namespace platform {

class Application : public QApplication {
public:
    Application(int& argc, char** argv);
    bool notify(QObject* receiver, QEvent* event) override;
};

} // namespace platform
