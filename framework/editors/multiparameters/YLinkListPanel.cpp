/*
 * Shows a list of parameter links beside the settings of the selected one and carries edits into
 * the link list that the owner supplies. Most controls work on plain members: Rebuild and Refresh
 * copy the link into them, and WriteLink copies them back and tells the owner. The graph differs,
 * as it edits the link's envelope in place, so Rebuild has to run after the list changes to point
 * it at the right one. Changes of target go through the owner and end in Rebuild. Links are read
 * and written under the plug-in's state lock, because other code uses them meanwhile.
 */
#include "editors/multiparameters/YLinkListPanel.h"

#include "base/text/YTranslation.h"
#include "editors/envelope/YEnvelopeEditor.h"
#include "editors/parameters/YParameterValue.h"
#include "editors/shell/YParameterSelector.h"
#include "gui/controls/layouts/YLayoutGrid.h"
#include "gui/controls/layouts/YLayoutSide.h"
#include "gui/controls/layouts/YLayoutSwitch.h"
#include "gui/dialogs/messages/YMessageDialog.h"
#include "gui/toolkit/buttons/YButton.h"
#include "gui/toolkit/buttons/YCheckBox.h"
#include "gui/toolkit/lists/YListBox.h"
#include "gui/toolkit/menus/YMenu.h"
#include "gui/toolkit/values/YSwitcher.h"
#include "gui/toolkit/values/YTracker.h"
#include "plugin/YAudioPlugin.h"
#include "plugin/YParameterGesture.h"
#include "plugin/multiparameters/YParameterLinkList.h"
#include "plugin/parameters/YAutomationAdapter.h"
#include "values/YReadOuts.h"
#include "values/YValueEnum.h"
#include "values/YValueNumber.h"

namespace {

constexpr int kListWidth = 250;
constexpr int kDetailWidth = 150;
constexpr int kListRows = 8;

constexpr const char* kRangeModeHelp =
    "<name>Range mode</name> defines how the parameter range is deduced. <p><value>Up and down</value> mode makes the "
    "values go above and below selected <reference>Value</reference>, which is considered the center. The interval is "
    "compressed if necessary. For example, when value is 10% and range 100%, possible outputs are going from 0% to "
    "20%, thus maximal interval around 10%.<p><value>Full range mode</value> is similar, except the interval is never "
    "compressed, so the selected value may not be the center anymore. For example, when value is 10% and range 50%, "
    "possible outputs are going from 0% to 50%. But if value is 50%, then the interval is from 25% to 75%."
    "<p><value>Up/down only modes</value> goes from the selected value up/down only. For example, when value is 10% "
    "and range 50%, possible outputs are going from 10% to 60% in up only mode.<p><value>Interval mode</value> is the "
    "most simple and goes between specified value and maximal value.";

} // namespace

