/*
 * Draws a window with a colour editor, a select button and a vector editor at scales 1 and 2,
 * optionally saves the pictures, and checks one pixel of the colour field and the width of the
 * vector editor. The saved files are for the eye; the checks run without them.
 */
#include "base/files/YPath.h"
#include "editors/colors/YColorButton.h"
#include "editors/colors/YColorEditor.h"
#include "editors/colors/YVector2DEditor.h"
#include "gui/controls/YWindow.h"
#include "gui/controls/layouts/YLayoutSide.h"
#include "gui/controls/tests/support/Desktop.h"
#include "gui/styles/tests/support/BuiltInStyle.h"

#include <cstdlib>
#include <gtest/gtest.h>

namespace {

/// The pictures go to $TAVOLIN_SCREENSHOTS, to be looked at.
void Keep(const YBitmap& picture, const YString& name) {
    // Without the variable nothing is written, and the test goes on.
    if (const char* folder = std::getenv("TAVOLIN_SCREENSHOTS"))
        picture.SavePNG(CombinePath(folder, name + ".png"));
}

TEST(ColorPictures, EveryPartIsDrawnAtBothSizes) {
    for (const double size : {1.0, 2.0}) {
        // Made anew for each scale and declared before the window, so it is destroyed after it.
        YTest::Desktop desktop(YTest::BuiltInStyle("Default", size));
        YWindow window(nullptr, "Colors", "Colors");
        auto& column = window.AddLayout<YLayoutRight>();
        auto& editor =
            window.AddLayout<YLayoutHorizontal>().Create<YColorEditor>("editor", YColor::FromRGB(40, 140, 220, 200));
        column.Create<YColorSelectButton>("button", YColor::FromRGB(230, 90, 30));
        auto& vector = column.Create<YVector2DEditor>("vector", YVector2D{0.8, -0.6});
        desktop.Open(window);

        const YBitmap picture = desktop.Screenshot(window);
        Keep(picture, size == 1 ? "colors-100" : "colors-200");
        // The field shows the colour's hue: blue dominates the top right corner of the square.
        const YRect field = editor.GetField().GetInclusiveClientRect().Moved(editor.GetField().GetAbsolutePosition());
        // The square is 256 * `size` wide, so 250 * `size` stays just inside its right edge, where
        // saturation is high; near the top the value is high too.
        const YColor corner = picture.GetPixel(field.TopLeft() + YPoint{int(250 * size), 3});
        EXPECT_GT(corner.Blue(), corner.Red()) << size;
        // The content asks for 64 scaled pixels, so 60 leaves a little slack.
        EXPECT_GT(vector.GetWidth(), int(60 * size)) << size;
    }
}

} // namespace
