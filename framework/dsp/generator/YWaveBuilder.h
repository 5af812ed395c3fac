#pragma once

#include "dsp/envelopes/YEnvelopeComputer.h"
#include "dsp/generator/YSignalGeneratorSettings.h"
#include "dsp/spectrum/SmoothingKernel.h"
#include "dsp/spectrum/YFFT.h"

/// Turns a generator's settings into a wave table, and a cycle back into harmonics. Offline renders rebuild on the
/// audio thread, so all buffers are made in advance: only a curve with unusually many points allocates, once.
class YWaveBuilder {
public:
    YWaveBuilder();

    /// The table's peak is 1, or ten times the waveform's if that is less.
    void Build(const YSignalGeneratorSettings& settings, YWaveTable& table);
    /// Fills all magnitudes and phases.
    void Analyze(std::span<const float, YWaveTable::Size> cycle, YHarmonics& harmonics);

private:
    void MixSources(const YSignalGeneratorSettings& settings);
    void Crossfade(const YWaveTable::Cycle& source, double depth);
    void RenderCurve(const YEnvelope& curve, double step);
    void ApplyOperations(const YWaveOperations& operations);
    void Rotate(double cycles);
    template <class Function>
    void Warp(Function getPosition);
    void Halve(double amount);
    void AddHarmonics(const YWaveOperations& operations);
    void Smooth(double radius);
    void SumHarmonics(const YHarmonics& harmonics);

    YWaveTable::Cycle wave_, scratch_;
    YWaveTable before_; ///< The waveform as it was before the step that reads from it.
    YEnvelopeComputer computer_;
    SmoothingKernel kernel_;
    YFFT fft_;
};