// Builds the controls without asking the owner for its links, so an owner can create the panel
// while it is itself being built. Nothing of a link is shown until Select or Rebuild runs.
YLinkListPanel::YLinkListPanel(YControl* parent, const YString& id, YAudioPlugin& plugin, YLinkListOwner& owner)
    : YPanel(parent, id), plugin_(plugin), owner_(owner) {
    SetCaption(TranslateString("Parameters"));

    list_ = &AddLayout<YLayoutLeft>().Create<YListBox>("List");
    list_->itemChecks = true;
    list_->minimumClientSize.width = kListWidth;
    list_->minimumVisibleRows = kListRows;
    // A row's index is the link's index, since Rebuild adds one item for each link in order.
    list_->OnSelect.Add(this, [this] {
        selected_ = list_->GetSelected();
        Rebuild();
    });
    // Writes the one flag directly instead of through WriteLink, because the row being checked
    // need not be the selected one.
    list_->OnCheck.Add(this, [this](const auto& params) {
        const int link = list_->GetItems().IndexOf(params.item);
        const bool on = params.item->IsChecked();
        // The index is tested under the lock, as the list may have become shorter since the rows
        // were filled.
        const YMutexLocker locker(plugin_.StateLock());
        if (link >= 0 && link < owner_.GetLinks().GetCount())
            owner_.GetLinks()[link].enabled = on;
    });
    list_->OnActivate.Add(this, [this] { OnChooseParameter(); });
    list_->doubleClickEvent.Add(this, [this](auto&) { OnChooseParameter(); });

    auto& details = Create<YContainer>("Details");
    SetClientLayoutControl(&details);
    details.minimumClientSize.width = kDetailWidth;
    YLayout& buttons = details.AddLayout<YLayoutTop>();
    auto& add = buttons.Create<YButton>("add", YContent(YStdIcon::Add));
    add.SetHelp(TranslateString(
        "<name><img icon=add> button</name> adds a parameter to the list of controlled parameters. Alternativelly you "
        "can use the learn feature available by right clicking the multiparameter button for example."));
    // A negative result means that nothing was chosen, and the list stays as it is.
    add.clickEvent.Add(this, [this](auto&) {
        if (const int chosen = SelectParameter(plugin_, *this, 0); chosen >= 0)
            AddLink(chosen);
    });
    auto& remove = buttons.Create<YButton>("delete", YContent(YStdIcon::Delete));
    remove.SetHelp(TranslateString("<name><img icon=delete> button</name> deletes the selected parameter from the list "
                                   "of controlled parameters."));
    remove.clickEvent.Add(this, [this](auto&) { DeleteSelected(); });
    add.layoutRatio.x = remove.layoutRatio.x = 0;

    details.AddLayout<YLayoutGrid>(2);
    parameterButton_ = &details.Create<YButton>("Parameter");
    parameterButton_->SetHelp(TranslateString("<name>Parameter</name> defines target parameter being controlled. The "
                                              "set contains all automatable parameters."));
    parameterButton_->clickEvent.Add(this, [this](auto&) { OnChooseParameter(); });
    details.AddLabeledControl(TranslateString("Parameter"), *parameterButton_);

    auto& pages = details.AddLayout<YLayoutTop>().Create<YContainer>("Pages");
    // The two pages share one place: range and shape on the normal page, interpolation on the bank
    // page. ShowBankPage picks between them.
    pages_ = &pages.AddLayout<YLayoutSwitch>();
    auto& normal = pages_->Create<YContainer>("Normal");
    normalPage_ = &normal;
    normal.AddLayout<YLayoutGrid>(2);
    rangeModeControl_ =
        &normal.Create<YSwitcher>("RangeMode", std::make_unique<YValueEnum<YRangeMode>>(kRangeModes, &rangeMode_));
    rangeModeControl_->SetHelp(TranslateString(kRangeModeHelp));
    // The mode decides whether Maximal value or Depth applies, so the rules of what is enabled run
    // again after the write.
    rangeModeControl_->changeEvent.Add(this, [this] {
        WriteLink();
        ApplyEnableRules();
    });
    normal.AddLabeledControl(TranslateString("Range mode"), *rangeModeControl_);
    normal.AddLayout<YLayoutGrid>(6);
    // Makes one labelled tracker. A change of any tracker writes the whole link, so the three can
    // share this handler.
    const auto addTracker = [&](const YString& id, const YString& label, std::unique_ptr<YValue> value,
                                const YString& help) {
        auto& tracker = normal.Create<YTracker>(id, std::move(value));
        tracker.SetHelp(TranslateString(help));
        tracker.changeEvent.Add(this, [this] { WriteLink(); });
        normal.AddLabeledControl(TranslateString(label), tracker);
        return &tracker;
    };
    // Kept as a normalised 0 to 1. Rebuild sets up the display in the units of the target, which
    // is not known yet.
    valueControl_ = addTracker("Value", "Value", std::make_unique<YValueNumber<double>>(&value_, 0.0, 1.0),
                               "<name>Value</name> defines center value of the modulation.");
    maxValueControl_ =
        addTracker("MaxValue", "Maximal value", std::make_unique<YValueNumber<double>>(&maxValue_, 0.0, 1.0),
                   "<name>Maximal value</name> defines limit when <reference>interval mode</reference> is being used.");
    // Depth is the size of an interval and not a position on the target's scale, so it is shown in
    // percent where the two values take the target's units.
    auto depth = std::make_unique<YValueNumber<double>>(&range_, 0.0, 1.0);
    depth->SetTextHook({.format = [](const YValue& shown) { return FormatPercents(shown.GetPosition()); }});
    depthControl_ = addTracker("Depth", "Depth", std::move(depth),
                               "<name>Depth</name> defines modulation range, size of the interval from which the "
                               "values are used. Higher depth causes higher modulation and more audible effect.");
    YLayout& checks = normal.AddLayout<YLayoutTop>();
    invertBox_ = &checks.Create<YCheckBox>("Invert", TranslateString("Invert"), &invert_);
    invertBox_->SetHelp(
        TranslateString("<name>Invert</name> checkbox inverts the modulator shape, so minimum becomes maximum etc."));
    useFirstRangeBox_ =
        &checks.Create<YCheckBox>("UseFirstRange", TranslateString("Use first parameter's range"), &useFirstRange_);
    useFirstRangeBox_->SetHelp(TranslateString(
        "<name>Use first parameter's range</name> makes the parameter use the same range as the first parameter in the "
        "list. This is often useful if want to control the range somehow and apply the range to multiple parameters."));
    for (YCheckBox* box : {invertBox_, useFirstRangeBox_})
        box->changeEvent.Add(this, [this] {
            WriteLink();
            ApplyEnableRules();
        });

    // Starts without an envelope; Rebuild supplies it. The graph gets the state lock because the
    // envelope it edits is part of a live link.
    shape_ = &normal.AddLayout<YLayoutTop>().Create<YEnvelopeEditorControl>("Shape", nullptr, &plugin_.StateLock());
    shape_->SetCaption(TranslateString("Shape"), YCaptionType::Small);
    shape_->SetHelp(TranslateString(
        "<name>Shape graph</name> lets you tweak the shape of the curve used to control selected parameter. X axis "
        "shows the original values, Y axis defines the results. Note that this takes some CPU, therefore you have to "
        "enable it using the <img icon=enable> button in the caption."));
    // The button toggles shapeEnabled_, the panel's copy, which WriteLink then carries to the
    // link.
    shapeButton_ = &shape_->AddOwnedObject(
        std::make_unique<YCaptionButton>("ShapeEnabled", YContent(YStdIcon::Enable), true, &shapeEnabled_));
    shapeButton_->itemEvent.Add(this, [this](auto&) {
        WriteLink();
        ApplyEnableRules();
    });
    // The graph has already changed the link's envelope, so WriteLink is not needed: the link is
    // told to update its shape, and the owner hears of it once the lock is released.
    shape_->changeEvent.Add(this, [this] {
        {
            const YMutexLocker locker(plugin_.StateLock());
            if (selected_ < owner_.GetLinks().GetCount())
                owner_.GetLinks()[selected_].UpdateShape();
        }
        owner_.OnLinkEdited(selected_);
    });

    auto& bank = pages_->Create<YContainer>("Bank");
    bankPage_ = &bank;
    interpolateBox_ = &bank.AddLayout<YLayoutTop>().Create<YCheckBox>(
        "Interpolate", TranslateString("Interpolate values"), &interpolate_);
    interpolateBox_->SetHelp(TranslateString(
        "<name>Interpolate values</name> controls if the parameter value will be interpolated between banks or if it "
        "will take the value from the nearest bank. For example, when bank A contains value 0% for the parameter and "
        "bank B contains 100% and you set the multiparameter to 30%, then when interpolation is enabled, 30% is "
        "selected for that parameter, when the interpolation is disabled, the nearest value, 0%, is selected."));
    // No enable rule depends on this flag, so writing the link is enough.
    interpolateBox_->changeEvent.Add(this, [this] { WriteLink(); });
    pages_->ShowPage(normalPage_, false);
}

