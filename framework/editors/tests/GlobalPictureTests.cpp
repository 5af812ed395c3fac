/*
 * Checks that a built-in style's picture grows with the style's size factor, keeps a thin soft
 * edge when large, and that an unknown name throws.
 */
#include "base/YException.h"
#include "base/module/YModule.h"
#include "gui/styles/YGlobalPicture.h"
#include "gui/styles/tests/support/BuiltInStyle.h"
#include "hosts/YModuleReference.h"

#include <gtest/gtest.h>

TEST(GlobalPictures, FollowTheUsersSizeAndStaySharp) {
    YDeleteModuleInstance();
    const YModuleReference reference;
    for (const auto& [size, side] : {std::pair{0.8, 16}, {1.0, 20}, {2.0, 40}})
        EXPECT_EQ(LoadGlobalPicture("eqeqpoint1", *YTest::BuiltInStyle("Default", size)).GetSize(),
                  (YSize{side, side}));

    // Enlarging the small picture would double the width of the disc's soft edge.
    const auto large = YTest::BuiltInStyle("Default", 2);
    const YBitmap point = LoadGlobalPicture("eqeqpoint1", *large);
    const auto isSoft = [](YColor pixel) { return pixel.Alpha() > 0 && pixel.Alpha() < 255; };
    // At size 2 the picture is 40 pixels wide, so fewer than 160 partly transparent pixels may
    // occur.
    EXPECT_LT(std::ranges::count_if(point.GetPixels(), isSoft), 4 * point.GetWidth());
    EXPECT_THROW(LoadGlobalPicture("none", *large), YException);
}
