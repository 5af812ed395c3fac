/*
 * Builds two pages over one shared graph, one with the value controls and the computed curve, the
 * other with the hand-drawn parts and their selector, and keeps both in step with a `YADSR`. The
 * controls write the editor's own value members; `OnValueChange` copies these into the envelope,
 * calls the change event, recomputes and ends in `Refresh`, which chooses what the graph shows.
 * The custom-shape button and the selector write `customShape_` and `customPart_` and go through
 * `OnModeChange` instead. Both handlers let go of the envelope's lock before they call the change
 * event.
 */
#include "editors/envelope/YADSREditor.h"

#include "base/text/YTranslation.h"
#include "editors/graphs/YGraphEditor.h"
#include "gui/controls/content/YStatic.h"
#include "gui/controls/layouts/YLayoutGrid.h"
#include "gui/controls/layouts/YLayoutSide.h"
#include "gui/controls/layouts/YLayoutSwitch.h"
#include "gui/toolkit/values/YSelector.h"
#include "gui/toolkit/values/YValueRow.h"
#include "values/YValueScale.h"

namespace {

using Parameter = YADSR::Parameter;

/// A graph editor that only shows: no zoom, no labels, no axis lines.
YGraphEditor& AddCurveView(YControl& page, YEnvelopeGraph& graph) {
    auto& editor = page.Create<YGraphEditor>("envelope");
    editor.layoutRatio.y = 100;
    editor.minimumClientSize.width = 250;
    for (const YGraphEditorOption option :
         {YGraphEditorOption::ZoomX, YGraphEditorOption::ZoomY, YGraphEditorOption::BottomLabels,
          YGraphEditorOption::LeftLabels, YGraphEditorOption::AxisLines})
        editor.SetOption(option, false);
    editor.SetControlType(YControlType::NoBackground);
    editor.SetDataLock(&graph.GetLock());
    editor.AddGraph(graph, true);
    return editor;
}

} // namespace

