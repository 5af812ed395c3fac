/*
 * Builds and runs the window that edits one multiparameter, looked up by its index at each use.
 * Some controls work on copies held by the window, and their handlers carry a change over to the
 * multiparameter under the plug-in's state lock. The links panel makes its changes through the
 * owner functions implemented here. Rebuild recreates the controls that depend on the links,
 * Refresh shows moved values in the existing ones, and UpdateView fits the visible parts and the
 * height to the mode. Code that alters the links or the banks' contents has to end in Rebuild,
 * because the bank buttons hold copies and link indexes.
 */
#include "editors/multiparameters/YMultiParameterEditor.h"

#include "base/YRandom.h"
#include "base/text/YFormatter.h"
#include "base/text/YTranslation.h"
#include "base/xml/YStoreContext.h"
#include "editors/parameters/YParameterValue.h"
#include "editors/parameters/YRecordGestures.h"
#include "editors/shell/YParameterSelector.h"
#include "editors/shell/YProgressWindowSink.h"
#include "gui/controls/YPanel.h"
#include "gui/controls/content/YColorBox.h"
#include "gui/controls/layouts/YLayoutGrid.h"
#include "gui/controls/layouts/YLayoutSide.h"
#include "gui/controls/layouts/YLayoutSwitch.h"
#include "gui/dialogs/help/YDocumentationText.h"
#include "gui/dialogs/messages/YMessageDialog.h"
#include "gui/dialogs/messages/YProgressWindow.h"
#include "gui/dialogs/textentry/YEditTextDialog.h"
#include "gui/toolkit/buttons/YButton.h"
#include "gui/toolkit/buttons/YCheckBox.h"
#include "gui/toolkit/containers/YSpacer.h"
#include "gui/toolkit/edits/YEdit.h"
#include "gui/toolkit/lists/YListBox.h"
#include "gui/toolkit/menus/YMenu.h"
#include "gui/toolkit/scrolling/YScroller.h"
#include "gui/toolkit/values/YSwitcher.h"
#include "gui/toolkit/values/YTracker.h"
#include "gui/toolkit/values/YValueButton.h"
#include "gui/windowing/YClipboard.h"
#include "plugin/YAudioEffectPluginToAudioPluginAdapter.h"
#include "plugin/YParameterGesture.h"
#include "plugin/multiparameters/YMultiParameter.h"
#include "plugin/parameters/YAutomationAdapter.h"
#include "values/YReadOuts.h"
#include "values/YValueEnum.h"
#include "values/YValueNumber.h"

namespace {

// Just the width has a fixed minimum. UpdateView takes the height from the content.
constexpr int kMinimumWidth = 700;

constexpr const char* kBanksHelp =
    "<name>Bank control panel</name> contains tools to access the banks between which the multiparameter is "
    "interpolating. The multiparameter stores parameter values for each bank. Here you can load and save these values. "
    "By clicking the <reference><img icon=save> button</reference> button you overwrite a bank's settings. Typical "
    "approach to define the multiparameter's behaviour is to set the number of banks, then go to the plugin editor, "
    "set "
    "all associated parameters to the values you'd like to have in bank A and click the save button for bank A, then "
    "modify the parameters to whatever you want in bank B and click the save button for bank B, etc. If you want to "
    "change say bank C, you for click the <reference><img icon=load> button</reference> for bank C, which restores all "
    "parameter values for that bank, then change whatever you need and resave the settings.";

} // namespace

