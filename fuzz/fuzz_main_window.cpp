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
#include "app/program.h"
#include "calculator/about.h"
#include "calculator/gongkuang.h"
#include "export/tests/recording_server.h"
#include "platform/automation/automation.h"
#include "platform/ui/bindings.h"
#include "selection/Mselect.h"
#include "selection/panguan.h"
#include "window_fuzzing.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <array>
#include <cstdio>
#include <fuzzer/FuzzedDataProvider.h>
#include <optional>
#include <utility>
#include <vector>

using namespace window_fuzzing;

namespace {

// A character the key filter would drop stands for one of these.
constexpr char kTyped[] = "0123456789.-";

std::vector<std::pair<QLineEdit*, QString>> g_startTexts; // every box of the window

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
        QStringLiteral("系统是否正确安装了Excel？"),
    };
    return known.contains(text) || PlatformFailure(text, Conversions::Float) ||
           (text.startsWith(u"Method '") && text.endsWith(u"' not supported by automation object"));
}

QStringList AllTexts() {
    QStringList texts;
    for (const auto& [box, text] : g_startTexts)
        texts << box->text();
    return texts;
}

void Calculate(TForm3& f, QLineEdit* enterIn) {
    Boxes().clear();
    if (enterIn) {
        enterIn->setFocus(); // typing there made it the focus
        QTest::keyClick(enterIn, Qt::Key_Return);
    } else
        f.rzbtbtn1->click();
    CheckBoxes(KnownMessage);
    if (Boxes().empty())
        for (QLineEdit* box : CalculatedBoxes(f))
            if (!ShowsNumber(box))
                Fail("calculation without a message left a box without a number",
                     box->objectName() + QStringLiteral(": ") + box->text());
}

enum class Server { Recording, Missing, Refusing };

void Export(TForm3& f, Server kind, const QString& refused = QString(), int nth = 0) {
    const QStringList before = AllTexts();
    Boxes().clear();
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
    CheckBoxes(KnownMessage);
    if (live != 0)
        Fail("export left objects unreleased");
    if (AllTexts() != before)
        Fail("export changed a text");
    if ((kind == Server::Recording && !Boxes().empty()) ||
        (kind == Server::Missing && Boxes().size() != 1) || Boxes().size() > 1)
        Fail("export showed unexpected boxes", Boxes().empty() ? QString() : Boxes()[0].text);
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
    StartApplication("fuzz_main_window");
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
    ConnectWindows();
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
        if (const auto text = Field(in, kTyped, Nines::None))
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
            Boxes().clear();
            f.rzbtbtn3->click();
            if (!Boxes().empty())
                Fail("reset showed a box", Boxes()[0].text);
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
    if (Tracing())
        std::fprintf(stderr, "shown: %s\n", qPrintable(AllTexts().join(u' ')));
    return 0;
}
