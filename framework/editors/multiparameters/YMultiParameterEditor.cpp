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

constexpr int kMinimumWidth = 700;
constexpr int kListWidth = 250;
constexpr int kDetailWidth = 150;

constexpr const char* kWindowHelp =
    "<name>Multiparameter</name> window sets up one control that moves several parameters at once: what it is called, "
    "how it behaves, which parameters it drives and over which ranges, or between which stored banks of values.";
constexpr const char* kRangeModeHelp =
    "<name>Range mode</name> defines how the parameter range is deduced. <p><value>Up and down</value> mode makes the "
    "values go above and below selected <reference>Value</reference>, which is considered the center. The interval is "
    "compressed if necessary. For example, when value is 10% and range 100%, possible outputs are going from 0% to "
    "20%, "
    "thus maximal interval around 10%.<p><value>Full range mode</value> is similar, except the interval is never "
    "compressed, so the selected value may not be the center anymore. For example, when value is 10% and range 50%, "
    "possible outputs are going from 0% to 50%. But if value is 50%, then the interval is from 25% to 75%.<p><value>Up/"
    "down only modes</value> goes from the selected value up/down only. For example, when value is 10% and range 50%, "
    "possible outputs are going from 10% to 60% in up only mode.<p><value>Interval mode</value> is the most simple and "
    "goes between specified value and maximal value.";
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

/// A number as its target parameter shows it.
void ShowAsTarget(YValue& value, YAudioPlugin& plugin, int target) {
    value.SetTextHook(
        {.format = [&plugin, target](
                       const YValue& shown) { return plugin.GetParameterValueNameFrom01(target, shown.GetPosition()); },
         .parse =
             [&plugin, target](YValue& edited, const YString& text) {
                 edited.SetPosition(ClampPosition(plugin.ParseParameterValueName(target, text)));
             }});
}

} // namespace

YMultiParameterEditor::YMultiParameterEditor(YControl* owner, YAudioEffectPluginToAudioPluginAdapter& plugin, int index,
                                             std::function<void()> captionsChanged)
    : YWindow(owner, Format("MultiParameterEditor{0}", index + 1),
              Format("{0} {1}", TranslateString("Multiparameter"), index + 1), false),
      plugin_(plugin), index_(index), captionsChanged_(std::move(captionsChanged)) {
    minimumClientSize.width = kMinimumWidth;
    SetHelp(TranslateString(kWindowHelp));
    auto& copy = AddOwnedObject(std::make_unique<YCaptionButton>("Copy", YContent(YStdIcon::ClipboardCopy)));
    copy.help = TranslateString("<name>Copy</name> puts the multiparameter on the clipboard.");
    copy.itemEvent.Add(this, [this](auto&) { OnCopy(); });
    auto& paste = AddOwnedObject(std::make_unique<YCaptionButton>("Paste", YContent(YStdIcon::ClipboardPaste)));
    paste.help = TranslateString("<name>Paste</name> replaces the multiparameter by the one on the clipboard.");
    paste.itemEvent.Add(this, [this](auto&) { OnPaste(); });

    BuildGlobal();
    auto& parameters = AddLayout<YLayoutTop>().Create<YPanel>("MultiParamParameters");
    parameters.SetCaption(TranslateString("Parameters"));
    parameters.SetHelp(TranslateString("<name>Parameters panel</name> configures how the multiparameter assignes "
                                       "values to the target parameters."));
    parameters.GetOwnerLayout()->space = 4;
    BuildParameters(parameters);
    auto& banks = AddLayout<YLayoutTop>().Create<YPanel>("Banks");
    banks.SetCaption(TranslateString("Bank control"), YCaptionType::Small);
    banks.SetHelp(TranslateString(kBanksHelp));
    banks.GetOwnerLayout()->space = 8;
    BuildBanks(banks);
    Rebuild();
    UpdateView();
}

YMultiParameterEditor::~YMultiParameterEditor() {
    processMenu_.reset();
    infoDialog_.reset();
    CloseWindow();
}

YMultiParameter& YMultiParameterEditor::Get() const {
    return (*plugin_.GetMultiParameters())[index_];
}

