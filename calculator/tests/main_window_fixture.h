// The main window on its real widgets, for the tests of its behaviours: a
// window and its about box opened anew for each test, typing into the boxes as
// a user does, and the texts the window shows.

#pragma once

#include "calculator/about.h"
#include "calculator/gongkuang.h"
#include "platform/text/numbers.h"
#include "platform/ui/testing.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QStringList>
#include <QTest>
#include <gtest/gtest.h>
#include <initializer_list>
#include <memory>

using platform::BoxIcon;
using platform::BoxRecord;
using platform::testing::BoxRecorder;

const QString kMissing = "请输入参数！";
const QString kUnphysical = "所输入数据不符合热力学定律，请重新输入！";

class MainWindow : public ::testing::Test {
protected:
    void SetUp() override {
        platform::SetDecimalSeparator('.');
        Open();
    }
    void TearDown() override {
        Form3 = nullptr;
        AboutBox = nullptr;
        platform::SetDecimalSeparator('.');
    }

    void Open() {
        form = std::make_unique<TForm3>();
        about = std::make_unique<TAboutBox>();
        Form3 = form.get();
        AboutBox = about.get();
        form->show();
        QApplication::setActiveWindow(form.get());
        ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    }

    // Clicks into the box (as a user does, which focuses it) and replaces its
    // text by typing.
    void Type(QLineEdit* box, const QString& text) {
        QTest::mouseClick(box, Qt::LeftButton);
        box->selectAll();
        if (text.isEmpty())
            QTest::keyClick(box, Qt::Key_Delete);
        else
            QTest::keyClicks(box, text);
    }

    void Calculate() { QTest::mouseClick(form->rzbtbtn1, Qt::LeftButton); }

    // ts, phi, d, h, tl and rho of input state 1, 2 or 4.
    QStringList Shown(int n) const {
        switch (n) {
        case 1:
            return Texts(
                {f()->edtts1, f()->edtxd1, f()->edtd1, f()->edth1, f()->edttl1, f()->edtmidu1});
        case 2:
            return Texts(
                {f()->edtts2, f()->edtxd2, f()->edtd2, f()->edth2, f()->edttl2, f()->edtmidu2});
        default:
            return Texts(
                {f()->edtts4, f()->edtxd4, f()->edtd4, f()->edth4, f()->edttl4, f()->edtmidu4});
        }
    }
    QStringList Mixed() const {
        return Texts({f()->edtt3, f()->edtts3, f()->edtxd3, f()->edtd3, f()->edth3, f()->edttl3,
                      f()->edtmidu3});
    }
    QStringList Results() const {
        return Texts({f()->edtquan, f()->edtxian, f()->edtqian, f()->edtshi, f()->edthancha});
    }
    static QStringList Texts(std::initializer_list<QLineEdit*> boxes) {
        QStringList out;
        for (QLineEdit* box : boxes)
            out << box->text();
        return out;
    }
    TForm3* f() const { return form.get(); }

    BoxRecorder boxes;
    std::unique_ptr<TForm3> form;
    std::unique_ptr<TAboutBox> about;
};

const QStringList kIndoorStart = {"19.5", "49.6", "11.226", "55.904", "15.647", "1.168"};
const QStringList kOutdoorStart = {"28", "58.96", "21.375", "90.186", "25.936", "1.131"};
const QStringList kSupplyStart = {"13", "89.54", "9.059", "37.03", "12.398", "1.223"};
const QStringList kMixedStart = {"29.43", "22.381", "54.49", "14.271", "66.189", "19.392", "1.157"};
const QStringList kResultsStart = {"99.03", "54.3", "44.72", "63.72", "29.16"};
