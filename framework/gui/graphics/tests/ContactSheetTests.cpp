/*
 * Draws one large picture with a row for each primitive and a column for each pixel operation,
 * then a block of text boxes for the alignments. The test inspects the picture twice. First it
 * looks for pixels that left their cells, then it redraws only the backdrops and counts how many
 * pixels of each cell the primitive changed. `Draw` hands over the cells in drawing order, and the
 * second check relies on that order to tell a cell's row and operation. The picture can also be
 * saved for viewing.
 */
#include "GraphicsChecks.h"

#include "base/files/YPath.h"
#include "gui/graphics/YAlphaMask.h"
#include "gui/graphics/YFont.h"

#include <cctype>
#include <cstdlib>

namespace {

using enum YTextFlags;

// The ink is translucent, so filled shapes mix with the backdrop; the outlines use it at full
// alpha.
constexpr YColor kGutter{0xFF101418}, kSheetInk{0xC0F0A030};
constexpr YSize kCell{64, 46};
constexpr int kGap = 4, kLabelWidth = 100, kHeaderHeight = 30, kTextHeight = 70;

/// One picture of every primitive in every pixel operation, and of every text alignment. Each cell is clipped to
/// itself, and every shape reaches past it, so the gutters show whether anything escapes.
class ContactSheet {
public:
    using Primitive = void (*)(ContactSheet&, YDrawer&, const YRect& cell, YColorOp op);

    // The drawing functions capture nothing, so they convert to plain function pointers. They
    // receive the sheet as an argument to reach its picture, mask and font.
    struct Row {
        const char* name;
        Primitive draw;
    };

