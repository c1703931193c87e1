// The main window's calculation on the real TForm3, headless: the twenty input
// texts, each input state's given property and a few clicks (calculation,
// Enter, reset, the export against a recording spreadsheet server) come from
// the input. Every run ends; every box shown is one of the window's messages
// and only the last box of a click may be more than a prompt; a calculation
// that showed no box shows numbers in all of its boxes; the export changes no
// text and releases every object it was handed.
//
// Input, front to back (a seed is a plain text file):
//   20 fields, one per input box in the order of Inputs(): a mode byte, the
//     text, then a backslash and one more character (a line end) to end it.
//     Mode 'k' keeps the start text; 'p' (or any byte that is 0 mod 16)
//     pastes the bytes as UTF-8; any other types them, where a character the
//     key filter would drop stands for one of "0123456789.-".
//   3 bytes, the given property of the indoor, outdoor and supply states:
//     s ts, p phi, d d, h h, l tl (any other byte: its value mod 5).
//   Up to 8 actions: c click calculate; e Enter in the input the next byte
//     picks; r reset; x export; n export without a spreadsheet application;
//     f export with a call refused (next bytes: the member, which of its calls).
#include "calculator/about.h"
#include "calculator/gongkuang.h"
#include "calculator/program.h"
#include "export/tests/recording_server.h"
#include "platform/application.h"
#include "platform/automation.h"
#include "platform/controls.h"
#include "platform/dialogs.h"
#include "platform/errors.h"
#include "platform/numbers.h"
#include "selection/Mselect.h"
#include "selection/panguan.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fuzzer/FuzzedDataProvider.h>
#include <optional>
#include <utility>
#include <vector>

namespace {

constexpr std::size_t kMaxText = 64;
constexpr int kMaxActions = 8;
const QString kPrompt = QStringLiteral("提示");

bool g_trace = false;
std::vector<platform::BoxRecord> g_boxes;
std::vector<std::pair<QLineEdit*, QString>> g_startTexts; // every box of the window

[[noreturn]] void Fail(const char* what, const QString& detail = QString()) {
    std::fprintf(stderr, "fuzz_main_window: %s %s\n", what, qPrintable(detail));
    std::abort();
}

std::array<QLineEdit*, 20> Inputs(const TForm3& f) {
    return {f.edtcmh, f.edtxinfeng, f.edtt1,  f.edtts1, f.edtxd1, f.edtd1, f.edth1,
            f.edttl1, f.edtt2,      f.edtts2, f.edtxd2, f.edtd2,  f.edth2, f.edttl2,
            f.edtt4,  f.edtts4,     f.edtxd4, f.edtd4,  f.edth4,  f.edttl4};
}

// The boxes a complete calculation writes.
std::vector<QLineEdit*> CalculatedBoxes(const TForm3& f) {
    return {f.edtts1,   f.edtxd1,  f.edtd1,    f.edth1,    f.edttl1, f.edtmidu1, f.edtts2, f.edtxd2,
            f.edtd2,    f.edth2,   f.edttl2,   f.edtmidu2, f.edtt3,  f.edtts3,   f.edtxd3, f.edtd3,
            f.edth3,    f.edttl3,  f.edtmidu3, f.edtts4,   f.edtxd4, f.edtd4,    f.edth4,  f.edttl4,
            f.edtmidu4, f.edtquan, f.edtxian,  f.edtqian,  f.edtshi, f.edthancha};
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
    const std::string bytes = in.ConsumeRandomLengthString(kMaxText);
    if (mode == 'k')
        return std::nullopt;
    if (mode == 'p' || mode % 16 == 0)
        return QString::fromUtf8(bytes.data(), static_cast<qsizetype>(bytes.size()));
    static const char kTyped[] = "0123456789.-";
    QString typed;
    for (unsigned char c : bytes)
        typed += QLatin1Char(c && std::strchr(kTyped, c) ? char(c) : kTyped[c % 12]);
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
        QStringLiteral("请输入参数！"),
        QStringLiteral("所输入数据不符合热力学定律，请重新输入！"),
        QStringLiteral("新风比数据错误，请重新输入！"),
        QStringLiteral("混合状态无法求解，请检查输入参数！"),
        QStringLiteral("请输入新风比！"),
        QStringLiteral("请输入风量！"),
        QStringLiteral("数据超出范围，请重新输入t！"),
        QStringLiteral("湿球温度求解不收敛，请检查输入！"),
        QStringLiteral("Floating point division by zero"),
        QStringLiteral("Invalid floating point operation"),
        QStringLiteral("Floating point overflow"),
        QStringLiteral("系统是否正确安装了Excel？"),
    };
    return known.contains(text) ||
           (text.startsWith(u'\'') && text.endsWith(u"' is not a valid floating point value")) ||
           (text.startsWith(u"Method '") && text.endsWith(u"' not supported by automation object"));
}