// A given envelope is only borrowed and has to outlive the editor. Without one, `ownADSR_` makes a
// private one; it is declared before `adsr_`, so it already exists when `adsr_` takes its address,
// and `adsr_` is never null.
YADSREditor::YADSREditor(YControl* parent, const YString& id, YADSR* adsr, int valueControlKind, bool sideLayout,
                         bool compact, YControl* buttonHolder)
    : YPanel(parent, id), ownADSR_(adsr ? nullptr : std::make_unique<YADSR>()), adsr_(adsr ? adsr : ownADSR_.get()),
      graph_(&KeepAlive(std::make_unique<YEnvelopeGraph>())) {
    for (YValueTimeMS* time : {&delay_, &attack_, &hold_, &decay_, &release_})
        time->SetSteps(double(0.001f), double(0.01f));
    // Knobs would not fit beside the graph.
    const YValueControlKind kind = valueControlKind == 0 ? YValueControlKind::Tracker : YValueControlKind::ValueButton;
    // Comes before any control is made, so that the controls and the button start from the
    // envelope's settings and not from the members' defaults.
    ReadParameters();

    buttonHolder_ = buttonHolder ? buttonHolder : this;
    // The button works on `customShape_` itself, so `OnModeChange` needs no argument to learn the
    // new state.
    auto& button = buttonHolder_->AddOwnedObject(
        std::make_unique<YCaptionButton>("CustomShape", YStdIcon::Pencil, true, &customShape_));
    button.help = TranslateString(
        "<name><img icon=pencil> button</name> enables custom shape mode, which lets you draw your own attack and "
        "release stages using the envelope system. Both parts are then automatically connected to form the "
        "resulting envelope.");
    button.itemEvent.Add(this, [this] { OnModeChange(); });
    customButton_ = &button;

    pages_ = &AddLayout<YLayoutSwitch>();
    normalPage_ = &Create<YContainer>("EditorNormal");
    customPage_ = &Create<YContainer>("EditorCustom");
    pages_->AddControl(*normalPage_);
    pages_->AddControl(*customPage_);

    normalEditor_ = &AddCurveView(*normalPage_, *graph_);
    // At the side the graph takes a layout of its own at the right; otherwise it fills what the
    // controls leave.
    if (sideLayout)
        normalPage_->AddLayout<YLayoutRight>().AddControl(*normalEditor_);
    else
        normalPage_->SetClientLayoutControl(normalEditor_);
    if (!compact)
        minimumClientSize.width = 250;

    // Makes one control on a value member. A time goes through a power scale made around the
    // member, which the control owns; other values are passed as a plain pointer. Either way the
    // edit reaches the member, which is where `WriteParameters` picks it up. `controls_` remembers
    // the control so that `Refresh` can repaint it.
    const auto addControl = [&](YControl& container, const char* name, const YString& caption, YValue& value,
                                bool time) {
        YControlValue::Value held =
            time ? YControlValue::Value(std::make_unique<YValueScalePower<4>>(value)) : YControlValue::Value(&value);
        YControlValue& control = CreateValueControl(container, kind, caption, name, std::move(held));
        control.changeEvent.Add(this, [this] { OnValueChange(); });
        controls_.push_back(&control);
    };
    // With four columns a shape stands in its stage's group, so "Shape" is enough; with two
    // columns the caption has to name the stage.
    const auto shapeCaption = [&](const char* full) { return TranslateString(compact ? full : "Shape"); };
    auto& grid = normalPage_->AddLayout<YLayoutGrid>(compact ? 2 : 4);
    // Starts a new row for each group of stages in the wide grid; the compact grid just fills up
    // in order.
    const auto gap = [&] {
        if (!compact)
            grid.AddRow();
    };
    addControl(*normalPage_, "Delay", TranslateString("Delay"), delay_, true);
    gap();
    addControl(*normalPage_, "Attack", TranslateString("Attack"), attack_, true);
    addControl(*normalPage_, "AttackShape", shapeCaption("Attack shape"), attackShape_, false);
    addControl(*normalPage_, "Hold", TranslateString("Hold"), hold_, true);
    gap();
    addControl(*normalPage_, "Decay", TranslateString("Decay"), decay_, true);
    addControl(*normalPage_, "DecayShape", shapeCaption("Decay shape"), decayShape_, false);
    addControl(*normalPage_, "Sustain", TranslateString("Sustain"), sustain_, false);
    gap();
    addControl(*normalPage_, "Release", TranslateString("Release"), release_, true);
    addControl(*normalPage_, "ReleaseShape", shapeCaption("Release shape"), releaseShape_, false);
    addControl(*normalPage_, "Smoothing", TranslateString("Smoothing"), smoothing_, false);

    // The side layout puts the two time controls in a narrow container at the left, with a grid of
    // its own; otherwise they go straight into a grid on the page.
    YControl* customControls = customPage_;
    if (sideLayout) {
        auto& container = customPage_->AddLayout<YLayoutLeft>().Create<YContainer>("editorcustomcontainer");
        container.minimumClientSize.width = 150;
        container.AddLayout<YLayoutGrid>(2);
        customControls = &container;
    } else {
        customPage_->AddLayout<YLayoutGrid>(4);
    }
    // These two share `attack_` and `release_` with the controls of the normal page, so a time set
    // on one page also holds on the other.
    addControl(*customControls, "Attack", TranslateString("Attack"), attack_, true);
    addControl(*customControls, "Release", TranslateString("Release"), release_, true);
    selector_ = &customPage_->AddLayout<YLayoutTop>().Create<YSelector>("Selector");
    selector_->SetHelp(TranslateString(
        "<name>Selector</name> lets you select current part of the custom envelope. <value>Preview</value> displays "
        "the resulting envelope. <value>Attack</value> lets you edit attack part of the envelope and "
        "<value>Release</value> lets you edit the release part."));
    // The order has to match `CustomPart`, because the selected index is cast to it: 0 is the
    // preview, 1 the attack and 2 the release.
    for (const char* entry : {"Preview", "Attack", "Release"})
        selector_->AddEntry(TranslateString(entry));
    // The selector writes `customPart_` itself; its event then only has to run `OnModeChange`.
    selector_->BindSelected(&customPart_);
    selector_->changeEvent.Add(this, [this] { OnModeChange(); });
    customEditor_ = &AddCurveView(*customPage_, *graph_);
    customPage_->SetClientLayoutControl(customEditor_);

    // No `Refresh` is needed here, as the graph already shows the part being drawn. The joined
    // curve is copied when the selector returns to the preview and `OnModeChange` refreshes.
    graph_->parameterChangeEvent.Add(this, [this] {
        // A drawn attack or release: the whole envelope follows.
        adsr_->ComputeADSR();
        FireChangeEventNow();
    });
    Refresh();
}

YADSREditor::~YADSREditor() {
    DeleteChildren(); // the graph editors show the graph, which goes with the kept objects afterwards
}

void YADSREditor::Initialize() {
    // Reads the envelope again, since its owner may have changed it after the constructor copied
    // the values.
    YPanel::Initialize();
    ReadParameters();
    Refresh();
}

