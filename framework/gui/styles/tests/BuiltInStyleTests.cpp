#include "gui/styles/tests/support/BuiltInStyle.h"

#include <gtest/gtest.h>

TEST(BuiltInStyles, Load) {
    for (const char* name : {"Default", "Default (light)", "Silver", "Silver (standard sliders)"})
        EXPECT_EQ(YTest::BuiltInStyle(name)->GetIcon(YStdIcon::Ok).GetWidth(), 16);
}
