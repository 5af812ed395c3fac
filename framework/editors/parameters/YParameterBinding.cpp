/*
 * Ties a parameter's record to the control that edits it, with a binding class for each kind of
 * control. A user's change goes from the control's event into the record, then through ReportEdit
 * to `onEdited`, enclosed in a gesture. In the other direction, Refresh brings the control up to
 * date after the record has changed elsewhere. Number controls reach the record directly through
 * YParameterValue, whereas switches and texts keep a copy of what the record last held, to tell an
 * outside change from an edit still on its way.
 */
#include "editors/parameters/YParameterBinding.h"

#include "base/text/YFormatter.h"
#include "base/threads/YLock.h"
#include "editors/parameters/YParameterValue.h"
#include "gui/toolkit/buttons/YButton.h"
#include "gui/toolkit/buttons/YCheckBox.h"
#include "gui/toolkit/edits/YEdit.h"
#include "gui/toolkit/values/YKnob.h"
#include "gui/toolkit/values/YSelector.h"
#include "gui/toolkit/values/YSwitcher.h"
#include "gui/toolkit/values/YTracker.h"
#include "gui/toolkit/values/YValueButton.h"
#include "plugin/parameters/YParameterInfo.h"

#include <charconv>
#include <utility>

// Enough for a control whose value comes straight from the record. Bindings that hold a copy of
// the value bring it up to date first and then call this.
void YParameterBinding::Refresh() {
    control_.SetEnabled(record_.IsEnabled());
    control_.Invalidate();
}

// Members are destroyed after this body, so `onGesture` can still be called here. Whatever the
// callback uses must therefore stay valid until the binding is gone.
YParameterBinding::~YParameterBinding() {
    EndGesture();
}

void YParameterBinding::ReportEdit() {
    // Read before BeginGesture sets the flag. An edit on its own gives onGesture(true), onEdited,
    // onGesture(false); one within a drag gives just onEdited and leaves the gesture open.
    const bool alone = !inGesture_;
    BeginGesture();
    if (onEdited)
        onEdited();
    if (alone)
        EndGesture();
}

void YParameterBinding::BeginGesture() {
    // The flag is set before the callback runs, and a second begin finds it set and stays silent,
    // so gestures do not nest.
    if (!std::exchange(inGesture_, true) && onGesture)
        onGesture(true);
}

void YParameterBinding::EndGesture() {
    if (std::exchange(inGesture_, false) && onGesture)
        onGesture(false);
}

namespace {

constexpr int kSelectorHeight = 24;

/// As the control shows it, but a plain number in six significant digits.
YString FormatRangeValue(const YParameterInfo& record, double value) {
    if (!record.IsPlainNumber())
        return record.FormatValue(value);
    constexpr int kSignificantDigits = 6;
    // At six digits the longest finite result, such as -1.23457e-308, takes 13 characters, so the
    // buffer suffices and the error code is not tested. 20000 gives "20000", and 0.1 + 0.2 gives
    // "0.3".
    char buffer[32];
    const auto end = std::to_chars(buffer, std::end(buffer), value, std::chars_format::general, kSignificantDigits);
    return std::string_view(buffer, end.ptr);
}

YString GetHelpWithRange(const YParameterInfo& record) {
    const YParameterRange& range = record.range;
    // A record without help gets no range either, so that its help stays empty.
    if (record.help.IsEmpty() || range.type == YParameterType::Enumeration)
        return record.help;
    return record.help +
           FormatTranslated("<p><range>Range: {0} to {1}, default {2}</range>", FormatRangeValue(record, range.minimum),
                            FormatRangeValue(record, range.maximum), FormatRangeValue(record, range.defaultValue));
}

// The control owns a YParameterValue that writes the record itself, so a change needs no commit
// here, just the report.
class ValueBinding final : public YParameterBinding {
public:
    ValueBinding(YParameterInfo& record, YControl& parent, YEditorMode mode)
        : YParameterBinding(record, CreateControl(record, parent, mode)) {
        control_.SetHelp(GetHelpWithRange(record));
        control_.changeEvent.Add(this, [this] { ReportEdit(); });
        // A control of another type gets no gesture handlers, and ReportEdit then makes each of
        // its changes a gesture of its own.
        if (auto* control = dynamic_cast<YControlValue*>(&control_)) {
            control->sizingText = control->FindWidestText();
            control->gestureBeginEvent.Add(this, [this] { BeginGesture(); });
            control->gestureEndEvent.Add(this, [this] { EndGesture(); });
        }
    }

