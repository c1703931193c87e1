/*
 * Tests the export at two depths. Against a recording server, the complete log of automation calls
 * is compared with one built here from a separately written cell table, so order, argument types
 * and values are all fixed. Against the real spreadsheet server, the finder and opener hooks are
 * replaced, so that workbooks are made but no application is started. Each export runs inside
 * platform::Guard, and BoxRecorder collects the message boxes that a failure leads to. Tests that
 * need another server register it under the same name for their own duration.
 */
#include "export/spreadsheet_export.h"
#include "export/tests/recording_server.h"
#include "export/tests/sample_texts.h"
#include "platform/automation/automation.h"

#include "platform/automation/spreadsheet_server.h"
#include "platform/ui/guard.h"
#include "platform/ui/testing.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QRegularExpression>
#include <gtest/gtest.h>
#include <optional>

// As the program's start-up does: our own spreadsheet server is "Excel.Application".
const platform::ServerRegistration kSpreadsheetServer(QStringLiteral("Excel.Application"),
                                                      &platform::CreateSpreadsheetApplication);

using exporting::ExportToSpreadsheet;
using exporting::testing::RecordingServer;
using platform::testing::BoxRecorder;

namespace {

// The window's texts after a calculation whose mixing was not reached, with a
// result that is no number and empty results: the sample texts with the mixed
// state and results replaced.
const QHash<QString, QString> kTexts = [] {
    // The nine emptied boxes are the whole mixed state in column E, plus edtqian and edthancha.
    // They must still be written, as empty strings.
    QHash<QString, QString> texts = exporting::testing::SampleTexts();
    for (const char* box : {"edtt3", "edtts3", "edtxd3", "edtd3", "edth3", "edttl3", "edtmidu3",
                            "edtqian", "edthancha"})
        texts[box] = QString();
    // A proper number, a malformed one and plain letters: all three are expected as str(...),
    // which shows that the export converts and rejects nothing.
    texts["edtquan"] = "88.67";
    texts["edtxian"] = "1.2.3";
    texts["edtshi"] = "abc";
    return texts;
}();

// The cells in the order they are written: a label, or "=box" for a box's text.
const std::pair<const char*, const char*> kCells[] = {
    {"B2", "风量：（m3/h）"},
    {"C2", "=edtcmh"},
    {"B3", "新风比：（％）"},
    {"C3", "=edtxinfeng"},
    {"B6", "干球温度：（℃）"},
    {"B7", "湿球温度：（℃）"},
    {"B8", "相对湿度：（％）"},
    {"B9", "含湿量：（g/kg）"},
    {"B10", "焓值：（kj/kg）"},
    {"B11", "露点温度：（℃）"},
    {"B12", "密度：（kg/m3）"},
    {"C6", "=edtt1"},
    {"C7", "=edtts1"},
    {"C8", "=edtxd1"},
    {"C9", "=edtd1"},
    {"C10", "=edth1"},
    {"C11", "=edttl1"},
    {"C12", "=edtmidu1"},
    {"D6", "=edtt2"},
    {"D7", "=edtts2"},
    {"D8", "=edtxd2"},
    {"D9", "=edtd2"},
    {"D10", "=edth2"},
    {"D11", "=edttl2"},
    {"D12", "=edtmidu2"},
    {"E6", "=edtt3"},
    {"E7", "=edtts3"},
    {"E8", "=edtxd3"},
    {"E9", "=edtd3"},
    {"E10", "=edth3"},
    {"E11", "=edttl3"},
    {"E12", "=edtmidu3"},
    {"F6", "=edtt4"},
    {"F7", "=edtts4"},
    {"F8", "=edtxd4"},
    {"F9", "=edtd4"},
    {"F10", "=edth4"},
    {"F11", "=edttl4"},
    {"F12", "=edtmidu4"},
    {"C5", "室内参数"},
    {"D5", "室外参数"},
    {"E5", "混合参数"},
    {"F5", "出风参数"},
    {"B14", "全冷量：（kw）"},
    {"B15", "显冷量：（kw）"},
    {"B16", "潜冷量：（kw）"},
    {"B17", "除湿量：（kg/h）"},
    {"B18", "焓差：（kj/kg）"},
    {"C14", "=edtquan"},
    {"C15", "=edtxian"},
    {"C16", "=edtqian"},
    {"C17", "=edtshi"},
    {"C18", "=edthancha"},
};

// The calls one export must make, numbered as the recording server numbers
// the objects it hands out.
class Expected {
public:
    // Read and Get return the number of the object they produce, so calls can be nested the way
    // the export chains them.
    int Read(int on, const char* member) { return Object(on, "read", member, ""); }
    // The space in front of the arguments is added here, so that a Read, which has none, leaves no
    // double space before the arrow.
    int Get(int on, const char* member, const QString& args) {
        return Object(on, "get", member, u' ' + args);
    }
    void Put(int on, const char* member, const QString& value) {
        lines << QStringLiteral("#%1 put %2 %3").arg(on).arg(member, value);
    }
    // No object number follows a Call: the recording server without an inner server answers it
    // with an empty value, not an object.
    void Call(int on, const char* member) {
        lines << QStringLiteral("#%1 call %2").arg(on).arg(member);
    }
    QStringList lines;

private:
    // Numbers are used up in call order, one for each object handed out, just as the recording
    // server does it.
    int Object(int on, const char* kind, const char* member, const QString& args) {
        lines << QStringLiteral("#%1 %2 %3%4 -> #%5").arg(on).arg(kind, member, args).arg(next_);
        return next_++;
    }
    // Starts at 1 because the application object itself takes number 0.
    int next_ = 1;
};

// Builds the expected log by nesting: an inner call is evaluated first, so its line comes first.
// After WorkBooks has taken #1, the width of column 2 gives "#0 read ActiveSheet -> #2", "#2 get
// Columns i4(2) -> #3" and "#3 put ColumnWidth cy(165000)".
QStringList ExpectedCalls() {
    Expected e;
    const int app = 0;
    e.Put(app, "Visible", "bool(-1)");
    e.Put(app, "Caption", "str(空气计算)");
    e.Call(e.Read(app, "WorkBooks"), "Add");
    e.Put(e.Get(e.Read(app, "ActiveSheet"), "Columns", "i4(2)"), "ColumnWidth", "cy(165000)");
    for (int column = 3; column <= 6; ++column)
        e.Put(e.Get(e.Read(app, "ActiveSheet"), "Columns", QStringLiteral("i4(%1)").arg(column)),
              "ColumnWidth", "i4(9)");
    e.Put(e.Read(e.Read(app, "ActiveSheet"), "Rows"), "RowHeight", "i4(21)");
    for (const char* range : {"B2:C3", "B5:F12", "B14:C18"})
        e.Put(
            e.Read(e.Get(e.Read(app, "ActiveSheet"), "Range", QStringLiteral("str(%1)").arg(range)),
                   "Borders"),
            "Weight", "i4(2)");
    e.Put(e.Read(e.Read(e.Read(app, "ActiveSheet"), "Rows"), "Font"), "size", "i4(11)");
    e.Put(e.Read(e.Read(e.Read(app, "ActiveSheet"), "Rows"), "Font"), "bold", "bool(-1)");
    e.Put(e.Get(e.Read(app, "ActiveSheet"), "range", "str(B2:F18)"), "HorizontalAlignment",
          "i4(-4108)");
    e.Put(e.Get(e.Read(app, "ActiveSheet"), "range", "str(B2:F18)"), "VerticalAlignment",
          "i4(-4108)");
    // The layout part alone: 4 lines up to Add, 15 for column widths, 3 for row height, 12 for
    // borders, 8 for the font and 6 for centring.
    EXPECT_EQ(e.lines.size(), 48);

    for (const auto& [cell, what] : kCells) {
        const QString name = QString::fromLatin1(cell);
        // Turns the cell name into numbers: "C10" gives column 3 and row 10. Only a single column
        // letter is handled, which is enough for B to F.
        const int column = name[0].unicode() - 'A' + 1;
        const int row = name.mid(1).toInt();
        QString value = QString::fromUtf8(what);
        // The box read is logged ahead of the Cells call, so the comparison also fixes when each
        // text is fetched.
        if (value.startsWith(u'=')) {
            e.lines << "text " + value.mid(1);
            value = kTexts.value(value.mid(1));
        }
        e.Put(e.Get(app, "Cells", QStringLiteral("i4(%1) i4(%2)").arg(row).arg(column)), "Value",
              "str(" + value + ")");
    }
    return e.lines;
}

// The texts of the window, each read noted in the server's record.
exporting::BoxText TextsFor(RecordingServer& server) {
    return [&server](const QString& box) {
        server.Note("text " + box);
        // QHash::value gives an empty string for an unknown key, which would look like an empty
        // box; this check makes a wrong box name fail.
        EXPECT_TRUE(kTexts.contains(box)) << box.toStdString();
        return kTexts.value(box);
    };
}

// The real server, with a spreadsheet application that is never started: the
// files it would open are kept.
class RealServer : public ::testing::Test {
protected:
    // The finder claims that an application exists, so the export can go ahead, and the opener
    // notes the file path in place of starting it.
    void SetUp() override {
        platform::SetSpreadsheetAppFinder([] {
            return platform::SpreadsheetApp{"spreadsheet", {"--new"}};
        });
        platform::SetWorkbookOpener(
            [this](const platform::SpreadsheetApp& app, const QString& file) {
                EXPECT_EQ(app.program, "spreadsheet");
                opened.push_back(file);
            });
    }
    // Removes the whole directory around each file, which relies on every workbook having a
    // directory to itself.
    void TearDown() override {
        platform::SetSpreadsheetAppFinder(nullptr);
        platform::SetWorkbookOpener(nullptr);
        for (const QString& file : opened)
            QDir(QFileInfo(file).absolutePath()).removeRecursively();
    }
    QStringList opened;
};

} // namespace