    static std::vector<Row> Rows() {
        return {
            {"FillRectangle", [](ContactSheet&, YDrawer& d, const YRect& c,
                                 YColorOp op) { d.FillRectangle(c.Inset(-6, 8), kSheetInk, op); }},
            {"Gradient",
             [](ContactSheet&, YDrawer& d, const YRect& c, YColorOp op) {
                 // A positive inset shrinks and a negative one grows: this box stays 4 pixels
                 // inside the sides but reaches 5 past the top and bottom.
                 d.FillRectangleGradient(c.Inset(4, -5), YColor(0xFFFF3040), YColor(0x4030FFA0),
                                         YGradientDirection::Across, op);
             }},
            {"BitBlt", [](ContactSheet& s, YDrawer& d, const YRect& c,
                          YColorOp op) { d.BitBlt(c.Inset(-3, -3), s.picture_, {}, 230, op); }},
            {"StretchBlt",
             [](ContactSheet& s, YDrawer& d, const YRect& c, YColorOp op) {
                 // Enlarges 16 by 16 source pixels to 84 by 42, with 10 columns cut off on either
                 // side.
                 d.StretchBlt({c.left - 10, c.top + 2, c.right + 10, c.bottom - 2}, s.picture_, {8, 8, 23, 23}, 230,
                              op);
             }},
            {"PatBlt",
             [](ContactSheet& s, YDrawer& d, const YRect& c, YColorOp op) {
                 d.PatBlt(c.Inset(-7, -7), s.picture_, {4, 4, 17, 17}, 230, op);
             }},
            {"BlendBlt",
             [](ContactSheet& s, YDrawer& d, const YRect& c, YColorOp op) {
                 // The box is 46 + 24 = 70 rows high, like the mask. The disc in it covers rows
                 // 16..54, which are rows 4..42 of the cell, so all of it shows although the box
                 // reaches past the cell.
                 d.BlendBlt({c.left + 8, c.top - 12, c.right + 20, c.bottom + 12}, s.mask_, {}, kSheetInk, op);
             }},
            {"LineTo",
             [](ContactSheet&, YDrawer& d, const YRect& c, YColorOp op) {
                 for (int i = 0; i < 5; ++i) {
                     // `LineTo` starts where `MoveTo` left the pen, so the two belong together on
                     // each turn.
                     d.MoveTo({c.left - 8, c.top + 4 + i * 9});
                     d.LineTo({c.right + 8, c.top - 4 + i * 14}, kSheetInk.WithAlpha(255), op);
                 }
             }},
            {"LineToF",
             [](ContactSheet&, YDrawer& d, const YRect& c, YColorOp op) {
                 for (int i = 0; i < 6; ++i) {
                     // The fractional ends make the lines cross pixels at uneven places, and they
                     // start and stop 5 pixels outside the cell.
                     d.MoveToF({c.left + 4.3 + i * 9.2, c.top - 5.0});
                     d.LineToF({c.left + 30.7 - i * 3.1, c.bottom + 5.0}, kSheetInk.WithAlpha(255), op);
                 }
             }},
            {"Rectangle",
             [](ContactSheet&, YDrawer& d, const YRect& c, YColorOp op) {
                 // The first rectangle has its sides outside the cell and only its top and bottom
                 // visible. The fourth is inset by 16 and 17, which still leaves 32 by 12 pixels.
                 for (int i = 0; i < 4; ++i)
                     d.Rectangle(c.Inset(-2 + i * 6, 2 + i * 5), kSheetInk.WithAlpha(255), op);
             }},
            {"RoundRectangle",
             [](ContactSheet&, YDrawer& d, const YRect& c, YColorOp op) {
                 d.RoundRectangle(c.Inset(3, 3), 10, kSheetInk.WithAlpha(255), op);
                 d.RoundRectangle(c.Inset(-4, 12), 6, kSheetInk.WithAlpha(255), op);
             }},
            {"FillRoundRect",
             [](ContactSheet&, YDrawer& d, const YRect& c, YColorOp op) {
                 d.FillRoundRectangle({c.left + 4, c.top + 4, c.right + 15, c.bottom - 4}, 12, kSheetInk, op);
             }},
            {"Circle",
             [](ContactSheet&, YDrawer& d, const YRect& c, YColorOp op) {
                 // Radii 6, 14, 22 and 30. Half the cell is 23 high and 32 wide, so only the
                 // largest is cut, above and below.
                 for (int radius = 6; radius <= 30; radius += 8)
                     d.Circle(c.Center(), radius, kSheetInk.WithAlpha(255), op);
             }},
            {"FillCircle",
             [](ContactSheet&, YDrawer& d, const YRect& c, YColorOp op) {
                 // Moved 12 to the right, the disc is cut on the right as well as above and below.
                 d.FillCircle(c.Center() + YPoint{12, 0}, 26, kSheetInk, op);
             }},
            {"FillPolygon",
             [](ContactSheet&, YDrawer& d, const YRect& c, YColorOp op) {
                 // Five tips alternate with five inner corners, which makes the outline concave.
                 // Each side of the cell has a tip beyond it.
                 const YPoint star[] = {{c.left + 30, c.top - 10},    {c.left + 38, c.top + 18},
                                        {c.right + 12, c.top + 18},   {c.left + 42, c.top + 30},
                                        {c.left + 50, c.bottom + 10}, {c.left + 30, c.top + 36},
                                        {c.left + 10, c.bottom + 10}, {c.left + 18, c.top + 30},
                                        {c.left - 12, c.top + 18},    {c.left + 22, c.top + 18}};
                 d.FillPolygon(star, kSheetInk, op);
             }},
            {"PolyLine",
             [](ContactSheet&, YDrawer& d, const YRect& c, YColorOp op) {
                 std::vector<YPoint> wave;
                 // Starts one step left of the cell, where the step number is -1. Its remainder by
                 // 2 is -1, which still counts as odd, so the zigzag keeps alternating there.
                 for (int x = c.left - 6; x <= c.right + 6; x += 6)
                     wave.push_back({x, c.top + ((x - c.left) / 6 % 2 ? 6 : c.Height() - 6)});
                 d.PolyLine(wave, kSheetInk.WithAlpha(255), op);
             }},
            {"AlignedTextOut",
             [](ContactSheet& s, YDrawer& d, const YRect& c, YColorOp op) {
                 d.AlignedTextOut(s.font_, c.Inset(-6, 2), "Text that overflows its cell", Center | Middle,
                                  kSheetInk.WithAlpha(255), op);
             }},
        };
    }

    ContactSheet() {
        // A picture with translucent stripes and a soft round mask, so that every operation has something to use.
        for (int y = 0; y < picture_.GetHeight(); ++y)
            for (int x = 0; x < picture_.GetWidth(); ++x)
                picture_.EditRow(y)[x] =
                    YColor::FromRGB(x * 8, y * 8, 255 - x * 4, (x + y) % 16 < 8 ? 255 : 110 + y * 3);
        // As high as the `BlendBlt` box, and with room around the disc so that the mask has empty
        // borders.
        YBitmap disc({40, 70});
        YDrawerToYBitmap(disc).FillCircle({20, 35}, 19, YColors::White, YColorOp::Copy);
        disc.ToAlphaMask(mask_);
    }

