/*
 * Shows the parameters of an effect plug-in in a panel and keeps the controls, the plug-in and a
 * separate window for advanced settings in step. SetPlugin takes down the controls of the old
 * plug-in and builds those of the new one, in a scrolling or a filling container as the effect's
 * traits ask. The advanced window is a second object of the same class that points back to the
 * main panel through `mainPanel_`. Edits in either go to the main panel's event and refresh, then
 * to the plug-in; a refresh of the main panel is passed on to the window.
 */
#include "editors/parameters/YPluginParameters.h"

#include "base/text/YTranslation.h"
#include "editors/parameters/YParameterPanelBuilder.h"
#include "gui/controls/layouts/YLayoutSide.h"
#include "gui/controls/layouts/YLayoutSwitch.h"
#include "gui/toolkit/buttons/YButton.h"
#include "gui/toolkit/scrolling/YScroller.h"
#include "plugin/YAudioEffectPluginToAudioPluginAdapter.h"
#include "plugin/effect/YAudioEffectPlugin.h"
#include "plugin/effect/YPluginHost.h"

#include <algorithm>

namespace {

constexpr const char* kAdvancedTitle = "Advanced settings";
constexpr int kAdvancedWindowWidth = 400;

bool IsAdvancedParameter(const YParameterInfo& record) {
    return record.Has(YParameterFlag::Advanced) || record.Has(YParameterFlag::AdvancedOnly);
}

} // namespace

YPluginParameters::YPluginParameters(YControl* parent, const YString& id, bool caption, bool scrollable)
    : YPanel(parent, id, caption), scroller_(scrollable ? &Create<YScroller>("container") : nullptr),
      fillContainer_(Create<YContainer>("fillcontainer")), pageSwitch_(AddLayout<YLayoutSwitch>()) {
    helpContainer = true;
    // The values are the plug-in's to store.
    saveSubcontrolState = false;
    // Both containers are pages of one switch, and SetPlugin shows the one that suits the plug-in.
    if (scroller_)
        pageSwitch_.AddControl(*scroller_);
    pageSwitch_.AddControl(fillContainer_);
}

YPluginParameters::~YPluginParameters() {
    DetachPlugin();
}

void YPluginParameters::SetPlugin(YAudioEffectPluginToAudioPluginAdapter* plugin, YEditorMode mode) {
    if (plugin == plugin_ && mode == mode_)
        return;
    {
        // Holds back layout while controls are deleted and made. The block ends before
        // UpdateLayout, so that the panel is laid out once, in its final state.
        const YLayoutSuspendGuard suspended(*this);
        // Must run while `plugin_` is still the old one, since that decides which container is
        // emptied.
        const bool hadFocus = DetachPlugin();
        plugin_ = plugin;
        mode_ = mode;
        if (plugin_)
            BuildControls();
        pageSwitch_.ShowPage(Scrolls() ? static_cast<YControl*>(scroller_) : &fillContainer_, false);
        // The focused control was deleted with the old ones, so focus is handed on within the new
        // container.
        if (hadFocus)
            GetTarget().FocusPrevious();
        if (plugin_)
            GetTarget().ComputeMinimalSize();
    }
    UpdateLayout();
}

// The order matters. The advanced window goes first, as it uses this panel and its plug-in. The
// effect is told before the containers it was given are deleted. Controls go before their
// bindings, whose members they refer to. `plugin_` is cleared last, because GetTarget depends on
// it and a binding that goes in mid-gesture still calls EndRecordGesture on it.
bool YPluginParameters::DetachPlugin() {
    advancedPanel_.reset();
    if (!plugin_)
        return false;
    // The advanced window never sent CreateEditor, so it does not send this either.
    if (!mainPanel_)
        plugin_->GetEffectHost().Send(YEffectCommand::DestroyEditor, YPluginCallData::Of(&containers_));
    const bool hadFocus = GetTarget().DeleteChildren();
    bindings_.clear();
    containers_ = {};
    plugin_ = nullptr;
    return hadFocus;
}

