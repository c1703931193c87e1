// The coil window's handlers on the real TForm2, headless: its six input texts
// and a sequence of presses of its four calculation buttons, picks from the
// size lists and typed keys come from the input. Every run ends; every box
// shown is one of the window's messages and only the last box of a press may
// be more than a prompt; a check that showed no box shows a number; typed
// texts never become list entries.
//
// Input, front to back (a seed is a plain text file):
//   1 byte: 'f' starts from a freshly created window (no coil set computed
//     yet); any other from the start texts with the set of height 6, width 9.
//   6 fields, for ComboBox1, ComboBox2, cmh1, facev2, ComboBox3, ComboBox4: a
//     mode byte, the text, then a backslash and one more character (a line
//     end) to end it. Mode 'k' keeps the start text; 'p' (or any byte that is
//     0 mod 16) pastes the bytes as UTF-8; 'l' writes 30 + (next byte mod 16)
//     nines before the typed text; any other types them, where a character
//     the key filter would drop stands for one of "0123456789.".
//   Up to 8 actions: 4, 1, 2, 3 press Button4, Button1, Button2, Button3;
//     h, w pick the entry the next byte gives from the height or width list;
//     t types a key into the height or width box (next bytes: the key, one of
//     "0123456789.-a ,+" or Backspace, then the box: even height, odd width).
#include "platform/ui/bindings.h"
#include "selection/Mselect.h"
#include "selection/panguan.h"
#include "window_fuzzing.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <algorithm>
#include <array>
#include <cstdio>
#include <fuzzer/FuzzedDataProvider.h>
#include <optional>

using namespace window_fuzzing;

namespace {

// A character the key filter would drop stands for one of these.
constexpr char kTyped[] = "0123456789.";

std::array<QString, 6> g_startTexts;

std::array<QWidget*, 6> Inputs(const TForm2& f) {
    return {f.ComboBox1, f.ComboBox2, f.cmh1, f.facev2, f.ComboBox3, f.ComboBox4};
}

bool KnownMessage(const QString& text) {
    static const QStringList known = {
        QStringLiteral("高度超出范围，请手工计算！"), QStringLiteral("宽度超出范围，请手工计算！"),
        QStringLiteral("请输入风量参数！"),           QStringLiteral("请先计算盘管参数！"),
        QStringLiteral("请输入风速参数！"),           QStringLiteral("请输入管排数！"),
        QStringLiteral("请从列表中选择管排数！"),     QStringLiteral("请输入翅片数！"),
        QStringLiteral("请从列表中选择翅片数！"),
    };
    return known.contains(text) || PlatformFailure(text, Conversions::FloatAndInteger);
}

// A press of a calculation button; `result` must show a number when no box
// came up (for Button4 only when both size boxes hold a text).
void Press(QPushButton* button, QLineEdit* result, bool needsSizes = false) {
    TForm2& f = *Form2;
    Boxes().clear();
    button->click();
    CheckBoxes(KnownMessage);
    if (needsSizes &&
        (platform::Text(f.ComboBox1).isEmpty() || platform::Text(f.ComboBox2).isEmpty()))
        return;
    if (Boxes().empty() && !ShowsNumber(result))
        Fail("a press without a message left no number",
             result->objectName() + QStringLiteral(": ") + result->text());
}

// The user's change of a size box: a pick from its list or a typed key.
void Change(QComboBox* combo, std::optional<int> pick, char key = 0) {
    Boxes().clear();
    if (pick) {
        combo->setCurrentIndex(*pick % combo->count());
        emit combo->activated(combo->currentIndex());
    } else {
        combo->setFocus();
        QTest::keyClick(combo, key);
    }
    CheckBoxes(KnownMessage);
}

TForm2* NewWindow() {
    auto* form = new TForm2;
    form->show();
    form->activateWindow();
    if (!QTest::qWaitForWindowActive(form))
        Fail("coil window not active");
    return form;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    StartApplication("fuzz_coil_window");
    // The coil window reaches the selection window's air volume.
    Form1 = new TForm1;
    Form2 = NewWindow();
    const auto inputs = Inputs(*Form2);
    for (std::size_t i = 0; i < inputs.size(); ++i)
        g_startTexts[i] = platform::Text(inputs[i]);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider in(data, size);
    if (Byte(in) == 'f') {
        delete Form2;
        Form2 = NewWindow();
    } else {
        const auto inputs = Inputs(*Form2);
        for (std::size_t i = 0; i < inputs.size(); ++i)
            platform::SetText(inputs[i], g_startTexts[i]);
        Boxes().clear();
        Form2->Button4->click();
        if (!Boxes().empty())
            Fail("the start texts showed a box", Boxes()[0].text);
    }
    TForm2& f = *Form2;
    f.ComboBox1->setFocus();
    const int lists[] = {f.ComboBox1->count(), f.ComboBox2->count(), f.ComboBox3->count(),
                         f.ComboBox4->count()};

    for (QWidget* input : Inputs(f))
        if (const auto text = Field(in, kTyped, Nines::OnL))
            platform::SetText(input, *text);

    for (int step = 0; step < kMaxActions && in.remaining_bytes() > 0; ++step) {
        switch (Choice(Byte(in), "4123hwt")) {
        case 0:
            Press(f.Button4, f.face, true);
            break;
        case 1:
            Press(f.Button1, f.facev1);
            break;
        case 2:
            Press(f.Button2, f.cmh2);
            break;
        case 3:
            Press(f.Button3, f.area);
            break;
        case 4:
            Change(f.ComboBox1, Byte(in));
            break;
        case 5:
            Change(f.ComboBox2, Byte(in));
            break;
        case 6: {
            static const char kKeys[] = "0123456789.-a ,+\b";
            const char key = kKeys[Choice(Byte(in), kKeys)];
            Change(Byte(in) % 2 ? f.ComboBox2 : f.ComboBox1, std::nullopt, key);
            break;
        }
        }
    }
    const int after[] = {f.ComboBox1->count(), f.ComboBox2->count(), f.ComboBox3->count(),
                         f.ComboBox4->count()};
    if (!std::equal(std::begin(lists), std::end(lists), std::begin(after)))
        Fail("a typed text became a list entry");
    QCoreApplication::processEvents();
    if (Tracing()) {
        QStringList shown;
        for (QLineEdit* box : f.findChildren<QLineEdit*>())
            shown << box->objectName() + u'=' + box->text();
        std::fprintf(stderr, "shown: %s\n", qPrintable(shown.join(u' ')));
    }
    return 0;
}