    /// The whole sheet. `cells` receives each cell, the only place where anything may be drawn after the labels.
    YBitmap Draw(std::vector<YRect>& cells) {
        const std::vector<Row> rows = Rows();
        // Operation 0 draws nothing and gets no column, so column 0 shows operation 1 and the code
        // below adds 1.
        const int columns = kColorOpCount - 1;
        // With 16 rows of 46 + 4 pixels the text block starts at 30 + 800 + 4 = 834.
        const int textTop = kHeaderHeight + int(rows.size()) * (kCell.height + kGap) + kGap;
        const YSize size{kLabelWidth + columns * (kCell.width + kGap) + kGap, textTop + 2 * (kTextHeight + kGap)};
        YBitmap sheet(size, kGutter);
        YDrawerToYBitmap drawer(sheet);

        for (int column = 0; column < columns; ++column) {
            const YRect cell = CellAt(0, column);
            // Keeps a long operation name from running into the next column's heading.
            drawer.SetClipRect({cell.left, 0, cell.right, kHeaderHeight - 3});
            drawer.AlignedTextOut(label_, {cell.left, 0, cell.right, kHeaderHeight - 3},
                                  SplitWords(GetColorOpName(YColorOp(column + 1))), Center | Bottom, YColors::White);
        }
        // The last heading's clip rectangle is still set and would hide the row labels.
        drawer.SetClipRect(sheet.GetRect());
        for (size_t row = 0; row < rows.size(); ++row) {
            const YRect first = CellAt(int(row), 0);
            drawer.AlignedTextOut(label_, {kGap, first.top, kLabelWidth - kGap, first.bottom}, rows[row].name,
                                  Middle | SingleLine, YColors::White);
            for (int column = 0; column < columns; ++column) {
                const YRect cell = CellAt(int(row), column);
                // Drawn under the clip of the whole sheet, so it has to keep to the cell by
                // itself; the primitive is then confined to the cell.
                DrawBackdrop(drawer, cell);
                drawer.SetClipRect(cell);
                rows[row].draw(*this, drawer, cell, YColorOp(column + 1));
                drawer.SetClipRect(sheet.GetRect());
                // Row by row, so a cell's index is its row times the number of columns, plus its
                // column. The text boxes follow after all of these.
                cells.push_back(cell);
            }
        }

        constexpr YTextFlags kAlignments[] = {Left, Center, Right, Justify};
        constexpr YTextFlags kPlacements[] = {Top, Middle, Bottom};
        const char* text = "Text wraps at its box; the last line stays.";
        drawer.AlignedTextOut(label_, {kGap, textTop, kLabelWidth - kGap, size.height - kGap},
                              "Left, centre, right, justify; top, middle, bottom; one line", Middle, YColors::White);
        // The first twelve boxes pair four alignments with three placements: box 5 is centred and
        // in the middle. The last four repeat the alignments on a single line.
        for (int i = 0; i < 16; ++i) {
            // Eight boxes and their gaps share the width to the right of the labels.
            const int width = (size.width - kLabelWidth - kGap) / 8 - kGap;
            const YPoint corner{kLabelWidth + (i % 8) * (width + kGap), textTop + (i / 8) * (kTextHeight + kGap)};
            const YRect box{corner.x, corner.y, corner.x + width - 1, corner.y + kTextHeight - 1};
            drawer.FillRectangle(box, YColor(0xFF2A3440));
            drawer.SetClipRect(box);
            const YTextFlags flags = i < 12 ? kAlignments[i % 4] | kPlacements[i / 4] : kAlignments[i % 4] | SingleLine;
            drawer.AlignedTextOut(label_, box.Inset(3, 2), text, flags, YColors::White);
            drawer.SetClipRect(sheet.GetRect());
            cells.push_back(box);
        }
        return sheet;
    }

