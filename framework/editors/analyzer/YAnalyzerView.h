#pragma once

#include "dsp/spectrum/YSpectrumDisplay.h"
#include "editors/analyzer/YAnalyzerSettingsCopy.h"
#include "editors/analyzer/YAnalyzerSettingsWindow.h"
#include "editors/analyzer/YSpectrumGraphs.h"

#include "gui/controls/YControlRef.h"

#include <memory>

class YButton;
class YGraphEditor;
class YLayout;

/// A spectrum analyzer shown in a graph editor: its curves and sonogram as graphs, the toolbar that switches them,
/// and a timer that brings them up to date. The analyzer runs while the view exists. YEqualizer shows one behind its
/// curve with 1024 points, YAnalyzer one of 4096 on its own.
class YAnalyzerView : public YEventTarget {
public:
    struct Options {
        /// The toolbar's "Settings" opens the full window.
        bool fullSettings = true;
        bool sideChainButton = false, preButton = true;
        YAnalyzerSettingsWindow::Options window{.full = true};
        /// Between two updates of the display.
        int milliseconds = 50;
    };

    YAnalyzerView(YGraphEditor& editor, YSpectralAnalyzerAdvanced& analyzer, Options options);
    ~YAnalyzerView() override;

    /// In the order in which they are painted from the back: the sonogram, the curves, the comparison. The view keeps
    /// them; `AddGraphs` hands them to the editor.
    void AddGraphs();
    /// The toolbar's buttons, appended to `row`: Analyzer, Fill, Sonogram, Settings, Pre, pause, normalize, reset,
    /// copy and paste.
    void AddToolbar(YLayout& row);

    YAnalyzerSettingsCopy& GetSettings() { return settings_; }
    YSpectrumDisplay& GetDisplay() { return display_; }
    YSpectrumCurveGraph& GetCurveGraph(YSpectrumCombiner::Kind kind, int input) {
        return *curves_[size_t(int(kind) * 2 + input)];
    }
    YSpectrumCurveGraph& GetComparisonGraph() { return *comparison_; }
    YSonogramGraph& GetSonogramGraph() { return *sonogram_; }
    YButton* FindToolbarButton(const YString& id) const;

    /// Takes the analyzer's settings anew, as after a loaded state.
    void PullSettings() { settings_.Pull(); }
    /// One update: the new curves and sonogram rows, then a repaint. The timer calls it.
    void Update();
    void ShowSettings();

private:
    class Ticker;

    /// From the settings copy: which graphs show, and how.
    void ApplyLook();
    YButton& AddButton(YLayout& row, const char* id, YContent content, const char* help, bool* variable);

    YGraphEditor& editor_;
    Options options_;
    YAnalyzerSettingsCopy settings_;
    YSpectrumDisplay display_;
    std::unique_ptr<YSonogramGraph> sonogram_;
    std::array<std::unique_ptr<YSpectrumCurveGraph>, YSpectrumCombiner::kKindCount * 2> curves_;
    std::unique_ptr<YSpectrumCurveGraph> comparison_;
    std::vector<YButton*> buttons_;
    /// A child of the editor, which may go first.
    YControlRef<YControl> ticker_;
};
