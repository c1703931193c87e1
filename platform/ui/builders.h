#pragma once
// The windows' controls, made with their names at their designed places, and
// the pieces the windows share: the key filter of number boxes and the
// picture-less click area.

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QStringList>

#include "platform/ui/bindings.h"

namespace platform {

// A one-line label sized to its text.
QLabel* MakeLabel(QWidget* parent, const QString& name, const QString& text, int left, int top);

// A label whose right edge stands at `right`.
QLabel* MakeLabelEndingAt(QWidget* parent, const QString& name, const QString& text, int right,
                          int top);

// The key filter of number boxes: the digits, the user's decimal separator,
// Backspace and, where `minus`, the minus sign pass; every other character is
// dropped. No test of position or count.
void NumberKeysOnly(QChar& key, bool minus = false);

// The info-tip background of the main window's display boxes.
void SetInfoBackground(QWidget* box);

// A picture-less area that runs its handler, through the guard, on a click of
// the left button anywhere inside it. The second press of a double-click is
// no click: a double-click runs the handler once.
class ClickArea : public QWidget {
public:
    explicit ClickArea(QWidget* parent)
        : QWidget(parent) {}
    Handler onClick;

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    bool pressed_ = false;
};

// A radio button of the exclusive group of its parent's radio buttons that is
// a Tab stop exactly while it is checked: Tab enters the group at its checked
// button, whichever button had the focus last and however the check moved (a
// click, the arrow keys, the program). A click still focuses an unchecked one.
class RadioButton : public QRadioButton {
public:
    RadioButton(const QString& text, QWidget* parent);

protected:
    void focusInEvent(QFocusEvent* event) override;
};

inline QRadioButton* MakeRadio(QWidget* parent, const QString& name, const QString& caption,
                               int left, int top, int width, int height) {
    auto* radio = new RadioButton(caption, parent);
    radio->setObjectName(name);
    radio->setGeometry(left, top, width, height);
    return radio;
}

inline QLineEdit* MakeEdit(QWidget* parent, const QString& name, const QString& text, int left,
                           int top, int width = 49, int height = 21) {
    auto* edit = new QLineEdit(text, parent);
    edit->setObjectName(name);
    edit->setGeometry(left, top, width, height);
    return edit;
}

// A result box: read-only and out of the tab order (a click still focuses it).
inline QLineEdit* MakeResultEdit(QWidget* parent, const QString& name, int left, int top,
                                 int width = 49, int height = 21) {
    QLineEdit* edit = MakeEdit(parent, name, QString(), left, top, width, height);
    edit->setReadOnly(true);
    edit->setFocusPolicy(Qt::ClickFocus);
    return edit;
}

// An editable combo box whose text is typed or picked: no completion, a typed
// text never becomes a list entry, and Up, Down and the wheel step from the
// text shown.
inline QComboBox* MakeCombo(QWidget* parent, const QString& name, const QStringList& items,
                            const QString& text, int left, int top) {
    auto* combo = new QComboBox(parent);
    combo->setObjectName(name);
    combo->setEditable(true);
    combo->setInsertPolicy(QComboBox::NoInsert);
    combo->setCompleter(nullptr);
    combo->addItems(items);
    const int index = combo->findText(text);
    if (index >= 0)
        combo->setCurrentIndex(index);
    else
        combo->setEditText(text);
    combo->setGeometry(left, top, 49, 21);
    StepFromShownText(combo);
    return combo;
}

// The list entries from..to as plain decimal integers.
inline QStringList Numbers(int from, int to) {
    QStringList out;
    for (int n = from; n <= to; ++n)
        out << QString::number(n);
    return out;
}

inline QPushButton* MakeButton(QWidget* parent, const QString& name, const QString& caption,
                               int left, int top, int width, int height,
                               const QString& hint = QString()) {
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(name);
    button->setGeometry(left, top, width, height);
    button->setAutoDefault(false);
    if (!hint.isEmpty())
        button->setToolTip(hint);
    return button;
}

inline QGroupBox* MakeGroup(QWidget* parent, const QString& name, const QString& caption, int left,
                            int top, int width, int height) {
    auto* group = new QGroupBox(caption, parent);
    group->setObjectName(name);
    group->setGeometry(left, top, width, height);
    return group;
}

inline QListWidget* MakeList(QWidget* parent, const QString& name, int left, int top, int width,
                             int height) {
    auto* list = new QListWidget(parent);
    list->setObjectName(name);
    list->setGeometry(left, top, width, height);
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    return list;
}

} // namespace platform
