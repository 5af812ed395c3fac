#pragma once

#include "dsp/envelopes/YEnvelope.h"
#include "dsp/envelopes/YEnvelopeSegment.h"

/// Evaluates an envelope. It remembers the segment that it used last, so nearby positions cost O(1), and it serves
/// one thread at a time. Evaluation is real-time safe; so is Compute, unless the point count has grown.
class YEnvelopeComputer {
public:
    /// Zero everywhere.
    YEnvelopeComputer();
    explicit YEnvelopeComputer(const YEnvelope& envelope);

    /// Throws YException for an unknown curve type.
    void Compute(const YEnvelope& envelope);

    /// Positions may come in any order. Outside its points the curve holds the nearest point's value.
    double ValueAt(double x);
    /// Writes the values at x, x + step, ...; the step is not negative.
    void Render(std::span<float> output, double x, double step);
    void Render(std::span<double> output, double x, double step);

    /// The x from which the curve stays at zero, or YEnvelopeSegment::Endless.
    double GetZeroTailStart() const { return zeroTailStart_; }

private:
    void JoinSmoothSegments(const YEnvelope& envelope);
    void RoundCorners(const YEnvelope& envelope);
    const YEnvelopeSegment& Seek(double x);
    template <class Sample>
    void RenderSegments(std::span<Sample> output, double x, double step);

    std::vector<YEnvelopeSegment> segments_;
    size_t current_ = 0;
    double zeroTailStart_ = YEnvelopeSegment::Endless;
};
