#include "plugins/YCompressor/editor/YCompressorMeters.h"

#include "base/text/YTranslation.h"
#include "editors/meters/YLevelMeterItem.h"
#include "gui/controls/layouts/YLayoutSide.h"
#include "plugins/YCompressor/YCompressorAudioEffectPlugin.h"

#include <algorithm>

namespace {

/// The inverse of the output bar's scale, which starts at -60 dB.
double ToAmplitude(double position) {
    constexpr double kFloor = 0.001;
    return position > 0 ? position * position * (1 - kFloor) + kFloor : 0;
}

/// The bar of the gain reduction ends at the root of the gain; above 1 there is none.
double ToGain(double position) {
    return position < 1 ? position * position : 1;
}

/// Labels under a bar, where its segments are, whatever its name and read-out take.
class BarScale final : public YControl {
public:
    static constexpr int kHeight = 14;

    BarScale(YControl* parent, const YString& id, YAxisRenderer& axis, const YBarMeter& bar)
        : YControl(parent, id), axis_(axis), bar_(bar) {
        SetControlType(YControlType::NoBackground);
        tabStop = false;
        minimumClientSize.height = kHeight;
        layoutRatio.y = 0;
    }

    void PaintContent(YDrawer& drawer) override {
        const YRect segments = bar_.GetInclusiveClientRect().Moved(bar_.GetAbsolutePosition() - GetAbsolutePosition());
        const YRect own = GetInclusiveClientRect();
        YAxisSettings settings;
        settings.minimalGap = ScaleX(settings.minimalGap);
        settings.tickLength = ScaleX(settings.tickLength);
        settings.otherSide = true;
        axis_.Draw(drawer, {segments.left, own.top, segments.right, own.bottom}, YAxisOrientation::Horizontal,
                   settings);
    }

private:
    YAxisRenderer& axis_;
    const YBarMeter& bar_;
};

} // namespace

YCompressorMeters::YCompressorMeters(YControl* parent, YCompressorAudioEffectPlugin& effect)
    : YMeterPanel(parent, "meters", effect, Orientation::Rows), compressor_(effect) {
    using Item = YLevelMeterItem;
    // The scale first, so that the rows leave it its strip.
    auto& scale = AddLayout<YLayoutBottom>();
    auto& rows = AddLayout<YLayoutVertical>();
    AddItem<Item>(
        rows, TranslateString(u"Output"_y), Item::Kind::Peak, 1,
        [this](int) {
            const auto readings = compressor_.GetReadings();
            peak_ = std::max(peak_, ToAmplitude(readings.outputHold));
            return Item::Reading{readings.output, readings.outputHold};
        },
        [this] { return peak_; }, [this] { peak_ = 0; });
    AddItem<Item>(
        rows, TranslateString(u"Gain reduction"_y), Item::Kind::GainReduction, 1,
        [this](int) {
            const double reduction = std::min(compressor_.GetReadings().gainReduction, 1.0);
            leastGain_ = std::min(leastGain_, ToGain(reduction));
            return Item::Reading{reduction, reduction};
        },
        [this] { return leastGain_; }, [this] { leastGain_ = 1; });
    scale.Create<BarScale>(u"dBaxis"_y, axis_, GetItems().front()->GetBar(0));
}