// The index counts from 0 and the captions from 1, so index 0 gives the title number 1. The
// controls are built before Rebuild and UpdateView run, since those use links_, switchTimeTracker_
// and the bank columns without checking for null.
YMultiParameterEditor::YMultiParameterEditor(YControl* owner, YAudioEffectPluginToAudioPluginAdapter& plugin, int index,
                                             std::function<void()> captionsChanged)
    : YWindow(owner, Format("MultiParameterEditor{0}", index + 1),
              Format("{0} {1}", TranslateString("Multiparameter"), index + 1), false),
      plugin_(plugin), index_(index), captionsChanged_(std::move(captionsChanged)) {
    minimumClientSize.width = kMinimumWidth;
    SetHelp(LoadDocumentation("FMultiParameter"));
    auto& copy = AddOwnedObject(std::make_unique<YCaptionButton>("Copy", YContent(YStdIcon::ClipboardCopy)));
    copy.help = TranslateString("<name>Copy</name> puts the multiparameter on the clipboard.");
    copy.itemEvent.Add(this, [this](auto&) { OnCopy(); });
    auto& paste = AddOwnedObject(std::make_unique<YCaptionButton>("Paste", YContent(YStdIcon::ClipboardPaste)));
    paste.help = TranslateString("<name>Paste</name> replaces the multiparameter by the one on the clipboard.");
    paste.itemEvent.Add(this, [this](auto&) { OnPaste(); });

    BuildGlobal();
    // The cast hands the panel this window as the owner of its links, so what the user does there
    // comes back through ChooseTarget, AddTarget, DeleteTarget and OnLinkEdited.
    links_ = &AddLayout<YLayoutTop>().Create<YLinkListPanel>("MultiParamParameters", plugin_,
                                                             static_cast<YLinkListOwner&>(*this));
    links_->SetHelp(TranslateString("<name>Parameters panel</name> configures how the multiparameter assignes values "
                                    "to the target parameters."));
    links_->GetOwnerLayout()->space = 4;
    auto& banks = AddLayout<YLayoutTop>().Create<YPanel>("Banks");
    banks.SetCaption(TranslateString("Bank control"), YCaptionType::Small);
    banks.SetHelp(TranslateString(kBanksHelp));
    banks.GetOwnerLayout()->space = 8;
    BuildBanks(banks);
    Rebuild();
    UpdateView();
}

// The menu and the dialog hold callbacks that capture this window, so both go first, while the
// members those callbacks use still exist.
YMultiParameterEditor::~YMultiParameterEditor() {
    processMenu_.reset();
    infoDialog_.reset();
    CloseWindow();
}

// Takes no lock itself. Callers that read or write fields shared with other threads hold the state
// lock around the use, not just around this call.
YMultiParameter& YMultiParameterEditor::Get() const {
    return (*plugin_.GetMultiParameters())[index_];
}

