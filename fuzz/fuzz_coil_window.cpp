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
#include "calculator/program.h"
#include "platform/application.h"
#include "platform/controls.h"
#include "platform/dialogs.h"
#include "platform/errors.h"
#include "platform/numbers.h"
#include "selection/Mselect.h"
#include "selection/panguan.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fuzzer/FuzzedDataProvider.h>
#include <optional>
#include <vector>

namespace {

constexpr std::size_t kMaxText = 64;
constexpr int kMaxActions = 8;
const QString kPrompt = QStringLiteral("提示");

bool g_trace = false;
std::vector<platform::BoxRecord> g_boxes;
std::array<QString, 6> g_startTexts;

[[noreturn]] void Fail(const char* what, const QString& detail = QString()) {
    std::fprintf(stderr, "fuzz_coil_window: %s %s\n", what, qPrintable(detail));
    std::abort();
}

std::array<QWidget*, 6> Inputs(const TForm2& f) {
    return {f.ComboBox1, f.ComboBox2, f.cmh1, f.facev2, f.ComboBox3, f.ComboBox4};
}

std::uint8_t Byte(FuzzedDataProvider& in) {
    const auto b = in.ConsumeBytes<std::uint8_t>(1);
    return b.empty() ? 0 : b[0];
}

// One input field; nullopt keeps the box's text.
std::optional<QString> Field(FuzzedDataProvider& in) {
    if (in.remaining_bytes() == 0)
        return std::nullopt;
    const std::uint8_t mode = Byte(in);
    const int nines = mode == 'l' ? 30 + Byte(in) % 16 : 0;
    const std::string bytes = in.ConsumeRandomLengthString(kMaxText);
    if (mode == 'k')
        return std::nullopt;
    if (mode == 'p' || mode % 16 == 0)
        return QString::fromUtf8(bytes.data(), static_cast<qsizetype>(bytes.size()));
    static const char kTyped[] = "0123456789.";
    QString typed(nines, QLatin1Char('9'));
    for (unsigned char c : bytes)
        typed += QLatin1Char(c && std::strchr(kTyped, c) ? char(c) : kTyped[c % 11]);
    return typed;
}

// A letter of `letters`, or any byte by its value.
int Choice(std::uint8_t b, const char* letters) {
    const char* at = b ? std::strchr(letters, b) : nullptr;
    return at ? int(at - letters) : b % int(std::strlen(letters));
}

bool ShowsNumber(const QLineEdit* box) {
    try {
        return std::isfinite(platform::StrToFloat(box->text(), platform::LoneSeparator::Invalid));
    } catch (const platform::EConvertError&) {
        return false;
    }
}

bool KnownMessage(const QString& text) {
    static const QStringList known = {
        QStringLiteral("高度超出范围，请手工计算！"),
        QStringLiteral("宽度超出范围，请手工计算！"),
        QStringLiteral("请输入风量参数！"),
        QStringLiteral("请先计算盘管参数！"),
        QStringLiteral("请输入风速参数！"),
        QStringLiteral("请输入管排数！"),
        QStringLiteral("请从列表中选择管排数！"),
        QStringLiteral("请输入翅片数！"),
        QStringLiteral("请从列表中选择翅片数！"),
        QStringLiteral("Floating point division by zero"),
        QStringLiteral("Invalid floating point operation"),
        QStringLiteral("Floating point overflow"),
    };
    return known.contains(text) ||
           (text.startsWith(u'\'') && (text.endsWith(u"' is not a valid floating point value") ||
                                       text.endsWith(u"' is not a valid integer value")));
}

// The boxes of one press: known texts, and a stop only as the last.
void CheckBoxes() {
    for (std::size_t i = 0; i < g_boxes.size(); ++i) {
        if (!KnownMessage(g_boxes[i].text))
            Fail("unknown message", g_boxes[i].text);
        if (i + 1 < g_boxes.size() && g_boxes[i].caption != kPrompt)
            Fail("a box after the stop", g_boxes[i + 1].text);
    }
}

// A press of a calculation button; `result` must show a number when no box
// came up (for Button4 only when both size boxes hold a text).
void Press(QPushButton* button, QLineEdit* result, bool needsSizes = false) {
    TForm2& f = *Form2;
    g_boxes.clear();
    button->click();
    CheckBoxes();
    if (needsSizes &&
        (platform::Text(f.ComboBox1).isEmpty() || platform::Text(f.ComboBox2).isEmpty()))
        return;
    if (g_boxes.empty() && !ShowsNumber(result))
        Fail("a press without a message left no number",
             result->objectName() + QStringLiteral(": ") + result->text());
}

// The user's change of a size box: a pick from its list or a typed key.
void Change(QComboBox* combo, std::optional<int> pick, char key = 0) {
    g_boxes.clear();
    if (pick) {
        combo->setCurrentIndex(*pick % combo->count());
        emit combo->activated(combo->currentIndex());
    } else {
        combo->setFocus();
        QTest::keyClick(combo, key);
    }
    CheckBoxes();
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
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "fuzz_coil_window";
    static char* argv[] = {name, nullptr};
    new platform::Application(argc, argv);
    platform::SetDecimalSeparator(QLatin1Char('.'));
    // AIRCALC_FUZZ_TRACE=1 prints each box, to follow what a finding does.
    g_trace = qEnvironmentVariableIsSet("AIRCALC_FUZZ_TRACE");
    platform::SetBoxSeam([](const platform::BoxRecord& box) {
        if (g_trace)
            std::fprintf(stderr, "box %s: %s\n", qPrintable(box.caption), qPrintable(box.text));
        g_boxes.push_back(box);
    });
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
        g_boxes.clear();
        Form2->Button4->click();
        if (!g_boxes.empty())
            Fail("the start texts showed a box", g_boxes[0].text);
    }
    TForm2& f = *Form2;
    f.ComboBox1->setFocus();
    const int lists[] = {f.ComboBox1->count(), f.ComboBox2->count(), f.ComboBox3->count(),
                         f.ComboBox4->count()};

    for (QWidget* input : Inputs(f))
        if (const auto text = Field(in))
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
    if (g_trace) {
        QStringList shown;
        for (QLineEdit* box : f.findChildren<QLineEdit*>())
            shown << box->objectName() + u'=' + box->text();
        std::fprintf(stderr, "shown: %s\n", qPrintable(shown.join(u' ')));
    }
    return 0;
}
