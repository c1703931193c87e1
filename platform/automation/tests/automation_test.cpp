/*
 * Exercises the automation layer from the outside, from variants and reference counting up to the
 * spreadsheet server and the search for a desktop application. A registration at file level puts
 * the spreadsheet server under its class name before the tests run, and they reach it through
 * CreateOleObject. Probe stands in for a server where a test must see when an object ends. The
 * Spreadsheet fixture replaces both the application finder and the workbook opener, so workbooks
 * are really written but nothing is launched. These hooks, like the registrations and PATH, are
 * process-wide state, which is why tests put them back before the next one runs.
 */
#include "platform/automation/automation.h"
#include "platform/automation/spreadsheet_server.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

// As the program's start-up does: our own spreadsheet server is "Excel.Application".
const platform::ServerRegistration kSpreadsheetServer(QStringLiteral("Excel.Application"),
                                                      &platform::CreateSpreadsheetApplication);

using namespace platform;

namespace {

// An object that notes its last release and can fail in it.
class Probe : public Dispatch {
public:
    Probe(int& finals, int& deleted, bool failInFinal)
        : finals_(finals)
        , deleted_(deleted)
        , fail_(failInFinal) {}
    ~Probe() override { ++deleted_; }
    Variant Invoke(const QString& member, CallKind kind, const VariantList& args) override {
        // Wraps the same object in a further AutoObject. This works only because the count belongs
        // to the object: two independent counts would delete it twice.
        if (member == "Self")
            return Variant::Object(AutoObject(this));
        // Adds the argument count to the call kind, so one integer shows that both reached Invoke.
        // Two arguments through Get give 2 + int(CallKind::Get).
        if (member == "Number")
            return Variant::Integer(std::int32_t(args.size()) + int(kind));
        ThrowUnknownMember(member);
    }

protected:
    // Runs on the last release, before the destructor. It counts before it throws, so a failing
    // end is still counted.
    void Final() override {
        ++finals_;
        if (fail_)
            throw EOleException("final failed");
    }

private:
    // The counters belong to the test and are held by reference, because they are read after the
    // probe is gone. They must outlive every reference to it.
    int& finals_;
    int& deleted_;
    bool fail_;
};

// Turns a call's failure into text that can be compared. A call that succeeds gives "(no error)",
// which matches no expected message, so a missing failure shows up as a mismatch. Exceptions
// outside EOleError pass through and fail the test.
std::string Message(const std::function<void()>& call) {
    try {
        call();
    } catch (const EOleError& error) {
        return error.what();
    }
    return "(no error)";
}

// The spreadsheet server with a spreadsheet application that is never
// started: the files it would open are kept, and removed at the end.
class Spreadsheet : public ::testing::Test {
protected:
    void SetUp() override {
        SetSpreadsheetAppFinder([] { return SpreadsheetApp{"calc", {"-n"}}; });
        // The opener captures the fixture, so it must be taken out again before the fixture is
        // destroyed.
        SetWorkbookOpener([this](const SpreadsheetApp& app, const QString& file) {
            EXPECT_EQ(app.program, "calc");
            EXPECT_EQ(app.arguments, QStringList{"-n"});
            opened << file;
        });
    }
    void TearDown() override {
        SetSpreadsheetAppFinder(nullptr);
        SetWorkbookOpener(nullptr);
        // Removing the whole parent folder is right because the writer makes a new folder for each
        // workbook and leaves it in place.
        for (const QString& file : opened)
            QDir(QFileInfo(file).absolutePath()).removeRecursively();
    }
    QStringList opened;
};

} // namespace

TEST(Variant, KindsAndTheirValues) {
    EXPECT_EQ(Variant().kind(), Variant::Kind::Empty);
    // True is held as -1, the automation convention, not as 1.
    EXPECT_EQ(Variant::Boolean(true).boolean(), -1);
    EXPECT_EQ(Variant::Boolean(false).boolean(), 0);
    EXPECT_EQ(Variant::Integer(-4108).integer(), -4108);
    // Currency is a scaled integer in ten-thousandths: 165000 stands for 16.5.
    EXPECT_EQ(Variant::Currency(165000).currency().tenThousandths, 165000);
    EXPECT_EQ(Variant::Text("空气计算").text(), "空气计算");
    EXPECT_EQ(Variant::Currency(165000).kind(), Variant::Kind::Currency);
    EXPECT_EQ(Variant::Boolean(true).Describe(), "bool(-1)");
    EXPECT_EQ(Variant::Currency(165000).Describe(), "cy(165000)");
}

