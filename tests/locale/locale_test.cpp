// The windows under the C library's locale of a real desktop: German (decimal
// comma, '.' grouping) or American (point, ',' grouping), generated for the
// tests and set by LOCPATH and LC_ALL. What the windows show follows only the
// user's separator, which the program takes from the locale at start-up; the
// C library's LC_NUMERIC must not reach any text.

#include "calculator/about.h"
#include "calculator/gongkuang.h"
#include "platform/text/numbers.h"
#include "platform/ui/bindings.h"
#include "platform/ui/testing.h"
#include "selection/Mselect.h"
#include "selection/panguan.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <clocale>
#include <cstring>
#include <gtest/gtest.h>
#include <memory>

using platform::testing::BoxRecorder;

namespace {

// `locale` is the exact name under which a row is found; `separator` is what the windows must
// show, while `cPoint` and `cGrouping` are what the C library itself must report.
struct Desktop {
    const char* locale;
    QChar separator;
    const char* cPoint;
    const char* cGrouping;
};

const Desktop kDesktops[] = {
    {"de_DE.UTF-8", u',', ",", "."},
    {"en_US.UTF-8", u'.', ".", ","},
};

// Passing nullptr to setlocale only queries the current name. The comparison is exact, so another
// spelling such as "de_DE.utf8" finds no row and gives nullptr.
const Desktop* ThisDesktop() {
    const char* name = std::setlocale(LC_NUMERIC, nullptr);
    for (const Desktop& d : kDesktops)
        if (name && std::strcmp(name, d.locale) == 0)
            return &d;
    return nullptr;
}

// A text as the windows show it on this desktop: `shown` written with '.'.
QString L(const char* shown) {
    // Replaces each '.', so pass only texts whose points are all decimal: "-70.696" becomes
    // "-70,696" on the German desktop. ThisDesktop() is dereferenced unchecked, which relies on
    // SetUp having stopped the test when no row matched.
    return QString::fromUtf8(shown).replace(u'.', ThisDesktop()->separator);
}

QStringList L(std::initializer_list<const char*> shown) {
    QStringList out;
    for (const char* s : shown)
        out << L(s);
    return out;
}

QStringList Texts(std::initializer_list<QLineEdit*> boxes) {
    QStringList out;
    for (QLineEdit* box : boxes)
        out << box->text();
    return out;
}

void ShowActive(QWidget& window) {
    window.show();
    QApplication::setActiveWindow(&window);
    // ASSERT_TRUE needs a void function, and its failure leaves this helper only; the calling test
    // runs on, marked as failed.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
}

class OnThisDesktop : public ::testing::Test {
protected:
    // A fatal failure here keeps the test body from running. The null check comes first because
    // the later lines dereference the row.
    void SetUp() override {
        // Else the run would test nothing.
        ASSERT_NE(ThisDesktop(), nullptr)
            << "LC_NUMERIC is " << std::setlocale(LC_NUMERIC, nullptr)
            << ", not a generated locale of these tests (LOCPATH, LC_ALL)";
        ASSERT_STREQ(std::localeconv()->decimal_point, ThisDesktop()->cPoint);
        ASSERT_STREQ(std::localeconv()->thousands_sep, ThisDesktop()->cGrouping);
        // The program's separator is a value apart from the C library's point, so both are checked
        // against the same row.
        ASSERT_EQ(platform::DecimalSeparator(), ThisDesktop()->separator);
    }
    BoxRecorder boxes;
};

TEST_F(OnThisDesktop, NumberFormats) {
    EXPECT_EQ(platform::FormatFloat("0.###", -70.6959L), L("-70.696"));
    // The half goes up to 53925, where rounding to even would give 53924. With no L(), a grouped
    // "53.925" or "53,925" would fail too.
    EXPECT_EQ(platform::FormatFloat("#0", 53924.5L), "53925");
    // The percent sign does not scale the value: 0.5 gives 0.5%, not 50%.
    EXPECT_EQ(platform::FormatFloat("0.0##%", 0.5L), L("0.5%"));
    EXPECT_EQ(platform::FloatToStr(2.6L), L("2.6"));
    EXPECT_EQ(platform::FloatToStr(1234567.0L), "1234567");
    EXPECT_EQ(platform::FloatToStr(1.5e-7L), L("1.5E-7"));
    EXPECT_EQ(platform::StrToFloat(L("2.7")), 2.7L);
}

TEST_F(OnThisDesktop, MainWindowStartsAndCalculates) {
    TForm3 form;
    TAboutBox about;
    // These pointers outlive the test but the windows are locals, so they are set back to nullptr
    // before the windows are destroyed.
    Form3 = &form;
    AboutBox = &about;
    ShowActive(form);
    // Read before any key is pressed, so these are the values the window starts with.
    EXPECT_EQ(Texts({form.edtcmh, form.edtxinfeng, form.edtt1, form.edtts1, form.edtt2, form.edtts2,
                     form.edtt4, form.edtts4}),
              L({"10000", "30", "27", "19.5", "35", "28", "14", "13"}));
    QTest::keyClick(form.edtcmh, Qt::Key_Return);
    EXPECT_TRUE(boxes.boxes().empty());
    EXPECT_EQ(Texts({form.edtts1, form.edtxd1, form.edtd1, form.edth1, form.edttl1, form.edtmidu1}),
              L({"19.5", "49.6", "11.226", "55.904", "15.647", "1.168"}));
    EXPECT_EQ(Texts({form.edtt3, form.edtts3, form.edtxd3, form.edtd3, form.edth3, form.edttl3,
                     form.edtmidu3}),
              L({"29.43", "22.381", "54.49", "14.271", "66.189", "19.392", "1.157"}));
    EXPECT_EQ(Texts({form.edtquan, form.edtxian, form.edtqian, form.edtshi, form.edthancha}),
              L({"99.03", "54.3", "44.72", "63.72", "29.16"}));
    Form3 = nullptr;
    AboutBox = nullptr;
}

TEST_F(OnThisDesktop, SelectionWindowAndCoilWindow) {
    TForm2 coil;
    TForm1 selection;
    Form2 = &coil;
    Form1 = &selection;
    ShowActive(selection);
    EXPECT_EQ(Texts({selection.mininput, selection.maxinput}), L({"2.55", "2.75"}));
    QTest::keyClick(selection.cmhinput, Qt::Key_Return);
    // Fatal on purpose: with fewer rows, item(8) would be null and the line reading its text would
    // crash.
    ASSERT_EQ(selection.ListBox1->count(), 9);
    EXPECT_EQ(selection.ListBox1->item(0)->text(), L(" 机型  15 25     风速  2.73"));
    EXPECT_EQ(selection.ListBox1->item(8)->text(), L(" 机型  20 20     风速  2.619"));

    ShowActive(coil);
    EXPECT_EQ(coil.facev2->text(), L("2.6"));
    QTest::mouseClick(coil.Button4, Qt::LeftButton);
    // Results are compared after each click, before the next button can change the window.
    EXPECT_EQ(Texts({coil.coilquan, coil.face, coil.kong1, coil.hei1, coil.len1}),
              L({"1", "0.306", "14", "444.5", "690"}));
    QTest::mouseClick(coil.Button1, Qt::LeftButton);
    EXPECT_EQ(coil.facev1->text(), L("27.19"));
    QTest::mouseClick(coil.Button2, Qt::LeftButton);
    // A whole number, compared without L(): grouping it as "2.869" or "2,869" would fail.
    EXPECT_EQ(coil.cmh2->text(), "2869");
    QTest::mouseClick(coil.Button3, Qt::LeftButton);
    EXPECT_EQ(coil.area->text(), L("32.784"));
    EXPECT_TRUE(boxes.boxes().empty());
    Form1 = nullptr;
    Form2 = nullptr;
}

TEST_F(OnThisDesktop, QtsOwnTextsStayChinese) {
    platform::SetBoxSeam(nullptr); // the real box
    QString button;
    // Queued before ShowMessage because the modal box blocks there; the timer fires inside the
    // box's own event loop, copies the button text, and then Return closes the box so that
    // ShowMessage can return.
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        button = box->button(QMessageBox::Ok)->text();
        QTest::keyClick(box, Qt::Key_Return);
    });
    platform::ShowMessage("系统是否正确安装了Excel？");
    EXPECT_EQ(button, "确定");
}

} // namespace
