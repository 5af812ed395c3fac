/*
 * Turns a recorded note into one period of a wave table. Analyze detects the pitch from the given
 * position on, cuts from one upward zero crossing to another about a period later, and stretches
 * the cut to the table's size. The outcome is cached with its position, failures included, until
 * the position changes or another sample is set. After a failure, the period found before stays in
 * place.
 */
#include "dsp/generator/YSampleAnalysis.h"

#include "base/containers/YArrayAlgorithms.h"
#include "base/text/YFormatter.h"
#include "dsp/generator/YWaveTable.h"
#include "dsp/pitch/YPitchDetectorFFT.h"

#include <algorithm>
#include <cmath>

namespace {

/// Listens to one second, but to no less than a table's length.
double DetectPitch(std::span<const float> samples, double sampleRate) {
    const auto detector = std::make_unique<YPitchDetectorFFT>();
    detector->minFrequency = 20;
    detector->SetSampleRate(sampleRate);
    const double length =
        std::min(std::max<double>(std::round(sampleRate), YWaveTable::Size), static_cast<double>(samples.size()));
    detector->Feed(samples.data(), static_cast<int>(length));
    return detector->GetFrequency();
}

/// The first sample from `from` on that is not negative and follows one that is; the size when there is none.
size_t FindRise(std::span<const float> samples, size_t from) {
    for (size_t i = std::max<size_t>(from, 1); i < samples.size(); ++i) {
        if (samples[i - 1] < 0 && samples[i] >= 0)
            return i;
    }
    return samples.size();
}

/// From one rise through zero to the rise that comes about a period later, both included.
std::span<const float> CutPeriod(std::span<const float> samples, double period) {
    // Keeping every search within one table's length ensures that the cut fits into the period's
    // buffer before it is stretched.
    const auto head = [](std::span<const float> all) {
        return all.first(std::min<size_t>(all.size(), YWaveTable::Size));
    };
    const size_t rise = FindRise(head(samples), 0);
    // The caller leaves at least a table's length of samples, so a failed search returns exactly
    // that length, and the cut then starts at the very beginning.
    const std::span<const float> cut = head(samples.subspan(rise < YWaveTable::Size ? rise : 0));
    // The search starts two samples early to allow for a pitch that is slightly off. For a period
    // of 100 it starts at 98, and a rise at 100 gives 101 samples. The lower limit of 2 keeps the
    // unsigned subtraction from wrapping.
    const size_t end = FindRise(cut, static_cast<size_t>(std::clamp<double>(period, 2, YWaveTable::Size)) - 2);
    // Without a second rise, end is already the size, and the whole cut is used.
    return cut.first(std::min(end + 1, cut.size()));
}

} // namespace

void YSampleAnalysis::SetSample(YAudioData sample) {
    // A new object is made instead of changing the shared one, so copies of this analysis keep the
    // sample they had.
    sample_ = std::make_shared<const YAudioData>(std::move(sample));
    // Without this, a call with the same position would return the old sample's result.
    status_ = Status::NotRun;
}

const YAudioData& YSampleAnalysis::GetSample() const {
    return sample_ ? *sample_ : noSample_;
}

bool YSampleAnalysis::Analyze(double position) {
    if (status_ == Status::NotRun || position != position_)
        status_ = FindPeriod(position);
    position_ = position;
    return status_ == Status::Found;
}

YSampleAnalysis::Status YSampleAnalysis::FindPeriod(double position) {
    const YAudioData& sample = GetSample();
    const int length = sample.GetFrameCount();
    if (length < YWaveTable::Size)
        return Status::TooShort;

    // Two tables' length is left after the start where possible, one for finding the first rise
    // and one for the period. Shorter samples are analysed from their beginning.
    const int start = std::max(0, static_cast<int>(std::min<double>(length - 2 * YWaveTable::Size, position * length)));
    const std::span<const float> samples = sample.GetChannel(0).subspan(start);
    pitch_ = DetectPitch(samples, sample.sampleRate);
    // This also keeps a pitch of zero out of the division below.
    if (pitch_ <= 10)
        return Status::NoPitch;

    const std::span<const float> cut = CutPeriod(samples, sample.sampleRate / pitch_);
    periodLength_ = static_cast<int>(cut.size());
    period_.SetFormat(1, sample.sampleRate, YWaveTable::Size, false);
    std::ranges::copy(cut, period_.GetChannel(0).begin());
    // The cut lies at the front of the buffer and is spread over all of it, while periodLength_
    // keeps the original length for the status text.
    StretchArrayLinear(period_.GetChannel(0), periodLength_, YWaveTable::Size);
    return Status::Found;
}

YString YSampleAnalysis::GetStatusText() const {
    switch (status_) {
    case Status::TooShort: return TranslateString("Sample not loaded or too short.");
    case Status::NoPitch: return TranslateString("Unable to detect sample pitch.");
    case Status::Found:
        return FormatTranslated("Sample analyzed successfuly.\nDetected pitch {0}Hz, length of a period {1} samples",
                                pitch_, periodLength_);
    case Status::NotRun: break;
    }
    return {};
}