TEST(AutoObject, LastReleaseRunsFinalOnceAndDeletes) {
    int finals = 0, deleted = 0;
    {
        AutoObject a(new Probe(finals, deleted, false));
        AutoObject b = a;
        AutoObject c = a.ReadSub("Self"); // a third reference
        EXPECT_EQ(c.get(), a.get());
        // With a released and b overwritten, c alone keeps the probe alive, so finals must still
        // be 0. The end of the block drops c and ends the object.
        a.Release();
        b = AutoObject();
        EXPECT_EQ(finals, 0);
        EXPECT_EQ(c.Get("Number", {Variant(), Variant()}).integer(), 2 + int(CallKind::Get));
    }
    EXPECT_EQ(finals, 1);
    EXPECT_EQ(deleted, 1);

    // Release() reports what the last release did; destruction swallows it.
    AutoObject failing(new Probe(finals, deleted, true));
    EXPECT_EQ(Message([&] { failing.Release(); }), "final failed");
    // The reference is given up even though Final threw, so a second release cannot reach the
    // object.
    EXPECT_TRUE(failing.IsNull());
    { AutoObject quiet(new Probe(finals, deleted, true)); }
    // One from the shared probe, one from failing and one from quiet: a throwing Final does not
    // keep the object from being deleted.
    EXPECT_EQ(deleted, 3);
}

TEST(AutoObject, CallsOnNothingOrUnknownNamesFail) {
    int finals = 0, deleted = 0;
    AutoObject probe(new Probe(finals, deleted, false));
    EXPECT_EQ(Message([&] { probe.Read("Colour"); }),
              "Method 'Colour' not supported by automation object");
    // The member exists and answers, but with an integer, and ReadSub accepts only an object.
    EXPECT_EQ(Message([&] { probe.ReadSub("Number"); }),
              "Invalid variant operation: 'Number' returned no object");
    // An empty AutoObject reports the member asked for instead of dereferencing nothing.
    EXPECT_EQ(Message([] { AutoObject().Put("Visible", Variant::Boolean(true)); }),
              "Invalid variant operation: 'Visible' called on no object");
}

TEST(CreateOleObject, FindsRegisteredServersWithoutRegardToCase) {
    int finals = 0, deleted = 0;
    EXPECT_THROW(CreateOleObject("Word.Application"), EOleSysError);
    EXPECT_EQ(Message([] { CreateOleObject("Word.Application"); }), "Invalid class string");
    {
        // The factories capture the counters by reference, so both registrations end with this
        // block. Their destructors take the names out again.
        ServerRegistration word("Word.Application",
                                [&] { return AutoObject(new Probe(finals, deleted, false)); });
        EXPECT_FALSE(CreateOleObject("word.APPLICATION").IsNull());
        // Registered over a name already in use: the newer factory answers until this registration
        // ends.
        ServerRegistration excel("Excel.Application",
                                 [&] { return AutoObject(new Probe(finals, deleted, false)); });
        // No arguments and a plain read give 0 + 0. A result of 0 also shows that the probe
        // answered, not the spreadsheet server.
        EXPECT_EQ(CreateOleObject("Excel.Application").Read("Number").integer(), 0);
    }
    // Each probe was held only by a temporary and died at the end of its statement.
    EXPECT_EQ(deleted, 2);
    EXPECT_THROW(CreateOleObject("Word.Application"), EOleSysError);
    // The earlier server, ours, is back under its name: without an application
    // it fails before it makes anything.
    SetSpreadsheetAppFinder([] { return std::nullopt; });
    EXPECT_THROW(CreateOleObject("Excel.Application"), EOleSysError);
    SetSpreadsheetAppFinder(nullptr);
}

