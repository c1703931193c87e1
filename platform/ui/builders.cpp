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

} // namespace platform
