/*
 * Loads and saves the side-chain's settings, turns them into filter sections and runs audio
 * through the sections in use. Store changes only the settings, so Update has to follow before
 * Process works by them. Update sets the range of sections that IsActive and Process go by, while
 * each channel's filter memory carries over between blocks.
 */
#include "plugins/YCompressor/YCompressorSideChain.h"

#include "base/xml/YStoreContext.h"
#include "dsp/filters/BiquadChain.h"
#include "dsp/filters/OverflowGuard.h"

void YCompressorSideChain::Store(YStoreContext& context) {
    // All four are always written, and take their defaults when absent.
    if (context.IsLoading()) {
        enabled = play = false;
        highPassFrequency = kLowestFrequency;
        lowPassFrequency = kHighestFrequency;
    }
    context.Store("SideChainEnable", enabled);
    context.StoreClamped("SideChainMinFrequency", highPassFrequency, kLowestFrequency, kHighestFrequency);
    context.StoreClamped("SideChainMaxFrequency", lowPassFrequency, kLowestFrequency, kHighestFrequency);
    context.Store("SideChainPlay", play);
}

void YCompressorSideChain::Update(double sampleRate) {
    using YAudioFilters::FilterType;
    constexpr double kQ = 1;
    const bool lowPass = enabled && lowPassFrequency < kHighestFrequency;
    const bool highPass = enabled && highPassFrequency > kLowestFrequency;
    if (lowPass)
        sections_[kLowPass].Setup(FilterType::LowPass, 0, lowPassFrequency, sampleRate, kQ);
    if (highPass)
        sections_[kHighPass].Setup(FilterType::HighPass, 0, highPassFrequency, sampleRate, kQ);
    // Both filters give the range 0..2, the low-pass alone 0..1, the high-pass alone 1..2, and
    // neither gives 1..1, which is empty.
    first_ = lowPass ? kLowPass : kHighPass;
    end_ = highPass ? kSectionCount : kHighPass;
}

void YCompressorSideChain::Process(const float* const* inputs, float* const* outputs, int channelCount, int count) {
    std::array<YBiquadChannel, kMaxChannels> channels;
    // States and sections start at the same index, so a high-pass alone still uses its own memory.
    for (int c = 0; c < channelCount; ++c)
        channels[c] = {&states_[c][first_], inputs[c], outputs[c]};
    ProcessBiquads(std::span(sections_).subspan(first_, end_ - first_), std::span(channels).first(channelCount), count);
    // Only a channel that overflowed loses its filter memory; the others play on.
    for (int c = 0; c < channelCount; ++c)
        if (SilenceOverflow(outputs[c], count))
            states_[c] = {};
}