    // A knob carries the name as its own caption, set in CreateControl.
    bool NeedsLabel() const override { return !dynamic_cast<const YKnob*>(&control_); }

private:
    // Static, as it runs before the base class is constructed. The record's type and flags are
    // tested before the mode, so a list looks the same in all modes.
    static YControl& CreateControl(YParameterInfo& record, YControl& parent, YEditorMode mode) {
        std::unique_ptr<YValue> value = std::make_unique<YParameterValue>(record);
        const bool isList = record.range.type == YParameterType::Enumeration;
        if (isList && record.Has(YParameterFlag::Selector)) {
            auto& selector = parent.Create<YSelector>(record.id, std::move(value));
            selector.pressedCell = true;
            selector.minimumClientSize.height = kSelectorHeight;
            return selector;
        }
        // The Switcher flag counts for integers alone: a continuous record that has it still gets
        // the control of the mode.
        if (isList || (record.range.type == YParameterType::Integer && record.Has(YParameterFlag::Switcher)))
            return parent.Create<YSwitcher>(record.id, std::move(value));
        if (mode == YEditorMode::Sliders)
            return parent.Create<YTracker>(record.id, std::move(value));
        if (mode == YEditorMode::Buttons)
            return parent.Create<YValueButton>(record.id, std::move(value));
        auto& knob = parent.Create<YKnob>(record.id, std::move(value));
        knob.SetCaption(record.name);
        return knob;
    }
};

/// Controls keep a switch in a `bool`, which the record's atomic number cannot be.
class SwitchBinding : public YParameterBinding {
public:
    // `shown_` must be right before the base class repaints, since the control draws from it.
    void Refresh() override {
        FollowRecord();
        YParameterBinding::Refresh();
    }

protected:
    using YParameterBinding::YParameterBinding;

    /// An unchanged record leaves the control alone, as its last click may not have been delivered yet.
    void FollowRecord() {
        // Compares with `recorded_`, not `shown_`. Say a click has set `shown_` to true while the
        // record and `recorded_` are still false: the record has not changed, so the click
        // survives. If the record itself turns true, both flags follow it.
        if (const bool on = record_.Setting() != 0; on != recorded_)
            shown_ = recorded_ = on;
    }
    void Commit() {
        // `recorded_` is updated along with the record, so a refresh set off by the report finds
        // no difference.
        record_.Set(recorded_ = shown_);
        ReportEdit();
    }
    YCaptionButton& AddCaptionButton(const YString& name, YContent content) {
        // The button works on `shown_` through its address, so the binding must live as long as
        // the button can be used.
        auto& button =
            control_.AddOwnedObject(std::make_unique<YCaptionButton>(name, std::move(content), true, &shown_));
        button.itemEvent.Add(this, [this] {
            Commit();
            // A virtual call: for a group it also enables or disables the children.
            Refresh();
        });
        return button;
    }

    bool shown_ = record_.Setting() != 0;

private:
    // The record's state as last read or written here. It is initialized from `shown_`, so it must
    // stay declared after it.
    bool recorded_ = shown_;
};

template <class Control>
class SwitchControlBinding final : public SwitchBinding {
public:
    SwitchControlBinding(YParameterInfo& record, YControl& parent)
        : SwitchBinding(record, parent.Create<Control>(record.id, record.name)) {
        // The overload is chosen by `Control`, so another control type would need a Bind of its
        // own.
        Bind(static_cast<Control&>(control_));
        control_.SetHelp(record.help);
        control_.changeEvent.Add(this, [this] { Commit(); });
    }

private:
    void Bind(YCheckBox& box) { box.SetCheckReference(&shown_); }
    void Bind(YButton& button) {
        button.switchable = true;
        button.SetSwitchedReference(&shown_);
    }
};

class CaptionSwitchBinding final : public SwitchBinding {
public:
    CaptionSwitchBinding(YParameterInfo& record, YControl& group)
        : SwitchBinding(record, group), button_(AddCaptionButton(record.id, record.name)) {
        button_.help = record.help;
    }

