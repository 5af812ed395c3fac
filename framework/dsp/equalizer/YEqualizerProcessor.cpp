/*
 * Turns the settings into one flat run of biquad sections and filters audio through it. Prepare
 * takes the sample rate and depth; UpdateFilters then chooses between a listening design and the
 * normal one of bands and global filters. Sections are appended in band order, so a band's place
 * depends on the lengths of those before it. ProcessChannels only reads the design; before the
 * first Prepare there are no sections, and it copies the audio unchanged.
 */
#include "dsp/equalizer/YEqualizerProcessor.h"

#include "dsp/filters/OverflowGuard.h"
#include "dsp/kernels/LevelScales.h"
#include "values/YReadOuts.h"

#include <algorithm>
#include <cmath>
#include <numbers>

using YAudioFilters::Filter;
using YAudioFilters::FilterType;

namespace {

/// A depth this small leaves the bands out.
constexpr double kNoDepth = 1e-20;

// Ten to the given power: 2 gives 100 Hz.
double LogToHertz(double logarithm) {
    return std::exp(logarithm * std::numbers::ln10);
}

/// Whatever an editor has written, the design stays within its arrays.
BandPoint ClampedBand(BandPoint band) {
    band.Clamp();
    return band;
}

} // namespace

void YEqualizerProcessor::Prepare(double sampleRate, double depth) {
    // Either value can alter any band's sections, so a change of one voids every cached design.
    if (const Design design{sampleRate, float(depth)}; design != design_) {
        design_ = design;
        ForgetDesigns();
    }
    UpdateFilters();
}

// The section count is never negative, so -1 matches no place and each band is designed anew.
void YEqualizerProcessor::ForgetDesigns() {
    for (DesignedBand& designed : designed_)
        designed.first = -1;
}

void YEqualizerProcessor::UpdateFilters() {
    // Only the count restarts. The old sections stay in the array, where DesignBands may reuse
    // them.
    sectionCount_ = 0;
    highPassActive_ = lowPassActive_ = false;
    // Written as a negation so that NaN is turned away too.
    if (!(design_.sampleRate > 0))
        return;
    // Returns before the global filters, which therefore stay off while listening.
    if (freeListening || (listenMode && selectedBand >= 0))
        return DesignListening();
    if (design_.depth > kNoDepth)
        DesignBands();
    if (globalFilters)
        DesignGlobalFilters(*globalFilters);
}

void YEqualizerProcessor::DesignBands() {
    for (int i = 0; i < kBandCount; ++i) {
        DesignedBand& designed = designed_[i];
        // Both the settings and the place must match. If band 0 grows from one section to three,
        // band 1 moves from place 1 to 3 and is designed again, though its settings are the same.
        if (designed.first == sectionCount_ && designed.band == bands[i]) {
            sectionCount_ += designed.count;
            continue;
        }
        const int first = sectionCount_;
        if (bands[i].enabled)
            AddBandSections(ClampedBand(bands[i]));
        // Kept as the editor wrote it, not clamped, because the next comparison is with bands[i].
        // A band that is off is cached with a count of 0.
        designed = {bands[i], first, sectionCount_ - first};
    }
}

void YEqualizerProcessor::DesignListening() {
    // The listening section is written over the start of the array, which cached bands still
    // claim.
    ForgetDesigns();
    if (freeListening) {
        AddSection(FilterType::BandPass, 0, freeListening->frequency, WidthToQ(freeListening->width));
        return;
    }
    const BandPoint& band = bands[std::min(selectedBand, kBandCount - 1)];
    if (band.enabled && design_.depth > kNoDepth)
        AddSoloSections(ClampedBand(band));
}

void YEqualizerProcessor::DesignGlobalFilters(const GlobalFilters& filters) {
    const double highPassHertz = LogToHertz(filters.highPassFrequency),
                 lowPassHertz = LogToHertz(filters.lowPassFrequency);
    // Below 21 Hz the high-pass counts as off, and above 19999 Hz the low-pass does. An inactive
    // filter is neither designed nor run.
    highPassActive_ = highPassHertz >= 21;
    lowPassActive_ = lowPassHertz <= 19999;
    if (highPassActive_)
        highPass_.SetupHighPass(highPassHertz, design_.sampleRate, filters.highPassOrder);
    if (lowPassActive_)
        lowPass_.SetupLowPass(lowPassHertz, design_.sampleRate, filters.lowPassOrder);
}

