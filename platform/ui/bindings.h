#pragma once
// Controls and their events as the windows use them: texts of edits and
// editable combo boxes, focus with the whole text selected, font colours, and
// the events (click, key press, focus entry and exit, user change), each bound
// to a handler that runs through platform::Guard.

#include <QColor>
#include <QString>
#include <functional>

class QAbstractButton;
class QWidget;
class QComboBox;
class QListWidget;

namespace platform {

// The text of a QLineEdit or of an editable QComboBox.
QString Text(const QWidget* input);
// Writing a text from the program runs no change handler. The text is shown
// from its start (the cursor before its first character); in a combo box a
// text that is in the list makes that entry the current one.
void SetText(QWidget* input, const QString& text);
// Up, Down and the mouse wheel step an editable combo box from the text it
// shows: a typed text that is in the list makes that entry the current one,
// and from a number between or beyond the entries they go to the nearest
// entry in their direction.
void StepFromShownText(QComboBox* combo);
void FocusAndSelectAll(QWidget* input);
void SetFontColor(QWidget* input, const QColor& color);
QColor FontColor(const QWidget* input);

// The system colours the windows use.
QColor WindowTextColor();
QColor InfoBackgroundColor();

// A key handler receives the typed character and may set it to 0, which drops
// the key. Keys that type no character (arrows, Delete, Home, End) never reach
// it, nor do Enter, Esc and Tab, which the window takes first. Ctrl with a
// letter arrives as its control character (Ctrl+C as 3). Text committed by an
// input method reaches it character by character.
using KeyHandler = std::function<void(QChar& key)>;
using Handler = std::function<void()>;

void OnClick(QAbstractButton* button, Handler handler);
void OnKeyPress(QWidget* input, KeyHandler handler);
void OnEnter(QWidget* control, Handler handler);
void OnExit(QWidget* control, Handler handler);
// The user's own edits of a combo box's text and picks from its list; never
// the program's writes.
void OnUserChange(QComboBox* combo, Handler handler);
// A click on a line of the list, or any move of its current line by the user
// (keys, type-ahead, a press or a drag), once per move; never the program's
// own setting of the selected line.
void OnUserSelect(QListWidget* list, Handler handler);

// Places a control at a fixed position and size within its parent.
template <class W> W* Place(W* control, int left, int top, int width, int height) {
    control->setGeometry(left, top, width, height);
    return control;
}

} // namespace platform