bool YPluginParameters::Scrolls() const {
    return scroller_ && plugin_ && !plugin_->GetEffect().Description().traits.panelFills;
}

// The answer depends on `plugin_`, so it must be set before building and kept until the children
// are deleted.
YControl& YPluginParameters::GetTarget() const {
    return Scrolls() ? scroller_->GetContainer() : fillContainer_;
}

/// Answers the one for the parameters.
YControl& YPluginParameters::CreateContainers() {
    const YEffectTraits& traits = plugin_->GetEffect().Description().traits;
    YControl& target = GetTarget();
    // `containers_` stays empty here, so the effect is offered no place for controls of its own.
    if (standardLayout)
        return target.AddLayout<YLayoutLeft>().Create<YContainer>("standard");
    // The effect's own controls share the container with the parameters.
    if (!traits.panelHasRightSide) {
        containers_.user = &target;
        return target;
    }

    // Sides that share the width need a container each. Otherwise the left side is the target
    // itself, and the right one is docked to its edge or fills what the left column leaves.
    YControl& left = traits.sidesShareWidth ? target.Create<YContainer>("left") : target;
    auto& standard = left.Create<YContainer>("standard");
    auto& user = left.Create<YContainer>("user");
    auto& right = target.Create<YContainer>("right");
    if (traits.sidesShareWidth) {
        auto& sides = target.AddLayout<YLayoutHorizontal>();
        sides.AddControl(left);
        sides.AddControl(right);
        // A fixed right side takes no share of extra width, which then goes to the left.
        if (traits.rightSideIsFixed)
            right.layoutRatio.x = 0;
        else
            left.ratioFromMinimalSize = right.ratioFromMinimalSize = true;
    } else if (traits.rightSideIsFixed) {
        target.AddLayout<YLayoutRight>().AddControl(right);
    } else {
        target.SetClientLayoutControl(&right);
    }
    // With a right side that fills the rest, the left column is docked and keeps its own width; in
    // the other two cases it spreads over the space it is given.
    const bool leftKeepsWidth = !traits.sidesShareWidth && !traits.rightSideIsFixed;
    YLayout& column =
        leftKeepsWidth ? static_cast<YLayout&>(left.AddLayout<YLayoutLeft>()) : left.AddLayout<YLayoutVertical>();
    column.AddControl(standard);
    column.AddControl(user);
    // Extra height goes to the effect's own part below the parameters.
    standard.layoutRatio.y = 0;
    containers_ = {&user, &right};
    return standard;
}

void YPluginParameters::BuildControls() {
    YAudioEffectPlugin& effect = plugin_->GetEffect();
    const std::span<YParameterInfo> records = effect.Description().records;
    YControl& container = CreateContainers();
    bindings_ = YParameterPanelBuilder::BuildControls(
        container, records, effect.Lock(),
        {.mode = mode_, .advanced = mainPanel_ != nullptr, .collapsibleGroups = collapsibleGroups});
    // Bindings are stored by record, so the index is also the record's index for the plug-in;
    // unlisted records are null and skipped.
    for (int index = 0; index < std::ssize(bindings_); ++index)
        if (YParameterBinding* binding = FindBinding(index)) {
            binding->onEdited = [this, index] { OnEdited(index); };
            binding->onGesture = [this, index](bool begin) {
                begin ? plugin_->BeginRecordGesture(index) : plugin_->EndRecordGesture(index);
            };
        }
    // Brings the new controls to the records' values and enabled states; a text edit is still
    // unfilled until then.
    RefreshParameter(-1);
    // The advanced window has no button for a further one, and the effect's own controls belong to
    // the main panel alone.
    if (mainPanel_)
        return;

    if (std::ranges::any_of(records, IsAdvancedParameter)) {
        auto& button =
            container.AddLayout<YLayoutTop>().Create<YButton>("AdvancedButton", TranslateString(kAdvancedTitle));
        button.SetFont(YStdFont::Large3);
        button.clickEvent.Add(this, &YPluginParameters::OnAdvancedClick);
    }
    // Sent last, when the containers and the parameters' controls are in place.
    plugin_->GetEffectHost().Send(YEffectCommand::CreateEditor, YPluginCallData::Of(&containers_));
}

