#pragma once

#include "dsp/generator/YHarmonics.h"
#include "dsp/generator/YStepSequence.h"
#include "dsp/generator/YWaveOperations.h"
#include "dsp/generator/YWaveShapes.h"

class YAudioData;

/// Everything that decides a generator's waveform, as a plain value.
struct YSignalGeneratorSettings {
    enum class Mode {
        Normal,   ///< Shape, envelope, steps and custom sample, crossfaded in that order, then the operations.
        Harmonics ///< The sum of the harmonics.
    };

    Mode mode = Mode::Normal;
    double shape = YWaveShapes::Sine; ///< Morphs through the built-in shapes, 0..15.
    double scaleA = 1, scaleB = 1;    ///< The scaled lookup runs a / b times as fast as its phase.

    YEnvelope envelope; ///< The drawn shape: x 0..1, y -1..1.
    double envelopeDepth = 0;
    YStepSequence steps;
    bool hasCustomSample = false;
    YWaveTable::Cycle customSample{};
    double customSampleDepth = 0;
    YWaveOperations operations;
    double smoothness = 0; ///< 0..1.

    YHarmonics harmonics;

    YSignalGeneratorSettings();

    /// Takes the first channel as one cycle, at full level. Throws YException when it is empty.
    void SetCustomSample(const YAudioData& sample);
    /// Stores or loads the settings of the current mode.
    void Serialize(YStoreContext& context);

    static const char* GetModeName(Mode mode);
};
