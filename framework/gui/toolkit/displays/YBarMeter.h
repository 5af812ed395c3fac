#pragma once

#include "gui/controls/YControl.h"
#include "gui/toolkit/displays/YColorChoice.h"
#include "values/YValueCell.h"

#include <cstddef>
#include <deque>

class YButton;

/// A bar of segments on which any number of ranges light up. It lies along its longer side, and rises to the right or
/// upwards. Invalidate it after changing a member, a range or a variable that one is bound to.
class YBarMeter : public YControl {
public:
    struct Range {
        /// The colour from `start` up to the next zone.
        struct Zone {
            double start;
            YColorChoice color;
        };

        /// An end of a range: its own number, or a variable of the owner that is read at each paint.
        struct End : YValueCell<double> {
            using YValueCell::YValueCell;
            /// Stored where the end is bound, so a bound variable takes it.
            End& operator=(double number) {
                Set(number);
                return *this;
            }
            /// Binds the end to the variable.
            template <std::same_as<double> Same>
            End& operator=(Same* variable) {
                Bind(variable);
                return *this;
            }
            /// Returns to the end's own number.
            End& operator=(std::nullptr_t) {
                Bind(nullptr);
                return *this;
            }
        };

        /// In ascending order. The first reaches all the way down.
        std::vector<Zone> zones;
        /// Equal ends light one segment.
        End from{}, to{};
        bool enabled = true;
    };
    static Range RangeColor(YColorChoice color = {}) { return {{{0, color}}}; }
    static Range Range2Colors(double split = 0.5, YColorChoice lower = {}, YColorChoice upper = YStdColor::Red) {
        return {{{0, lower}, {split, upper}}};
    }
    static Range Range3Colors(double first = 1.0 / 3, double second = 2.0 / 3, YColorChoice lower = {},
                              YColorChoice middle = {}, YColorChoice upper = YStdColor::Red) {
        return {{{0, lower}, {first, middle}, {second, upper}}};
    }

    enum class TextPlace { None, Right, Below };

    /// The text's width counts at the right, and its height below; both are in unscaled units.
    YBarMeter(YControl* parent, const YString& id = {}, TextPlace text = TextPlace::None,
              YStdFont textFont = YStdFont::Small, YSize textSize = {32, 16});

    /// Posted when the text is clicked.
    YEvent<> clickEvent;
    double minimum = 0, maximum = 1;
    /// Pixels from one segment to the next.
    int segmentSize = 2;

    /// Later ranges lie on top. The reference is valid for as long as the meter.
    Range& AddRange(Range range) { return ranges_.emplace_back(std::move(range)); }
    /// Null without text.
    YButton* GetTextButton() const { return textButton_; }
    void DrawSegments(YDrawer& drawer, double from, double to, YColor color) const;

    YSize GetContentSize() const override { return {10, 10}; }
    YElasticity GetElasticity() const override { return {true, true}; }
    void PaintContent(YDrawer& drawer) override;

private:
    void DrawRange(YDrawer& drawer, const Range& range) const;

    std::deque<Range> ranges_;
    YButton* textButton_ = nullptr;
};