TEST_F(Spreadsheet, AnswersNamesWithoutRegardToCase) {
    AutoObject excel = CreateOleObject("Excel.Application");
    excel.Put("VISIBLE", Variant::Boolean(true));
    EXPECT_EQ(excel.Read("visible").boolean(), -1);
    excel.Put("caption", Variant::Text("空气计算"));
    EXPECT_EQ(excel.Read("Caption").text(), "空气计算");
    excel.ReadSub("workbooks").Call("ADD");
    EXPECT_EQ(excel.ReadSub("WorkBooks").Read("Count").integer(), 1);
    EXPECT_EQ(excel.ReadSub("activesheet").Read("NAME").text(), "Sheet1");
    // The address is matched without regard to case as well, not just the member names.
    excel.ReadSub("ActiveSheet")
        .GetSub("RANGE", {Variant::Text("b2:c3")})
        .ReadSub("borders")
        .Put("weight", Variant::Integer(2));
    excel.GetSub("cells", {Variant::Integer(2), Variant::Integer(2)})
        .Put("VALUE", Variant::Text("x"));
    // The sub-objects above were temporaries, so this is the last reference. The application is
    // visible, so its one workbook is written and handed to the opener here.
    excel.Release();
    EXPECT_EQ(opened.size(), 1);
}

