#pragma once
// Building blocks of the two selection windows: controls with their names, at
// their designed places.

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QStringList>

namespace selection::parts {

// A one-line label sized to its text.
inline QLabel* Label(QWidget* parent, const char* name, const QString& text, int left, int top) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(QString::fromLatin1(name));
    label->move(left, top);
    label->adjustSize();
    return label;
}

// The key filter of every input of both windows: the digits, the point and
// Backspace pass; every other character is dropped (no minus sign).
inline void NumberKeysOnly(QChar& key) {
    const bool passes = key == QChar(8) || key == QLatin1Char('.') ||
                        (key >= QLatin1Char('0') && key <= QLatin1Char('9'));
    if (!passes)
        key = QChar();
}

inline QLineEdit* Edit(QWidget* parent, const char* name, const QString& text, int left, int top,
                       int width = 49, int height = 21) {
    auto* edit = new QLineEdit(text, parent);
    edit->setObjectName(QString::fromLatin1(name));
    edit->setGeometry(left, top, width, height);
    return edit;
}

// A result box: read-only and out of the tab order (a click still focuses it).
inline QLineEdit* ResultEdit(QWidget* parent, const char* name, int left, int top, int width = 49,
                             int height = 21) {
    QLineEdit* edit = Edit(parent, name, QString(), left, top, width, height);
    edit->setReadOnly(true);
    edit->setFocusPolicy(Qt::ClickFocus);
    return edit;
}

// An editable combo box whose text is typed or picked: no completion, and a
// typed text never becomes a list entry.
inline QComboBox* Combo(QWidget* parent, const char* name, const QStringList& items,
                        const QString& text, int left, int top) {
    auto* combo = new QComboBox(parent);
    combo->setObjectName(QString::fromLatin1(name));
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
    return combo;
}

// The list entries from..to as plain decimal integers.
inline QStringList Numbers(int from, int to) {
    QStringList out;
    for (int n = from; n <= to; ++n)
        out << QString::number(n);
    return out;
}

inline QPushButton* Button(QWidget* parent, const char* name, const QString& caption, int left,
                           int top, int width, int height, const QString& hint = QString()) {
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setGeometry(left, top, width, height);
    button->setAutoDefault(false);
    if (!hint.isEmpty())
        button->setToolTip(hint);
    return button;
}

inline QGroupBox* Group(QWidget* parent, const char* name, const QString& caption, int left,
                        int top, int width, int height) {
    auto* group = new QGroupBox(caption, parent);
    group->setObjectName(QString::fromLatin1(name));
    group->setGeometry(left, top, width, height);
    return group;
}

inline QListWidget* List(QWidget* parent, const char* name, int left, int top, int width,
                         int height) {
    auto* list = new QListWidget(parent);
    list->setObjectName(QString::fromLatin1(name));
    list->setGeometry(left, top, width, height);
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    return list;
}

} // namespace selection::parts
