#include "platform/ui/builders.h"

#include "platform/text/numbers.h"
#include "platform/ui/guard.h"

#include <QMouseEvent>
#include <QPalette>

namespace platform {

QLabel* MakeLabel(QWidget* parent, const QString& name, const QString& text, int left, int top) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    label->move(left, top);
    label->adjustSize();
    return label;
}

QLabel* MakeLabelEndingAt(QWidget* parent, const QString& name, const QString& text, int right,
                          int top) {
    QLabel* label = MakeLabel(parent, name, text, 0, top);
    label->move(right - label->width(), top);
    return label;
}

void NumberKeysOnly(QChar& key, bool minus) {
    const bool passes = key == QChar(8) || key == DecimalSeparator() ||
                        (minus && key == QLatin1Char('-')) ||
                        (key >= QLatin1Char('0') && key <= QLatin1Char('9'));
    if (!passes)
        key = QChar();
}

void SetInfoBackground(QWidget* box) {
    QPalette pal = box->palette();
    pal.setColor(QPalette::Base, InfoBackgroundColor());
    box->setPalette(pal);
}

namespace {
void TabStopWhileChecked(QAbstractButton* button) {
    button->setFocusPolicy(button->isChecked() ? Qt::StrongFocus : Qt::ClickFocus);
}
} // namespace

RadioButton::RadioButton(const QString& text, QWidget* parent)
    : QRadioButton(text, parent) {
    TabStopWhileChecked(this);
    // Both the newly checked button and the one it unchecks report the change.
    connect(this, &QAbstractButton::toggled, this, [this] { TabStopWhileChecked(this); });
}

void RadioButton::focusInEvent(QFocusEvent* event) {
    // Qt makes the focused button the group's Tab stop; put it back on the
    // checked one.
    QRadioButton::focusInEvent(event);
    if (QWidget* group = parentWidget())
        for (QRadioButton* radio : group->findChildren<QRadioButton*>(Qt::FindDirectChildrenOnly))
            TabStopWhileChecked(radio);
}

void ClickArea::mousePressEvent(QMouseEvent* event) {
    pressed_ = event->button() == Qt::LeftButton;
}

void ClickArea::mouseReleaseEvent(QMouseEvent* event) {
    const bool click = pressed_ && event->button() == Qt::LeftButton &&
                       rect().contains(event->position().toPoint());
    pressed_ = false;
    if (click && onClick)
        Guard(onClick);
}

// Qt would treat the second press as a new one; the release after it is no click.
void ClickArea::mouseDoubleClickEvent(QMouseEvent*) {
    pressed_ = false;
}

} // namespace platform