void YMultiParameterEditor::BuildGlobal() {
    YMultiParameter& multiParameter = Get();
    {
        // The controls are built on the addresses of these copies, so the copies need their
        // current values first. bankCount_ is for the tracker that BuildBanks creates later.
        const YMutexLocker locker(plugin_.StateLock());
        mode_ = int(multiParameter.mode);
        valueMode_ = int(multiParameter.valueMode);
        bankCount_ = multiParameter.bankCount;
    }
    auto& global = AddLayout<YLayoutTop>().Create<YContainer>("global");
    // The four columns take two pairs of label and control a row: Name and Group, then Mode and
    // Value mode. Switch time fills a row with its label and a span of 3, and the two buttons
    // share the last row with a span of 2 each.
    global.AddLayout<YLayoutGrid>(4);

    name_ = &global.Create<YEdit>("Name", multiParameter.name);
    name_->SetHelp(TranslateString(
        "<name>Name</name> specifies name of the parameter, which is shown on the multiparameter button. The name is "
        "also used for active presets - if the name is specified, then the multiparameter serves as a parameter for "
        "the "
        "active preset. However if the first character is *, then the parameter is hidden. This is useful if you need "
        "some internal multiparameters, which you don't want to show."));
    name_->changeEvent.Add(this, [this] { OnNamesChanged(); });
    global.AddLabeledControl(TranslateString("Name"), *name_);
    group_ = &global.Create<YEdit>("Group", multiParameter.group);
    group_->SetHelp(TranslateString("<name>Group</name> can be used to put some multiparameters into the same group, "
                                    "which results in placing them in the same panel on the active preset editor."));
    group_->changeEvent.Add(this, [this] { OnNamesChanged(); });
    global.AddLabeledControl(TranslateString("Group"), *group_);

    // The switcher edits mode_, not the multiparameter, so a click changes nothing there until the
    // handler below copies the number across under the lock.
    auto& mode = global.Create<YSwitcher>(
        "Mode", std::make_unique<YValueEnum<YMultiParameterMode>>(kMultiParameterModes, &mode_));
    mode.SetHelp(TranslateString(
        "<name>Mode</name> controls the behaviour of the multiparameter. <value>Normal</value> mode makes the "
        "multiparameter work like any other slider. <value>Switch</value> mode hides the slider and shows a button "
        "instead. The button has 2 states. By pushing the button the multiparameter, the multiparameter value goes "
        "from "
        "0% to 100% over a specified time interval. By unpushing the button the value goes back to 0%. You could do "
        "the "
        "same thing having the multiparameter in normal mode and moving the slider from left to right and then back, "
        "but "
        "this performs that manually and maintains the time interval. <value>Trigger</value> mode is similar to switch "
        "mode, but the button has only a single state and when you push it, the value automatically goes from 0% to "
        "100% and then back without any need to push the button again."));
    // The inner block releases the lock before UpdateView, which takes it again itself, and before
    // the callback, which runs code outside this window.
    mode.changeEvent.Add(this, [this] {
        {
            const YMutexLocker locker(plugin_.StateLock());
            Get().mode = YMultiParameterMode(mode_);
        }
        UpdateView();
        captionsChanged_();
    });
    global.AddLabeledControl(TranslateString("Mode"), mode);
    auto& valueMode = global.Create<YSwitcher>(
        "ValueMode", std::make_unique<YValueEnum<YMultiParameterValueMode>>(kMultiParameterValueModes, &valueMode_));
    valueMode.SetHelp(TranslateString(
        "<name>Value mode</name> controls units displayed on the multiparameter. <value>Percents</value> mode lets the "
        "plugin display percents from 0% to 100%. <value>By first parameter</value> mode uses the current value of the "
        "first parameter controlled by the multiparameter. For example, if you want to control a plugin gain, but also "
        "in addition to the changed gain control other parameters, you may still want to call the multiparameter gain "
        "and the units should be decibels as usual, not percents which do not make much sense for that parameter."));
    valueMode.changeEvent.Add(this, [this] {
        {
            const YMutexLocker locker(plugin_.StateLock());
            Get().valueMode = YMultiParameterValueMode(valueMode_);
        }
        captionsChanged_();
    });
    global.AddLabeledControl(TranslateString("Value mode"), valueMode);

    // Unlike the two modes, the switch time is edited in place through the parameter's own value,
    // so there is no copy to carry over and the handler has just the automation to send.
    switchTimeTracker_ =
        &global.Create<YTracker>("SwitchTime", std::make_unique<YParameterValue>(multiParameter.switchTime));
    switchTimeTracker_->SetHelp(TranslateString(
        "<name>Switch time</name> defines time needed to switch from the minimum value to the maximum one, or "
        "conversely. It is used only in <value>switch</value> and <value>trigger</value> modes."));
    BindRecordGestures(*switchTimeTracker_, plugin_);
    switchTimeTracker_->changeEvent.Add(this, [this] {
        // The setting may have no automation parameter attached, and then there is nothing to
        // send.
        if (YAutomationAdapter* parameter = Get().switchTime.parameter)
            parameter->SendAllAutomation();
    });
    // The cast relies on the grid still being the container's last layout, so no other layout may
    // be added to the container above this line.
    auto& grid = static_cast<YLayoutGrid&>(*global.GetLastLayout());
    global.AddLabeledControl(TranslateString("Switch time"), *switchTimeTracker_);
    grid.SetSpanAndSkip(*switchTimeTracker_, 3);

    auto& setDefault = grid.Create<YButton>("SetDefault", TranslateString("Set current value as defaut"));
    grid.SetSpanAndSkip(setDefault, 2);
    setDefault.SetHelp(TranslateString(
        "<name>Set current value as defaut</name> stores current value as default one for the multiparameter."));
    setDefault.clickEvent.Add(this, [this](auto&) {
        {
            const YMutexLocker locker(plugin_.StateLock());
            Get().defaultValue = Get().value.Setting();
        }
        captionsChanged_();
    });
    auto& info = grid.Create<YButton>("Info", TranslateString("Edit information about the multiparameter"));
    grid.SetSpanAndSkip(info, 2);
    // The text is copied out so that the lock is not held while the user types. The callback takes
    // the lock anew to store what was entered.
    info.clickEvent.Add(this, [this](auto&) {
        YString text;
        {
            const YMutexLocker locker(plugin_.StateLock());
            text = Get().info;
        }
        infoDialog_ =
            ShowMultiLineTextEntryDialog({}, text,
                                         [this](const YString& entered) {
                                             const YMutexLocker locker(plugin_.StateLock());
                                             Get().info = entered;
                                         },
                                         this, {.title = TranslateString("Specify multiparameter information")});
    });
}