// Copies all settings under a single lock, so that the members never hold a mixture of two states
// of the envelope.
void YADSREditor::ReadParameters() {
    const YMutexLocker lock(adsr_->GetLock());
    const auto& parameters = adsr_->parameters;
    delay_.Set(parameters[Parameter::Delay]);
    attack_.Set(parameters[Parameter::Attack]);
    hold_.Set(parameters[Parameter::Hold]);
    decay_.Set(parameters[Parameter::Decay]);
    release_.Set(parameters[Parameter::ReleaseTime]);
    sustain_.Set(parameters[Parameter::Sustain]);
    smoothing_.Set(parameters[Parameter::Smoothing]);
    attackShape_.Set(parameters[Parameter::AttackShape]);
    decayShape_.Set(parameters[Parameter::DecayShape]);
    releaseShape_.Set(parameters[Parameter::ReleaseShape]);
    customShape_ = adsr_->customShape;
}

void YADSREditor::WriteParameters() {
    const YMutexLocker lock(adsr_->GetLock());
    auto& parameters = adsr_->parameters;
    parameters[Parameter::Delay] = delay_.Get();
    parameters[Parameter::Attack] = attack_.Get();
    parameters[Parameter::Hold] = hold_.Get();
    parameters[Parameter::Decay] = decay_.Get();
    parameters[Parameter::ReleaseTime] = release_.Get();
    parameters[Parameter::Sustain] = sustain_.Get();
    parameters[Parameter::Smoothing] = smoothing_.Get();
    parameters[Parameter::AttackShape] = attackShape_.Get();
    parameters[Parameter::DecayShape] = decayShape_.Get();
    parameters[Parameter::ReleaseShape] = releaseShape_.Get();
}

void YADSREditor::OnValueChange() {
    // The order matters: the event's listeners must find the new parameters in the envelope, and
    // `Refresh` must copy the curve after it has been recomputed.
    WriteParameters();
    FireChangeEventNow();
    adsr_->ComputeADSR();
    Refresh();
}

void YADSREditor::SetCustomPart(CustomPart part) {
    customPart_ = int(part);
    // `customPart_` was changed behind the selector's back, so it has to be told to repaint.
    selector_->Invalidate();
    OnModeChange();
}

// Runs after the button or the selector has written its member, and after `SetCustomPart`. The
// flag must reach the envelope before `Refresh`, which reads it back into `customShape_` and would
// otherwise undo the click.
void YADSREditor::OnModeChange() {
    {
        // The inner block frees the lock before listeners run and before `Refresh` takes it again.
        const YMutexLocker lock(adsr_->GetLock());
        adsr_->customShape = customShape_;
        adsr_->ComputeADSR();
    }
    FireChangeEventNow();
    Refresh();
    // The other page may be showing now, so the layout is worked out anew.
    UpdateLayout();
}

void YADSREditor::Refresh() {
    {
        const YMutexLocker lock(adsr_->GetLock());
        customShape_ = adsr_->customShape;
    }
    customButton_->SetSwitched(customShape_);
    // The constructor comes through here too, hence the check before the caption bar is updated.
    if (IsLive())
        buttonHolder_->UpdateCaptionBar();
    pages_->ShowPage(customShape_ ? static_cast<YControl*>(customPage_) : normalPage_, false);
    // Covers the controls of both pages, since some of them share a value.
    for (YControlValue* control : controls_)
        control->Invalidate();

    // Only a drawn attack or release can be edited; the preview and the normal page show a result.
    const bool editing = customShape_ && customPart_ != int(CustomPart::Preview);
    if (editing) {
        // Here the graph works directly on the envelope's own part, so it has to use the
        // envelope's lock.
        graph_->SetLock(adsr_->GetLock());
        graph_->SetEnvelope(customPart_ == int(CustomPart::Attack) ? &adsr_->customAttack : &adsr_->customRelease);
        graph_->flags.Set(YGraphFlag::Interactive);
    } else {
        // Interaction is switched off first, so that the copy below cannot be drawn on: the next
        // `Refresh` would overwrite it.
        graph_->flags.Clear(YGraphFlag::Interactive);
        {
            const YMutexLocker lock(adsr_->GetLock());
            // Copied under the lock, after which the graph can show `shown_` without holding up
            // whoever else uses the envelope. That is why its lock is cleared next.
            shown_.Assign(adsr_->GetEnvelope());
        }
        graph_->SetLock(nullptr);
        graph_->SetEnvelope(&shown_);
    }
    // Both pages' editors hold the same graph, so it is attached to the one that is visible, with
    // the ranges of the curve it now shows.
    YGraphEditor& editor = customShape_ ? *customEditor_ : *normalEditor_;
    double minX = 0, maxX = 1, minY = 0, maxY = 1;
    graph_->GetRanges(minX, maxX, minY, maxY);
    editor.rangeX = {minX, maxX};
    editor.rangeY = {minY, maxY};
    graph_->Attach(editor);
    editor.Invalidate();
}
