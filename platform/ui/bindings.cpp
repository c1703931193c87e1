#include "platform/ui/bindings.h"

#include "platform/core/errors.h"
#include "platform/text/numbers.h"
#include "platform/ui/guard.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPalette>
#include <QToolTip>
#include <QWheelEvent>

#include <memory>
#include <optional>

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

// The number a text holds, read as the windows read their inputs; none for a
// text that is no number.
std::optional<long double> NumberIn(const QString& text) {
    try {
        return StrToFloat(text, LoneSeparator::Invalid);
    } catch (const EConvertError&) {
        return std::nullopt;
    }
}

} // namespace

QString Text(const QWidget* input) {
    if (auto* edit = EditOf(input))
        return edit->text();
    return QString();
}

void SetText(QWidget* input, const QString& text) {
    if (auto* combo = qobject_cast<QComboBox*>(input)) {
        // A text that is in the list makes that entry the current one, so that
        // Up, Down and the wheel step from it; only the text is written.
        const int index = combo->findText(text);
        if (index >= 0)
            combo->setCurrentIndex(index);
        combo->setEditText(text);
    } else if (auto* edit = EditOf(input)) {
        edit->setText(text);
    }
    // Shown from its start, as a Windows edit box shows a text set by the
    // program: a number wider than its box keeps its leading digits in view.
    if (QLineEdit* edit = EditOf(input))
        edit->setCursorPosition(0);
}

void StepFromShownText(QComboBox* combo) {
    QLineEdit* edit = combo->lineEdit();
    if (!edit)
        return;
    QObject::connect(edit, &QLineEdit::textEdited, combo, [combo](const QString& text) {
        const int index = combo->findText(text);
        if (index >= 0 && index != combo->currentIndex())
            combo->setCurrentIndex(index); // the same text: the cursor stays
    });
    // From a number that lies between the entries (or beyond them), a step
    // goes to the nearest entry in its direction; the box steps from the
    // current entry otherwise.
    new Hook(combo, [combo](QEvent* event) {
        int direction = 0; // -1 towards the top of the list, +1 towards its end
        if (event->type() == QEvent::KeyPress) {
            const auto* key = static_cast<QKeyEvent*>(event);
            if (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier))
                return false;
            if (key->key() == Qt::Key_Up || key->key() == Qt::Key_PageUp)
                direction = -1;
            else if (key->key() == Qt::Key_Down || key->key() == Qt::Key_PageDown)
                direction = 1;
        } else if (event->type() == QEvent::Wheel && !combo->view()->isVisible()) {
            const int delta = static_cast<QWheelEvent*>(event)->angleDelta().y();
            direction = delta > 0 ? -1 : delta < 0 ? 1 : 0;
        }
        const QString text = combo->currentText();
        if (direction == 0 || combo->findText(text) >= 0)
            return false;
        const std::optional<long double> shown = NumberIn(text);
        if (!shown)
            return false;
        int target = -1;
        for (int i = 0; i < combo->count(); ++i) {
            const std::optional<long double> entry = NumberIn(combo->itemText(i));
            if (!entry)
                continue;
            if (direction > 0 && *entry > *shown && target < 0)
                target = i;
            if (direction < 0 && *entry < *shown)
                target = i;
        }
        event->accept();
        if (target >= 0) {
            combo->setCurrentIndex(target);
            combo->setEditText(combo->itemText(target));
            emit combo->activated(target);
            emit combo->textActivated(combo->itemText(target));
        }
        return true;
    });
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
        if (event->type() == QEvent::InputMethod) {
            // Text committed by an input method, a dead key or a compose
            // sequence: each character goes through the handler as a typed
            // one, and only the passing characters reach the box. The preedit
            // text is only shown while it is composed; it is no input.
            auto* im = static_cast<QInputMethodEvent*>(event);
            const QString committed = im->commitString();
            QString passed;
            for (const QChar typed : committed) {
                QChar key = typed;
                Guard([&] { handler(key); });
                if (!key.isNull())
                    passed += key;
            }
            if (passed != committed)
                im->setCommitString(passed, im->replacementStart(), im->replacementLength());
            return false;
        }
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
    struct Input {
        int keys = 0;            // depth of key and input-method events being delivered
        bool buttonHeld = false; // a mouse button went down in the list
        bool movedByPress = false;
    };
    auto input = std::make_shared<Input>();
    auto run = [handler = std::move(handler)] { Guard(handler); };

    // A press, and a drag with the button held, move the current line: each
    // move runs the handler at once. The program's own setCurrentRow happens
    // outside the user's input and runs nothing.
    QObject::connect(list, &QListWidget::currentRowChanged, list, [input, run](int) {
        if (input->keys == 0 && input->buttonHeld) {
            input->movedByPress = true;
            run();
        }
    });
    // A click on the line that was already current moves nothing; it runs the
    // handler as well, once.
    QObject::connect(list, &QListWidget::itemClicked, list, [input, run] {
        if (!input->movedByPress)
            run();
    });
    new Hook(list->viewport(), [input](QEvent* event) {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
            input->buttonHeld = true;
            input->movedByPress = false;
            break;
        case QEvent::MouseButtonRelease: // a release moves no line
        case QEvent::Hide:
            input->buttonHeld = false;
            break;
        default:
            break;
        }
        return false;
    });
    // Arrows, Home, End, the pages and the type-ahead search (Space included,
    // as the lines start with a blank): the list handles the key first, and a
    // changed current line runs the handler once. A key the list leaves alone
    // still goes on to the window (Enter, Esc).
    new Hook(list, [list, input, run](QEvent* event) {
        if (event->type() != QEvent::KeyPress && event->type() != QEvent::InputMethod)
            return false;
        const int before = list->currentRow();
        ++input->keys;
        static_cast<QObject*>(list)->event(event);
        --input->keys;
        if (list->currentRow() != before)
            run();
        return true;
    });
}

} // namespace platform
