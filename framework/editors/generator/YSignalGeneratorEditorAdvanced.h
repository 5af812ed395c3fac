#pragma once

#include "gui/controls/YWindow.h"
#include "values/YValueUnits.h"

#include <array>

class YAudioData;
class YEnvelopeEditorControl;
class YPanel;
class YSignalGenerator;
class YSignalGeneratorEditor;

/// The advanced settings of a generator's shape mode: a custom sample mixed into the wave, the phase, skew, full skew
/// and halve, seven added harmonics with their phases, and the shape and amplitude transformation curves. Every
/// change applies at once, under the generator's lock; OK and Cancel only close the window.
///
/// The four operations and the custom sample post `changeEvent`; the harmonic rows post only `itemEvent` with their
/// tag: 2 (n - 2) for the level of harmonic n and one more for its phase.
class YSignalGeneratorEditorAdvanced : public YWindow {
public:
    YSignalGeneratorEditorAdvanced(YSignalGenerator& generator, YSignalGeneratorEditor& editor);
    ~YSignalGeneratorEditorAdvanced() override;

    YEvent<YOnItemParams<int>> itemEvent;

    /// Enables each curve editor by its switch.
    void UpdateTransformControls();
    /// Asks for an audio file and mixes its first channel into the wave as one cycle.
    void LoadCustomSample();
    /// Takes a sample that has been read; throws `YException` for an empty one.
    void SetCustomSample(const YAudioData& sample);

    YEnvelopeEditorControl& GetTransformEditor() const { return *transformEditor_; }
    YEnvelopeEditorControl& GetAmplitudeTransformEditor() const { return *amplitudeTransformEditor_; }

private:
    /// What the window edits, copied from the generator and back under its lock.
    void ReadGenerator();
    void WriteGenerator();

    YSignalGenerator& generator_;
    YEnvelopeEditorControl* transformEditor_ = nullptr;
    YEnvelopeEditorControl* amplitudeTransformEditor_ = nullptr;
    YPanel* customSamplePanel_ = nullptr;
    YValuePercents depth_{0.0, 0, 1};
    YValueDegreesFrom01 phase_{0.0, -1, 1};
    YValuePercents skew_{0.0, -1, 1}, fullSkew_{0.0, -1, 1}, halve_{0.0, -1, 1};
    std::array<std::unique_ptr<YValuePercents>, 7> harmonicLevels_;
    std::array<std::unique_ptr<YValueDegreesFrom01>, 7> harmonicPhases_;
    bool transformEnable_ = false, amplitudeTransformEnable_ = false;
};
