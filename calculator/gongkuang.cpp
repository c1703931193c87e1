#include "calculator/gongkuang.h"

TForm3::TForm3(QWidget* parent) : platform::Form(parent) {
    setObjectName(QStringLiteral("Form3"));
    setWindowTitle(QStringLiteral("空气参数计算"));
    SetOuterSize(602, 311);
    SetDesktopCenter();
    SetMainForm(true);
    setFont(Tahoma(8));
}
