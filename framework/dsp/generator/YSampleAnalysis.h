#pragma once

#include "base/text/YString.h"
#include "dsp/audiofiles/YAudioData.h"

#include <memory>

/// Finds the pitch of a recorded note, and cuts one period out of it.
class YSampleAnalysis {
public:
    /// Only the first channel is used. Copies of the analysis share the sample.
    void SetSample(YAudioData sample);
    /// Empty until a sample is set.
    const YAudioData& GetSample() const;

    /// Analyses from a position, 0..1, and tells whether a period was found. The result is kept: repeating the call
    /// for the same sample and position costs nothing, and is real-time safe.
    bool Analyze(double position);
    /// The period that was found last, stretched to the size of a wave table; empty until then.
    const YAudioData& GetPeriod() const { return period_; }
    /// What the last analysis came to, for the user; empty before the first.
    YString GetStatusText() const;

private:
    enum class Status { NotRun, TooShort, NoPitch, Found };
    Status FindPeriod(double position);

    std::shared_ptr<const YAudioData> sample_;
    YAudioData noSample_, period_;
    Status status_ = Status::NotRun;
    double position_ = 0, pitch_ = 0;
    int periodLength_ = 0;
};