void YLinkListPanel::ShowBankPage(bool banks) {
    pages_->ShowPage(banks ? bankPage_ : normalPage_, false);
}

// An index outside the list is accepted, because Rebuild clamps it: 5 in a list of two links
// selects link 1.
void YLinkListPanel::Select(int link) {
    selected_ = link;
    Rebuild();
}

// Reads everything under one lock into members and locals, then fills the controls after letting
// it go. The list must hold at least one link: with none, the upper bound of the clamp below would
// be -1 and there would be no link to read.
void YLinkListPanel::Rebuild() {
    YParameterLinkList& links = owner_.GetLinks();
    YList<YListBoxItem> items;
    YString name;
    int target;
    {
        const YMutexLocker locker(plugin_.StateLock());
        for (YParameterLink& link : links) {
            // A link without a name gets the ID of its parameter, stored in the link itself, so
            // this is done once for each link.
            if (link.parameterName.IsEmpty())
                link.parameterName = plugin_.GetParameterID(link.parameterIndex);
            auto item = std::make_unique<YListBoxItem>(link.parameterName);
            item->SetCheck(link.enabled ? YCheckBoxState::On : YCheckBoxState::Off);
            items.Add(std::move(item));
        }
        // Keeps the selection valid after a deletion: with link 2 selected of three, removing it
        // leaves a count of 2, and the selection becomes 1.
        selected_ = std::clamp(selected_, 0, links.GetCount() - 1);
        YParameterLink& link = links[selected_];
        name = link.parameterName;
        target = link.parameterIndex;
        value_ = link.value;
        maxValue_ = link.maxValue;
        range_ = link.range;
        // Held as an int because the switcher's value works on one; WriteLink turns it back into
        // the enumeration.
        rangeMode_ = int(link.rangeMode);
        invert_ = link.invert;
        useFirstRange_ = link.useFirstRange;
        interpolate_ = link.interpolate;
        shapeEnabled_ = link.shapeEnabled;
        // The graph edits the link's own envelope, which stays put until the list changes again.
        shape_->GetGraph().SetEnvelope(&link.shape);
    }
    list_->SetItems(std::move(items));
    list_->SetSelected(selected_);
    parameterButton_->SetContent(name);
    // The units belong to the target parameter, so both displays are set up again whenever the
    // target may have changed.
    ShowInTargetUnits(*valueControl_->GetValue(), plugin_, target);
    ShowInTargetUnits(*maxValueControl_->GetValue(), plugin_, target);
    ApplyEnableRules();
    Refresh();
}