TEST_F(Spreadsheet, RefusesWhatItCannotDo) {
    AutoObject excel = CreateOleObject("Excel.Application");
    // No workbook yet: no active sheet.
    EXPECT_EQ(excel.Read("ActiveSheet").kind(), Variant::Kind::Empty);
    // Cells on the application goes through the active sheet, so without a workbook the error
    // names the application's own method.
    EXPECT_EQ(Message([&] {
                  excel.GetSub("Cells", {Variant::Integer(1), Variant::Integer(1)});
              }),
              "Method 'Cells' of object '_Application' failed");
    excel.ReadSub("WorkBooks").Call("Add");
    const AutoObject sheet = excel.ReadSub("ActiveSheet");
    // Resolves the address on each call, so a bad address throws here, before any member of the
    // range is used.
    const auto range = [&](const char* address) {
        return sheet.GetSub("Range", {Variant::Text(address)});
    };
    // Each case fails at a limit or on a wrong kind of value. XFE is column 24*676 + 6*26 + 5 =
    // 16385, one past the last, 16384. "B2:C" mixes a cell with a column. Weight 3 is none of the
    // writer's 1, 2, 4 and -4138, and -4160 is its vertical top, not a horizontal alignment. "A:A"
    // is a whole column, far beyond 65536 cells.
    const struct {
        std::function<void()> call;
        const char* message;
    } cases[] = {
        {[&] { excel.Read("Colour"); }, "Method 'Colour' not supported by automation object"},
        {[&] { range("B2").Read("Colour"); }, "Method 'Colour' not supported by automation object"},
        {[&] { range("B2").Put("Borders", Variant::Integer(1)); }, "Member not found: 'Borders'"},
        {[&] { range("B2").Read("Value"); }, "Member not found: 'Value'"},
        {[&] { sheet.Get("Range", {}); }, "Invalid number of parameters: 'Range'"},
        {[&] { range("B2:"); }, "Method 'Range' of object '_Worksheet' failed: 'B2:'"},
        {[&] { range("XFE1"); }, "Method 'Range' of object '_Worksheet' failed: 'XFE1'"},
        {[&] { range("A0"); }, "Method 'Range' of object '_Worksheet' failed: 'A0'"},
        {[&] { range("B2:C"); }, "Method 'Range' of object '_Worksheet' failed: 'B2:C'"},
        {[&] { range("B2").ReadSub("Borders").Put("Weight", Variant::Integer(3)); },
         "Unable to set the Weight property of the Border class"},
        {[&] { range("B2").ReadSub("Borders").Put("Weight", Variant::Text("thin")); },
         "Type mismatch: 'Weight'"},
        {[&] { range("B2").Put("HorizontalAlignment", Variant::Integer(-4160)); },
         "Unable to set the HorizontalAlignment property of the Range class"},
        {[&] { range("B2").ReadSub("Font").Put("Size", Variant::Integer(0)); },
         "Unable to set the Size property of the Font class"},
        {[&] { range("B2").Put("ColumnWidth", Variant::Integer(256)); },
         "Unable to set the ColumnWidth property of the Range class"},
        {[&] { sheet.GetSub("Columns", {Variant::Integer(16385)}); },
         "Application-defined or object-defined error: Columns"},
        {[&] {
             // Rows and columns count from 1, and the message repeats both indexes.
             excel.GetSub("Cells", {Variant::Integer(0), Variant::Integer(1)});
         },
         "Application-defined or object-defined error: Cells(0, 1)"},
        {[&] { range("A:A").ReadSub("Font").Put("Bold", Variant::Boolean(true)); },
         "Unable to set the Bold property: this spreadsheet formats the whole sheet or at most "
         "65536 cells at a time"},
        {[&] { range("B2").Put("Value", Variant::Object(sheet)); }, "Type mismatch: 'Value'"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Message(c.call), c.message);
}

TEST_F(Spreadsheet, VisibleApplicationHandsEachWorkbookOverPrivately) {
    AutoObject excel = CreateOleObject("Excel.Application");
    excel.Put("Visible", Variant::Boolean(true));
    excel.ReadSub("WorkBooks").Call("Add");
    excel.ReadSub("WorkBooks").Call("Add");
    // Adding workbooks writes nothing: the handover waits for the last release.
    EXPECT_TRUE(opened.isEmpty());
    excel.Release();
    ASSERT_EQ(opened.size(), 2);
    // Both files have the same name, so separate folders are what keeps them apart.
    EXPECT_NE(QFileInfo(opened[0]).absolutePath(), QFileInfo(opened[1]).absolutePath());
    for (const QString& file : opened) {
        // Qt keeps one hex digit per class of user, with group and other in the lowest two. A file
        // open to its owner alone gives 0x6600, and masking with 0x0077 leaves 0.
        EXPECT_EQ(QFileInfo(file).permissions().toInt() & 0x0077, 0);
        EXPECT_EQ(QFileInfo(QFileInfo(file).absolutePath()).permissions().toInt() & 0x0077, 0);
    }

    // An application never made visible ends with its workbooks.
    AutoObject hidden = CreateOleObject("Excel.Application");
    hidden.ReadSub("WorkBooks").Call("Add");
    hidden.Release();
    // Still the two from the visible application.
    EXPECT_EQ(opened.size(), 2);
}

TEST(SpreadsheetApp, FoundOnThisDesktop) {
    // Fake programs on a private path; none of them is ever started but the
    // query of the default application.
    QTemporaryDir bin;
    ASSERT_TRUE(bin.isValid());
    // Writes an executable shell script into the private folder. Using a name again truncates the
    // earlier script, which is how xdg-mime changes its answer below.
    const auto tool = [&](const char* name, const char* script) {
        QFile file(bin.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(QByteArray("#!/bin/sh\n") + script + "\n");
        file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                            QFileDevice::ExeOwner);
    };
    const QByteArray path = qgetenv("PATH");
    // The private folder becomes the entire search path, so programs installed on the machine
    // cannot influence the result.
    qputenv("PATH", bin.path().toLocal8Bit());

    EXPECT_FALSE(FindSpreadsheetApp());
    tool("xdg-open", "exit 0");
    tool("xdg-mime", "exit 0"); // no default application for .xlsx
    // xdg-open alone is not enough: the query must also name a default application.
    EXPECT_FALSE(FindSpreadsheetApp());
    // Answers only the exact query for the .xlsx type, so a differently worded query would find
    // nothing. The script needs only shell built-ins, as PATH holds no other tools.
    tool("xdg-mime", "[ \"$1 $2 $3\" = 'query default "
                     "application/vnd.openxmlformats-officedocument.spreadsheetml.sheet' ] && "
                     "echo gnumeric.desktop");
    auto found = FindSpreadsheetApp();
    ASSERT_TRUE(found);
    EXPECT_EQ(found->program, bin.filePath("xdg-open"));
    EXPECT_TRUE(found->arguments.isEmpty());
    // xdg-open and its default are still there, so this shows that soffice takes precedence. It
    // also gets arguments of its own, while xdg-open gets none.
    tool("soffice", "exit 1");
    found = FindSpreadsheetApp();
    ASSERT_TRUE(found);
    EXPECT_EQ(found->program, bin.filePath("soffice"));
    EXPECT_EQ(found->arguments, QStringList({"--calc", "-n"}));

    qputenv("PATH", path);
    try {
        // A program that cannot be started must throw, and the message must name both the program
        // and the workbook, so the user can still find the file.
        OpenInSpreadsheetApp({bin.filePath("missing"), {}}, "/tmp/a/file.xlsx");
        ADD_FAILURE() << "started";
    } catch (const EOleException& e) {
        EXPECT_EQ(QString::fromStdString(e.message()),
                  "无法启动电子表格程序 " + bin.filePath("missing") + " 打开 /tmp/a/file.xlsx");
    }
}
