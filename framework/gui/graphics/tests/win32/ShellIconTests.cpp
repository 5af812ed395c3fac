/*
 * Loads the icon of a real folder at two sizes and checks that the large one is opaque in its
 * centre and transparent in its top right corner.
 */
#include "../GraphicsChecks.h"

#include "gui/graphics/images/YFileIcon.h"
#include "tests/support/TemporaryFolder.h"

TEST(ShellIcon, AFolderHasASmallAndALargeIconWithAnOutline) {
    const YTest::TemporaryFolder folder;
    const YBitmap small = YFileIcon::Load(folder.Path(), 16), large = YFileIcon::Load(folder.Path(), 32);
    ASSERT_FALSE(small.IsEmpty());
    EXPECT_GT(large.GetWidth(), small.GetWidth());
    EXPECT_EQ(large.GetPixel(large.GetRect().Center()).Alpha(), 255);
    EXPECT_EQ(large.GetPixel({large.GetWidth() - 1, 0}).Alpha(), 0);
}