void YMultiParameterEditor::BuildGlobal() {
    YMultiParameter& multiParameter = Get();
    {
        const YMutexLocker locker(plugin_.StateLock());
        mode_ = int(multiParameter.mode);
        valueMode_ = int(multiParameter.valueMode);
        bankCount_ = multiParameter.bankCount;
    }
    auto& global = AddLayout<YLayoutTop>().Create<YContainer>("global");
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

    switchTimeTracker_ =
        &global.Create<YTracker>("SwitchTime", std::make_unique<YParameterValue>(multiParameter.switchTime));
    switchTimeTracker_->SetHelp(TranslateString(
        "<name>Switch time</name> defines time needed to switch from the minimum value to the maximum one, or "
        "conversely. It is used only in <value>switch</value> and <value>trigger</value> modes."));
    BindRecordGestures(*switchTimeTracker_, plugin_);
    switchTimeTracker_->changeEvent.Add(this, [this] {
        if (YAutomationAdapter* parameter = Get().switchTime.parameter)
            parameter->SendAllAutomation();
    });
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

void YMultiParameterEditor::BuildParameters(YControl& panel) {
    list_ = &panel.AddLayout<YLayoutLeft>().Create<YListBox>("List");
    list_->itemChecks = true;
    list_->minimumClientSize.width = kListWidth;
    list_->OnSelect.Add(this, [this] {
        selected_ = list_->GetSelected();
        Rebuild();
    });
    list_->OnCheck.Add(this, [this](const auto& params) {
        const int link = list_->GetItems().IndexOf(params.item);
        const bool on = params.item->IsChecked();
        const YMutexLocker locker(plugin_.StateLock());
        if (link >= 0 && link < Get().links.GetCount())
            Get().links[link].enabled = on;
    });
    list_->doubleClickEvent.Add(this, [this](auto&) { OnChooseParameter(); });

    auto& details = panel.Create<YContainer>("Details");
    panel.SetClientLayoutControl(&details);
    details.minimumClientSize.width = kDetailWidth;
    YLayout& buttons = details.AddLayout<YLayoutTop>();
    auto& add = buttons.Create<YButton>("add", YContent(YStdIcon::Add));
    add.SetHelp(TranslateString(
        "<name><img icon=add> button</name> adds a parameter to the list of controlled parameters. Alternativelly you "
        "can use the learn feature available by right clicking the multiparameter button for example."));
    add.clickEvent.Add(this, [this](auto&) { OnAddLink(); });
    auto& remove = buttons.Create<YButton>("delete", YContent(YStdIcon::Delete));
    remove.SetHelp(TranslateString("<name><img icon=delete> button</name> deletes the selected parameter from the list "
                                   "of controlled parameters."));
    remove.clickEvent.Add(this, [this](auto&) { OnDeleteLink(); });
    add.layoutRatio.x = remove.layoutRatio.x = 0;
    parameterButton_ = &details.AddLayout<YLayoutTop>().Create<YButton>("Parameter");
    parameterButton_->SetHelp(TranslateString("<name>Parameter</name> defines target parameter being controlled. The "
                                              "set contains all automatable parameters."));
    parameterButton_->clickEvent.Add(this, [this](auto&) { OnChooseParameter(); });

    auto& pages = details.AddLayout<YLayoutTop>().Create<YContainer>("Pages");
    pages_ = &pages.AddLayout<YLayoutSwitch>();
    auto& normal = pages_->Create<YContainer>("Normal");
    normalPage_ = &normal;
    auto& rangeMode =
        normal.Create<YSwitcher>("RangeMode", std::make_unique<YValueEnum<YRangeMode>>(kRangeModes, &rangeMode_));
    rangeMode.SetHelp(TranslateString(kRangeModeHelp));
    rangeMode.changeEvent.Add(this, [this] { OnLinkEdited(); });
    normal.AddLabeledControl(TranslateString("Range mode"), rangeMode);
    normal.AddLayout<YLayoutGrid>(6);
    const auto addTracker = [&](const YString& id, const YString& label, double* cell, const YString& help) {
        auto& tracker = normal.Create<YTracker>(id, std::make_unique<YValueNumber<double>>(cell, 0.0, 1.0));
        tracker.SetHelp(TranslateString(help));
        tracker.changeEvent.Add(this, [this] { OnLinkEdited(); });
        normal.AddLabeledControl(TranslateString(label), tracker);
        valueControls_.push_back(&tracker);
        return &tracker;
    };
    addTracker("Value", "Value", &linkValue_, "<name>Value</name> defines center value of the modulation.");
    addTracker("MaxValue", "Maximal value", &linkMaxValue_,
               "<name>Maximal value</name> defines limit when <reference>interval mode</reference> is being used.");
    addTracker("Depth", "Depth", &linkRange_,
               "<name>Depth</name> defines modulation range, size of the interval from which the values are used. "
               "Higher depth causes higher modulation and more audible effect.")
        ->GetValue()
        ->SetTextHook({.format = [](const YValue& shown) { return FormatPercents(shown.GetPosition()); }});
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
            OnLinkEdited();
            Rebuild();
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
    interpolateBox_->changeEvent.Add(this, [this] { OnLinkEdited(); });
}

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
            Get().bankCount = std::clamp(bankCount_, YMultiParameter::kMinBanks, YMultiParameter::kMaxBanks);
        }
        UpdateView();
    });
    panel.AddLabeledControl(TranslateString("Number of banks"), count);

    YLayout& row = panel.AddLayout<YLayoutTop>();
    auto& up = row.Create<YButton>("SortUp", YContent(TranslateString("Sort banks"), YStdIcon::Up));
    up.SetHelp(TranslateString("<name><img icon=up> Sort banks button</name> reorders the banks so that values of "
                               "selected parameters are increasing."));
    up.clickEvent.Add(this, [this](auto&) {
        Get().SortBanks(selected_, true);
        Get().Apply(false);
        Rebuild();
    });
    auto& down = row.Create<YButton>("SortDown", YContent(TranslateString("Sort banks"), YStdIcon::Down));
    down.SetHelp(TranslateString("<name><img icon=down> Sort banks button</name> reorders the banks so that values of "
                                 "selected parameters are decreasing."));
    down.clickEvent.Add(this, [this](auto&) {
        Get().SortBanks(selected_, false);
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
    auto& scroller = panel.Create<YScroller>("Scroller", YPerAxis<bool>{true, false});
    panel.SetClientLayoutControl(&scroller);
    YLayout& columns = scroller.GetContainer().AddLayout<YLayoutHorizontal>();
    for (int bank = 0; bank < kMaxBanks; ++bank)
        banks_[size_t(bank)] = BuildBankColumn(columns.GetOwner(), bank);
    for (const BankColumn& column : banks_)
        columns.AddControl(*column.column);
}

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
    process.clickEvent.Add(this, [this, bank, &process](auto&) { ShowProcessMenu(bank, process); });
    stack.Create<YSpacer>("", YSize{4, 4});
    column.values = &stack.Create<YContainer>("values");
    return column;
}

