/*
 * Guard runs a handler and passes whatever it throws to ReportFailure, which rethrows it to choose
 * between silence and a box by its type.
 */
#include "platform/ui/guard.h"

#include "platform/ui/dialogs.h"

#include <QString>

namespace platform {

void ReportFailure(std::exception_ptr failure) noexcept {
    // A throw while a box is being shown would otherwise leave a noexcept function and end the
    // program.
    try {
        try {
            std::rethrow_exception(failure);
        } catch (const EAbort&) {
        } catch (const EWarning& warning) {
            MessageBox(nullptr, QString::fromStdString(warning.message()), QStringLiteral("警告"),
                       BoxIcon::Warning);
        } catch (const Exception& error) {
            // Takes message(), not what(): a C string would end at the first NUL.
            ShowErrorBox(QString::fromStdString(error.message()));
        } catch (const std::exception& error) {
            ShowErrorBox(QString::fromUtf8(error.what()));
        } catch (...) {
            ShowErrorBox(QStringLiteral("Unknown exception"));
        }
    } catch (...) {
        // A box that fails to show leaves nothing better to do.
    }
}

void Guard(const std::function<void()>& handler) noexcept {
    try {
        handler();
    } catch (...) {
        ReportFailure(std::current_exception());
    }
}

} // namespace platform
