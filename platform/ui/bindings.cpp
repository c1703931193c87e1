#include "platform/ui/bindings.h"

#include "platform/ui/guard.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPalette>
#include <QToolTip>

namespace platform {

namespace {

// An event filter that hands one widget's events to a function.
class Hook : public QObject {
public:
    Hook(QObject* target, std::function<bool(QEvent*)> fn)
        : QObject(target)
        , fn_(std::move(fn)) {
        target->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override { return fn_(event); }

private:
    std::function<bool(QEvent*)> fn_;
};

QLineEdit* EditOf(const QWidget* input) {
    if (auto* edit = qobject_cast<const QLineEdit*>(input))
        return const_cast<QLineEdit*>(edit);
    if (auto* combo = qobject_cast<const QComboBox*>(input))
        return combo->lineEdit();
    return nullptr;
}

// The character a key press types, or 0 for a key that types none.
QChar TypedCharacter(const QKeyEvent* key) {
    switch (key->key()) {
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Escape:
    case Qt::Key_Delete:
        return QChar();
    case Qt::Key_Backspace:
        return QChar(8);
    default:
        break;
    }
    const auto mods = key->modifiers();
    if ((mods & Qt::ControlModifier) && !(mods & Qt::AltModifier) && key->key() >= Qt::Key_A &&
        key->key() <= Qt::Key_Z)
        return QChar(key->key() - Qt::Key_A + 1);
    const QString text = key->text();
    if (text.isEmpty() || text.front() == QChar(0x7f))
        return QChar();
    return text.front();
}

} // namespace

QString Text(const QWidget* input) {
    if (auto* edit = EditOf(input))
        return edit->text();
    return QString();
}

void SetText(QWidget* input, const QString& text) {
    if (auto* combo = qobject_cast<QComboBox*>(input)) {
        // Only the text changes, as when the program writes a combo box's text.
        combo->setEditText(text);
        return;
    }
    if (auto* edit = EditOf(input))
        edit->setText(text);
}

void FocusAndSelectAll(QWidget* input) {
    input->setFocus(Qt::OtherFocusReason);
    if (auto* edit = EditOf(input))
        edit->selectAll();
}

void SetFontColor(QWidget* input, const QColor& color) {
    QWidget* target = EditOf(input) ? static_cast<QWidget*>(EditOf(input)) : input;
    QPalette pal = target->palette();
    pal.setColor(QPalette::Text, color);
    pal.setColor(QPalette::WindowText, color);
    target->setPalette(pal);
}

QColor FontColor(const QWidget* input) {
    const QWidget* target = EditOf(input) ? static_cast<const QWidget*>(EditOf(input)) : input;
    return target->palette().color(QPalette::Text);
}

QColor WindowTextColor() {
    return QColor(Qt::black);
}

QColor InfoBackgroundColor() {
    return QToolTip::palette().color(QPalette::ToolTipBase);
}

void OnClick(QAbstractButton* button, Handler handler) {
    QObject::connect(button, &QAbstractButton::clicked, button,
                     [handler = std::move(handler)] { Guard(handler); });
}

void OnKeyPress(QWidget* input, KeyHandler handler) {
    new Hook(input, [handler = std::move(handler)](QEvent* event) {
        if (event->type() != QEvent::KeyPress)
            return false;
        const QChar typed = TypedCharacter(static_cast<QKeyEvent*>(event));
        if (typed.isNull())
            return false;
        QChar key = typed;
        Guard([&] { handler(key); });
        return key.isNull(); // a dropped key never reaches the box
    });
}

void OnEnter(QWidget* control, Handler handler) {
    new Hook(control, [handler = std::move(handler)](QEvent* event) {
        if (event->type() == QEvent::FocusIn)
            Guard(handler);
        return false;
    });
}

void OnExit(QWidget* control, Handler handler) {
    new Hook(control, [handler = std::move(handler)](QEvent* event) {
        if (event->type() == QEvent::FocusOut)
            Guard(handler);
        return false;
    });
}

void OnUserChange(QComboBox* combo, Handler handler) {
    auto run = [handler = std::move(handler)] { Guard(handler); };
    if (QLineEdit* edit = combo->lineEdit()) {
        QObject::connect(edit, &QLineEdit::textEdited, combo, run);
        // Qt looks the text up in the list when the box takes Enter or loses
        // the focus, and reports a match as a pick; the user picked nothing.
        QObject::disconnect(edit, &QLineEdit::editingFinished, combo, nullptr);
    }
    QObject::connect(combo, &QComboBox::activated, combo, run);
}

void OnUserSelect(QListWidget* list, Handler handler) {
    auto run = [handler = std::move(handler)] { Guard(handler); };
    QObject::connect(list, &QListWidget::itemClicked, list, run);
    // A keyboard move changes the current row while the list has the focus;
    // the program's own setCurrentRow happens without the user's key.
    new Hook(list, [list, run](QEvent* event) {
        if (event->type() != QEvent::KeyPress)
            return false;
        switch (static_cast<QKeyEvent*>(event)->key()) {
        case Qt::Key_Up:
        case Qt::Key_Down:
        case Qt::Key_PageUp:
        case Qt::Key_PageDown:
        case Qt::Key_Home:
        case Qt::Key_End:
            break;
        default:
            return false;
        }
        const int before = list->currentRow();
        static_cast<QObject*>(list)->event(event); // the list moves its selection first
        if (list->currentRow() != before)
            run();
        return true;
    });
}

} // namespace platform