// The boxes of one click: known texts, and a stop only as the last.
void CheckBoxes() {
    for (std::size_t i = 0; i < g_boxes.size(); ++i) {
        if (!KnownMessage(g_boxes[i].text))
            Fail("unknown message", g_boxes[i].text);
        if (i + 1 < g_boxes.size() && g_boxes[i].caption != kPrompt)
            Fail("a box after the stop", g_boxes[i + 1].text);
    }
}

QStringList AllTexts() {
    QStringList texts;
    for (const auto& [box, text] : g_startTexts)
        texts << box->text();
    return texts;
}

void Calculate(TForm3& f, QLineEdit* enterIn) {
    g_boxes.clear();
    if (enterIn) {
        enterIn->setFocus(); // typing there made it the focus
        QTest::keyClick(enterIn, Qt::Key_Return);
    } else
        f.rzbtbtn1->click();
    CheckBoxes();
    if (g_boxes.empty())
        for (QLineEdit* box : CalculatedBoxes(f))
            if (!ShowsNumber(box))
                Fail("calculation without a message left a box without a number",
                     box->objectName() + QStringLiteral(": ") + box->text());
}

enum class Server { Recording, Missing, Refusing };

void Export(TForm3& f, Server kind, const QString& refused = QString(), int nth = 0) {
    const QStringList before = AllTexts();
    g_boxes.clear();
    int live = 0;
    {
        exporting::testing::RecordingServer server;
        std::optional<platform::ServerRegistration> missing;
        if (kind == Server::Missing)
            missing.emplace(QStringLiteral("Excel.Application"),
                            [] { return platform::AutoObject(); });
        if (kind == Server::Refusing)
            server.Refuse(refused, nth);
        // A click of the click area, as the user makes it.
        QTest::mouseClick(f.Image1, Qt::LeftButton, {}, QPoint(60, 20));
        live = server.live();
    }
    CheckBoxes();
    if (live != 0)
        Fail("export left objects unreleased");
    if (AllTexts() != before)
        Fail("export changed a text");
    if ((kind == Server::Recording && !g_boxes.empty()) ||
        (kind == Server::Missing && g_boxes.size() != 1) || g_boxes.size() > 1)
        Fail("export showed unexpected boxes", g_boxes.empty() ? QString() : g_boxes[0].text);
}

// The members the export calls.
const QStringList kExportMembers =
    QStringLiteral("Visible Caption WorkBooks Add ActiveSheet "
                   "Columns ColumnWidth Rows RowHeight Range "
                   "Borders Weight Font size bold range "
                   "HorizontalAlignment VerticalAlignment Cells Value")
        .split(u' ');

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "fuzz_main_window";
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
    // Underneath each run's recording server: the real application must never start.
    new platform::ServerRegistration(
        QStringLiteral("Excel.Application"),
        []() -> platform::AutoObject { Fail("the real spreadsheet application was asked for"); });

    // The program's windows in the program's order; only the main one shown.
    Form3 = new TForm3;
    Form3->winId();
    Form2 = new TForm2;
    Form1 = new TForm1;
    AboutBox = new TAboutBox;
    Form3->show();
    QApplication::setActiveWindow(Form3);
    if (!QTest::qWaitForWindowActive(Form3))
        Fail("main window not active");
    for (QLineEdit* box : Form3->findChildren<QLineEdit*>())
        g_startTexts.emplace_back(box, box->text());
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    TForm3& f = *Form3;
    FuzzedDataProvider in(data, size);

    // The window as it starts.
    for (const auto& [box, text] : g_startTexts)
        platform::SetText(box, text);
    f.edtcmh->setFocus();

    for (QLineEdit* input : Inputs(f))
        if (const auto text = Field(in))
            platform::SetText(input, *text);
    const std::array<std::array<QRadioButton*, 5>, 3> radios = {{
        {f.rbts1, f.rbxd1, f.rbd1, f.rbh1, f.rbtl1},
        {f.rbts2, f.rbxd2, f.rbd2, f.rbh2, f.rbtl2},
        {f.rbts4, f.rbxd4, f.rbd4, f.rbh4, f.rbtl4},
    }};
    for (const auto& group : radios)
        group[Choice(Byte(in), "spdhl")]->setChecked(true);

    for (int step = 0; step < kMaxActions && in.remaining_bytes() > 0; ++step) {
        switch (Choice(Byte(in), "cerxnf")) {
        case 0:
            Calculate(f, nullptr);
            break;
        case 1:
            Calculate(f, Inputs(f)[Byte(in) % 20]);
            break;
        case 2:
            g_boxes.clear();
            f.rzbtbtn3->click();
            if (!g_boxes.empty())
                Fail("reset showed a box", g_boxes[0].text);
            break;
        case 3:
            Export(f, Server::Recording);
            break;
        case 4:
            Export(f, Server::Missing);
            break;
        case 5: {
            const QString& member = kExportMembers[Byte(in) % kExportMembers.size()];
            Export(f, Server::Refusing, member, 1 + Byte(in) % 64);
            break;
        }
        }
    }
    QCoreApplication::processEvents();
    if (g_trace)
        std::fprintf(stderr, "shown: %s\n", qPrintable(AllTexts().join(u' ')));
    return 0;
}
