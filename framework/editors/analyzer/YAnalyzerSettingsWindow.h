#pragma once

#include "editors/analyzer/YAnalyzerSettingsCopy.h"
#include "gui/controls/YWindow.h"
#include "gui/graphics/YColor.h"

#include <memory>

class YEnvelopeGraph;
class YPanel;
class YPresetManager;

/// The window "Analyzer settings", in which a user edits every setting of one spectrum analyzer: what it measures,
/// how it shows it, each of its curves and the comparison, and the sonogram's colours. Every control edits the
/// settings copy, which goes into the analyzer at once, so that Cancel keeps what was changed, as OK does.
class YAnalyzerSettingsWindow final : public YWindow {
public:
    struct Options {
        /// With the "Enable" button, Averaging and Smoothness.
        bool full = false;
        /// With the copy buttons and the "Comparison" group.
        bool comparison = true;
        /// Without Smoothness.
        bool fixedSmoothing = false;
    };

    /// The four curves, in the order of YSpectrumCombiner::Kind.
    static constexpr const char* kGraphNames[] = {"Average", "Average (infinite)", "Maximum", "Maximum (infinite)"};

    YAnalyzerSettingsWindow(YControl* owner, YAnalyzerSettingsCopy& settings, Options options);
    ~YAnalyzerSettingsWindow() override;

    /// The settings presets that come with every analyzer, made from its defaults.
    static std::vector<std::pair<YString, YSpectralAnalyzerSettings>>
    GetBuiltInPresets(const YSpectralAnalyzerSettings& base);

    /// Builds the window, runs it modally over `owner` and destroys it.
    static void Show(YControl* owner, YAnalyzerSettingsCopy& settings, Options options);

    /// The five colours' gradient over `rect`, on a black ground with white dots on odd pixels that show through where
    /// it is transparent; without colours, the ground alone. `full` is the span of the whole map.
    static void DrawColorMapPreview(YDrawer& drawer, const std::array<std::uint32_t, 5>* colors, const YRect& full,
                                    const YRect& rect);

    /// A curve's group is shown while its curve is on; the comparison's while the comparison is.
    void UpdateControlStates();
    YPanel* GetGraphGroup(int index) const { return groups_[size_t(index)]; }
    YPresetManager& GetPresets() const { return *presets_; }
    /// Of the prefiltering curve alone.
    YPresetManager& GetPrefilteringPresets() const { return *prefilteringPresets_; }
    /// Of the sonogram's five colours alone.
    YPresetManager& GetColorMapPresets() const { return *colorMapPresets_; }
    /// The prefiltering curves that come with every analyzer: flat, and the ear's A-weighting.
    static std::vector<std::pair<YString, YEnvelope>> GetBuiltInPrefilterings(const YEnvelope& base);
    /// The sonogram colour maps that come with every analyzer.
    static std::vector<std::pair<YString, std::array<std::uint32_t, 5>>> GetBuiltInColorMaps();
    /// Edits the prefiltering curve of the settings copy.
    YEnvelopeGraph& GetPrefilteringGraph() const { return *prefilteringGraph_; }

private:
    /// How a change reaches the analyzer.
    enum class Effect { Display, Apply, Rebuild, None };

    /// Gives the presets the built-in ones, while the user has no analyzer presets yet.
    void OfferBuiltInPresets();
    void AddTopRow(YControl& parent);
    void AddBasicPanel(YControl& page);
    void AddAppearancePanel(YControl& page);
    YPanel& AddGraphGroup(YControl& panel, YSpectralAnalyzerSettings::Graph& graph, YColor& color, int index,
                          const char* caption);
    void AddSonogramPanel(YControl& page);
    void AddPrefilteringPage(YControl& page);
    template <class Control>
    void Bind(Control& control, Effect effect);
    void Changed(Effect effect);
    void TakeColors();

    YAnalyzerSettingsCopy& settings_;
    Options options_;
    std::unique_ptr<YPresetManager> presets_, prefilteringPresets_, colorMapPresets_;
    /// What the colour buttons edit, in the order of the graphs, then the comparison's and the sonogram's five.
    std::array<YColor, YSpectrumCombiner::kKindCount + 1> graphColors_;
    std::array<YColor, 5> sonogramColors_;
    int channelMode_ = 0, windowType_ = 0, viewType_ = 0;
    std::array<YPanel*, YSpectrumCombiner::kKindCount + 1> groups_{};
    YEnvelopeGraph* prefilteringGraph_ = nullptr;
};
