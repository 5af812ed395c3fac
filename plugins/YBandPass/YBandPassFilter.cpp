/*
 * Designs and runs one side of the band-pass. Setup stores the order and the rate and prepares the
 * design for steady settings; Process uses it, or designs a second cascade sample by sample while
 * a ramp moves. Both cascades work on the same channel states, so the signal carries on when one
 * takes over from the other. Setup must come before Process, as both designs need its order and
 * sample rate.
 */
#include "plugins/YBandPass/YBandPassFilter.h"

#include "dsp/filters/OverflowGuard.h"

#include <cmath>

void YBandPassFilter::Setup(double logFrequency, double q, int order, double sampleRate) {
    order_ = order;
    sampleRate_ = sampleRate;
    Design(still_, std::pow(10.0, logFrequency), q);
}

void YBandPassFilter::Design(YFilterCascade& cascade, double frequency, double q) const {
    using enum YAudioFilters::FilterType;
    // About the square root of 2, so a Q of 0.7071 turns into a resonance of about 1 for the
    // steeper slopes.
    constexpr double kResonancePerQ = 1.41421356234619;
    const bool high = side_ == Side::HighPass;
    if (order_ == 0)
        cascade.SetupSingle(high ? HighPass6 : LowPass6, 0, frequency, sampleRate_, q);
    else if (order_ == 1)
        cascade.SetupSingle(high ? HighPass : LowPass, 0, frequency, sampleRate_, q);
    else
        cascade.Setup(high ? HighPass : LowPass, frequency, sampleRate_, order_, q * kResonancePerQ);
}

void YBandPassFilter::Process(const YRamp& logFrequency, const YRamp& q, const float* const* inputs,
                              float* const* outputs, int channelCount, int count) {
    if (logFrequency.moving || q.moving) {
        // Adding a step to a logarithm is multiplying by a constant ratio, which saves a power for
        // each sample: a step of 0.001 is a factor of about 1.0023.
        const double ratio = std::pow(10.0, logFrequency.step);
        double frequency = std::pow(10.0, logFrequency.start);
        for (int i = 0; i < count; ++i, frequency *= ratio) {
            Design(sweeping_, frequency, q.At(i));
            for (int c = 0; c < channelCount; ++c)
                outputs[c][i] = float(sweeping_.Process(states_[c], inputs[c][i]));
        }
    } else {
        still_.Process(std::span(states_).first(channelCount), inputs, outputs, count);
    }
    // Modulation can pump a sharp resonance without limit.
    for (int c = 0; c < channelCount; ++c)
        if (SilenceOverflow(outputs[c], count))
            states_[c].Reset();
}
