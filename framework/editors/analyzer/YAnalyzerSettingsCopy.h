#pragma once

#include "base/events/YEvent.h"
#include "dsp/spectrum/YSpectralAnalyzerAdvanced.h"

/// The GUI thread's copy of a spectrum analyzer's settings, which its toolbar and settings window bind their controls
/// to. A change goes into the analyzer under its settings lock, never field by field while another thread loads a
/// state or the display reads them.
class YAnalyzerSettingsCopy {
public:
    explicit YAnalyzerSettingsCopy(YSpectralAnalyzerAdvanced& analyzer);

    YSpectralAnalyzerSettings settings;

    YSpectralAnalyzerAdvanced& GetAnalyzer() const { return analyzer_; }
    /// Takes the analyzer's settings, as after a loaded state; calls `changedEvent`.
    void Pull();
    /// Gives the analyzer the copy and has it apply them at its host rate; `rebuild` as for ApplySettings.
    void Apply(bool rebuild);
    /// Gives the analyzer the copy alone: what only the display reads takes effect at its next drawing.
    void ApplyDisplay();

    /// Saves the settings into a preset, or loads them from one and applies them. Loading clamps every number.
    void StoreToPreset(YXMLItem& preset) const;
    void LoadFromPreset(const YXMLItem& preset);

    /// Puts the result of the first input that `kind` names, or of the first curve shown, on the system clipboard.
    /// False when that curve is off. Throws YException when the clipboard fails.
    bool CopyComparison(std::optional<YSpectrumCombiner::Kind> kind = {});
    /// Shows the spectrum on the clipboard as the comparison. Throws YException, and changes nothing, without one.
    void PasteComparison();

    /// Called after every Pull, Apply and paste.
    YCallback<> changedEvent;

private:
    void Push();

    YSpectralAnalyzerAdvanced& analyzer_;
};
