#pragma once

#include "base/files/YFileFilter.h"
#include "editors/graphs/YAudioImageGraph.h"
#include "editors/graphs/YAxisRenderer.h"
#include "gui/controls/YWindow.h"
#include "values/YValueUnits.h"

#include <array>

class YAudioData;
class YGraphEditor;
class YMultiLineEdit;
class YSignalGenerator;
class YSignalGeneratorEditor;

/// The harmonics generator of a generator's harmonics mode: it makes up the 256 harmonics from a seeded random timbre
/// (harmonicity, slope, fullness, fundamental minimum), from one period of an analysed audio file, or from a mix of
/// both by the sample ratio, and then post-processes them (sharpen, noise, clean, compress, harmonize). Every change
/// regenerates them at once, under the generator's lock, and tells the editor. The window keeps no settings.
///
/// "Load file" reads any audio file that the readers read. Only the file's path is stored with the generator; a stored
/// path is opened again only when it names a local regular file, never a network share or a device.
class YSignalGeneratorEditorHarmonicsGenerator : public YWindow {
public:
    YSignalGeneratorEditorHarmonicsGenerator(YSignalGenerator& generator, YSignalGeneratorEditor& editor,
                                             int valueControlKind);
    ~YSignalGeneratorEditorHarmonicsGenerator() override;

    /// Makes the harmonics anew, shows the analysis and tells the editor.
    void Regenerate();
    void OnNewSeed();
    /// Asks for a file and analyses it.
    void LoadAnalysisFile();
    /// Reads a file into the analysis, stores its path and regenerates. Throws `YException` when it cannot be read.
    void AnalyseFile(const YString& path);

    /// "Audio files", with every extension that the readers read.
    static YFileFilter MakeAudioFileFilter();
    /// Whether a path from a stored state may be opened: a local regular file, not a share, a device or a link to one.
    static bool IsLocalRegularFile(const YString& path);
    /// A sample too short for the analysis window, but long enough for the analysis, is padded with silence.
    static YAudioData PadForAnalysis(const YAudioData& sample);

    YMultiLineEdit& GetLog() const { return *log_; }
    YGraphEditor& GetSampleEditor() const { return *sampleEditor_; }

private:
    class PositionMark;

    void ReadGenerator();
    void WriteGenerator();
    void ShowAnalysis();

    YSignalGenerator& generator_;
    YSignalGeneratorEditor& editor_;
    /// Harmonicity, slope, fullness, fundamental minimum, sharpen, noise, clean, compress, harmonize, sample ratio.
    std::array<std::unique_ptr<YValuePercents>, 10> values_;
    /// Copies of the analysed sample and period, which the pictures show.
    std::unique_ptr<YAudioData> sample_, period_;
    YAudioImageGraph sampleImage_, periodImage_;
    std::unique_ptr<PositionMark> positionMark_;
    YAxisRendererPercents percentAxis_{-100, 100, 50};
    YGraphEditor* sampleEditor_ = nullptr;
    YGraphEditor* periodEditor_ = nullptr;
    YMultiLineEdit* log_ = nullptr;
};