    // Does not call the base class, because `control_` is the whole group here: disabling this one
    // parameter would disable the group with it.
    void Refresh() override {
        FollowRecord();
        button_.enabled = record_.IsEnabled();
        control_.UpdateCaptionBar();
    }

private:
    YCaptionButton& button_;
};

class GroupBinding final : public SwitchBinding {
public:
    GroupBinding(YParameterInfo& record, YControl& group) : SwitchBinding(record, group) {
        if (record.range.HasNumber())
            AddCaptionButton("enable", YStdIcon::Enable);
        group.SetHelp(record.help);
        if (record.help.IsEmpty()) {
            group.helpContainer = true;
            group.SetCaptionButtons({YCaptionFlag::Close, YCaptionFlag::Maximize, YCaptionFlag::Minimize});
        }
    }

    void Refresh() override {
        SwitchBinding::Refresh();
        // The exchange stores the new state and yields the old one, so the layout is redone just
        // when the switch has changed. A group without a number has no switch, and its children
        // are left as they are.
        if (record_.range.HasNumber() && std::exchange(control_.childrenEnabled, shown_) != shown_)
            control_.UpdateLayout();
    }
};

class TextBinding final : public YParameterBinding {
public:
    TextBinding(YParameterInfo& record, YEdit& edit, YLock& lock)
        : YParameterBinding(record, edit), edit_(edit), lock_(lock) {
        edit.SetHelp(record.help);
        edit.changeEvent.Add(this, &TextBinding::Commit);
    }

    bool NeedsLabel() const override { return true; }
    void Refresh() override {
        // As with a switch, the last key may not have been delivered yet.
        if (const YString text = ReadText(); text != recorded_)
            edit_.SetText(recorded_ = text);
        YParameterBinding::Refresh();
    }

private:
    YString ReadText() const {
        // Held just for the copy, so the control is never updated under the lock.
        const YMutexLocker locker(lock_);
        return record_.text;
    }
    // The inner block releases the lock before the report, whose callbacks may refresh this
    // binding and so take the lock again in ReadText.
    void Commit() {
        {
            const YMutexLocker locker(lock_);
            record_.text = recorded_ = edit_.GetText();
        }
        ReportEdit();
    }

    YEdit& edit_;
    YLock& lock_;
    // Starts empty, so the first Refresh puts any text of the record into the edit; the
    // constructor does not.
    YString recorded_;
};

class ActionBinding final : public YParameterBinding {
public:
    ActionBinding(YParameterInfo& record, YButton& button) : YParameterBinding(record, button) {
        button.SetHelp(record.help);
        // Reports no edit, as a click changes no value. The action is looked up at each click, so
        // it may be set after the button is made.
        button.clickEvent.Add(this, [&record] {
            if (record.action)
                record.action();
        });
    }
};

} // namespace

std::unique_ptr<YParameterBinding> CreateParameterControl(YParameterInfo& record, YControl& parent, YEditorMode mode,
                                                          YLock& textLock) {
    switch (record.range.type) {
    case YParameterType::Continuous:
    case YParameterType::Integer:
    case YParameterType::Enumeration: return std::make_unique<ValueBinding>(record, parent, mode);
    case YParameterType::Switch:
        if (record.Has(YParameterFlag::Button))
            return std::make_unique<SwitchControlBinding<YButton>>(record, parent);
        return std::make_unique<SwitchControlBinding<YCheckBox>>(record, parent);
    case YParameterType::Text: return std::make_unique<TextBinding>(record, parent.Create<YEdit>(record.id), textLock);
    // Groups and actions end here; they have BindParameterGroup and CreateActionButton.
    default: return nullptr;
    }
}

std::unique_ptr<YParameterBinding> CreateCaptionSwitch(YParameterInfo& record, YControl& group) {
    return std::make_unique<CaptionSwitchBinding>(record, group);
}

std::unique_ptr<YParameterBinding> BindParameterGroup(YParameterInfo& record, YControl& group) {
    return std::make_unique<GroupBinding>(record, group);
}

std::unique_ptr<YParameterBinding> CreateActionButton(YParameterInfo& record, YControl& parent, const YString& id) {
    return std::make_unique<ActionBinding>(record, parent.Create<YButton>(id, record.name));
}
