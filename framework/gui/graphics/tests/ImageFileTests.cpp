/*
 * Loads and saves PNG, TGA and alpha mask files and compares the pixels with a formula, with a
 * reloaded copy or with what ImageMagick decodes. Intact files come from the fixture folders or
 * are written into a temporary folder, while damaged ones are made by cutting a fixture short or
 * by overwriting some of its bytes through Patched. Comparisons with outside files go through
 * Visible, because the colour under a fully transparent pixel may differ between programs. The
 * tests of damaged input also require that the failed load leaves the image empty.
 */
#include "GraphicsChecks.h"

#include "base/files/YFile.h"
#include "base/streams/YMemoryStream.h"
#include "gui/graphics/YAlphaMask.h"
#include "gui/graphics/images/YFileIcon.h"
#include "tests/support/SourcePath.h"
#include "tests/support/TemporaryFolder.h"

#include <cstdlib>

namespace {

YBytes Fixture(const std::string& name) {
    return YFile::Load(YTest::SourcePath("framework/gui/graphics/tests/fuzz/" + name));
}

/// The 7 x 5 picture that ImageMagick wrote into each of the image fixtures.
YColor FixturePixel(int x, int y, bool grey, bool translucent) {
    constexpr uint32_t kColors[] = {0xF80000, 0x00F808, 0x1020F8, 0xC86030};
    constexpr int kAlphas[] = {255, 255, 0, 128};
    // Gives stripes two pixels wide that shift with each row: at x = 5, y = 1 the index is (2 + 1)
    // % 4 = 3, the last colour with alpha 128.
    const int index = (x / 2 + y) % 4;
    if (translucent && kAlphas[index] == 0)
        return YColors::Transparent;
    // The grey levels 0, 0x55, 0xAA and 0xFF are exactly those that two bits can hold, so even the
    // 2-bit file keeps them without loss.
    return YColor(grey ? 0x555555 * uint32_t(index) : kColors[index]).WithAlpha(translucent ? kAlphas[index] : 255);
}

/// A writer may drop the colour of a transparent pixel.
YColor Visible(YColor pixel) {
    return pixel.Alpha() > 0 ? pixel : YColors::Transparent;
}

// Takes the file by value, so the caller's fixture stays intact for the next case. The bytes are
// overwritten in place and the file does not grow, so `offset` plus their count must lie within
// it.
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
        // The file name decides what is expected, so a new fixture needs the matching prefix,
        // extension and, if it is translucent, "alpha" in its name.
        const bool png = name.ends_with("png"), grey = name.starts_with("grey"),
                   translucent = name.find("alpha") != name.npos;
        YBitmap bitmap, reloaded;
        bitmap.LoadFromMemory(Fixture((png ? "PNGFuzzer/" : "TGAFuzzer/") + name));
        ASSERT_EQ(bitmap.GetRect(), (YRect{0, 0, 6, 4}));
        // Palette files stay indexed, and so does a PNG with plain grey, even at 16 bits. Grey
        // with alpha and the grey TGA become full-colour bitmaps.
        EXPECT_EQ(bitmap.IsIndexed(), name.starts_with("palette") || (png && grey && !translucent));
        for (int i = 0; i < 35; ++i)
            ASSERT_EQ(Visible(bitmap.GetPixels()[size_t(i)]), FixturePixel(i % 7, i / 7, grey, translucent)) << i;

        bitmap.SavePNG(folder.Path("saved.png"));
        reloaded.LoadPNG(folder.Path("saved.png"));
        // Compares the pixels without Visible, so our own files must also keep the colour of
        // transparent pixels.
        EXPECT_TRUE(std::ranges::equal(reloaded.GetPixels(), bitmap.GetPixels()));
        EXPECT_EQ(reloaded.IsIndexed(), bitmap.IsIndexed());
    }
}

/// ImageMagick, where it is installed: runs `arguments` in `folder`.
bool RunImageMagick(const YTest::TemporaryFolder& folder, const std::string& arguments) {
#ifdef _WIN32
    // Windows has a "convert" of its own, which converts disks.
    (void)folder, (void)arguments;
    // A false here makes the comparison test skip itself on Windows.
    return false;
#else
    // Changing into the folder first lets the arguments use bare file names. Error output is
    // dropped, so a failure shows only as a false result.
    return std::system(("cd '" + folder.Path() + "' && convert " + arguments + " 2>/dev/null").c_str()) == 0;
#endif
}