void YPluginParameters::OnAdvancedClick() {
    // Built at the first click and then kept until the plug-in is detached.
    if (!advancedPanel_) {
        auto panel = std::make_unique<YPluginParameters>(nullptr, plugin_->productName + "Advanced", true, true);
        // Has to be set before SetPlugin, whose BuildControls takes it as the sign to list the
        // advanced parameters.
        panel->mainPanel_ = this;
        // The window takes the parameters' width, so only their height may need scrolling.
        panel->scroller_->GetScrollBar(YAxis::X).SetVisible(false);
        panel->SetControlType(YControlType::Window);
        panel->InitializeWindow(&GetRoot(), TranslateString(kAdvancedTitle), false);
        panel->SetPlugin(plugin_, mode_);
        panel->SizeToParameters();
        // Stored when complete, as RefreshParameter passes refreshes on to it from then on.
        advancedPanel_ = std::move(panel);
    }
    advancedPanel_->PrepareToShow();
}

/// Large enough for all parameters, without scroll bars, when the screen has room for them; else as tall as the screen,
/// scrolling up and down.
void YPluginParameters::SizeToParameters() {
    // Uses `scroller_` without a test, so the panel must have been made scrollable. On a work area
    // 1040 high, parameters needing 900 give a window of 900 without a bar; those needing 1300
    // give one of 1040 with a bar.
    const YSize screen = GetWorkAreaOf(this).Size();
    YScrollBar& bar = scroller_->GetScrollBar(YAxis::Y);
    bar.SetVisible(false);
    ComputeMinimalSize();
    const bool fits = minimumSize.height <= screen.height;
    if (!fits) {
        bar.SetVisible(true);
        ComputeMinimalSize();
        // The first pass grew it to all the parameters, and the window would grow to hold it.
        scroller_->SetCurrentSize(scroller_->minimumSize);
    }
    // At least the scaled standard width, but no wider than the screen.
    const int width = std::max(minimumSize.width, ScaleX(kAdvancedWindowWidth));
    SetCurrentSize({std::min(width, screen.width), fits ? minimumSize.height : screen.height});
}

void YPluginParameters::OnEdited(int recordIndex) {
    YPluginParameters& main = mainPanel_ ? *mainPanel_ : *this;
    // Posted by the main panel for both, so listeners need just one subscription; the event still
    // carries the panel that was edited.
    main.parameterChangeEvent.Post({this, GetParameterControl(recordIndex), recordIndex});
    // For a parameter that both panels list.
    main.RefreshParameter(recordIndex);
    // Last, as a host may close the editor when it hears of the change.
    plugin_->OnParameterEdited(recordIndex);
}

// A negative index refreshes all bindings but does not call OnParameterChanged, which is for
// single parameters, listed here or not.
void YPluginParameters::RefreshParameter(int recordIndex) {
    if (recordIndex < 0) {
        for (const auto& binding : bindings_)
            if (binding)
                binding->Refresh();
    } else {
        if (YParameterBinding* binding = FindBinding(recordIndex))
            binding->Refresh();
        OnParameterChanged(recordIndex);
    }
    if (advancedPanel_)
        advancedPanel_->RefreshParameter(recordIndex);
}

YParameterBinding* YPluginParameters::FindBinding(int recordIndex) const {
    // A negative index becomes a huge unsigned number, so one comparison rejects both ends.
    return size_t(recordIndex) < bindings_.size() ? bindings_[size_t(recordIndex)].get() : nullptr;
}

// Null for a parameter that this panel does not list.
YControl* YPluginParameters::GetParameterControl(int recordIndex) const {
    const YParameterBinding* binding = FindBinding(recordIndex);
    return binding ? &binding->GetControl() : nullptr;
}
