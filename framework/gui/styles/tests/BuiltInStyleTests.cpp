/*
 * Checks that the built-in styles supply usable metrics, fonts, icons, cursors and control
 * pictures, and that text stays readable on them. ForEachStyle hands a loaded style at three sizes
 * to a lambda, which mostly paints a Specimen into a bitmap; the caption test opens real windows
 * on a Desktop instead. The pictures are then judged by how many pixels differ or by the contrast
 * between two colours. The last two tests load styles of their own at size 1, because main colours
 * are an argument of BuiltInStyle.
 */
#include "gui/controls/YCaptionBar.h"
#include "gui/controls/YWindow.h"
#include "gui/controls/tests/support/Desktop.h"
#include "gui/styles/YBuiltInStyles.h"
#include "gui/styles/tests/Specimen.h"
#include "gui/styles/tests/support/BuiltInStyle.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>

// A style fails silently: what it lacks is just not drawn. So these go through all that it must supply.

namespace YTest {
namespace {

using Type = YControlType;
using MainColors = std::array<const char*, 4>;

// The first test compares the length of this list with the number of built-in styles, so a style
// added there without a line here fails at once. ForEachStyle also uses these pointers as cache
// keys.
constexpr const char* kStyleNames[] = {"Default", "Default (light)", "Silver", "Silver (standard sliders)"};
// In these strings alpha comes last: "FF0000FF" is opaque red, which YColor's constructor takes as
// 0xFFFF0000.
constexpr MainColors kProductColors[] = {{"F9A002B6", "F9A002FF", "E7DE81DC", "2CE312FF"},
                                         {"5072877C", "407392FF", "81B7E7DC", "12A3F1FF"},
                                         {"8787507C", "F9A002FF", "E7DE81DC", "2CE312FF"},
                                         {"877C507C", "407392FF", "DAE781DC", "706E32FF"}};

/// The contrast ratio of WCAG 2.
double Contrast(YColor a, YColor b) {
    // Undoes the sRGB curve for one channel. Testing for level 10 is exact enough: 10 / 255 is
    // 0.0392 and 11 / 255 is 0.0431, and the curve's switch lies between them.
    const auto linear = [](int level) {
        return level <= 10 ? level / 255.0 / 12.92 : std::pow((level / 255.0 + 0.055) / 1.055, 2.4);
    };
    // The 0.05 that the ratio adds to both sides is already included, so black gives 0.05, white
    // gives 1.05, and the division below never meets a zero.
    const auto luminance = [&](YColor c) {
        return 0.2126 * linear(c.Red()) + 0.7152 * linear(c.Green()) + 0.0722 * linear(c.Blue()) + 0.05;
    };
    // Taking the larger quotient makes the order of the arguments irrelevant and keeps the result
    // at 1 or more. Black and white give 1.05 / 0.05 = 21.
    return std::max(luminance(a) / luminance(b), luminance(b) / luminance(a));
}

/// Pixels whose difference the eye can see.
int CountChanged(const YBitmap& a, const YBitmap& b) {
    // Pixels are paired by index, so both bitmaps must have the same size. Alpha is ignored.
    int count = 0;
    for (size_t index = 0; index < a.GetPixels().size(); ++index) {
        const YColor p = a.GetPixels()[index], q = b.GetPixels()[index];
        // The channel that differs most decides. Grey 100 against grey 105 is not counted, grey
        // 100 against grey 106 is; the comparison adds 0 or 1.
        count += std::max({std::abs(p.Red() - q.Red()), std::abs(p.Green() - q.Green()),
                           std::abs(p.Blue() - q.Blue())}) >= 6;
    }
    return count;
}
int CountDrawn(const YBitmap& picture, YColor background) {
    // Compares with a blank bitmap of the same size, so whatever is drawn in nearly the background
    // colour counts as not drawn.
    return CountChanged(picture, YBitmap(picture.GetSize(), background));
}

// Makes a picture comparable as a key of std::set. Width and height are not part of it, just the
// colours in order.
std::vector<uint32_t> PixelsOf(const YBitmap& bitmap) {
    std::vector<uint32_t> pixels;
    for (YColor pixel : bitmap.GetPixels())
        pixels.push_back(pixel.argb);
    return pixels;
}

// One pixel stands for the whole picture, so this suits controls whose centre shows their fill.
YColor Middle(const YBitmap& picture) {
    return picture.GetPixel(picture.GetRect().Center());
}
YColor BackgroundOf(const YStyle& style, Type type) {
    // Paint gets no background here, so the control lies on black, and a translucent fill comes
    // out darker than it would on a panel.
    return Middle(Specimen(type, {100, 100}).Paint(style));
}

/// Every style at every size.
template <class Check>
void ForEachStyle(Check check) {
    for (const char* name : kStyleNames) {
        for (double size : {0.8, 1.0, 2.0}) {
            SCOPED_TRACE(testing::Message() << name << " at " << size);
            // A template has one such cache per instantiation, and each lambda is a type of its
            // own. Every test therefore loads its own 4 * 3 = 12 styles and keeps them until the
            // program ends. Looking names up by address works because they come from kStyleNames.
            static std::map<std::pair<const char*, double>, std::shared_ptr<YTexturedStyle>> loaded;
            auto& style = loaded[{name, size}];
            // The lookup above inserts a null pointer for a new key, which marks a style that is
            // still to be loaded.
            if (!style)
                style = BuiltInStyle(name, size);
            check(style, size);
        }
    }
}

TEST(BuiltInStyles, SupplyMetricsSizesAndFonts) {
    EXPECT_EQ(YBuiltInStyles::GetNames().size(), std::size(kStyleNames));
    ForEachStyle([](const auto& style, double size) {
        for (int index = 0; index < kStdSizeCount; ++index) {
            const auto metric = YStdSize(index);
            // An overlap of 0 is legitimate. The other metrics must be at least 1, even at size
            // 0.8, where a small value could be rounded away.
            const bool overlap = metric == YStdSize::TabSetOverlapSize || metric == YStdSize::MenuBarOverlapSize;
            EXPECT_GE(style->GetMetric(metric), overlap ? 0 : 1) << kStdSizes.GetNames()[size_t(index)];
        }
        // Icons and pictures are drawn at these opacities: a disabled one must be dimmer, yet still seen.
        const int enabled = style->GetMetric(YStdSize::AlphaEnabled);
        const int disabled = style->GetMetric(YStdSize::AlphaDisabled);
        EXPECT_GE(enabled, 200);
        EXPECT_GE(disabled, 60);
        // With enabled at its lowest, 200, disabled may lie between 60 and 140.
        EXPECT_LE(disabled, enabled - 60);
        // Starts at Panel because a window has an empty default size and could not pass the first
        // check.
        for (int type = int(Type::Panel); type < kControlTypeCount; ++type) {
            const Specimen control(Type(type), {1, 1});
            EXPECT_FALSE(style->GetDefaultSize(control).IsEmpty()) << kControlTypes.GetNames()[size_t(type)];
            EXPECT_GE(style->GetMinimalContentSize(control).height, 0) << kControlTypes.GetNames()[size_t(type)];
        }
        // U+25CF is a filled circle. An empty mask would mean that the font draws nothing for it.
        for (int font = 0; font < kStdFontCount; ++font)
            EXPECT_FALSE(style->GetFont(YStdFont(font)).GetGlyph(u'\u25CF').mask.IsEmpty()) << font;

        const int line = style->GetFont(YStdFont::Normal).GetLineHeight();
        // That is 12, 15 and 30 pixels at the three sizes, with 1.5 to spare for rounding. The two
        // checks below tie the list rows and the knob to this height, so that text fits into them.
        EXPECT_NEAR(line, 15 * size, 1.5);
        EXPECT_GE(style->GetMetric(YStdSize::DefaultListBoxItemHeight), line);
        EXPECT_GE(style->GetMinimalContentSize(Specimen(Type::Knob, {1, 1})).height, 2 * line);
    });
}

TEST(BuiltInStyles, SupplyIconsPicturesAndCursorsThatDiffer) {
    ForEachStyle([](const auto& style, double) {
        const YColor button = BackgroundOf(*style, Type::Button);
        // Icons, bitmaps and cursors share this set, so a picture that repeats any earlier one of
        // the same style and size fails, whichever kind it is.
        std::set<std::vector<uint32_t>> seen;
        const auto check = [&](const YBitmap& picture, YStdSize side, const char* name) {
            EXPECT_NEAR(picture.GetWidth(), style->GetMetric(side), 1) << name;
            // Contrast ignores alpha, so a translucent picture can't be judged by its bare pixels.
            // It is laid on the colour of an idle button first, and one pixel with a ratio of 3 is
            // then enough.
            YBitmap shown(picture.GetSize(), button);
            YDrawerToYBitmap(shown).BitBlt(shown.GetRect(), picture, {});
            EXPECT_TRUE(std::ranges::any_of(shown.GetPixels(), [&](YColor pixel) {
                return Contrast(pixel, button) >= 3;
            })) << name;
            EXPECT_TRUE(seen.insert(PixelsOf(picture)).second) << name;
        };
        for (int icon = 0; icon < kStdIconCount; ++icon)
            check(style->GetIcon(YStdIcon(icon)), YStdSize::MaxStdIconSizeX, kStdIcons.GetNames()[size_t(icon)]);
        for (int bitmap = 0; bitmap < kStdBitmapCount; ++bitmap)
            check(style->GetBitmap(YStdBitmap(bitmap)), YStdSize::MaxStdBitmapSizeX,
                  kStdBitmaps.GetNames()[size_t(bitmap)]);

        for (int index = 0; index < kStdCursors.GetCount(); ++index) {
            const YCursor::Picture& cursor = *style->GetCursor(YStdCursor(index)).GetPicture();
            // Pixels are stored row by row: in a cursor 32 wide, the hot spot (5, 3) is pixel 3 *
            // 32 + 5 = 101. Zero means that nothing is drawn there, which is right for Hollow
            // alone.
            const bool hotSpotShows =
                cursor.pixels[size_t(cursor.hotspot.y * cursor.size.width + cursor.hotspot.x)] != 0;
            EXPECT_EQ(hotSpotShows, YStdCursor(index) != YStdCursor::Hollow) << kStdCursors.GetNames()[size_t(index)];
            EXPECT_TRUE(seen.insert(cursor.pixels).second);
        }
    });
}

TEST(BuiltInStyles, ShowEveryStateOfEveryControl) {
    ForEachStyle([](const auto& style, double) {
        const YColor panel = BackgroundOf(*style, Type::Panel);
        // The default face gives value controls something to show. A face passed by the caller
        // replaces it as a whole, so {.to = 0.2} does not ask for a value button.
        const auto paint = [&](Type type, YDrawState state, YControlFace face = {.to = 0.6, .valueButton = true}) {
            Specimen control(type, style->GetDefaultSize(Specimen(type, {1, 1})), state);
            control.face = face;
            return control.Paint(*style, panel);
        };
        // A type stands only under the states that must change its look. Edit, for example, is
        // missing under kPressed, so nothing here demands a pressed look of it.
        const std::pair<YDrawState, std::vector<Type>> kChanges[] = {
            {kHovered,
             {Type::Button, Type::CaptionButton, Type::CheckBox, Type::Tracker, Type::Rotator, Type::Knob,
              Type::HScrollBar, Type::VScrollBar, Type::Edit, Type::Switcher, Type::TabSet}},
            {kFocused,
             {Type::Button, Type::CheckBox, Type::Tracker, Type::Rotator, Type::Knob, Type::Edit, Type::Switcher,
              Type::ListBox, Type::TreeControl, Type::TabSet, Type::MenuBar}},
            {kPressed,
             {Type::Button, Type::CaptionButton, Type::CheckBox, Type::Tracker, Type::Rotator, Type::Knob,
              Type::HScrollBar, Type::VScrollBar}},
            {kDisabled,
             {Type::Button, Type::CaptionButton, Type::CheckBox, Type::Tracker, Type::Rotator, Type::Knob,
              Type::HScrollBar, Type::VScrollBar, Type::Edit, Type::ProgressBar, Type::ListBox}}};
        // The same control is painted twice, and more than 10 pixels must differ from its idle
        // picture. That rules out a state that falls back to the idle look.
        for (const auto& [state, types] : kChanges)
            for (Type type : types)
                EXPECT_GT(CountChanged(paint(type, state), paint(type, kIdle)), 10)
                    << kControlTypes.GetNames()[size_t(type)] << " in state " << &state - &kChanges[0].first;

        // Moving the value from 0.2 to 0.8 must show clearly, whatever the style draws for it.
        for (Type type : {Type::Tracker, Type::ProgressBar, Type::Rotator, Type::Knob})
            EXPECT_GT(CountChanged(paint(type, kIdle, {.to = 0.2}), paint(type, kIdle, {.to = 0.8})), 50);

        // Three check states as box and as radio button make six pictures. The set drops equal
        // ones, so a smaller size means that two of them look alike.
        std::set<std::vector<uint32_t>> marks;
        for (YCheckBoxState check : {YCheckBoxState::Off, YCheckBoxState::On, YCheckBoxState::Grayed})
            for (bool radio : {false, true})
                marks.insert(PixelsOf(paint(Type::CheckBox, kIdle, {.check = check, .radio = radio})));
        EXPECT_EQ(marks.size(), 6u);

        // Only the texture shows a scroll bar's arrows.
        for (Type type : {Type::HScrollBar, Type::VScrollBar}) {
            const YBitmap bar = paint(type, kIdle);
            const int side = std::min(bar.GetWidth(), bar.GetHeight());
            // Cuts a square from each end of the bar. In a bar of 100 by 16 the side is 16, the
            // bottom right pixel is (99, 15), and the second square starts at (84, 0).
            for (YPoint corner : {YPoint(), bar.GetRect().BottomRight() - YPoint{side - 1, side - 1}}) {
                YBitmap arrow({side, side});
                arrow.CopyBlit(arrow.GetRect(), bar, corner);
                EXPECT_TRUE(
                    std::ranges::any_of(arrow.GetPixels(), [&](YColor pixel) { return Contrast(pixel, panel) >= 2; }));
            }
        }
    });
}

// A disabled box that fades into its panel looks like a label, and leaves the user guessing what it is.
TEST(BuiltInStyles, DisabledBoxesKeepAVisibleEdge) {
    ForEachStyle([](const auto& style, double) {
        const YColor panel = BackgroundOf(*style, Type::Panel);
        for (Type type : {Type::Button, Type::Edit, Type::Switcher, Type::Tracker}) {
            Specimen control(type, style->GetDefaultSize(Specimen(type, {1, 1})), kDisabled);
            const YBitmap picture = control.Paint(*style, panel);
            // The leftmost pixel at half height lies on the box's edge, away from corners that may
            // be rounded.
            const YColor edge = picture.GetPixel({0, picture.GetHeight() / 2});
            EXPECT_GE(Contrast(edge, panel), 1.25) << kControlTypes.GetNames()[size_t(type)];
        }
    });
}

TEST(BuiltInStyles, DrawThePartsOfListsTabsAndSplitters) {
    ForEachStyle([](const auto& style, double) {
        for (Type type : {Type::ListBox, Type::Menu}) {
            const Specimen control(type, {20, 20});
            const YRect rect = control.GetRect();
            const YColor background = BackgroundOf(*style, type);
            // The lambdas hold references to the control and its rect, so they must run within
            // this pass of the loop. An unchecked box and a closed expander are included, as they
            // too must draw something.
            const std::function<void(YDrawer&)> parts[] = {
                [&](YDrawer& drawer) { style->DrawListItem(control, drawer, rect, {.selected = true}); },
                [&](YDrawer& drawer) { style->DrawListItem(control, drawer, rect, {.current = true}); },
                [&](YDrawer& drawer) { style->DrawCheckIcon(control, drawer, YCheckBoxState::Off, rect); },
                [&](YDrawer& drawer) { style->DrawCheckIcon(control, drawer, YCheckBoxState::On, rect); },
                [&](YDrawer& drawer) { style->DrawCheckIcon(control, drawer, YCheckBoxState::Grayed, rect); },
                [&](YDrawer& drawer) { style->DrawTreeExpander(control, drawer, rect, rect.Center(), false); },
                [&](YDrawer& drawer) {
                    // The line spans the full height of the rect. A solid one, one pixel wide,
                    // changes 20 pixels, twice the bound below.
                    style->DrawTreeLines(control, drawer, {3, 0}, {3, 19});
                },
                [&](YDrawer& drawer) { style->DrawTab(control, drawer, rect, true); },
                [&](YDrawer& drawer) { style->DrawMenuBarItem(control, drawer, rect, true, true); },
                [&](YDrawer& drawer) { style->DrawSplitter(control, drawer, rect, true, true); },
                [&](YDrawer& drawer) { style->DrawSplitter(control, drawer, rect, false, true); }};
            // Record starts each part on a fresh background, so one part can't hide that another
            // is missing.
            for (const auto& part : parts)
                EXPECT_GT(CountDrawn(control.Record(*style, background, part), background), 10)
                    << "part " << &part - parts;
        }
    });
}

TEST(BuiltInStyles, CaptionsShowTheirTextAndHoldTheirButtons) {
    ForEachStyle([](const auto& style, double) {
        Desktop desktop(style, {400, 160});
        for (Type type : {Type::Window, Type::Panel, Type::Control, Type::Edit, Type::Menu}) {
            for (YCaptionType caption : {YCaptionType::Small, YCaptionType::Normal, YCaptionType::Large}) {
                SCOPED_TRACE(testing::Message() << kControlTypes.GetNames()[size_t(type)] << int(caption));
                YWindow control(nullptr, "captions");
                control.SetControlType(type);
                control.SetCaptionType(caption);
                control.autoSaveState = false;
                control.minimumClientSize = {150, 20};
                desktop.Open(control);
                // The repaint must come before the screenshot, or the picture could still show the
                // previous caption.
                const auto paint = [&](const char* text) {
                    control.SetCaption(text, caption);
                    control.RepaintNow();
                    return desktop.Screenshot(control);
                };
                // A space keeps the caption bar itself in both pictures, so the difference comes
                // from the text. The two calls may run in either order, since the count is
                // symmetrical.
                EXPECT_GT(CountChanged(paint("Gain"), paint(" ")), 30);
                const YCaptionBar& bar = *YCaptionBar::Find(control);
                // One pixel of rounding is allowed: an icon 16 high needs a bar of at least 15.
                // The same holds for the button below.
                EXPECT_GE(bar.GetHeight() + 1, style->GetIcon(YStdIcon::Close).GetHeight());
                EXPECT_GE(bar.GetHeight() + 1, style->GetDefaultSize(Specimen(Type::CaptionButton, {1, 1})).height);
                // Rects include their last pixel, so a bar that ends at 19 above a client area
                // that starts at 20 just passes. Equal values would be an overlap.
                EXPECT_LT(bar.GetRectInParent().bottom, style->GetClientRects(control).client.top);
            }
        }
    });
}

TEST(BuiltInStyles, TextAndGridsCanBeReadWithEveryProductsColors) {
    for (const char* name : kStyleNames) {
        for (const MainColors& colors : kProductColors) {
            SCOPED_TRACE(testing::Message() << name << " with " << colors[0]);
            // Loaded anew for each set of colours, so ForEachStyle and its cache, which know no
            // colours, don't serve here.
            const auto style = BuiltInStyle(name, 1, colors);
            const Specimen label(Type::Static, {1, 1});
            const auto color = [&](YStdColor id) { return style->GetColor(id, &label, kIdle); };
            const YColor text = color(YStdColor::Text), panel = BackgroundOf(*style, Type::Panel);

            for (int type = int(Type::Window); type < kControlTypeCount; ++type) {
                // Nothing here guards the contrast at a rotator's centre.
                if (Type(type) == Type::Rotator)
                    continue;
                // The last state sets all four flags at once. kDisabled is left out, so disabled
                // controls need not reach 4.5.
                for (YDrawState state : {kIdle, kHovered, kFocused, kPressed, YDrawState{true, true, true, true}}) {
                    Specimen control(Type(type), {200, 100}, state);
                    // With the value at its end, the filled part of a tracker can reach the centre
                    // pixel, where text must be readable too.
                    control.face.to = 1;
                    EXPECT_GE(Contrast(text, Middle(control.Paint(*style, panel))), 4.5)
                        << kControlTypes.GetNames()[size_t(type)];
                }
            }
            const Specimen list(Type::ListBox, {40, 20});
            const YColor display = BackgroundOf(*style, Type::Control);
            // The hardest row for text is tested: selected and current at once, on the background
            // of a plain control.
            const YBitmap row = list.Record(*style, display, [&](YDrawer& drawer) {
                style->DrawListItem(list, drawer, list.GetRect(), {.selected = true, .current = true});
            });
            EXPECT_GE(Contrast(text, Middle(row)), 4.5);

            for (int id = 0; id < kStdColorCount; ++id)
                for (YColor background : {panel, display, BackgroundOf(*style, Type::Window)})
                    EXPECT_GE(Contrast(color(YStdColor(id)), background), 4.5) << kStdColors.GetNames()[size_t(id)];
            // Grids use the inverse of the shape colour. They need to be seen, not read, hence 1.3
            // instead of 4.5.
            EXPECT_GE(Contrast(color(YStdColor::Shape).Inverted(), display), 1.3) << "grids";
        }
    }
}

TEST(BuiltInStyles, EachMainColorTintsWhatItsLabelSays) {
    for (const char* name : kStyleNames) {
        for (size_t index = 0; index < 4; ++index) {
            const auto paint = [&](const char* color) {
                // The other three entries stay null, so the two paintings differ in this one main
                // colour.
                MainColors colors{};
                colors[index] = color;
                const auto style = BuiltInStyle(name, 1, colors);
                // The index picks both the main colour and the control that must show it: 0 the
                // button, 1 the window, 2 the edit, 3 the tracker.
                Specimen control(std::array{Type::Button, Type::Window, Type::Edit, Type::Tracker}[index], {100, 24});
                control.SetCaptionType(index == 1 ? YCaptionType::Normal : YCaptionType::None);
                control.face.to = 1;
                return Middle(control.Paint(*style));
            };
            const YColor red = paint("FF0000FF"), blue = paint("0000FFFF");
            // Compares how far red exceeds blue. A full tint gives 255 against -255, a faint one
            // still passes, and a colour that is ignored gives equal values and fails.
            EXPECT_GT(red.Red() - red.Blue(), blue.Red() - blue.Blue()) << name << ", main colour " << index;
        }
    }
}

} // namespace
} // namespace YTest
