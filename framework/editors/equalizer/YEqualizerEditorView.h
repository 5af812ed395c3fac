#pragma once

#include "editors/analyzer/YAnalyzerView.h"
#include "editors/equalizer/YAutoListenGraph.h"
#include "editors/equalizer/YBandPointGraph.h"
#include "editors/equalizer/YBandTable.h"
#include "editors/equalizer/YBandWindow.h"
#include "editors/equalizer/YEqualizerPictures.h"
#include "editors/equalizer/YEqualizerResponseGraph.h"
#include "editors/equalizer/YFrequencyAreasGraph.h"
#include "editors/graphs/YAxisRenderer.h"
#include "editors/graphs/YGraphEditor.h"

class YContainer;
class YEqualizerEditorView;
class YPanel;

/// The equalizer's graph editor, which knows the editor that it belongs to.
class YEqualizerGraphEditor final : public YGraphEditor {
public:
    YEqualizerGraphEditor(YControl* parent, YEqualizerEditorView* view) : YGraphEditor(parent, "Graph"), view_(view) {}

    YEqualizerEditorView& GetView() const { return *view_; }

private:
    YEqualizerEditorView* view_;
};

/// The editor of a six-band equalizer: a graph of its response with a point for each band, over a live spectrum
/// analyzer and sonogram, a toolbar, and a collapsible table of the bands. It fills a container, and lives as long as
/// the container's controls; the effect and its analyzer must outlive it.
class YEqualizerEditorView : public YEventTarget {
public:
    YEqualizerEditorView(YContainer& parent, YEqualizerEditorCore::Target target, YSpectralAnalyzerAdvanced& analyzer);
    ~YEqualizerEditorView() override;

    YEqualizerEditorCore& GetCore() { return core_; }
    YEqualizerGraphEditor& GetGraphEditor() const { return *editor_; }
    YAnalyzerView& GetAnalyzer() { return *analyzer_; }
    YBandPointGraph& GetBandGraph() { return *bandGraph_; }
    YEqualizerResponseGraph& GetResponseGraph() { return *response_; }
    YAutoListenGraph& GetAutoListenGraph() { return *autoListen_; }
    YBandTable& GetBandTable() { return *bandTable_; }
    YPanel& GetBandsPanel() const { return *bandsPanel_; }
    /// The band window that is open, or null.
    YBandWindow* GetBandWindow() const { return bandWindowOpen_ ? bandWindow_.get() : nullptr; }

    /// Opens a band's settings, closing those of another band. `beside` places it by the graph.
    void OpenBandWindow(int band, bool beside);
    /// All bands to their defaults; then all gains inverted. Both go to the effect and the host.
    void ResetBands();
    void InvertGains();
    /// After a host's change or a loaded state.
    void Refresh();
    /// The areas' presets, and their window when the user asks for it.
    void OnAreasButton();
    YFrequencyAreasGraph& GetAreasGraph() { return *areas_; }

private:
    void BuildToolbar(YControl& parent);
    void BuildBandsPanel(YContainer& parent);

    YEqualizerEditorCore core_;
    YEqualizerEditorCore::Target target_;
    std::unique_ptr<YEqualizerPictures> pictures_;
    YAxisRendererFrequencyLog frequencyAxis_;
    YAxisRendererVolumedBValues gainAxis_;
    YEqualizerGraphEditor* editor_ = nullptr;
    YPanel* bandsPanel_ = nullptr;
    std::unique_ptr<YBandPointGraph> bandGraph_;
    std::unique_ptr<YAutoListenGraph> autoListen_;
    std::unique_ptr<YEqualizerResponseGraph> response_;
    std::unique_ptr<YFrequencyAreasGraph> areas_;
    std::unique_ptr<YAnalyzerView> analyzer_;
    std::unique_ptr<YBandTable> bandTable_;
    std::unique_ptr<YBandWindow> bandWindow_;
    bool bandWindowOpen_ = false;
    bool listenSwitch_ = false;
};