// Puts a row of tools above a scroller with one column per possible bank. Each of the kMaxBanks
// columns is created here once, and a change of the bank count just shows or hides them, so the
// code that walks banks_ can use each entry's pointers unchecked.
void YMultiParameterEditor::BuildBanks(YControl& panel) {
    panel.AddLayout<YLayoutGrid>(2);
    auto& count =
        panel.Create<YTracker>("Banks", std::make_unique<YValueNumber<int>>(&bankCount_, YMultiParameter::kMinBanks,
                                                                            YMultiParameter::kMaxBanks));
    count.SetHelp(TranslateString(
        "<name>Number of banks</name> controls the number of settings the multiparameter stores for all parameters. By "
        "changing multiparameter value all associated parameters are then modified according to these settings. Note "
        "that when you change number of banks, multiparameter will behave differently, because the multiparameter's "
        "range from 0% to 100% will be distributed between a different number of presets, hence if you automated the "
        "multiparameter value in your host for example, this is usually not desired."));
    count.changeEvent.Add(this, [this] {
        {
            const YMutexLocker locker(plugin_.StateLock());
            // This handler sets the count alone. The values of the banks beyond it stay in the
            // links, so raising the count again brings the hidden columns back with their values.
            Get().bankCount = std::clamp(bankCount_, YMultiParameter::kMinBanks, YMultiParameter::kMaxBanks);
        }
        UpdateView();
    });
    panel.AddLabeledControl(TranslateString("Number of banks"), count);

    YLayout& row = panel.AddLayout<YLayoutTop>();
    auto& up = row.Create<YButton>("SortUp", YContent(TranslateString("Sort banks"), YStdIcon::Up));
    up.SetHelp(TranslateString("<name><img icon=up> Sort banks button</name> reorders the banks so that values of "
                               "selected parameters are increasing."));
    // The order is taken from the link selected in the panel, but whole banks move, so the other
    // links' values move along. The same multiparameter value then lies between different banks,
    // hence Apply, and the buttons hold the old order until Rebuild.
    up.clickEvent.Add(this, [this](auto&) {
        Get().SortBanks(links_->GetSelected(), true);
        Get().Apply(false);
        Rebuild();
    });
    auto& down = row.Create<YButton>("SortDown", YContent(TranslateString("Sort banks"), YStdIcon::Down));
    down.SetHelp(TranslateString("<name><img icon=down> Sort banks button</name> reorders the banks so that values of "
                                 "selected parameters are decreasing."));
    down.clickEvent.Add(this, [this](auto&) {
        Get().SortBanks(links_->GetSelected(), false);
        Get().Apply(false);
        Rebuild();
    });
    auto& reverse = row.Create<YButton>("Reverse", TranslateString("Reverse"));
    reverse.SetHelp(TranslateString("<name>Reverse button</name> reverses the order of banks, so that the first bank "
                                    "contains values of the previously last one and vice versa."));
    reverse.clickEvent.Add(this, [this](auto&) {
        Get().ReverseBanks();
        Get().Apply(false);
        Rebuild();
    });
    // Only a plug-in with an output gain can even its banks out.
    if (plugin_.ApplyMeasuredGain(1)) {
        auto& gain = row.Create<YButton>("AutoGain", TranslateString("Auto-gain"));
        gain.SetHelp(TranslateString(
            "<name>Auto-gain button</name> automatically sets up main plugin gain to ensure all banks provide similar "
            "output loudness. To use it, ensure the main gain parameter is attached to the multiparameter, enable "
            "playback of your sound material and press this button. It will take several seconds to complete "
            "depending on number of banks you use."));
        gain.clickEvent.Add(this, [this](auto&) { OnAutomaticGain(); });
    }

    for (YControl* button : row.GetItems())
        button->layoutRatio.x = 0;
    // Scrolls sideways only, as the columns stand next to each other and the window's height
    // follows its content.
    auto& scroller = panel.Create<YScroller>("Scroller", YPerAxis<bool>{true, false});
    panel.SetClientLayoutControl(&scroller);
    YLayout& columns = scroller.GetContainer().AddLayout<YLayoutHorizontal>();
    for (int bank = 0; bank < kMaxBanks; ++bank)
        banks_[size_t(bank)] = BuildBankColumn(columns.GetOwner(), bank);
    // The columns were created as children of the layout's owner and not through the layout, so
    // they still have to be placed in it, in bank order.
    for (const BankColumn& column : banks_)
        columns.AddControl(*column.column);
}

