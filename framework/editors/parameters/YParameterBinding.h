#pragma once

#include "base/events/YEventTarget.h"
#include "base/text/YString.h"

#include <functional>
#include <memory>

class YControl;
class YLock;
class YParameterInfo;
enum class YEditorMode;

/// Makes the control of a parameter's record, and keeps the two in step. The record must outlive the binding, and the
/// binding the control, which belongs to its parent.
class YParameterBinding : public YEventTarget {
public:
    /// For a caption switch, the group in whose caption it stands.
    YControl& GetControl() const { return control_; }
    /// The control does not show the parameter's name.
    virtual bool NeedsLabel() const { return false; }
    /// Shows the record's value and enabled state.
    virtual void Refresh();

    /// Called when the user's change has been written to the record.
    std::function<void()> onEdited;
    /// Called with true when a user's edit begins and with false when it ends: each `onEdited` falls between the two,
    /// and a gesture under way when the binding goes ends with it.
    std::function<void(bool begin)> onGesture;

    ~YParameterBinding() override;

protected:
    YParameterBinding(YParameterInfo& record, YControl& control) : record_(record), control_(control) {}
    /// An edit outside a gesture is a gesture of its own.
    void ReportEdit();
    void BeginGesture();
    void EndGesture();

    YParameterInfo& record_;
    YControl& control_;

private:
    bool inGesture_ = false;
};

/// For a number, a list, a switch or a text; null for the other types. `textLock` guards the record's text.
std::unique_ptr<YParameterBinding> CreateParameterControl(YParameterInfo& record, YControl& parent, YEditorMode mode,
                                                          YLock& textLock);
/// A switch in the caption of a group.
std::unique_ptr<YParameterBinding> CreateCaptionSwitch(YParameterInfo& record, YControl& group);
/// Gives the group's panel its help, and the switch in its caption if the record has one.
std::unique_ptr<YParameterBinding> BindParameterGroup(YParameterInfo& record, YControl& group);
std::unique_ptr<YParameterBinding> CreateActionButton(YParameterInfo& record, YControl& parent, const YString& id);