void YMultiParameterEditor::OnNamesChanged() {
    {
        const YMutexLocker locker(plugin_.StateLock());
        Get().name = name_->GetText();
        Get().group = group_->GetText();
    }
    captionsChanged_();
}

void YMultiParameterEditor::SelectLink(int index) {
    list_->SetSelected(index);
    selected_ = list_->GetSelected();
    Rebuild();
}

void YMultiParameterEditor::Rebuild() {
    YMultiParameter& multiParameter = Get();
    struct Shown {
        YString name;
        bool enabled;
        int target;
        std::array<float, kMaxBanks + 1> banks;
    };
    std::vector<Shown> links;
    int target = 0;
    {
        const YMutexLocker locker(plugin_.StateLock());
        for (YParameterLink& link : multiParameter.links) {
            if (link.parameterName.IsEmpty())
                link.parameterName = plugin_.GetParameterID(link.parameterIndex);
            links.push_back({link.parameterName, link.enabled, link.parameterIndex, link.banks});
        }
        selected_ = std::clamp(selected_, 0, multiParameter.links.GetCount() - 1);
        const YParameterLink& link = multiParameter.links[selected_];
        target = link.parameterIndex;
        linkValue_ = link.value;
        linkMaxValue_ = link.maxValue;
        linkRange_ = link.range;
        rangeMode_ = int(link.rangeMode);
        invert_ = link.invert;
        useFirstRange_ = link.useFirstRange;
        interpolate_ = link.interpolate;
        bankCount_ = multiParameter.bankCount;
    }

    YList<YListBoxItem> items;
    for (const Shown& link : links) {
        auto item = std::make_unique<YListBoxItem>(link.name);
        item->SetCheck(link.enabled ? YCheckBoxState::On : YCheckBoxState::Off);
        items.Add(std::move(item));
    }
    list_->SetItems(std::move(items));
    list_->SetSelected(selected_);
    parameterButton_->SetContent(links[size_t(selected_)].name);
    for (YControlValue* control : {valueControls_[0], valueControls_[1]})
        ShowAsTarget(*control->GetValue(), plugin_, target);

    // One value button for each link in every bank.
    for (int bank = 0; bank < kMaxBanks; ++bank) {
        YContainer& values = *banks_[size_t(bank)].values;
        values.DeleteChildren();
        YLayout& stack = values.AddLayout<YLayoutVertical>();
        for (int link = 0; link < std::ssize(links); ++link) {
            auto value =
                std::make_unique<YValueNumber<double>>(double(links[size_t(link)].banks[size_t(bank)]), 0.0, 1.0);
            ShowAsTarget(*value, plugin_, links[size_t(link)].target);
            auto& button = stack.Create<YValueButton>(Format("bank{0}link{1}", bank, link), std::move(value));
            button.changeEvent.Add(this, [this, &button, bank, link] {
                const YMutexLocker locker(plugin_.StateLock());
                if (link < Get().links.GetCount())
                    Get().links[link].banks[size_t(bank)] = float(button.GetValue()->GetPosition());
            });
        }
    }
    for (YControlValue* control : valueControls_)
        control->Invalidate();
    for (YCheckBox* box : {invertBox_, useFirstRangeBox_, interpolateBox_})
        box->Invalidate();
    ResetMinimalSize();
    UpdateView();
}

