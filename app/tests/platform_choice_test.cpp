// The Qt platform the start-up chooses from the environment.

#include "app/program.h"

#include <gtest/gtest.h>
#include <string>

TEST(Startup, RunsOnAnXDisplayUnlessTheUserChoseAPlatform) {
    struct Case {
        const char *qtQpaPlatform, *display, *chosen;
    };
    const Case cases[] = {
        // An X display, also inside a Wayland session; an empty choice is none.
        {nullptr, ":0", "xcb;wayland"},
        {"", ":1", "xcb;wayland"},
        // No X display: Qt's own choice.
        {nullptr, nullptr, nullptr},
        {nullptr, "", nullptr},
        // The user's choice stands.
        {"wayland", ":0", nullptr},
        {"xcb", ":0", nullptr},
        {"offscreen", nullptr, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.qtQpaPlatform ? c.qtQpaPlatform : "(unset)") + " / " +
                     (c.display ? c.display : "(unset)"));
        const char* chosen = ChooseQtPlatform(c.qtQpaPlatform, c.display);
        if (c.chosen)
            EXPECT_STREQ(chosen, c.chosen);
        else
            EXPECT_EQ(chosen, nullptr);
    }
}
