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
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <array>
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
std::array<QString, 4> g_startTexts;

[[noreturn]] void Fail(const char* what, const QString& detail = QString()) {
    std::fprintf(stderr, "fuzz_selection_window: %s %s\n", what, qPrintable(detail));
    std::abort();
}

std::array<QLineEdit*, 4> Inputs(const TForm1& f) {
    return {f.cmhinput, f.chainput, f.mininput, f.maxinput};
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

bool KnownMessage(const QString& text) {
    static const QStringList known = {
        QStringLiteral("请输入风量参数！"),
        QStringLiteral("请输入高宽差值！"),
        QStringLiteral("请输入最小风速值！"),
        QStringLiteral("请输入最大风速值！"),
        // The coil window's, for the size a line brings there.
        QStringLiteral("高度超出范围，请手工计算！"),
        QStringLiteral("宽度超出范围，请手工计算！"),
        QStringLiteral("Floating point division by zero"),
        QStringLiteral("Invalid floating point operation"),
        QStringLiteral("Floating point overflow"),
    };
    return known.contains(text) ||
           (text.startsWith(u'\'') && (text.endsWith(u"' is not a valid floating point value") ||
                                       text.endsWith(u"' is not a valid integer value")));
}

// After every action: the boxes of that action, and the lists side by side.
void Check(const TForm1& f) {
    for (std::size_t i = 0; i < g_boxes.size(); ++i) {
        if (!KnownMessage(g_boxes[i].text))
            Fail("unknown message", g_boxes[i].text);
        if (i + 1 < g_boxes.size() && g_boxes[i].caption != kPrompt)
            Fail("a box after the stop", g_boxes[i + 1].text);
    }
    if (f.ListBox1->count() != f.ListBox2->count() || f.ListBox1->count() != f.ListBox3->count())
        Fail("the lists have different lengths");
}

// Without a message, a line's click shows its size and the air volume in the
// coil window.
void CheckCoilWindow(const TForm1& f, int row) {
    if (!g_boxes.empty() || row < 0)
        return;
    const TForm2& coil = *Form2;
    if (platform::Text(coil.ComboBox1) != f.ListBox2->item(row)->text() ||
        platform::Text(coil.ComboBox2) != f.ListBox3->item(row)->text() ||
        coil.cmh1->text() != f.cmhinput->text())
        Fail("the coil window does not show the clicked line");
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "fuzz_selection_window";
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
        if (const auto text = Field(in))
            platform::SetText(input, *text);

    for (int step = 0; step < kMaxActions && in.remaining_bytes() > 0; ++step) {
        g_boxes.clear();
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
    if (g_trace)
        std::fprintf(stderr, "lines: %lld\n", static_cast<long long>(f.ListBox1->count()));
    return 0;
}
