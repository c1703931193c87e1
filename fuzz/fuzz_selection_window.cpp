// The module-selection window's handlers on the real TForm1, headless: its
// four input texts and a sequence of selection runs and clicks on the module
// list come from the input. Every run ends; every box shown is one of the
// windows' messages and only the last box of a click may be more than a
// prompt; the three lists always hold the same number of lines, and a click on
// a line without a message brings that line's size and air volume into the
// coil window.
//
// Input, front to back (a seed is a plain text file):
//   4 fields, for cmhinput, chainput, mininput, maxinput: a mode byte, the
//     text, then a backslash and one more character (a line end) to end it.
//     Mode 'k' keeps the start text; 'p' (or any byte that is 0 mod 16)
//     pastes the bytes as UTF-8; 'l' writes 30 + (next byte mod 16) nines
//     before the typed text; any other types them, where a character the key
//     filter would drop stands for one of "0123456789.".
//   Up to 8 actions: s clicks the selection button; c clicks the line the
//     next byte gives (modulo the count); b clicks the hidden list button,
//     whatever line is current; d presses Down in the list.
#include "platform/ui/bindings.h"
#include "selection/Mselect.h"
#include "selection/panguan.h"
#include "window_fuzzing.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <array>
#include <cstdio>
#include <fuzzer/FuzzedDataProvider.h>

using namespace window_fuzzing;

namespace {

// A character the key filter would drop stands for one of these.
constexpr char kTyped[] = "0123456789.";

std::array<QString, 4> g_startTexts;

std::array<QLineEdit*, 4> Inputs(const TForm1& f) {
    return {f.cmhinput, f.chainput, f.mininput, f.maxinput};
}

bool KnownMessage(const QString& text) {
    static const QStringList known = {
        QStringLiteral("请输入风量参数！"),
        QStringLiteral("请输入高宽差值！"),
        QStringLiteral("请输入最小风速值！"),
        QStringLiteral("请输入最大风速值！"),
        // The coil window's, for the size a line brings there.
        QStringLiteral("高度超出范围，请手工计算！"),
        QStringLiteral("宽度超出范围，请手工计算！"),
    };
    return known.contains(text) || PlatformFailure(text, Conversions::FloatAndInteger);
}

// After every action: the boxes of that action, and the lists side by side.
void Check(const TForm1& f) {
    CheckBoxes(KnownMessage);
    if (f.ListBox1->count() != f.ListBox2->count() || f.ListBox1->count() != f.ListBox3->count())
        Fail("the lists have different lengths");
}

// Without a message, a line's click shows its size and the air volume in the
// coil window.
void CheckCoilWindow(const TForm1& f, int row) {
    if (!Boxes().empty() || row < 0)
        return;
    const TForm2& coil = *Form2;
    if (platform::Text(coil.ComboBox1) != f.ListBox2->item(row)->text() ||
        platform::Text(coil.ComboBox2) != f.ListBox3->item(row)->text() ||
        coil.cmh1->text() != f.cmhinput->text())
        Fail("the coil window does not show the clicked line");
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    StartApplication("fuzz_selection_window");
    Form2 = new TForm2;
    Form1 = new TForm1;
    Form1->show();
    Form1->activateWindow();
    if (!QTest::qWaitForWindowActive(Form1))
        Fail("selection window not active");
    const auto inputs = Inputs(*Form1);
    for (std::size_t i = 0; i < inputs.size(); ++i)
        g_startTexts[i] = inputs[i]->text();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    TForm1& f = *Form1;
    FuzzedDataProvider in(data, size);

    // The window as it starts: empty lists, the start texts.
    for (QListWidget* list : {f.ListBox1, f.ListBox2, f.ListBox3})
        list->clear();
    const auto inputs = Inputs(f);
    for (std::size_t i = 0; i < inputs.size(); ++i)
        platform::SetText(inputs[i], g_startTexts[i]);
    f.cmhinput->setFocus();

    for (QLineEdit* input : inputs)
        if (const auto text = Field(in, kTyped, Nines::OnL))
            platform::SetText(input, *text);

    for (int step = 0; step < kMaxActions && in.remaining_bytes() > 0; ++step) {
        Boxes().clear();
        switch (Choice(Byte(in), "scbd")) {
        case 0:
            f.Button1->click();
            Check(f);
            break;
        case 1: {
            const std::uint8_t b = Byte(in);
            if (f.ListBox1->count() == 0)
                break;
            // A click on a line makes it the current one, then reports it.
            const int row = b % f.ListBox1->count();
            f.ListBox1->setCurrentRow(row);
            emit f.ListBox1->itemClicked(f.ListBox1->item(row));
            Check(f);
            CheckCoilWindow(f, row);
            break;
        }
        case 2:
            f.Button2->click();
            Check(f);
            CheckCoilWindow(f, f.ListBox1->currentRow());
            break;
        case 3: {
            const int before = f.ListBox1->currentRow();
            f.ListBox1->setFocus();
            QTest::keyClick(f.ListBox1, Qt::Key_Down);
            Check(f);
            if (f.ListBox1->currentRow() != before)
                CheckCoilWindow(f, f.ListBox1->currentRow());
            break;
        }
        }
    }
    QCoreApplication::processEvents();
    if (Tracing())
        std::fprintf(stderr, "lines: %lld\n", static_cast<long long>(f.ListBox1->count()));
    return 0;
}