// Takes over only the three numbers that may also be host parameters and can so change without the
// panel; the other settings stay as Rebuild read them. If the selection is past the end of the
// list, the last numbers remain until Rebuild.
void YLinkListPanel::Refresh() {
    {
        const YMutexLocker locker(plugin_.StateLock());
        YParameterLinkList& links = owner_.GetLinks();
        if (selected_ < links.GetCount()) {
            const YParameterLink& link = links[selected_];
            value_ = link.value;
            maxValue_ = link.maxValue;
            range_ = link.range;
        }
    }
    for (YControlValue* control : {rangeModeControl_, valueControl_, maxValueControl_, depthControl_})
        control->Invalidate();
    for (YCheckBox* box : {invertBox_, useFirstRangeBox_, interpolateBox_})
        box->Invalidate();
}

// Decides which range controls apply. For link 0 in interval mode, Value and Maximal value are
// enabled and Depth is not; in the other modes it is the reverse for the last two. For link 2 with
// the first link's range, the mode and all three numbers are locked.
void YLinkListPanel::ApplyEnableRules() {
    // A later link that takes the first one's range has none of its own to edit.
    const bool ownRange = selected_ == 0 || !useFirstRange_;
    const bool interval = YRangeMode(rangeMode_) == YRangeMode::Interval;
    // The first link has no earlier one to borrow from, and for it the flag is ignored above.
    useFirstRangeBox_->SetEnabled(selected_ > 0);
    rangeModeControl_->SetEnabled(ownRange);
    valueControl_->SetEnabled(ownRange);
    maxValueControl_->SetEnabled(ownRange && interval);
    depthControl_->SetEnabled(ownRange && !interval);
    // Only the children are switched: the control's caption holds the button that turns the shape
    // on again.
    shape_->childrenEnabled = shapeEnabled_;
    shape_->UpdateCaptionBar();
    shape_->Invalidate();
    UpdateLayout();
}

