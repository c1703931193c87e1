/*
 * Shows the program's message boxes. The helpers choose owner, caption and icon, then call
 * MessageBox, which hands a record to the shared seam or, with none set, blocks in a modal
 * QMessageBox.
 */
#include "platform/ui/dialogs.h"

#include "platform/ui/bindings.h"

#include <QApplication>
#include <QMessageBox>

namespace platform {

namespace {

// Built on first call and empty until SetBoxSeam fills it, so real boxes are the default.
BoxSeam& Seam() {
    static BoxSeam seam;
    return seam;
}

QMessageBox::Icon ToQt(BoxIcon icon) {
    switch (icon) {
    case BoxIcon::Information:
        return QMessageBox::Information;
    case BoxIcon::Warning:
        return QMessageBox::Warning;
    case BoxIcon::Error:
        return QMessageBox::Critical;
    case BoxIcon::None:
        break;
    }
    return QMessageBox::NoIcon;
}

} // namespace

QString ApplicationTitle() {
    return QStringLiteral("空气参数计算");
}

void SetBoxSeam(BoxSeam seam) {
    Seam() = std::move(seam);
}

void MessageBox(QWidget* owner, const QString& text, const QString& caption, BoxIcon icon) {
    if (Seam()) {
        Seam()(BoxRecord{owner, text, caption, icon});
        return;
    }
    QMessageBox box(ToQt(icon), caption, text, QMessageBox::Ok, owner);
    box.setObjectName(QStringLiteral("MessageBox"));
    box.setWindowModality(Qt::ApplicationModal);
    box.exec();
}

void ShowMessage(const QString& text) {
    MessageBox(nullptr, text, ApplicationTitle(), BoxIcon::None);
}

void ShowErrorBox(const QString& message) {
    // With no active window this is null, and the box has no owner.
    MessageBox(QApplication::activeWindow(), message, ApplicationTitle(), BoxIcon::Error);
}

void RefillInput(QWidget* owner, QWidget* input, const QString& message,
                 const QString& replacement) {
    MessageBox(owner, message, QStringLiteral("提示"), BoxIcon::Information);
    // Runs once the box is closed. Text goes in before the selection, because SetText moves the
    // cursor to 0, which would clear it.
    SetText(input, replacement);
    FocusAndSelectAll(input);
}

} // namespace platform
