/*
 * Builds the about box once: a frame with four lines of text and a single button that closes the
 * box. The version is read from QCoreApplication during construction, so it has to be set before
 * the box is created.
 */
#include "calculator/about.h"

#include "platform/ui/bindings.h"
#include "platform/ui/builders.h"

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

    grp1 = platform::MakeGroup(this, "grp1", QString(), 8, 8, 249, 129);
    const QFont lineFont = Tahoma(9);
    auto line = [&](const char* name, const QString& text, int top) {
        // The label's size depends on its font, so adjustSize follows setFont; in the other order
        // the label would keep a size measured for the earlier font.
        QLabel* label = platform::MakeLabel(grp1, QString::fromLatin1(name), text, 112, top);
        label->setFont(lineFont);
        label->adjustSize();
        return label;
    };
    lbl1 = line("lbl1", QStringLiteral("工况计算"), 20);
    lbl2 = line("lbl2", QStringLiteral(" Air-Conditioning"), 45);
    lbl3 = line("lbl3", QStringLiteral("空气参数计算"), 70);
    Label1 =
        line("Label1", QStringLiteral("版本 %1").arg(QCoreApplication::applicationVersion()), 96);

    btn1 = platform::MakeButton(this, "btn1", QStringLiteral("确定"), 88, 144, 89, 25);
    btn1->setDefault(true);
    SetCancelButton(btn1);
    platform::OnClick(btn1, [this] { btn1Click(); });
}

// The box is always shown modally: closing it hides it and ends the modal run.
void TAboutBox::btn1Click() {
    close();
}
