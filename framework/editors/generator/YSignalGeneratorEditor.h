#pragma once

#include "dsp/generator/YSignalGenerator.h"
#include "editors/graphs/YAxisRenderer.h"
#include "gui/controls/YControl.h"
#include "values/YValueUnits.h"

#include <memory>

class YButton;
class YContainer;
class YControlValue;
class YGraphEditor;
class YLayoutSwitch;
class YMenu;
class YSignalGeneratorEditorAdvanced;
class YSignalGeneratorEditorHarmonicsGenerator;
class YSignalGeneratorViewer;
class YStepSequencerEditor;
class YTracker;
template <class Data>
class YBarGraph;
template <class Value, int Capacity>
struct YBarGraphArrayWithCountBase;

/// Edits one signal generator, the waveform of an oscillator or LFO, in its two modes: a shape (a morph of the built-in
/// shapes mixed with a drawn curve, a step sequence and a sample, then shaped by the advanced operations), or a sum of
/// harmonics. Three buttons at the left choose the mode and turn a shape into harmonics.
///
/// It edits the generator that it is given in place, under the generator's lock, rebuilds its wave table and posts
/// `changeEvent`, and the event of what changed, after every edit; without one it edits a generator of its own, which
/// the XML element "signalgeneratoreditor" fills from its "type" and the window's state. After the owner changes the
/// generator (a preset, automation, a state the host loads), call `Refresh`. GUI thread only.
class YSignalGeneratorEditor : public YControl {
public:
    /// `valueControlKind`: 0 and 1 make trackers, 2 value buttons (and the harmonics generator knobs with 1).
    /// `wide` puts the four shape controls in two rows of five columns instead of three.
    YSignalGeneratorEditor(YControl* parent, const YString& id = {}, YSignalGenerator* generator = nullptr,
                           int valueControlKind = 0, int wide = 0);
    ~YSignalGeneratorEditor() override;

    // What changed, besides `changeEvent`.
    YEvent<> valuesEvent, phaseEvent, operationsEvent, customShapeEvent, harmonicsEvent;
    YEvent<YOnItemParams<int>> stepEvent, stepTypeEvent, operationEvenItemEvent, operationOddItemEvent;
    YEvent<YOnItemParams<int>> magnitudeEvent, phaseItemEvent;

    YSignalGenerator& GetGenerator() const { return *generator_; }
    YPresetManager& GetPresetManager() const { return *presets_; }
    YSignalGeneratorViewer& GetViewer() const { return *viewer_; }
    /// The tool windows, while they are open; null otherwise.
    YStepSequencerEditor* GetStepSequencerWindow() const { return stepSequencerWindow_.get(); }
    YSignalGeneratorEditorAdvanced* GetAdvancedWindow() const { return advancedWindow_.get(); }
    YSignalGeneratorEditorHarmonicsGenerator* GetHarmonicsGeneratorWindow() const {
        return harmonicsGeneratorWindow_.get();
    }

    /// Reads the generator into the controls, rebuilds its table and shows its mode.
    void Refresh();
    /// Rebuilds the table, repaints and posts `changeEvent`.
    void Rebuild();

    // What the controls do.
    void OnModeButton(YSignalGenerator::Mode mode);
    void OnConvertToHarmonics();
    void OnValueChange();
    void OnCountChange();
    void OnRandomize(bool slightly);
    void OnEditCustomShape();
    void OnEditStepSequencer();
    void OnAdvanced();
    void OnHarmonicsGenerator();
    void ShowSignalTypeMenu();
    /// Chooses a built-in shape, as the signal type menu does.
    void SelectShape(int shape);

    /// Reads "type", the name of a built-in shape; throws `YException` for another name.
    void LoadFromXML(const YXMLItem& element) override;
    YElasticity GetElasticity() const override { return {true, true}; }
    void Initialize() override;
    bool ProvidesHelp() const override { return true; }
    void AppendHelp(YXMLItem& collector) const override;
    /// The generator, as the child "value".
    bool StoreState(YXMLItem& element) const override;
    void LoadState(const YXMLItem& element) override;

    /// The pictures of the two mode buttons, in a colour, at the style's scale.
    static std::shared_ptr<const YBitmap> DrawModeIcon(YSignalGenerator::Mode mode, YColor color, double scale);

private:
    using HarmonicsGraph = YBarGraph<YBarGraphArrayWithCountBase<float, YHarmonics::MaxCount>>;

    void BuildShapePage(bool wide);
    void BuildHarmonicsPage();
    void UpdateModeControls();
    void RebuildHarmonicAxis();
    /// From the bar graphs' copies into the generator.
    void OnGraphChange();

    std::unique_ptr<YSignalGenerator> ownGenerator_;
    YSignalGenerator* generator_;
    std::unique_ptr<YPresetManager> presets_;
    int valueControlKind_;

    YLayoutSwitch* pages_ = nullptr;
    YContainer* shapePage_ = nullptr;
    YContainer* harmonicsPage_ = nullptr;
    YButton* shapeButton_ = nullptr;
    YButton* harmonicsButton_ = nullptr;
    YButton* convertButton_ = nullptr;
    int modeGroup_ = 0;
    YSignalGeneratorViewer* viewer_ = nullptr;

    YValueSignalGeneratorShape shapeValue_{5.0, 0, 15};
    YValuePercents envelopeDepthValue_{0.0, 0, 1}, stepDepthValue_{0.0, 0, 1}, smoothnessValue_{0.0, 0, 1};
    std::vector<YControlValue*> valueControls_;
    YValueNumber<int> countValue_{32, 1, YHarmonics::MaxCount};
    YTracker* countControl_ = nullptr;

    /// What the bar graphs edit; copied into the generator under its lock.
    YHarmonics::Values magnitudes_{}, phases_{};
    int harmonicCount_ = 32;
    std::unique_ptr<HarmonicsGraph> magnitudesGraph_, phasesGraph_;
    YGraphEditor* magnitudesEditor_ = nullptr;
    YGraphEditor* phasesEditor_ = nullptr;
    YAxisRendererList harmonicAxis_;

    std::unique_ptr<YStepSequencerEditor> stepSequencerWindow_;
    std::unique_ptr<YSignalGeneratorEditorAdvanced> advancedWindow_;
    std::unique_ptr<YSignalGeneratorEditorHarmonicsGenerator> harmonicsGeneratorWindow_;
    std::unique_ptr<YMenu> signalTypeMenu_;
};