/// The image as ImageMagick decodes it: 8-bit R, G, B, A, with the colour of transparent pixels dropped.
std::vector<YColor> DecodedByImageMagick(const YTest::TemporaryFolder& folder, const std::string& name) {
    // ImageMagick keeps the rows of a TGA as stored and notes their order, which -auto-orient applies.
    if (!RunImageMagick(folder, name + " -auto-orient -depth 8 rgba:decoded.rgba"))
        return {};
    const YBytes bytes = YFile::Load(folder.Path("decoded.rgba"));
    std::vector<YColor> pixels;
    // Takes four bytes per pixel; the bound `i + 3` keeps a cut-off last group from being read
    // past the end.
    for (size_t i = 0; i + 3 < bytes.size(); i += 4)
        pixels.push_back(Visible(YColor::FromRGB(bytes[i], bytes[i + 1], bytes[i + 2], bytes[i + 3])));
    return pixels;
}

std::vector<YColor> VisiblePixels(const YBitmap& bitmap) {
    std::vector<YColor> pixels;
    std::ranges::transform(bitmap.GetPixels(), std::back_inserter(pixels), Visible);
    return pixels;
}

TEST(ImageFiles, AgreeWithImageMagickBothWays) {
    const YTest::TemporaryFolder folder;
    // RunImageMagick silences only the error output, so the version text needs its own
    // redirection.
    if (!RunImageMagick(folder, "-version >/dev/null"))
        GTEST_SKIP() << "ImageMagick is not installed";

    // Translucent and opaque stripes, with every level of each channel somewhere.
    YBitmap picture({37, 23});
    for (int i = 0; i < 37 * 23; ++i)
        picture.EditPixels()[size_t(i)] =
            YColor::FromRGB(i * 7 % 256, i * 13 % 256, i % 256, i % 5 ? 255 : i * 3 % 256);
    picture.SavePNG(folder.Path("ours.png"));
    EXPECT_EQ(DecodedByImageMagick(folder, "ours.png"), VisiblePixels(picture));

    YBitmap::Palette palette;
    // The first three entries are translucent, which makes the saved file carry alpha along with
    // its palette.
    for (int i = 0; i < 256; ++i)
        palette[size_t(i)] = YColor::FromRGB(i, 255 - i, i / 2, i < 3 ? 128 : 255);
    std::vector<uint8_t> indices(37 * 23);
    // The cast wraps at 256, so i = 24 stores 264 - 256 = 8. As 11 is odd, the first 256 pixels
    // use each palette entry once.
    for (size_t i = 0; i < indices.size(); ++i)
        indices[i] = uint8_t(i * 11);
    YBitmap indexed;
    indexed.CreateIndexed({37, 23}, palette, indices);
    indexed.SavePNG(folder.Path("indexed.png"));
    EXPECT_EQ(DecodedByImageMagick(folder, "indexed.png"), VisiblePixels(indexed));

    // Every form that ImageMagick writes of the same picture reads as ImageMagick itself reads it.
    const std::pair<std::string, std::string> written[] = {
        {"", "rgba.png"},
        {"-depth 16", "rgba-16.png"},
        {"-interlace PNG", "interlaced.png"},
        {"-alpha off", "PNG24:rgb.png"},
        {"-alpha off -depth 16", "PNG48:rgb-16.png"},
        {"-colorspace Gray", "grey-alpha.png"},
        {"-alpha off -colorspace Gray -depth 4", "grey-4.png"},
        {"-alpha off -colorspace Gray -depth 16 -interlace PNG", "grey-16-interlaced.png"},
        {"-colors 12", "PNG8:palette.png"},
        {"-alpha off -colors 2 -depth 1", "palette-1.png"},
        {"", "rgba.tga"},
        {"-compress RLE", "rgba-rle.tga"},
        {"-alpha off", "rgb.tga"},
        {"-alpha off -orient TopLeft -compress RLE", "rgb-top-rle.tga"},
        {"-alpha off -colorspace Gray", "grey.tga"},
        {"-alpha off -type Palette", "palette.tga"},
        {"-alpha off -type Palette -compress RLE", "palette-rle.tga"},
    };
    for (const auto& [options, target] : written) {
        SCOPED_TRACE(target);
        // Cuts off a format prefix such as "PNG24:", which is not part of the file name. Without a
        // colon, find returns npos and adding 1 wraps to 0, so the whole name is kept.
        const std::string name = target.substr(target.find(':') + 1);
        // The options stand between input and output because convert applies them to the image it
        // has already read.
        ASSERT_TRUE(RunImageMagick(folder, "ours.png " + options + " " + target));
        const std::vector<YColor> reference = DecodedByImageMagick(folder, name);
        YBitmap bitmap;
        bitmap.LoadFromMemory(YFile::Load(folder.Path(name)));
        ASSERT_EQ(bitmap.GetSize(), picture.GetSize());
        const std::vector<YColor> pixels = VisiblePixels(bitmap);
        // A failed decode returns no pixels, so this check stops the test before the loop indexes
        // `reference`.
        ASSERT_EQ(pixels.size(), reference.size());
        // 16-bit samples are rounded to 8 bits, where ImageMagick at times drops the low byte.
        const int tolerance = name.find("-16") != name.npos ? 1 : 0;
        // Only file names with "-16" get the tolerance of one step; any other difference fails. A
        // new 16-bit entry needs that text in its name.
        for (size_t i = 0; i < pixels.size(); ++i)
            for (const auto channel : {&YColor::Red, &YColor::Green, &YColor::Blue, &YColor::Alpha})
                ASSERT_LE(std::abs((pixels[i].*channel)() - (reference[i].*channel)()), tolerance)
                    << "pixel " << i << ": " << pixels[i].ToHexString().ToUTF8() << " against "
                    << reference[i].ToHexString().ToUTF8();
    }
}

