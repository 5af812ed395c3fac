/*
 * Builds one row of displays from left to right, in the order in which the constructor creates
 * them. The meters are opened in the initializer list, because each display is bound to its own
 * part of them. The peak, mid/side and loudness groups follow one pattern: axis, meters, then the
 * alignment of the axis.
 */
#include "plugins/YStereoScope/editor/YStereoScopeMeters.h"

#include "editors/meters/YLevelMeterItem.h"
#include "editors/meters/YLoudnessMeterItem.h"
#include "editors/meters/YMeterAxis.h"
#include "editors/meters/YMeterSession.h"
#include "gui/controls/layouts/YLayoutOccupyBorder.h"
#include "gui/controls/layouts/YLayoutSide.h"
#include "gui/toolkit/containers/YSpacer.h"
#include "plugins/YStereoScope/editor/YPhaseScopeView.h"

namespace {

constexpr int kMargin = 4;
constexpr YSize kSpacer{8, 8};

} // namespace

YStereoScopeMeters::YStereoScopeMeters(YControl* parent, YStereoScopeAudioEffectPlugin& effect)
    : YMeterPanel(parent, "Meters", effect), meters_(OpenMetersFor(*this, effect.meters)) {
    AddLayout<YLayoutOccupyBorder>(kMargin, kMargin, kMargin, kMargin);
    YLayout& row = AddLayout<YLayoutHorizontal>();
    scope_ = &row.Create<YPhaseScopeView>("scope", meters_.scope);
    row.Create<YSpacer>("Spacer", kSpacer);

    // The axis is created first so that it stands left of its meters, but it can be aligned only
    // once peaks_ exists.
    YMeterAxis& peakScale = row.Create<YMeterAxis>("dB", *this, YMeterAxis::MakeDecibelScale());
    peaks_ = &AddItem<YLevelMeterItem>(row, "Peak", meters_.peaks.samplePeak);
    truePeaks_ = &AddItem<YLevelMeterItem>(row, "True", meters_.peaks.truePeak);
    peakScale.AlignWith(peaks_->GetBar(0));
    row.Create<YSpacer>("Spacer", kSpacer);

    YMeterAxis& midSideScale = row.Create<YMeterAxis>("dB", *this, YMeterAxis::MakeDecibelScale());
    // Two bars: index 0 is the mid, index 1 the side.
    midSide_ = &AddItem<YLevelMeterItem>(row, "M/S", meters_.midSide, 2);
    midSideScale.AlignWith(midSide_->GetBar(0));
    row.Create<YSpacer>("Spacer", kSpacer);

    // The axis takes its ends from the bar item's constant, so it follows when that range changes.
    const auto [minimum, maximum] = YLoudnessBarItem::kEBU18;
    YMeterAxis& loudnessScale = row.Create<YMeterAxis>("dB", *this, YMeterAxis::MakeLoudnessScale(minimum, maximum, 6));
    loudness_ = &AddItem<YLoudnessMeterItem>(row, "LU", meters_.loudness);
    loudnessScale.AlignWith(loudness_->GetBar(0));

    SetHelp(u"<name>Meters</name> show the peaks of what is played, before the output gain: <value>Peak</value> "
            u"of the samples and <value>True</value> between them, then the <value>M/S</value> peaks of the input's "
            u"mid and side, and its <value>LU</value> loudness after ITU-R BS.1770, whose menu chooses momentary, "
            u"short-term or integrated loudness. Click a read-out to reset the maxima."_y);
    // Comes last, as the display pointers have no value until the lines above set them.
    Update();
}