    /// Colour above, grey below, and a transparent strip on the right, so that blends and `Overlay` show.
    static void DrawBackdrop(YDrawer& drawer, const YRect& cell) {
        // The strip takes the last 9 columns; the gradients end at `strip`, one column before it.
        const int middle = cell.top + cell.Height() / 2, strip = cell.right - 9;
        drawer.FillRectangleGradient({cell.left, cell.top, strip, middle}, YColor(0xFF1E4E8C), YColor(0xFFC8503C),
                                     YGradientDirection::Across, YColorOp::Copy);
        drawer.FillRectangleGradient({cell.left, middle + 1, strip, cell.bottom}, YColor(0xFF101010),
                                     YColor(0xFFF0F0F0), YGradientDirection::Across, YColorOp::Copy);
        // `Copy` replaces the pixels with transparent ones; blending a colour of alpha 0 would
        // leave the gutter's colour in place.
        drawer.FillRectangle({strip + 1, cell.top, cell.right, cell.bottom}, YColor(), YColorOp::Copy);
    }

private:
    /// "LightenByContrast" as "Lighten By Contrast", so that it wraps.
    static YString SplitWords(const std::string& name) {
        // A space goes before each capital except at the start. The cast matters because
        // `std::isupper` is undefined for negative values.
        std::string words;
        for (const char c : name)
            words += std::string(!words.empty() && std::isupper(static_cast<unsigned char>(c)) ? " " : "") + c;
        return words.c_str();
    }

    static YRect CellAt(int row, int column) {
        // Row 1, column 2 starts at x = 100 + 2 * 68 = 236 and y = 30 + 50 = 80, and ends at (299,
        // 125), as both ends are inclusive.
        const YPoint origin{kLabelWidth + column * (kCell.width + kGap), kHeaderHeight + row * (kCell.height + kGap)};
        return {origin.x, origin.y, origin.x + kCell.width - 1, origin.y + kCell.height - 1};
    }

    YBitmap picture_{{32, 32}};
    YAlphaMask mask_;
    YFont font_{11}, label_{11};
};

TEST(ContactSheet, EveryPrimitiveDrawsInEveryOperationAndStaysInItsCell) {
    std::vector<YRect> cells;
    const YBitmap sheet = ContactSheet().Draw(cells);
    // The picture is written only when the variable names a folder; the checks run either way.
    if (const char* folder = std::getenv("TAVOLIN_PICTURES"))
        sheet.SavePNG(CombinePath(folder, "graphics.png"));

    // The gutters: every pixel outside the cells and the labels' column keeps the sheet's colour.
    const auto inCell = [&](YPoint point) {
        return std::ranges::any_of(cells, [&](const YRect& cell) { return cell.Contains(point); });
    };
    // Leaves out the headings above and the label column, where text is drawn outside the cells.
    const YRect gutters{kLabelWidth, kHeaderHeight, sheet.GetWidth() - 1, sheet.GetHeight() - 1};
    int escaped = 0;
    for (int y = gutters.top; y <= gutters.bottom; ++y)
        for (int x = gutters.left; x <= gutters.right; ++x)
            escaped += !inCell({x, y}) && sheet.GetPixel({x, y}) != kGutter;
    EXPECT_EQ(escaped, 0);

    // Every cell shows something besides its backdrop, whatever the operation.
    YBitmap backdrop(sheet.GetSize(), kGutter);
    YDrawerToYBitmap drawer(backdrop);
    // Counts only the primitives' cells, which come first in `cells`; the text boxes after them
    // have no such backdrop.
    const size_t shapeCells = ContactSheet::Rows().size() * size_t(kColorOpCount - 1);
    for (size_t i = 0; i < shapeCells; ++i) {
        const YRect& cell = cells[i];
        // Repeats the backdrop at the same place, so that a pixel which differs was changed by the
        // primitive.
        ContactSheet::DrawBackdrop(drawer, cell);
        int changed = 0;
        for (int y = cell.top; y <= cell.bottom; ++y)
            for (int x = cell.left; x <= cell.right; ++x)
                changed += sheet.GetPixel({x, y}) != backdrop.GetPixel({x, y});
        // The quotient by the number of columns is the row, and the remainder plus 1 is the
        // operation, which follows the order in which `Draw` adds the cells.
        EXPECT_GT(changed, 20) << "row " << i / (kColorOpCount - 1) << ", "
                               << GetColorOpName(YColorOp(i % (kColorOpCount - 1) + 1));
    }
}

} // namespace
