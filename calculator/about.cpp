#include "calculator/about.h"

#include "platform/ui/bindings.h"

#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

TAboutBox* AboutBox = nullptr;

TAboutBox::TAboutBox(QWidget* parent)
    : platform::Form(parent) {
    setObjectName(QStringLiteral("AboutBox"));
    setWindowTitle(QStringLiteral("About"));
    SetOuterSize(274, 212);
    SetDesktopCenter();
    setFont(Tahoma(8));

    grp1 = new QGroupBox(this);
    grp1->setObjectName(QStringLiteral("grp1"));
    platform::Place(grp1, 8, 8, 249, 129);
    const QFont lineFont = Tahoma(9);
    auto line = [&](const char* name, const QString& text, int top) {
        auto* label = new QLabel(text, grp1);
        label->setObjectName(QString::fromLatin1(name));
        label->setFont(lineFont);
        label->adjustSize();
        label->move(112, top);
        return label;
    };
    lbl1 = line("lbl1", QStringLiteral("工况计算"), 20);
    lbl2 = line("lbl2", QStringLiteral(" Air-Conditioning"), 45);
    lbl3 = line("lbl3", QStringLiteral("空气参数计算"), 70);
    Label1 =
        line("Label1", QStringLiteral("版本 %1").arg(QCoreApplication::applicationVersion()), 96);

    btn1 = new QPushButton(QStringLiteral("确定"), this);
    btn1->setObjectName(QStringLiteral("btn1"));
    platform::Place(btn1, 88, 144, 89, 25);
    btn1->setDefault(true);
    SetCancelButton(btn1);
    platform::OnClick(btn1, [this] { btn1Click(); });
}

// The box is always shown modally: closing it hides it and ends the modal run.
void TAboutBox::btn1Click() {
    close();
}