// Answers pointers to the parts that change later: the column to show or hide, the box to colour
// and the container for the values. The handlers capture the bank as an index from 0, while the
// captions show it from 1.
YMultiParameterEditor::BankColumn YMultiParameterEditor::BuildBankColumn(YControl& parent, int bank) {
    BankColumn column;
    column.column = &parent.Create<YContainer>(FormatInteger(bank + 1));
    YLayout& stack = column.column->AddLayout<YLayoutVertical>();
    YContent number(FormatInteger(bank + 1));
    number.Edit().textColor = YColor::FromRGB(255, 255, 255);
    number.Edit().alignment = YAlignment::Center;
    column.box = &stack.Create<YColorBox>("Number", number);
    column.box->ownColor = YColor::FromRGB(0, 0, 0);
    auto& load = stack.Create<YButton>("Load", YContent(YStdIcon::Load));
    load.SetHelp(TranslateString("<name><img icon=load> button</name> loads the bank settings by settings all "
                                 "associated parameters to the values in particular bank."));
    load.clickEvent.Add(this, [this, bank](auto&) { LoadBank(bank); });
    auto& save = stack.Create<YButton>("Save", YContent(YStdIcon::Save));
    save.SetHelp(TranslateString("<name><img icon=save> button</name> saves the bank settings by storing current "
                                 "values of all associated parameters into the particular bank."));
    save.clickEvent.Add(this, [this, bank](auto&) { SaveBank(bank); });
    auto& random = stack.Create<YButton>("Random", TranslateString("R"));
    random.SetHelp(TranslateString("<name>R button</name> loads random settings to the bank."));
    random.clickEvent.Add(this, [this, bank](auto&) { RandomizeBank(bank); });
    auto& process = stack.Create<YButton>("Process", YContent(YStdIcon::Process));
    process.SetHelp(TranslateString(
        "<name><img icon=Process> button</name> provides some additional options related to the bank."));
    // Capturing the button by reference is sound because Rebuild replaces just the children of the
    // values container, and the buttons above it stay with the column.
    process.clickEvent.Add(this, [this, bank, &process](auto&) { ShowProcessMenu(bank, process); });
    stack.Create<YSpacer>("", YSize{4, 4});
    // Stays empty here. Rebuild fills it with one button per link, and does so again whenever the
    // links change.
    column.values = &stack.Create<YContainer>("values");
    return column;
}

// Serves both edits, and stores both texts whichever of them changed. The callback comes after the
// lock is released.
void YMultiParameterEditor::OnNamesChanged() {
    {
        const YMutexLocker locker(plugin_.StateLock());
        Get().name = name_->GetText();
        Get().group = group_->GetText();
    }
    captionsChanged_();
}

// Copies the targets, bank values and count under the lock, then creates the controls from the
// copies without it. The panel's list is refilled as well, so one call brings both views of the
// links in step.
void YMultiParameterEditor::Rebuild() {
    YMultiParameter& multiParameter = Get();
    struct Shown {
        int target;
        // Has the length of a link's own array, because that is copied whole. The loops below read
        // the first kMaxBanks entries.
        std::array<float, kMaxBanks + 1> banks;
    };
    std::vector<Shown> links;
    {
        const YMutexLocker locker(plugin_.StateLock());
        for (const YParameterLink& link : multiParameter.links)
            links.push_back({link.parameterIndex, link.banks});
        bankCount_ = multiParameter.bankCount;
    }
    links_->Rebuild();

    // One value button for each link in every bank.
    for (int bank = 0; bank < kMaxBanks; ++bank) {
        YContainer& values = *banks_[size_t(bank)].values;
        // The old buttons' handlers carry link indexes, which no longer fit after a link was
        // inserted, removed or moved, so the buttons are replaced and not updated.
        values.DeleteChildren();
        YLayout& stack = values.AddLayout<YLayoutVertical>();
        for (int link = 0; link < std::ssize(links); ++link) {
            auto value =
                std::make_unique<YValueNumber<double>>(double(links[size_t(link)].banks[size_t(bank)]), 0.0, 1.0);
            // The value itself runs from 0 to 1, whatever the target is. Just its display is in
            // the target's units.
            ShowInTargetUnits(*value, plugin_, links[size_t(link)].target);
            auto& button = stack.Create<YValueButton>(Format("bank{0}link{1}", bank, link), std::move(value));
            button.changeEvent.Add(this, [this, &button, bank, link] {
                const YMutexLocker locker(plugin_.StateLock());
                // The list may have become shorter since the button was made, so the index is
                // checked again under the lock.
                if (link < Get().links.GetCount())
                    Get().links[link].banks[size_t(bank)] = float(button.GetValue()->GetPosition());
            });
        }
    }
    ResetMinimalSize();
    UpdateView();
}

