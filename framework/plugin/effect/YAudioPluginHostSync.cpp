/*
 * Locks an oscillator's speed and phase to the host's tempo and song position. The length and type
 * settings give a rate in periods per whole note, from which the step per sample and the phase are
 * derived; the same settings can be stored and loaded as keys of their own.
 */
#include "plugin/effect/YAudioPluginHostSync.h"

#include "base/xml/YStoreContext.h"

#include <cmath>

namespace {

/// The length index of one period per whole note. Each index above it doubles the rate.
constexpr int kWholeNote = 7;
constexpr double kTypeFactors[] = {1, 1.5, 4.0 / 3, 1.25};

} // namespace

double YAudioPluginHostSync::GetRateFactor() const {
    // Straight notes at length index 9 give 1 * 512 / 128 = 4 periods per whole note, which are
    // quarter notes.
    return kTypeFactors[type_.Index()] * (1 << length_.Index()) / (1 << kWholeNote);
}

void YAudioPluginHostSync::Synchronize(const YTransport& transport, double& phase, double& step,
                                       double sampleRate) const {
    const auto isGiven = [](double value) { return value >= 0 && std::isfinite(value); };
    if (!IsEnabled() || !isGiven(transport.tempo))
        return;
    const double factor = GetRateFactor();
    // A whole note lasts 240 / tempo seconds. At tempo 120, 48000 Hz and a factor of 4 the step is
    // 1/24000, one cycle in half a second.
    step = transport.tempo / (sampleRate * 240) * factor;
    if (!isGiven(transport.position))
        return;
    // The position counts quarter notes, hence the 0.25. Position 2.5 with factor 4 and offset
    // 0.25 gives 2.75 cycles, so phase 0.75.
    const double cycles = GetPhaseOffset() + transport.position * factor * 0.25;
    phase = cycles - std::floor(cycles);
}

void YAudioPluginHostSync::Store(YStoreContext& context) {
    bool enabled = IsEnabled();
    // Stored relative to the whole note: index 9 is written as 2, and loading adds the 7 back.
    int length = context.IsStoring() ? length_.Index() - kWholeNote : 0, type = type_.Index();
    double phase = GetPhaseOffset();
    context.Store("Enabled", enabled, false);
    context.Store("Length", length);
    context.Store("Type", type, 0);
    if (phase_)
        context.Store("Phase", phase, kPhase.range.defaultValue);
    if (context.IsStoring())
        return;
    group_.Set(enabled);
    length_.Set(double(length) + kWholeNote);
    type_.Set(type);
    if (phase_)
        phase_->Set(phase);
}

bool YAudioPluginHostSync::LoadLegacyLength(const YXMLItem& item) {
    bool found = false;
    // Each old key counted from another origin, so a value of 2 means index 6 under the first and
    // 5 under the second. If both are present, the second wins.
    for (const auto& [key, origin] : {std::pair{"parametersynclength", 4}, {"parametersynclength_", 3}}) {
        if (const YString* text = item.FindAttribute(key)) {
            length_.Set(double(text->ToInteger()) + origin);
            found = true;
        }
    }
    return found;
}
