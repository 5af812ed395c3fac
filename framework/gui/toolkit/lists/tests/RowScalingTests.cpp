/*
 * Compares the content height of an empty list box under the built-in style at sizes 1 and 2, each
 * on a desktop of its own.
 */
#include "gui/controls/YWindow.h"
#include "gui/controls/tests/support/Desktop.h"
#include "gui/styles/tests/support/BuiltInStyle.h"
#include "gui/toolkit/lists/YListBox.h"

#include <gtest/gtest.h>

TEST(RowScaling, TwiceTheSizeMakesRowsTwiceAsHigh) {
    const auto measure = [](double size) {
        YTest::Desktop desktop(YTest::BuiltInStyle("Default", size), {100, 100});
        YWindow window(nullptr, "rows");
        return window.Create<YListBox>().GetContentSize().height;
    };
    EXPECT_EQ(measure(2), 2 * measure(1));
}