TEST(ImageFiles, ReadsSixteenBitTGAWithAnIdAndAPacketPastTheEnd) {
    const YBytes file{2, 0, 10, 0,  0, 0,   0,   0,    0,    0,    0,    0,    3,
                      0, 1, 0,  16, 0, 'i', 'd', 0x00, 0x22, 0x7C, 0xFF, 0xFF, 0xFF};
    YBitmap bitmap;
    bitmap.LoadFromMemory(file);
    // The five bits of a channel are multiplied by 8 and the low bits stay zero, so a full channel
    // reads 248 and not 255. The sixteenth bit gives alpha 0 or 128.
    EXPECT_EQ(bitmap.GetPixel({0, 0}), YColor::FromRGB(248, 8, 16, 0));
    EXPECT_EQ(bitmap.GetPixel({2, 0}), YColor::FromRGB(248, 248, 248, 128));
    // Bytes 12 and 13 of a TGA header hold the width. A width of zero is no error: the load
    // succeeds and replaces the earlier picture with an empty one.
    bitmap.LoadFromMemory(Patched(file, 12, {0, 0}));
    EXPECT_TRUE(bitmap.IsEmpty());
}

TEST(ImageFiles, RefusesDamagedImagesAndEndsUpEmpty) {
    const YBytes rgb = Fixture("TGAFuzzer/rgb.tga"), mapped = Fixture("TGAFuzzer/palette-rle.tga"),
                 png = Fixture("PNGFuzzer/rgb.png");
    // The first cut is one byte short of the 18-byte TGA header, the second keeps the header but
    // loses pixel data. The TGA patches hit the palette length at offset 5, the little-endian
    // width and height at 12 and the pixel depth at 16; 0x2C, 0x01 asks for 300 colours.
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
        // Starts with a pixel in it, so that IsEmpty below proves the failed load cleared the
        // bitmap.
        YBitmap bitmap({1, 1});
        EXPECT_EQ(FailureOf([&] { bitmap.LoadFromMemory(damaged.first); }), damaged.second);
        EXPECT_TRUE(bitmap.IsEmpty());
    }
}

TEST(ImageFiles, SavingReportsAnEmptyImageAndTheStreamsOwnFailure) {
    struct FullDisk : YStream {
        void Write(const void*, int) override { throw YException("Disk full."); }
    } stream;
    // The stream throws on any write, so getting this message and not "Disk full." shows that the
    // empty image is refused before anything is written.
    EXPECT_EQ(FailureOf([&] { YBitmap().SavePNG(stream); }), "Empty image cannot be saved to PNG.");
    // The exception leaves Write in the middle of the PNG encoding and must reach the caller with
    // its own message.
    EXPECT_EQ(FailureOf([&] { YBitmap({2, 2}).SavePNG(stream); }), "Disk full.");
}

TEST(ImageFiles, AFolderInheritsItsOwnIconUnlessThatIsDamaged) {
    const YTest::TemporaryFolder folder;
    const std::string file = folder.Write("inner/file.txt", "");
    // The unusual 3 x 5 size marks this icon in the checks below and shows that it is not scaled
    // to the 16 asked for.
    YBitmap({3, 5}).SavePNG(folder.Path(".directoryicon"));
    EXPECT_EQ(YFileIcon::Load(folder.Path("inner"), 16).GetSize(), (YSize{3, 5}));
    // Only folders inherit the icon; a file inside the same tree gets a different one.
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
    // Column 19 lies 3 past column 16, so row 2 holds 2 * 16 + 3 = 35 there.
    EXPECT_EQ(mask.GetValue(19, 2), 2 * 16 + 3);

    const std::pair<YBytes, std::string> cases[] = {
        {Patched(file, 20, {2}), "Invalid file contents. Invalid sector state."},
        {Patched(file, file.size() - 1, {'X'}), "Invalid file contents. No alpha mask terminator found."},
        {Patched(file, 3, {0x80}), "Invalid file contents. Invalid image size."},
        {{file.begin(), file.begin() + 100}, "Could not read required data from stream."},
    };
    // The mask still holds the fixture when the first case runs, so that case shows that a failed
    // load drops the old contents.
    for (const auto& damaged : cases) {
        EXPECT_EQ(FailureOf([&] { mask.LoadFromMemory(damaged.first); }), damaged.second);
        EXPECT_TRUE(mask.IsEmpty());
    }
}

} // namespace