void YMultiParameterEditor::Refresh() {
    YMultiParameter& multiParameter = Get();
    {
        const YMutexLocker locker(plugin_.StateLock());
        YParameterLinkList& links = multiParameter.links;
        // The host may have moved the ranges of the first links through their own parameters.
        for (int link = 0; link < std::min(links.GetCount(), YParameterLinkList::kPublishedLinks); ++link) {
            links[link].value = links.GetRecord(link, YParameterLinkList::Field::Value).Setting();
            links[link].maxValue = links.GetRecord(link, YParameterLinkList::Field::MaxValue).Setting();
            links[link].range = links.GetRecord(link, YParameterLinkList::Field::Range).Setting();
        }
        const YParameterLink& link = links[std::clamp(selected_, 0, links.GetCount() - 1)];
        linkValue_ = link.value;
        linkMaxValue_ = link.maxValue;
        linkRange_ = link.range;
    }
    for (YControlValue* control : valueControls_)
        control->Invalidate();
    switchTimeTracker_->Invalidate();
    ShowBankPosition();
}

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
    pages_->ShowPage(banks ? bankPage_ : normalPage_, false);
    if (YControl* panel = Find("Banks"))
        panel->SetVisible(banks);
    for (int bank = 0; bank < kMaxBanks; ++bank)
        banks_[size_t(bank)].column->SetVisible(bank < count);
    ShowBankPosition();
    // The window is as tall as what the mode shows.
    ResetMinimalSize();
    SetSize({GetSize().width, minimumSize.height});
    UpdateLayout();
}

void YMultiParameterEditor::ShowBankPosition() {
    YMultiParameter& multiParameter = Get();
    if (multiParameter.mode != YMultiParameterMode::Banks)
        return;
    const int count = std::clamp(multiParameter.bankCount, YMultiParameter::kMinBanks, YMultiParameter::kMaxBanks);
    const double position = (count - 1) * ClampPosition(multiParameter.value.Setting());
    const int below = std::min(int(position), count - 1);
    const int share = int(std::lround((position - below) * 255));
    for (int bank = 0; bank < kMaxBanks; ++bank) {
        BankColumn& column = banks_[size_t(bank)];
        const int intensity = bank == below ? 255 - share : bank == below + 1 ? share : 0;
        if (std::exchange(column.intensity, intensity) == intensity)
            continue;
        // From black to the style's highlight, as the value nears the bank.
        const YColor highlight = GetStyleColor(YStdColor::Green);
        column.box->ownColor = YColor::Interpolate(YColor::FromRGB(0, 0, 0), highlight.WithAlpha(255), intensity);
        column.box->Invalidate();
    }
}

void YMultiParameterEditor::ChangeLinks(const std::function<void(YMultiParameter&)>& change) {
    YMultiParameter& multiParameter = Get();
    const YMutexLocker locker(plugin_.StateLock());
    const bool enabled = std::exchange(multiParameter.enabled, false);
    change(multiParameter);
    multiParameter.enabled = enabled;
}

void YMultiParameterEditor::OnChooseParameter() {
    int current;
    {
        const YMutexLocker locker(plugin_.StateLock());
        current = Get().links[std::clamp(selected_, 0, Get().links.GetCount() - 1)].parameterIndex;
    }
    const int chosen = SelectParameter(plugin_, *parameterButton_, current);
    if (chosen < 0)
        return;
    ChangeLinks([&](YMultiParameter& multiParameter) {
        if (selected_ < multiParameter.links.GetCount())
            multiParameter.links[selected_].Bind(plugin_, chosen);
    });
    Rebuild();
}

