#pragma once
// The program's message boxes. Every box of every window goes through here, so
// that tests can record them (SetBoxSeam) instead of waiting on a modal box.
//
// Boxes are modal to the whole application: while one is open no other
// handler can run.

#include <QString>
#include <functional>

class QWidget;

namespace platform {

// The application's title: caption of the simple message dialog and of the
// standard error box.
QString ApplicationTitle();

enum class BoxIcon { None, Information, Warning, Error };

// How a box was asked for. `owner` is null for an ownerless box.
struct BoxRecord {
    QWidget* owner = nullptr;
    QString text;
    QString caption;
    BoxIcon icon = BoxIcon::None;
};

// With a seam set, boxes go to it (answered OK when it returns) instead of the
// screen. An empty function puts the real boxes back.
using BoxSeam = std::function<void(const BoxRecord&)>;
void SetBoxSeam(BoxSeam seam);

// A box with one OK button; returns when it is closed.
void MessageBox(QWidget* owner, const QString& text, const QString& caption, BoxIcon icon);

// The simple message dialog: the application's title, the text, OK.
void ShowMessage(const QString& text);

// The standard error box for a failure that left a handler.
void ShowErrorBox(const QString& message);

// The usual answer to a needed input found empty or out of range: an
// information box captioned "提示", then the input gets `replacement`, the
// focus, and all of its text selected. `input` is a line edit or an editable
// combo box.
void RefillInput(QWidget* owner, QWidget* input, const QString& message,
                 const QString& replacement);

} // namespace platform