// Brings the links' ranges up to date before the panel shows them. It leaves the bank buttons as
// they are, so it suits moved values, but not added links or altered banks.
void YMultiParameterEditor::Refresh() {
    {
        const YMutexLocker locker(plugin_.StateLock());
        YParameterLinkList& links = Get().links;
        // The host may have moved the ranges of the first links through their own parameters.
        for (int link = 0; link < std::min(links.GetCount(), YParameterLinkList::kPublishedLinks); ++link) {
            links[link].value = links.GetRecord(link, YParameterLinkList::Field::Value).Setting();
            links[link].maxValue = links.GetRecord(link, YParameterLinkList::Field::MaxValue).Setting();
            links[link].range = links.GetRecord(link, YParameterLinkList::Field::Range).Setting();
        }
    }
    links_->Refresh();
    // The tracker shows the parameter's own value, so redrawing it is enough.
    switchTimeTracker_->Invalidate();
    ShowBankPosition();
}

// Reads the mode and count from the multiparameter, not from the window's copies, since a paste
// may have replaced them, and sets mode_ to match for the switcher.
void YMultiParameterEditor::UpdateView() {
    YMultiParameterMode mode;
    int count;
    {
        const YMutexLocker locker(plugin_.StateLock());
        mode = Get().mode;
        count = Get().bankCount;
    }
    mode_ = int(mode);
    switchTimeTracker_->SetEnabled(mode == YMultiParameterMode::Switch || mode == YMultiParameterMode::Trigger);
    const bool banks = mode == YMultiParameterMode::Banks;
    links_->ShowBankPage(banks);
    // The panel is found by the id it got in the constructor, so the two strings have to stay
    // equal. If they differ, the panel keeps its visibility in every mode.
    if (YControl* panel = Find("Banks"))
        panel->SetVisible(banks);
    for (int bank = 0; bank < kMaxBanks; ++bank)
        banks_[size_t(bank)].column->SetVisible(bank < count);
    ShowBankPosition();
    // The window is as tall as what the mode shows.
    ResetMinimalSize();
    // Keeps the width the user has chosen and changes the height alone. The minimal size must be
    // reset first, or the height would come from what was visible before.
    SetSize({GetSize().width, minimumSize.height});
    UpdateLayout();
}

// Shows where the value stands among the banks by lighting the one or two boxes nearest to it.
// Outside the mode "Banks" the panel is hidden and nothing is done.
void YMultiParameterEditor::ShowBankPosition() {
    YMultiParameter& multiParameter = Get();
    if (multiParameter.mode != YMultiParameterMode::Banks)
        return;
    const int count = std::clamp(multiParameter.bankCount, YMultiParameter::kMinBanks, YMultiParameter::kMaxBanks);
    // With 5 banks and a value of 0.3 the position is 4 * 0.3 = 1.2, so below is 1 and share is
    // 51: the box at index 1 gets intensity 204 and the one at index 2 gets 51. At a value of 1
    // the position is 4, the share is 0 and the last box is fully lit.
    const double position = (count - 1) * ClampPosition(multiParameter.value.Setting());
    const int below = std::min(int(position), count - 1);
    const int share = int(std::lround((position - below) * 255));
    for (int bank = 0; bank < kMaxBanks; ++bank) {
        BankColumn& column = banks_[size_t(bank)];
        const int intensity = bank == below ? 255 - share : bank == below + 1 ? share : 0;
        // Stores the new intensity and compares the old one in one step, so boxes that keep their
        // colour are not redrawn each time the value moves.
        if (std::exchange(column.intensity, intensity) == intensity)
            continue;
        // From black to the style's highlight, as the value nears the bank.
        const YColor highlight = GetStyleColor(YStdColor::Green);
        column.box->ownColor = YColor::Interpolate(YColor::FromRGB(0, 0, 0), highlight.WithAlpha(255), intensity);
        column.box->Invalidate();
    }
}