// Writes all the settings, whichever control changed. The members must therefore be current, or an
// edit of Depth would also put back an old Value; Refresh keeps them so after a change by the
// host.
void YLinkListPanel::WriteLink() {
    YParameterLinkList& links = owner_.GetLinks();
    {
        const YMutexLocker locker(plugin_.StateLock());
        // With the selection past the end, nothing is written, sent to the host or reported to the
        // owner.
        if (selected_ >= links.GetCount())
            return;
        YParameterLink& link = links[selected_];
        link.value = value_;
        link.maxValue = maxValue_;
        link.range = range_;
        link.rangeMode = YRangeMode(rangeMode_);
        link.invert = invert_;
        link.useFirstRange = useFirstRange_;
        link.interpolate = interpolate_;
        link.shapeEnabled = shapeEnabled_;
        // Runs after the fields are set and before the automation below, which is sent from those
        // records.
        links.UpdateRecords();
    }
    // The first links' ranges are host parameters too.
    if (selected_ < YParameterLinkList::kPublishedLinks)
        for (const auto field :
             {YParameterLinkList::Field::Value, YParameterLinkList::Field::MaxValue, YParameterLinkList::Field::Range})
            if (YAutomationAdapter* parameter = links.GetRecord(selected_, field).parameter) {
                // The gesture lasts for one turn of the loop, so the host gets a separate one
                // around each parameter's change. It is sent after the state lock has been
                // released.
                const YParameterGesture gesture(plugin_, parameter->GetFirstIndex());
                parameter->SendAllAutomation();
            }
    // Comes last, when the link and its records hold the new values and the lock is free.
    owner_.OnLinkEdited(selected_);
}

// Copies the current target under the lock and releases it before the selector opens, so the lock
// is not held while the user makes up their mind.
void YLinkListPanel::OnChooseParameter() {
    int current;
    {
        const YMutexLocker locker(plugin_.StateLock());
        YParameterLinkList& links = owner_.GetLinks();
        current = links[std::clamp(selected_, 0, links.GetCount() - 1)].parameterIndex;
    }
    if (const int chosen = SelectParameter(plugin_, *parameterButton_, current); chosen >= 0)
        ChooseParameter(chosen);
}

// Replaces the target of the selected link through the owner. Rebuild then brings the new name and
// units, along with any settings that the owner changed.
void YLinkListPanel::ChooseParameter(int parameter) {
    owner_.ChooseTarget(selected_, parameter);
    Rebuild();
}

// The owner returns the index of the new link, which becomes the selection; with link 0 as the
// only one, that is 1.
void YLinkListPanel::AddLink(int parameter) {
    selected_ = owner_.AddTarget(selected_, parameter);
    Rebuild();
}

// The owner decides whether a link may go, and false leaves the list untouched. Keeping the last
// link is what Rebuild relies on.
void YLinkListPanel::DeleteSelected() {
    if (!owner_.DeleteTarget(selected_))
        return ShowInformationMessage(TranslateString("There must be at least one parameter for each modulator."),
                                      &GetRoot());
    Rebuild();
}

// Serves as a switch: if the list is learning, it stops that and returns null, and otherwise it
// returns a menu that is not shown yet. The caller shows it, reads the result as a YLearnCommand
// and starts the learning.
std::unique_ptr<YMenu> CreateLearnMenu(YControl& anchor, const YString& id, YAudioPlugin& plugin,
                                       YParameterLinkList& links) {
    {
        const YMutexLocker locker(plugin.StateLock());
        // Tested and stopped under the same lock, so learning cannot end or begin between the two.
        if (links.IsLearning()) {
            links.StopLearning();
            return nullptr;
        }
    }
    auto menu = std::make_unique<YMenu>(&anchor, id);
    menu->AddItem(YMenuItem::WithDescription(TranslateString("Learn"),
                                             TranslateString("Records any parameters including ranges."),
                                             YStdIcon::Pencil, int(YLearnCommand::Learn)));
    menu->AddItem(YMenuItem::WithDescription(TranslateString("Clear & Learn"),
                                             TranslateString("Clears current parameters and then records parameters."),
                                             YStdIcon::Pencil, int(YLearnCommand::ClearAndLearn)));
    return menu;
}
