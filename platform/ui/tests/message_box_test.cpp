/*
 * Checks the real message box, the refilling of an input, and the Chinese texts of Qt's own button
 * and menu. Real boxes block their caller, so a timer set beforehand reads and answers them; the
 * refill test records its box instead.
 */
#include "platform/ui/dialogs.h"
#include "platform/ui/form.h"
#include "platform/ui/testing.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>
#include <memory>

using namespace platform;
using platform::testing::BoxRecorder;

TEST(MessageBox, RealBoxIsModalAndClosesOnOk) {
    QString seenText, seenTitle;
    bool modal = false;
    // Fires only once the box runs its event loop, as nothing else handles events between here and
    // the call.
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        seenText = box->text();
        seenTitle = box->windowTitle();
        modal = box->windowModality() == Qt::ApplicationModal;
        QTest::keyClick(box, Qt::Key_Return);
    });
    MessageBox(nullptr, "请输入参数！", "提示", BoxIcon::Information);
    EXPECT_EQ(seenText, "请输入参数！");
    EXPECT_EQ(seenTitle, "提示");
    EXPECT_TRUE(modal);
}

TEST(RefillInput, WritesFocusesAndSelects) {
    BoxRecorder boxes;
    Form form;
    auto* edit = new QLineEdit(&form);
    auto* other = new QLineEdit(&form);
    other->move(0, 30);
    form.show();
    QApplication::setActiveWindow(&form);
    // Puts the focus elsewhere first, or the check on edit would prove nothing.
    other->setFocus();
    RefillInput(&form, edit, "请输入参数！", "27");
    EXPECT_EQ(edit->text(), "27");
    EXPECT_TRUE(edit->hasFocus());
    EXPECT_EQ(edit->selectedText(), "27");
    ASSERT_EQ(boxes.boxes().size(), 1u);
    EXPECT_EQ(boxes.boxes()[0].owner, &form);
    EXPECT_EQ(boxes.boxes()[0].caption, "提示");
    EXPECT_EQ(boxes.boxes()[0].icon, BoxIcon::Information);
}

// Qt's own texts, as the message boxes and the edit boxes' menu show them.
TEST(QtTexts, AreChinese) {
    QString button;
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        // Read before the key is sent, while the box is still open.
        button = box->button(QMessageBox::Ok)->text();
        QTest::keyClick(box, Qt::Key_Return);
    });
    ShowMessage("系统是否正确安装了Excel？");
    EXPECT_EQ(button, "确定");

    QLineEdit edit;
    // Owned by the caller and declared after edit, so it is deleted before the edit box goes.
    std::unique_ptr<QMenu> menu(edit.createStandardContextMenu());
    QStringList items;
    // Separators are left out, and each label is cut at the tab that precedes its shortcut.
    for (const QAction* action : menu->actions())
        if (!action->isSeparator())
            items << action->text().section(u'\t', 0, 0); // without the shortcut
    EXPECT_EQ(items, QStringList({"撤消(&U)", "重做(&R)", "剪切(&T)", "复制(&C)", "粘贴(&P)",
                                  "删除", "全选"}));
}