// Runs the change under the state lock with the multiparameter disabled, and then puts back the
// former state, so one that was disabled stays so. The change must leave out calls such as
// Rebuild, which takes the lock itself; the callers make them afterwards.
void YMultiParameterEditor::ChangeLinks(const std::function<void(YMultiParameter&)>& change) {
    YMultiParameter& multiParameter = Get();
    const YMutexLocker locker(plugin_.StateLock());
    const bool enabled = std::exchange(multiParameter.enabled, false);
    change(multiParameter);
    multiParameter.enabled = enabled;
}

// Hands out the live list without a lock, so whoever uses it has to hold the state lock meanwhile.
YParameterLinkList& YMultiParameterEditor::GetLinks() {
    return Get().links;
}

void YMultiParameterEditor::ChooseTarget(int link, int parameter) {
    ChangeLinks([&](YMultiParameter& multiParameter) {
        // Tested under the lock, where the count can't change before the link is used. An index
        // past the end is ignored.
        if (link < multiParameter.links.GetCount())
            multiParameter.links[link].Bind(plugin_, parameter);
    });
}

// Appends the link and then swaps it forward step by step, which keeps the others in order. With
// links A, B, C and after = 0, the new one starts at index 3, passes C and B, and ends at 1, the
// answer. If after is the last index, no swap is needed.
int YMultiParameterEditor::AddTarget(int after, int parameter) {
    int added = after;
    ChangeLinks([&](YMultiParameter& multiParameter) {
        YParameterLink link;
        link.Bind(plugin_, parameter);
        // Each bank starts at the middle, so the new parameter has the same value in all of them
        // until a bank is saved or edited.
        link.banks.fill(0.5f);
        link.interpolate = true;
        multiParameter.links.Add(std::move(link));
        // It goes after the selected one.
        for (added = multiParameter.links.GetCount() - 1; added > after + 1; --added)
            std::swap(multiParameter.links[added], multiParameter.links[added - 1]);
    });
    Rebuild();
    return added;
}

// The count is tested inside the change, under the same lock as the removal, so the last link
// can't go. Later links move down by one, and Rebuild then renews the indexes held by the bank
// buttons.
bool YMultiParameterEditor::DeleteTarget(int link) {
    bool removed = false;
    ChangeLinks([&](YMultiParameter& multiParameter) {
        if (multiParameter.links.GetCount() > 1)
            removed = multiParameter.links.Remove(link);
    });
    if (removed)
        Rebuild();
    return removed;
}

// The index isn't needed, because the multiparameter is applied as a whole.
void YMultiParameterEditor::OnLinkEdited(int) {
    Get().Apply(true);
}

// Loading moves the parameters and not the bank's stored values, so the bank buttons remain right
// and Refresh is enough.
void YMultiParameterEditor::LoadBank(int bank) {
    Get().LoadBank(bank);
    Refresh();
}

// Capturing alters the bank's stored values, of which the buttons hold copies, so this needs
// Rebuild.
void YMultiParameterEditor::SaveBank(int bank) {
    Get().CaptureBank(bank);
    Rebuild();
}

