#include "GraphicsChecks.h"

#include "base/files/YFile.h"
#include "base/streams/YMemoryStream.h"
#include "gui/graphics/YAlphaMask.h"
#include "gui/graphics/images/YFileIcon.h"
#include "tests/support/SourcePath.h"
#include "tests/support/TemporaryFolder.h"

namespace {

YBytes Fixture(const std::string& name) {
    return YFile::Load(YTest::SourcePath("framework/gui/graphics/tests/fuzz/" + name));
}

/// The 7 x 5 picture that ImageMagick wrote into each of the image fixtures.
YColor FixturePixel(int x, int y, bool grey, bool translucent) {
    constexpr uint32_t kColors[] = {0xF80000, 0x00F808, 0x1020F8, 0xC86030};
    constexpr int kAlphas[] = {255, 255, 0, 128};
    const int index = (x / 2 + y) % 4;
    if (translucent && kAlphas[index] == 0)
        return YColors::Transparent;
    return YColor(grey ? 0x555555 * uint32_t(index) : kColors[index]).WithAlpha(translucent ? kAlphas[index] : 255);
}

/// A writer may drop the colour of a transparent pixel.
YColor Visible(YColor pixel) {
    return pixel.Alpha() > 0 ? pixel : YColors::Transparent;
}

YBytes Patched(YBytes file, size_t offset, const YBytes& bytes) {
    std::ranges::copy(bytes, file.begin() + std::ptrdiff_t(offset));
    return file;
}

TEST(ImageFiles, ReadsEveryKindThatImageMagickWritesAndSavesItUnchanged) {
    const YTest::TemporaryFolder folder;
    for (const std::string name : {"rgb.png", "rgb-16.png", "rgb-alpha-interlaced.png", "grey-2.png", "grey-16.png",
                                   "grey-alpha.png", "palette-2-interlaced.png", "palette-alpha.png", "rgb.tga",
                                   "rgb-alpha-rle.tga", "grey.tga", "palette-rle.tga"}) {
        SCOPED_TRACE(name);
        const bool png = name.ends_with("png"), grey = name.starts_with("grey"),
                   translucent = name.find("alpha") != name.npos;
        YBitmap bitmap, reloaded;
        bitmap.LoadFromMemory(Fixture((png ? "PNGFuzzer/" : "TGAFuzzer/") + name));
        ASSERT_EQ(bitmap.GetRect(), (YRect{0, 0, 6, 4}));
        EXPECT_EQ(bitmap.IsIndexed(), name.starts_with("palette") || (png && grey && !translucent));
        for (int i = 0; i < 35; ++i)
            ASSERT_EQ(Visible(bitmap.GetPixels()[size_t(i)]), FixturePixel(i % 7, i / 7, grey, translucent)) << i;

        bitmap.SavePNG(folder.Path("saved.png"));
        reloaded.LoadPNG(folder.Path("saved.png"));
        EXPECT_TRUE(std::ranges::equal(reloaded.GetPixels(), bitmap.GetPixels()));
        EXPECT_EQ(reloaded.IsIndexed(), bitmap.IsIndexed());
    }
}

TEST(ImageFiles, ReadsSixteenBitTGAWithAnIdAndAPacketPastTheEnd) {
    const YBytes file{2, 0, 10, 0,  0, 0,   0,   0,    0,    0,    0,    0,    3,
                      0, 1, 0,  16, 0, 'i', 'd', 0x00, 0x22, 0x7C, 0xFF, 0xFF, 0xFF};
    YBitmap bitmap;
    bitmap.LoadFromMemory(file);
    EXPECT_EQ(bitmap.GetPixel({0, 0}), YColor::FromRGB(248, 8, 16, 0));
    EXPECT_EQ(bitmap.GetPixel({2, 0}), YColor::FromRGB(248, 248, 248, 128));
    bitmap.LoadFromMemory(Patched(file, 12, {0, 0}));
    EXPECT_TRUE(bitmap.IsEmpty());
}

TEST(ImageFiles, RefusesDamagedImagesAndEndsUpEmpty) {
    const YBytes rgb = Fixture("TGAFuzzer/rgb.tga"), mapped = Fixture("TGAFuzzer/palette-rle.tga"),
                 png = Fixture("PNGFuzzer/rgb.png");
    const std::pair<YBytes, std::string> cases[] = {
        {{rgb.begin(), rgb.begin() + 17}, "Invalid file contents. No TGA header present."},
        {{rgb.begin(), rgb.begin() + 50}, "Could not read required data from stream."},
        {Patched(rgb, 16, {12}), "Invalid file contents. Invalid TGA header."},
        {Patched(rgb, 12, {0xFF, 0x7F, 0xFF, 0x7F}), "Invalid file contents. Invalid image size."},
        {Patched(mapped, 5, {0x2C, 0x01}), "Invalid file contents. Invalid TGA header."},
        {Patched(mapped, 5, {0xFF, 0xFF}), "Invalid file contents. Invalid TGA header."},
        {{png.begin(), png.begin() + 50}, "Error loading a PNG file."},
        // 65536 x 65536, with the header's checksum to match.
        {Patched(png, 16, {0, 1, 0, 0, 0, 1, 0, 0, 8, 2, 0, 0, 0, 0xE3, 0xE6, 0xA7, 0xB4}),
         "Invalid file contents. Invalid image size."},
    };
    for (const auto& damaged : cases) {
        YBitmap bitmap({1, 1});
        EXPECT_EQ(FailureOf([&] { bitmap.LoadFromMemory(damaged.first); }), damaged.second);
        EXPECT_TRUE(bitmap.IsEmpty());
    }
}

TEST(ImageFiles, SavingReportsAnEmptyImageAndTheStreamsOwnFailure) {
    struct FullDisk : YStream {
        void Write(const void*, int) override { throw YException("Disk full."); }
    } stream;
    EXPECT_EQ(FailureOf([&] { YBitmap().SavePNG(stream); }), "Empty image cannot be saved to PNG.");
    EXPECT_EQ(FailureOf([&] { YBitmap({2, 2}).SavePNG(stream); }), "Disk full.");
}

TEST(ImageFiles, AFolderInheritsItsOwnIconUnlessThatIsDamaged) {
    const YTest::TemporaryFolder folder;
    const std::string file = folder.Write("inner/file.txt", "");
    YBitmap({3, 5}).SavePNG(folder.Path(".directoryicon"));
    EXPECT_EQ(YFileIcon::Load(folder.Path("inner"), 16).GetSize(), (YSize{3, 5}));
    EXPECT_NE(YFileIcon::Load(file, 16).GetSize(), (YSize{3, 5}));
    folder.Write(".directoryicon", "damaged");
    EXPECT_NE(YFileIcon::Load(folder.Path("inner"), 16).GetSize(), (YSize{3, 5}));
}

TEST(ImageFiles, ReadsMasksAndRefusesDamagedOnes) {
    const YBytes file = Fixture("MaskFuzzer/two-sectors.mask");
    YAlphaMask mask;
    mask.LoadFromMemory(file);
    EXPECT_EQ(mask.GetSize(), (YSize{20, 3}));
    EXPECT_EQ(mask.GetValue(15, 2), 200);
    EXPECT_EQ(mask.GetValue(19, 2), 2 * 16 + 3);

    const std::pair<YBytes, std::string> cases[] = {
        {Patched(file, 20, {2}), "Invalid file contents. Invalid sector state."},
        {Patched(file, file.size() - 1, {'X'}), "Invalid file contents. No alpha mask terminator found."},
        {Patched(file, 3, {0x80}), "Invalid file contents. Invalid image size."},
        {{file.begin(), file.begin() + 100}, "Could not read required data from stream."},
    };
    for (const auto& damaged : cases) {
        EXPECT_EQ(FailureOf([&] { mask.LoadFromMemory(damaged.first); }), damaged.second);
        EXPECT_TRUE(mask.IsEmpty());
    }
}

} // namespace
