/*
 * Builds the editor from the outside in: the parameters at the bottom, the meters at the right,
 * and the graph as the client control of the layout. The graph gets its ranges, formatters and
 * axis renderers first, and then a YAnalyzerView that adds the curves and the toolbar to it. The
 * container keeps the renderers and the view alive, as the graph is given plain pointers and the
 * caller a reference.
 */
#include "plugins/YAnalyzer/editor/YAnalyzerEditor.h"

#include "editors/analyzer/YAnalyzerView.h"
#include "editors/graphs/YGraphEditor.h"
#include "editors/parameters/YPluginParameters.h"
#include "editors/shell/YEditorWindow.h"
#include "gui/controls/layouts/YLayoutSide.h"
#include "hosts/shell/YTavolinAudioEffectPlugin.h"
#include "plugins/YAnalyzer/editor/YAnalyzerMeters.h"

#include <cmath>

namespace {

/// What the analyzer shows along its width, in Hz.
constexpr double kLowest = 20, kHighest = 20000;
constexpr int kLevelStep = 10;

} // namespace

YAnalyzerView& BuildYAnalyzerEditor(YContainer& client, YAnalyzerAudioEffectPlugin& effect) {
    client.AddLayout<YLayoutRight>().AddControl(client.Create<YAnalyzerMeters>(effect));
    auto& editor = client.Create<YGraphEditor>("Analyzer");
    client.SetClientLayoutControl(&editor);
    editor.minimumClientSize = {400, 300};
    // In common logarithms, about 1.3 to 4.3, so that equal distances are equal ratios of
    // frequency. The formatter and the renderer of this axis expect logarithms too.
    editor.rangeX = {std::log10(kLowest), std::log10(kHighest)};
    // Read once and used for both the range and the axis marks, so that the two agree.
    const int floor = effect.Analyzer().settings.resolutionDecibels;
    editor.rangeY = {double(floor), 0};
    editor.SetFormatter(YGraphAxis::X, YGraphEditor::FormatLogFrequencyValue);
    editor.SetFormatter(YGraphAxis::Y, YGraphEditor::FormatDecibelValue);
    auto& frequencies =
        client.KeepAlive(std::make_unique<YAxisRendererFrequencyLog>(editor.rangeX.minimum, editor.rangeX.maximum));
    auto& levels = client.KeepAlive(std::make_unique<YAxisRendererVolumedBValues>(floor, 0, kLevelStep));
    editor.SetAxisRenderer(YGraphAxis::X, &frequencies);
    editor.SetAxisRenderer(YGraphAxis::Y, &levels);
    editor.SetHelp(u"<name>Analyzer</name> shows the spectrum of the input: its level in each band of frequencies, "
                   u"and with <value>Sonogram</value> its history. The toolbar chooses what is shown, and "
                   u"<value>Settings</value> opens every setting of the analysis."_y);

    // Owned by the client, so the returned reference is valid no longer than the client is.
    auto& view = client.KeepAlive(std::make_unique<YAnalyzerView>(editor, effect.Analyzer(), YAnalyzerView::Options{}));
    view.AddGraphs();
    view.AddToolbar(editor.AddLayout<YLayoutTop>());
    return view;
}

void CreateYAnalyzerEditor(YEditorWindow& window, YContainer& client) {
    // The cast is unchecked. It holds because the product descriptor pairs this function with that
    // effect class.
    auto& effect = static_cast<YAnalyzerAudioEffectPlugin&>(window.GetPlugin().GetEffect());
    client.AddLayout<YLayoutBottom>().AddControl(window.CreateParameterPanel(client));
    BuildYAnalyzerEditor(client, effect);
}
