#pragma once

#include "editors/graphs/YAxisRenderer.h"
#include "editors/graphs/YGraph.h"
#include "gui/controls/YWindow.h"
#include "presets/YPresetManager.h"
#include "values/YValueNumber.h"

#include <array>
#include <span>

class YGraphEditor;
class YSignalGenerator;

/// A window that edits a step sequence in place: up to 32 step values, their count, and for a signal generator a curve
/// for each step and whether the steps rise from the bottom or from the centre. The left button paints values, the
/// right one resets them to the base; every change is live, and Cancel goes back to what the window opened with.
///
/// Two owners use it: the signal generator editor, which passes its generator and shows the window beside itself, and
/// the envelope menu, which passes its own count and values, sets the value range and base, and shows it modally.
/// The window is its own graph, inside the graph editor "graph". Presets are of the kind "YStepSequence": "Count",
/// "Item0" to "Item31" and, with a generator, "TypesN" for each step whose curve is not flat.
class YStepSequencerEditor : public YWindow, public YGraph {
public:
    static constexpr int kMaximumSteps = 32;

    /// The count and the values must outlive the window. With a generator they should be its steps': the window then
    /// edits its curves too, and changes them under its lock.
    YStepSequencerEditor(YControl* owner, const YString& id, const YString& title, int& count,
                         std::span<float, kMaximumSteps> values, YSignalGenerator* generator = nullptr);
    ~YStepSequencerEditor() override;

    /// Posted with the step's index after it is painted, and after its curve changes.
    YEvent<YOnItemParams<int>> stepEvent, stepTypeEvent;
    /// The curve that painting gives each step; -1 leaves their curves alone.
    int selectedShape = -1;

    /// The values that the top and the bottom stand for, and what the right button sets.
    void SetValueRange(double minimum, double maximum, double base);
    double GetBase() const { return base_; }

    /// From the generator's choice of where the steps start.
    void UpdateValueAxis();
    void UpdateStepAxis();
    void OnCountChange();
    void OnBaseChange();
    /// Draws new values for the steps in use from the framework's random state.
    void OnRandomValues();
    /// The same for their curves.
    void OnRandomShapes();
    /// Back to the values, count and curves that the window opened with.
    void OnCancel();

    /// Presets. Loading checks what it reads: the count to 2..32, curves to the generator's table.
    void StorePreset(YXMLItem& item) const;
    void LoadPreset(const YXMLItem& item);
    YPresetManager& GetPresetManager() { return presets_; }
    YGraphEditor& GetGraphEditor() const { return *graph_; }
    /// The step that a point of the graph editor paints; -1 outside, or when steps are narrower than two pixels.
    int GetStepAt(YPoint pointInEditor) const;

    // YGraph.
    void GetRanges(double& minimumX, double& maximumX, double& minimumY, double& maximumY) const override;
    void Draw(YGraphEditor& editor, YDrawer& drawer) override;
    bool HandleMouse(YGraphEditor& editor, const YSystemEvent& event) override;

private:
    struct Opening {
        std::array<float, kMaximumSteps> values;
        std::array<uint8_t, kMaximumSteps> types;
        int count;
    };

    void BuildShapeButtons();
    void SetStep(int index, double value);
    int ClampedCount() const;
    void DrawBars(YGraphEditor& editor, YDrawer& drawer, YColor color) const;
    void DrawCurve(YGraphEditor& editor, YDrawer& drawer, YColor color) const;

    int& count_;
    std::span<float, kMaximumSteps> values_;
    YSignalGenerator* generator_;
    double minimum_ = -1, maximum_ = 1, base_ = 0;
    Opening opening_{};
    YValueNumber<int> countValue_;
    YAxisRendererList stepAxis_;
    YAxisRendererPercents valueAxis_{0, 100, 20};
    YGraphEditor* graph_ = nullptr;
    YPresetManager presets_;
    std::vector<std::shared_ptr<const YBitmap>> shapeIcons_;
};
