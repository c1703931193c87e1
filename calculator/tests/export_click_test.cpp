// A click on the main window's click area writes what the window shows into a
// new workbook; without a spreadsheet application the user gets the one
// message and the window stays as it was.

#include "calculator/gongkuang.h"
#include "export/tests/recording_server.h"
#include "platform/automation/automation.h"
#include "platform/automation/spreadsheet_server.h"
#include "platform/ui/testing.h"

#include <QApplication>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <array>
#include <gtest/gtest.h>
#include <map>
#include <memory>

// As the program's start-up does: our own spreadsheet server is "Excel.Application".
const platform::ServerRegistration kSpreadsheetServer(QStringLiteral("Excel.Application"),
                                                      &platform::CreateSpreadsheetApplication);

using exporting::testing::RecordingServer;
using platform::testing::BoxRecorder;

namespace {

class ExportClick : public ::testing::Test {
protected:
    void SetUp() override {
        form = std::make_unique<TForm3>();
        Form3 = form.get();
        form->show();
        QApplication::setActiveWindow(form.get());
        ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    }
    void TearDown() override { Form3 = nullptr; }

    void Click() { QTest::mouseClick(form->Image1, Qt::LeftButton, {}, QPoint(60, 20)); }

    // Each cell the boxes' texts go to, by (row, column).
    std::map<std::pair<int, int>, QLineEdit*> Cells() const {
        const TForm3& f = *form;
        std::map<std::pair<int, int>, QLineEdit*> cells = {
            {{2, 3}, f.edtcmh},     {{3, 3}, f.edtxinfeng}, {{14, 3}, f.edtquan},
            {{15, 3}, f.edtxian},   {{16, 3}, f.edtqian},   {{17, 3}, f.edtshi},
            {{18, 3}, f.edthancha},
        };
        const std::array<std::array<QLineEdit*, 7>, 4> states = {{
            {f.edtt1, f.edtts1, f.edtxd1, f.edtd1, f.edth1, f.edttl1, f.edtmidu1},
            {f.edtt2, f.edtts2, f.edtxd2, f.edtd2, f.edth2, f.edttl2, f.edtmidu2},
            {f.edtt3, f.edtts3, f.edtxd3, f.edtd3, f.edth3, f.edttl3, f.edtmidu3},
            {f.edtt4, f.edtts4, f.edtxd4, f.edtd4, f.edth4, f.edttl4, f.edtmidu4},
        }};
        for (int state = 0; state < 4; ++state)
            for (int row = 0; row < 7; ++row)
                cells[{6 + row, 3 + state}] = states[state][row];
        return cells;
    }

    QStringList AllTexts() const {
        QStringList texts;
        for (const auto& [at, box] : Cells())
            texts << box->text();
        return texts;
    }

    std::unique_ptr<TForm3> form;
    BoxRecorder boxes;
};

} // namespace

TEST_F(ExportClick, WritesWhatTheWindowShows) {
    QTest::mouseClick(form->rzbtbtn1, Qt::LeftButton); // a calculation with the start texts
    ASSERT_TRUE(boxes.boxes().empty());
    ASSERT_FALSE(form->edtquan->text().isEmpty());
    form->edtshi->setText("1.2.3"); // shown as it stands
    const QStringList before = AllTexts();

    RecordingServer server;
    Click();

    EXPECT_TRUE(boxes.boxes().empty());
    EXPECT_EQ(server.applications(), 1);
    EXPECT_EQ(server.live(), 0);
    // "#k get Cells i4(row) i4(column) -> #n" followed by "#n put Value str(text)".
    std::map<std::pair<int, int>, QString> written;
    const QRegularExpression get("#\\d+ get Cells i4\\((\\d+)\\) i4\\((\\d+)\\) -> #(\\d+)");
    const QStringList& log = server.log();
    for (qsizetype i = 0; i + 1 < log.size(); ++i)
        if (const auto m = get.match(log[i]); m.hasMatch()) {
            const QString put = QStringLiteral("#%1 put Value str(").arg(m.captured(3));
            ASSERT_TRUE(log[i + 1].startsWith(put)) << log[i + 1].toStdString();
            written[{m.captured(1).toInt(), m.captured(2).toInt()}] =
                log[i + 1].mid(put.size()).chopped(1);
        }
    EXPECT_EQ(written.size(), 53u);
    for (const auto& [at, box] : Cells()) {
        SCOPED_TRACE(box->objectName().toStdString());
        EXPECT_EQ(written[at], box->text());
    }
    EXPECT_EQ((written[{16, 2}]), "潜冷量：（kw）");
    EXPECT_EQ(AllTexts(), before);
}

TEST_F(ExportClick, WithoutSpreadsheetApplicationOnlyTheMessage) {
    platform::SetSpreadsheetAppFinder([] { return std::nullopt; });
    const QStringList before = AllTexts();
    Click();
    platform::SetSpreadsheetAppFinder(nullptr);

    ASSERT_EQ(boxes.boxes().size(), 1u);
    EXPECT_EQ(boxes.boxes()[0].text, "系统是否正确安装了Excel？");
    EXPECT_EQ(boxes.boxes()[0].caption, "空气参数计算");
    EXPECT_EQ(AllTexts(), before);
}

// As on Windows, the second press of a double-click is no click; a press
// after it starts a new one. The events in the order Qt delivers them.
TEST_F(ExportClick, DoubleClickExportsOnce) {
    RecordingServer server;
    QWidget* area = form->Image1;
    auto send = [&](QEvent::Type type) {
        const QPointF at(60, 20);
        const Qt::MouseButtons held =
            type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
        QMouseEvent event(type, at, area->mapToGlobal(at), Qt::LeftButton, held, {});
        QApplication::sendEvent(area, &event);
    };
    for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease,
                              QEvent::MouseButtonDblClick, QEvent::MouseButtonRelease})
        send(type);
    EXPECT_EQ(server.applications(), 1);
    send(QEvent::MouseButtonPress);
    send(QEvent::MouseButtonRelease);
    EXPECT_EQ(server.applications(), 2);
    EXPECT_TRUE(boxes.boxes().empty());
}
