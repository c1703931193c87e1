/*
 * Checks what Guard makes of an abort, a warning and other errors, with a BoxRecorder standing in
 * for the real boxes.
 */
#include "platform/text/numbers.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/guard.h"
#include "platform/ui/testing.h"

#include <QStringList>
#include <gtest/gtest.h>

using namespace platform;
using platform::testing::BoxRecorder;

TEST(Guard, EachFailureGetsItsBox) {
    BoxRecorder boxes;
    int after = 0;
    Guard([&] {
        // Runs before the throw, so the final 1 shows that work done before a failure is kept.
        ++after;
        throw EAbort();
    });
    EXPECT_TRUE(boxes.boxes().empty());

    Guard([] { throw EWarning("数据超出范围，请重新输入t！"); });
    ASSERT_EQ(boxes.boxes().size(), 1u);
    EXPECT_EQ(boxes.boxes()[0].caption, "警告");
    EXPECT_EQ(boxes.boxes()[0].icon, BoxIcon::Warning);
    EXPECT_EQ(boxes.boxes()[0].owner, nullptr);
    EXPECT_EQ(boxes.boxes()[0].text, "数据超出范围，请重新输入t！");

    Guard([] { throw EZeroDivide(); });
    // The warning's box is still recorded, so the error is the second one.
    ASSERT_EQ(boxes.boxes().size(), 2u);
    EXPECT_EQ(boxes.boxes()[1].text, "Floating point division by zero");
    EXPECT_EQ(boxes.boxes()[1].caption, "空气参数计算");
    EXPECT_EQ(boxes.boxes()[1].icon, BoxIcon::Error);
    EXPECT_EQ(after, 1);
}

TEST(Guard, ShowsTheWholeMessageOfAPastedTextWithANul) {
    BoxRecorder boxes;
    // The NUL sits inside the text, so the expected message is met only if its full length
    // survives.
    const QString pasted = QStringLiteral("1") + QChar(0) + QStringLiteral("2");
    Guard([&] { StrToFloat(pasted); });
    EXPECT_EQ(boxes.texts(), QStringList({"'" + pasted + "' is not a valid floating point value"}));
}