// Fills the bank by randomizing the whole plug-in, capturing the result and putting the plug-in
// back. Store works in both directions: a plain context receives the settings, and one from
// Loading supplies them. The multiparameter is saved separately because both the randomizing and
// the restoring of the plug-in may overwrite it.
void YMultiParameterEditor::RandomizeBank(int bank) {
    YMultiParameter& multiParameter = Get();
    YStoreContext settings("settings"), saved(YMultiParameter::kClipboardRoot);
    plugin_.StoreSettings(settings);
    {
        const YMutexLocker locker(plugin_.StateLock());
        multiParameter.Store(saved);
    }
    const int applied = plugin_.GenerateRandomSettingsSmart();
    // Testing for 0 first avoids a division by zero and makes the full randomizing certain when
    // the smart one changed nothing. Otherwise its chance is about one in applied: certain for 1,
    // a quarter for 4.
    if (applied == 0 || YRandom::GetGlobal().Next() % applied == 0)
        plugin_.GenerateRandomSettings(1);
    {
        // Undoes what the randomizing did to the multiparameter itself, so that the capture adds
        // random values to the bank and leaves the links and other banks as they were.
        const YMutexLocker locker(plugin_.StateLock());
        YStoreContext reload = YStoreContext::Loading(saved.GetItem());
        multiParameter.Store(reload);
    }
    multiParameter.CaptureBank(bank);
    YStoreContext withBank(YMultiParameter::kClipboardRoot);
    {
        const YMutexLocker locker(plugin_.StateLock());
        multiParameter.Store(withBank);
    }
    // The order matters: the plug-in's old settings come back first, and with them the
    // multiparameter without the new bank, so the state saved with the bank has to be loaded after
    // them.
    YStoreContext restore = YStoreContext::Loading(settings.GetItem());
    plugin_.StoreSettings(restore);
    {
        const YMutexLocker locker(plugin_.StateLock());
        YStoreContext reload = YStoreContext::Loading(withBank.GetItem());
        multiParameter.Store(reload);
    }
    // The parameters have their former values again at this point, so the new bank is loaded to
    // put its random values into effect.
    multiParameter.LoadBank(bank);
    Rebuild();
}

// The menu is not modal and is still open when this returns, so a member keeps it alive. Each
// item's value is the index of its target bank, and the item for the bank itself is disabled.
void YMultiParameterEditor::ShowProcessMenu(int bank, YControl& anchor) {
    processMenu_ = std::make_unique<YMenu>(&anchor, "PresetProcessMenu");
    for (int target = 0; target < Get().bankCount; ++target)
        processMenu_->AddItem(Format(TranslateString("Move to bank {0}"), target + 1), YStdIcon::Process, target)
            .enabled = target != bank;
    processMenu_->closeEvent.Add(this, [this, bank] {
        // The pointer is already null if the menu closes while the destructor resets it, and there
        // is no chosen item when the user dismisses the menu.
        if (!processMenu_ || !processMenu_->GetChosenItem())
            return;
        const int target = processMenu_->GetResultValue();
        Get().MoveBank(bank, target);
        Rebuild();
    });
    processMenu_->ShowNonModal(&anchor);
}

// The sink exists just for the run. The buttons are rebuilt afterwards, as the run may have
// changed values in the banks.
void YMultiParameterEditor::OnAutomaticGain() {
    YProgressWindowSink progress(*this);
    Get().RunAutomaticGain(progress);
    Rebuild();
}

// Writes the settings into the context under the lock and leaves the clipboard until the lock is
// released. OnPaste has to use the same format name.
void YMultiParameterEditor::OnCopy() {
    YStoreContext context(YMultiParameter::kClipboardRoot);
    {
        const YMutexLocker locker(plugin_.StateLock());
        Get().Store(context);
    }
    YClipboard::CopyXML(YMultiParameter::kClipboardFormat, context.GetItem());
}

// Reads the clipboard before taking the lock, which then covers just the loading. The edits are
// filled from the multiparameter and not from the document, so they show what it really holds
// afterwards.
void YMultiParameterEditor::OnPaste() {
    YXMLItem document;
    RunShowingErrors(this, "YMultiParameterEditor::OnPaste", [&] {
        YClipboard::PasteXML(YMultiParameter::kClipboardFormat, document);
        YStoreContext context = YStoreContext::Loading(document);
        const YMutexLocker locker(plugin_.StateLock());
        Get().Store(context);
    });
    {
        const YMutexLocker locker(plugin_.StateLock());
        name_->SetText(Get().name);
        group_->SetText(Get().group);
    }
    // The pasted list may be shorter than the former one, so the selection returns to the first
    // link before Rebuild binds the details to it.
    links_->Select(0);
    Rebuild();
    captionsChanged_();
}
