#include "platform/ui/form.h"

#include <QApplication>
#include <QCloseEvent>
#include <QEventLoop>
#include <QKeyEvent>
#include <QPushButton>
#include <QScreen>
#include <QWindow>

namespace platform {

namespace {
// A Windows frame at 96 dpi: 4-pixel borders and a caption bar. The designed
// outer sizes include it.
constexpr int kFrameWidth = 8;
constexpr int kFrameHeight = 34;

// The frame that a window about to be shown will most likely get: that of a
// framed window already on the screen, else a Windows one. The window manager
// tells the real one only once it has framed the window.
QMargins LikelyFrame(const QWidget* self) {
    for (QWidget* other : QApplication::topLevelWidgets()) {
        if (other == self || !other->isVisible() || !other->windowHandle())
            continue;
        const QMargins frame = other->windowHandle()->frameMargins();
        if (!frame.isNull())
            return frame;
    }
    return QMargins(kFrameWidth / 2, kFrameHeight - kFrameWidth / 2, kFrameWidth / 2,
                    kFrameWidth / 2);
}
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
    if (main_) {
        event->accept();
        QCoreApplication::quit();
        return;
    }
    // Only hidden: an accepted close would also destroy the native window, and
    // each showing after it would be a first one for the window system.
    event->ignore();
    hide();
}

void Form::showEvent(QShowEvent* event) {
    if (!shownOnce_) {
        shownOnce_ = true;
        if (centre_) {
            CentreOnDesktop(LikelyFrame(this));
            // Once the window manager has framed the window, by the real frame.
            awaitingFrame_ = true;
            windowHandle()->installEventFilter(this);
        }
    }
    QWidget::showEvent(event);
}

bool Form::eventFilter(QObject* watched, QEvent* event) {
    if (awaitingFrame_ && watched == windowHandle() && event->type() == QEvent::Expose &&
        windowHandle()->isExposed()) {
        awaitingFrame_ = false;
        watched->removeEventFilter(this);
        CentreOnDesktop(windowHandle()->frameMargins());
    }
    return QWidget::eventFilter(watched, event);
}

// The client area goes where the frame around it stands centred on the
// desktop's free area.
void Form::CentreOnDesktop(QMargins frame) {
    QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect area = screen->availableGeometry();
    const QSize outer = size().grownBy(frame);
    const QPoint frameTopLeft(area.x() + (area.width() - outer.width()) / 2,
                              area.y() + (area.height() - outer.height()) / 2);
    setGeometry(QRect(frameTopLeft + QPoint(frame.left(), frame.top()), size()));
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

void Form::ShowWithoutActivating() {
    // Read when the window is mapped: Qt asks for no activation, and tells
    // the window manager not to focus the window either.
    setAttribute(Qt::WA_ShowWithoutActivating, true);
    if (isMinimized())
        showNormal();
    show();
    raise();
    setAttribute(Qt::WA_ShowWithoutActivating, false);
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
