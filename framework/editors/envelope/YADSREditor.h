#pragma once

#include "dsp/envelopes/YADSR.h"
#include "editors/envelope/YEnvelopeGraph.h"
#include "gui/controls/YPanel.h"
#include "values/YValueUnits.h"

#include <array>
#include <memory>

class YCaptionButton;
class YContainer;
class YControlValue;
class YGraphEditor;
class YLayoutSwitch;
class YSelector;

/// Edits a note envelope: delay, attack, hold, decay, sustain and release with the curvature of three stages and the
/// smoothing, over a graph of the resulting curve; or, with the custom-shape button, an attack and a release drawn by
/// hand, which the selector shows joined ("Preview") or edits one at a time.
///
/// It edits the envelope that it is given in place, under the envelope's lock, recomputes it and posts `changeEvent`
/// after every change (called at once, before the recomputation, so that an owner may send the values to the host);
/// without one it edits a private envelope. After the owner changes the envelope, call `Refresh`.
class YADSREditor : public YPanel {
public:
    enum class CustomPart { Preview, Attack, Release };

    /// `valueControlKind` 0 makes trackers, and 1 and 2 value buttons. With `sideLayout` the graph stands at the right
    /// of the controls; `compact` puts them in two columns with longer captions. The custom-shape button goes to the
    /// caption of `buttonHolder`, or of the editor.
    YADSREditor(YControl* parent, const YString& id = "Envelope.ADSR", YADSR* adsr = nullptr, int valueControlKind = 0,
                bool sideLayout = false, bool compact = false, YControl* buttonHolder = nullptr);
    ~YADSREditor() override;

    YADSR& GetADSR() const { return *adsr_; }
    YEnvelopeGraph& GetGraph() const { return *graph_; }
    YCaptionButton& GetCustomShapeButton() const { return *customButton_; }
    CustomPart GetCustomPart() const { return CustomPart(customPart_); }
    void SetCustomPart(CustomPart part);

    /// Shows the envelope's settings, and its curve.
    void Refresh();
    /// The custom-shape button and the selector.
    void OnModeChange();

    void Initialize() override;

private:
    void OnValueChange();
    /// Copies the values into the envelope's parameters, under its lock.
    void WriteParameters();
    void ReadParameters();

    std::unique_ptr<YADSR> ownADSR_;
    YADSR* adsr_;
    YValueTimeMS delay_{0.0, 0, YADSR::MaxTime}, attack_{0.01, 0, YADSR::MaxTime}, hold_{0.0, 0, YADSR::MaxTime};
    YValueTimeMS decay_{0.01, 0, YADSR::MaxTime}, release_{0.05, 0, YADSR::MaxTime};
    YValueVolume sustain_{0.5, 0, 1};
    YValuePercents attackShape_{0.0, -1, 1}, decayShape_{0.0, -1, 1}, releaseShape_{0.0, -1, 1};
    YValuePercents smoothing_{0.0, 0, 1};
    YLayoutSwitch* pages_ = nullptr;
    YContainer* normalPage_ = nullptr;
    YContainer* customPage_ = nullptr;
    YEnvelopeGraph* graph_;
    /// What the graph shows outside the attack and release: a copy of the computed curve.
    YEnvelope shown_;
    YSelector* selector_ = nullptr;
    int customPart_ = 0;
    YGraphEditor* normalEditor_ = nullptr;
    YGraphEditor* customEditor_ = nullptr;
    YCaptionButton* customButton_ = nullptr;
    YControl* buttonHolder_ = nullptr;
    bool customShape_ = false;
    std::vector<YControlValue*> controls_;
};