// The server has no inner one here, so no workbook exists; each read or get is answered with an
// object that only records.
TEST(Export, MakesTheCallsInOrderWithTheirKindsTypesAndValues) {
    RecordingServer server;
    BoxRecorder boxes;
    platform::Guard([&] { ExportToSpreadsheet(TextsFor(server)); });

    EXPECT_TRUE(boxes.boxes().empty());
    EXPECT_EQ(server.applications(), 1);
    const QStringList expected = ExpectedCalls();
    // The table has 53 cells with a get and a put each, 106 lines, and 35 of them also note a box
    // read. Checking the size first shows whether the expectation itself is complete.
    ASSERT_EQ(expected.size(), 48 + 35 + 106);
    EXPECT_EQ(server.log(), expected);
    // Nothing is held from one statement to the next, and nothing at the end.
    for (int live : server.liveAtApplicationCalls())
        ASSERT_EQ(live, 1);
    // The application object counts as live too, so 0 means that the export has let go of it as
    // well.
    EXPECT_EQ(server.live(), 0);
}

// Three ways for the creation to fail, which must look the same to the user: the real server
// without an application, an automation error and an exception unrelated to automation.
TEST(Export, WithoutSpreadsheetApplicationShowsTheOneMessage) {
    struct Case {
        const char* name;
        std::function<platform::AutoObject()> server; // empty: the real one, no application
    };
    const Case cases[] = {
        {"no application", {}},
        {"server fails to start",
         []() -> platform::AutoObject { throw platform::EOleSysError("Server execution failed"); }},
        {"any failure", []() -> platform::AutoObject { throw std::bad_alloc(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        platform::SetSpreadsheetAppFinder([] { return std::nullopt; });
        int opened = 0;
        platform::SetWorkbookOpener([&](auto&, auto&) { ++opened; });
        // Optional because the first case must reach the server registered at start-up. The
        // registration ends with the loop pass, so it cannot leak into the next case.
        std::optional<platform::ServerRegistration> failing;
        if (c.server)
            failing.emplace("Excel.Application", c.server);
        BoxRecorder boxes;
        int reads = 0;
        platform::Guard([&] {
            ExportToSpreadsheet([&](const QString&) {
                ++reads;
                return QString();
            });
        });
        // Exactly one box also shows that the abort thrown after the message adds no second one.
        ASSERT_EQ(boxes.boxes().size(), 1u);
        EXPECT_EQ(boxes.boxes()[0].text, "系统是否正确安装了Excel？");
        EXPECT_EQ(boxes.boxes()[0].caption, "空气参数计算");
        EXPECT_EQ(boxes.boxes()[0].icon, platform::BoxIcon::None);
        // No box read and no file opened: the export stopped before it reached FillSheet.
        EXPECT_EQ(reads, 0);
        EXPECT_EQ(opened, 0);
        platform::SetSpreadsheetAppFinder(nullptr);
        platform::SetWorkbookOpener(nullptr);
    }
}

TEST(Export, RefusedMemberStopsWithTheErrorBoxAndReleasesAll) {
    RecordingServer server;
    // The second read of Borders belongs to the range B5:F12, so the first block is already done
    // when the failure comes.
    server.Refuse("Borders", 2);
    BoxRecorder boxes;
    platform::Guard([&] { ExportToSpreadsheet(TextsFor(server)); });

    ASSERT_EQ(boxes.boxes().size(), 1u);
    EXPECT_EQ(boxes.boxes()[0].text, "Method 'Borders' not supported by automation object");
    EXPECT_EQ(boxes.boxes()[0].caption, "空气参数计算");
    EXPECT_EQ(boxes.boxes()[0].icon, platform::BoxIcon::Error);
    // The refused call, the second read of Borders, was the last one.
    const QStringList expected = ExpectedCalls();
    const QRegularExpression borders("#\\d+ read Borders .*"); // whole lines
    // Searching from one past the first match finds the second, at index 28 of the expected lines.
    const qsizetype second = expected.indexOf(borders, expected.indexOf(borders) + 1);
    // indexOf gives -1 when nothing matches; the list cut below would then be empty and have no
    // last line.
    ASSERT_GT(second, 0);
    QStringList made = expected.mid(0, second + 1);
    // A refused call is logged but hands out no object, so "#18 read Borders -> #19" is cut to
    // "#18 read Borders".
    made.back() = made.back().section(" -> ", 0, 0);
    EXPECT_EQ(server.log(), made);
    EXPECT_EQ(server.live(), 0);
}

TEST_F(RealServer, RefusalPartWayHandsOverWhatWasWritten) {
    // Here the recorder passes the calls on to the real application, so a workbook is really being
    // filled when the refusal comes.
    RecordingServer server(&platform::CreateSpreadsheetApplication);
    // The tenth value is the label in B11, so nine cells have been written by then.
    server.Refuse("Value", 10);
    BoxRecorder boxes;
    platform::Guard([&] { ExportToSpreadsheet(TextsFor(server)); });

    EXPECT_EQ(boxes.texts(), QStringList{"Method 'Value' not supported by automation object"});
    // The file is still handed to the opener although the export failed, and it must be there on
    // disk at this point.
    ASSERT_EQ(opened.size(), 1);
    EXPECT_TRUE(QFileInfo::exists(opened[0]));
    EXPECT_EQ(server.live(), 0);
}

// Two exports in a row without a recorder in between. The second must neither reuse nor overwrite
// the file of the first.
TEST_F(RealServer, EachClickMakesItsOwnPrivateWorkbook) {
    BoxRecorder boxes;
    const auto texts = [](const QString& box) { return kTexts.value(box); };
    platform::Guard([&] { ExportToSpreadsheet(texts); });
    platform::Guard([&] { ExportToSpreadsheet(texts); });

    EXPECT_TRUE(boxes.boxes().empty());
    ASSERT_EQ(opened.size(), 2);
    EXPECT_NE(opened[0], opened[1]);
    for (const QString& file : opened) {
        const QFileInfo info(file);
        EXPECT_TRUE(info.isFile());
        EXPECT_GT(info.size(), 0);
        // In Qt's permission bits 0x0070 is the group and 0x0007 everyone else, so the mask leaves
        // the owner's rights out of the check.
        EXPECT_EQ(info.permissions().toInt() & 0x0077, 0) << file.toStdString(); // group and others
        // The directory must be closed to others too, not just the file inside it.
        EXPECT_EQ(QFileInfo(info.absolutePath()).permissions().toInt() & 0x0077, 0);
    }
}