void YMultiParameterEditor::OnAddLink() {
    const int chosen = SelectParameter(plugin_, *parameterButton_, 0);
    if (chosen < 0)
        return;
    ChangeLinks([&](YMultiParameter& multiParameter) {
        YParameterLink link;
        link.Bind(plugin_, chosen);
        link.banks.fill(0.5f);
        link.interpolate = true;
        multiParameter.links.Add(std::move(link));
        // The new link goes after the selected one.
        for (int at = multiParameter.links.GetCount() - 1; at > selected_ + 1; --at)
            std::swap(multiParameter.links[at], multiParameter.links[at - 1]);
        selected_ = std::min(selected_ + 1, multiParameter.links.GetCount() - 1);
    });
    Rebuild();
}

void YMultiParameterEditor::OnDeleteLink() {
    bool removed = false;
    ChangeLinks([&](YMultiParameter& multiParameter) {
        if (multiParameter.links.GetCount() > 1)
            removed = multiParameter.links.Remove(selected_);
    });
    if (!removed)
        return ShowErrorMessage(TranslateString("There must be at least one parameter for each modulator."), this);
    Rebuild();
}

void YMultiParameterEditor::OnLinkEdited() {
    YMultiParameter& multiParameter = Get();
    {
        const YMutexLocker locker(plugin_.StateLock());
        if (selected_ >= multiParameter.links.GetCount())
            return;
        YParameterLink& link = multiParameter.links[selected_];
        link.value = linkValue_;
        link.maxValue = linkMaxValue_;
        link.range = linkRange_;
        link.rangeMode = YRangeMode(rangeMode_);
        link.invert = invert_;
        link.useFirstRange = useFirstRange_;
        link.interpolate = interpolate_;
        multiParameter.links.UpdateRecords();
    }
    // The first links' ranges are host parameters too.
    if (selected_ < YParameterLinkList::kPublishedLinks)
        for (const auto field :
             {YParameterLinkList::Field::Value, YParameterLinkList::Field::MaxValue, YParameterLinkList::Field::Range})
            if (YAutomationAdapter* parameter = multiParameter.links.GetRecord(selected_, field).parameter) {
                const YParameterGesture gesture(plugin_, parameter->GetFirstIndex());
                parameter->SendAllAutomation();
            }
    multiParameter.Apply(true);
}

void YMultiParameterEditor::LoadBank(int bank) {
    Get().LoadBank(bank);
    Refresh();
}

void YMultiParameterEditor::SaveBank(int bank) {
    Get().CaptureBank(bank);
    Rebuild();
}

void YMultiParameterEditor::RandomizeBank(int bank) {
    YMultiParameter& multiParameter = Get();
    YStoreContext settings("settings"), saved(YMultiParameter::kClipboardRoot);
    plugin_.StoreSettings(settings);
    {
        const YMutexLocker locker(plugin_.StateLock());
        multiParameter.Store(saved);
    }
    const int applied = plugin_.GenerateRandomSettingsSmart();
    if (applied == 0 || YRandom::GetGlobal().Next() % applied == 0)
        plugin_.GenerateRandomSettings(1);
    {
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
    YStoreContext restore = YStoreContext::Loading(settings.GetItem());
    plugin_.StoreSettings(restore);
    {
        const YMutexLocker locker(plugin_.StateLock());
        YStoreContext reload = YStoreContext::Loading(withBank.GetItem());
        multiParameter.Store(reload);
    }
    multiParameter.LoadBank(bank);
    Rebuild();
}

void YMultiParameterEditor::ShowProcessMenu(int bank, YControl& anchor) {
    processMenu_ = std::make_unique<YMenu>(&anchor, "PresetProcessMenu");
    for (int target = 0; target < Get().bankCount; ++target)
        processMenu_->AddItem(Format(TranslateString("Move to bank {0}"), target + 1), YStdIcon::Process, target)
            .enabled = target != bank;
    processMenu_->closeEvent.Add(this, [this, bank] {
        if (!processMenu_ || !processMenu_->GetChosenItem())
            return;
        const int target = processMenu_->GetResultValue();
        Get().MoveBank(bank, target);
        Rebuild();
    });
    processMenu_->ShowNonModal(&anchor);
}

void YMultiParameterEditor::OnAutomaticGain() {
    YProgressWindowSink progress(*this);
    Get().RunAutomaticGain(progress);
    Rebuild();
}

void YMultiParameterEditor::OnCopy() {
    YStoreContext context(YMultiParameter::kClipboardRoot);
    {
        const YMutexLocker locker(plugin_.StateLock());
        Get().Store(context);
    }
    YClipboard::CopyXML(YMultiParameter::kClipboardFormat, context.GetItem());
}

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
    selected_ = 0;
    Rebuild();
    captionsChanged_();
}
