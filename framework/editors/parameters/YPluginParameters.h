#pragma once

#include "gui/controls/YPanel.h"

class YAudioEffectPluginToAudioPluginAdapter;
class YLayoutSwitch;
class YParameterBinding;
class YScroller;
enum class YEditorMode;

struct YOnPluginParameterChangeParams {
    YObject* sender = nullptr;
    YControlRef<> control;
    int recordIndex = 0;
    YEventProcessor* processor = nullptr;
};

/// The generic editor of an effect: a control for each of its parameters. Edits go to the effect and the host;
/// changes from elsewhere are shown by `RefreshParameter`.
class YPluginParameters : public YPanel {
public:
    /// Where the effect's editor puts its own controls: `YEffectEditor::Create` is given a pointer to this.
    struct Containers {
        /// Below the parameters.
        YControl* user = nullptr;
        /// Beside them, if the effect's traits ask for it.
        YControl* right = nullptr;
    };

    /// A scrollable panel scrolls unless the effect's traits say that it fills its space.
    YPluginParameters(YControl* parent, const YString& id, bool caption, bool scrollable);
    ~YPluginParameters() override;

    /// Posted after every edit, those in the "Advanced settings" window included.
    YEvent<YOnPluginParameterChangeParams> parameterChangeEvent;
    /// From the next build on, the parameters keep to the left, and there are no containers for the effect's editor.
    bool standardLayout = false;
    /// From the next build on, as if every group had `YParameterFlag::Collapsible`.
    bool collapsibleGroups = false;

    /// Builds the controls anew, unless nothing would change; null removes them. The plug-in must outlive that.
    void SetPlugin(YAudioEffectPluginToAudioPluginAdapter* plugin, YEditorMode mode);
    /// Shows a record's present value and enabled state; -1 is all of them. Reports nothing to the effect or the host.
    void RefreshParameter(int recordIndex);

    /// For a group, its panel. Null for a record that is not listed here.
    YControl* GetParameterControl(int recordIndex) const;
    const Containers& GetContainers() const { return containers_; }
    /// Null until it has been asked for.
    YPluginParameters* GetAdvancedPanel() const { return advancedPanel_.get(); }

protected:
    /// After an edit or a refresh of one parameter.
    virtual void OnParameterChanged(int /*recordIndex*/) {}

private:
    /// True when one of the removed controls had the focus.
    bool DetachPlugin();
    bool Scrolls() const;
    YControl& GetTarget() const;
    YControl& CreateContainers();
    void BuildControls();
    void OnEdited(int recordIndex);
    void OnAdvancedClick();
    void SizeToParameters();
    YParameterBinding* FindBinding(int recordIndex) const;

    YAudioEffectPluginToAudioPluginAdapter* plugin_ = nullptr;
    YEditorMode mode_{};
    YScroller* scroller_;
    YContainer& fillContainer_;
    YLayoutSwitch& pageSwitch_;
    Containers containers_;
    /// By record.
    std::vector<std::unique_ptr<YParameterBinding>> bindings_;
    std::unique_ptr<YPluginParameters> advancedPanel_;
    /// Set in the panel of the "Advanced settings" window.
    YPluginParameters* mainPanel_ = nullptr;
};
