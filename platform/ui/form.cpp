#include "platform/ui/form.h"

#include <QApplication>
#include <QCloseEvent>
#include <QEventLoop>
#include <QKeyEvent>
#include <QPushButton>
#include <QScreen>

namespace platform {

namespace {
// A Windows frame at 96 dpi: 4-pixel borders and a caption bar.
constexpr int kFrameWidth = 8;
constexpr int kFrameHeight = 34;
} // namespace

Form::Form(QWidget* parent)
    : QWidget(parent, Qt::Window) {
    // System menu, minimise and close; no maximise button.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint);
    setAttribute(Qt::WA_DeleteOnClose, false);
    setAutoFillBackground(true);
}

void Form::SetOuterSize(int width, int height) {
    resize(width - kFrameWidth, height - kFrameHeight);
}

void Form::SetClientSize(int width, int height) {
    resize(width, height);
}

void Form::SetDesktopCenter() {
    centre_ = true;
}

void Form::SetDesignedPosition(int left, int top) {
    move(left, top);
}

QPushButton* Form::DefaultButton() const {
    for (QPushButton* button : findChildren<QPushButton*>())
        if (button->isDefault() && button->isVisible() && button->isEnabled())
            return button;
    return nullptr;
}

void Form::keyPressEvent(QKeyEvent* event) {
    const int key = event->key();
    if ((key == Qt::Key_Return || key == Qt::Key_Enter) &&
        !(event->modifiers() & (Qt::AltModifier | Qt::ControlModifier))) {
        if (auto* focused = qobject_cast<QPushButton*>(focusWidget())) {
            focused->click();
            return;
        }
        if (QPushButton* button = DefaultButton()) {
            button->click();
            return;
        }
    }
    if (key == Qt::Key_Escape && event->modifiers() == Qt::NoModifier && cancel_ &&
        cancel_->isVisible() && cancel_->isEnabled()) {
        cancel_->click();
        return;
    }
    QWidget::keyPressEvent(event);
}

void Form::closeEvent(QCloseEvent* event) {
    event->accept();
    if (main_)
        QCoreApplication::quit();
}

void Form::showEvent(QShowEvent* event) {
    if (!shownOnce_) {
        shownOnce_ = true;
        if (centre_) {
            if (QScreen* screen = QGuiApplication::primaryScreen()) {
                const QRect area = screen->availableGeometry();
                const QSize outer(width() + kFrameWidth, height() + kFrameHeight);
                move(area.center() - QPoint(outer.width() / 2, outer.height() / 2));
            }
        }
    }
    QWidget::showEvent(event);
}

void Form::hideEvent(QHideEvent* event) {
    QWidget::hideEvent(event);
    emit Hidden();
}

void Form::ShowModal() {
    setWindowModality(Qt::ApplicationModal);
    QEventLoop loop;
    const auto connection = connect(this, &Form::Hidden, &loop, &QEventLoop::quit);
    show();
    raise();
    activateWindow();
    if (isVisible())
        loop.exec(QEventLoop::DialogExec);
    disconnect(connection);
    setWindowModality(Qt::NonModal);
}

void Form::ShowAndRaise() {
    if (isMinimized())
        showNormal();
    show();
    raise();
    activateWindow();
}

QFont Form::Tahoma(int points) {
    QFont font(QStringLiteral("Tahoma"), points);
    font.setStyleHint(QFont::SansSerif);
    return font;
}

QFont Form::MsSansSerif(int points) {
    QFont font(QStringLiteral("MS Sans Serif"), points);
    font.setStyleHint(QFont::SansSerif);
    return font;
}

} // namespace platform
