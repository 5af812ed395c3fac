#pragma once

#include "editors/graphs/YAxisRenderer.h"
#include "gui/controls/YControl.h"

#include <memory>

class YBarMeter;
class YMeterPanel;

/// The scale of a panel's meters, drawn beside them and lined up with the bar that it is aligned with: down the side of
/// a panel of columns, or along the top of a panel of rows. Its labels come from an axis renderer.
class YMeterAxis : public YControl {
public:
    /// The scale of a peak meter, whose bar rises with the square root of the amplitude.
    static std::unique_ptr<YAxisRenderer> MakeDecibelScale();
    /// Loudness in LU, labelled every `step`.
    static std::unique_ptr<YAxisRenderer> MakeLoudnessScale(double minimum, double maximum, int step);

    YMeterAxis(YControl* parent, const YString& id, YMeterPanel& panel, std::unique_ptr<YAxisRenderer> renderer);

    /// The bar whose length the scale spans, which must outlive the axis.
    void AlignWith(const YBarMeter& bar) { bar_ = &bar; }
    YAxisRenderer& GetRenderer() const { return *renderer_; }
    /// Where the scale runs, in the axis's coordinates: along the aligned bar.
    YRect GetScaleRect() const;

    YSize GetContentSize() const override;
    void PaintContent(YDrawer& drawer) override;

private:
    bool IsHorizontal() const;

    std::unique_ptr<YAxisRenderer> renderer_;
    YMeterPanel& panel_;
    const YBarMeter* bar_ = nullptr;
};