void YEqualizerProcessor::AddBandSections(const BandPoint& band) {
    if (HasGain(band.type))
        return AddHarmonicSections(band);
    const Filter& section = AddSection(band.type, 0, LogToHertz(band.x), WidthToQ(band.width));
    // Types without gain get steeper by repetition: order 2 makes three identical sections.
    std::fill_n(sections_.begin() + sectionCount_, band.order, section);
    sectionCount_ += band.order;
}

void YEqualizerProcessor::AddHarmonicSections(const BandPoint& band) {
    constexpr double kInaudibleGain = 0.001;
    const double fundamental = LogToHertz(band.x);
    double gain = design_.depth * band.y, frequency = fundamental, q = WidthToQ(band.width);
    AddSection(band.type, gain, frequency, q);

    for (int i = 0; i < band.harmonicsMaxCount; ++i) {
        // Gain, frequency and Q advance before the harmonic's own switch is tested, so one that is
        // off leaves a gap and does not shift the rest. The gain shrinks in dB: 6 at depth 0.5
        // goes to 3, then 1.5.
        gain *= band.harmonicsDepth;
        if (std::abs(gain) < kInaudibleGain)
            break;
        const double ratio = std::exp2(band.harmonicsSemitones / 12);
        if (band.harmonicsLinear) {
            // These crowd together as they rise, so each is narrower than the last.
            frequency = fundamental * std::pow(i + 2.0, ratio - 1);
            q += (WidthToQ(0) - q) * 0.1;
        } else {
            frequency *= ratio;
        }
        // The frequencies only rise, so all later harmonics would lie beyond half the sample rate
        // as well.
        if (frequency >= design_.sampleRate / 2)
            break;
        if (band.harmonics[i])
            AddSection(band.type, gain, frequency, q);
    }
}

void YEqualizerProcessor::AddSoloSections(const BandPoint& band) {
    if (!HasGain(band.type) && band.type != FilterType::Notch)
        return AddBandSections(band);
    // A section that is louder by the input, less the input, leaves only the band, at its own level.
    const double gain = 20 * std::log10(DecibelsToGain(design_.depth * band.y) + 1);
    // At +6 dB the band's gain is 1.995, so the section is set up for 2.995, or 9.53 dB. Taking
    // the input away leaves 1.995 at the centre and nothing far from it. For a notch the same step
    // leaves what it removes.
    Filter& section = AddSection(band.type, gain, LogToHertz(band.x), WidthToQ(band.width));
    // Subtracting 1 from b/a gives (b - a)/a, and a0 is 1.
    section.b0 -= 1;
    section.b1 -= section.a1;
    section.b2 -= section.a2;
}

Filter& YEqualizerProcessor::AddSection(FilterType type, double gain, double frequency, double q) {
    Filter& section = sections_[sectionCount_++];
    section.Setup(type, gain, frequency, design_.sampleRate, q);
    return section;
}

void YEqualizerProcessor::ProcessChannels(std::span<YEqualizerChannelState> states, const float* const* sources,
                                          float* const* destinations, int count) const {
    // Three channels run as (0, 1) and (2, 2): an odd last one fills both lanes with the same
    // state and buffers.
    for (size_t first = 0; first < states.size(); first += 2) {
        const size_t second = std::min(first + 1, states.size() - 1);
        const auto run = [&](Sections sections, auto stage, const float* const* from) {
            ProcessBiquadPair(sections, {(states[first].*stage).data(), from[first], destinations[first]}, //
                              sections, {(states[second].*stage).data(), from[second], destinations[second]}, count);
        };
        // Runs even without sections, since this is what copies the sources to the destinations.
        // The later stages work in place there.
        run(GetBandSections(), &YEqualizerChannelState::bands, sources);
        if (highPassActive_)
            run(highPass_.GetSections(), &YEqualizerChannelState::highPass, destinations);
        if (lowPassActive_)
            run(lowPass_.GetSections(), &YEqualizerChannelState::lowPass, destinations);
    }
    // Stacked harmonics can add up to more than a float holds.
    for (size_t c = 0; c < states.size(); ++c)
        if (SilenceOverflow(destinations[c], count))
            states[c].Reset();
}
