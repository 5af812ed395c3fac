/*
 * Lays out a panel with a peak meter and a loudness meter in a row, each with its own axis to its
 * left. The meters belong to the effect and run only while open, so the constructor opens them
 * before it creates the items that refer to them. A small object kept by the panel closes them
 * again when it is destroyed.
 */
#include "plugins/YAnalyzer/editor/YAnalyzerMeters.h"

#include "editors/meters/YLevelMeterItem.h"
#include "editors/meters/YLoudnessMeterItem.h"
#include "editors/meters/YMeterAxis.h"
#include "gui/controls/layouts/YLayoutOccupyBorder.h"
#include "gui/controls/layouts/YLayoutSide.h"
#include "gui/toolkit/containers/YSpacer.h"

namespace {

constexpr int kMargin = 4;
constexpr YSize kSpacer{8, 8};

/// Opens the effect's meters, and closes them once the panel's children are gone.
YAnalyzerAudioEffectPlugin::Meters& OpenMeters(YControl& keeper, YAnalyzerAudioEffectPlugin& effect) {
    // Ties closing to the panel's lifetime through its destructor. It holds a reference, so the
    // effect must outlive the panel.
    struct Session {
        YAnalyzerAudioEffectPlugin& effect;
        ~Session() { effect.CloseMeters(); }
    };
    auto& meters = effect.OpenMeters();
    // Made after the meters are open, so that a close is never without its open.
    keeper.KeepAlive(std::make_unique<Session>(effect));
    return meters;
}

} // namespace

// The base must be complete before OpenMeters can hand the panel something to keep, and `meters_`
// must be set before the body passes its members to the items.
YAnalyzerMeters::YAnalyzerMeters(YControl* parent, YAnalyzerAudioEffectPlugin& effect)
    : YMeterPanel(parent, "Meters", effect), meters_(OpenMeters(*this, effect)) {
    layoutRatio = {0, 100};
    SetHelp(u"<name>Meters panel</name> contains a powerful metering system for up to 8 surround channels. The meter "
            u"always shows actual channels being processed, thus in M/S mode, it shows mono and stereo channels. Each "
            u"of the meters contains a box with maximum value. Click on the box to reset the value. "
            u"<p><value>Peak</value> shows an input peak meter. <p><value>LU</value> meter shows loudness according "
            u"to ITU-R BS.1770-1 and EBU 3341 specifications, particularly EBU-18. Units are LU, which essentially "
            u"equal decibells. Use loudness meter to compare loudness between multiple audio materials."_y);
    AddLayout<YLayoutOccupyBorder>(kMargin, kMargin, kMargin, kMargin);
    YLayout& row = AddLayout<YLayoutHorizontal>();
    YMeterAxis& decibels = row.Create<YMeterAxis>("dB", *this, YMeterAxis::MakeDecibelScale());
    peak_ = &AddItem<YLevelMeterItem>(row, "Peak", meters_.peak);
    // The axis is created first to stand left of the meter, so it can be aligned only now that the
    // bar exists.
    decibels.AlignWith(peak_->GetBar(0));
    row.Create<YSpacer>("Spacer", kSpacer);
    // The axis takes its limits from the bar's own EBU scale, so that the marks are not a second
    // copy of those numbers.
    const auto [minimum, maximum] = YLoudnessBarItem::kEBU18;
    YMeterAxis& loudness = row.Create<YMeterAxis>("dB", *this, YMeterAxis::MakeLoudnessScale(minimum, maximum, 6));
    loudness_ = &AddItem<YLoudnessMeterItem>(row, "LU", meters_.loudness);
    loudness.AlignWith(loudness_->GetBar(0));
    Update();
}
