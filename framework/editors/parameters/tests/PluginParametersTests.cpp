/*
 * Tests the generic parameter editor from the user's side and from the host's: a scripted desktop
 * clicks, drags and types, while a plug-in rig records what the effect and the host receive. The
 * fixture is itself the plug-in's view, so a change made in the rig comes back to the panel
 * through `RefreshParameter`. Tests let posted events arrive with `Advance` and pass changes on
 * with `ProcessUpdate` before they check the result. Flags, help and traits are altered before
 * `Open`, because the panel is built from them there.
 */
#include "editors/parameters/YParameterValue.h"
#include "editors/parameters/YPluginParameters.h"
#include "gui/controls/YCaptionBar.h"
#include "gui/controls/YWindow.h"
#include "gui/controls/content/YStatic.h"
#include "gui/controls/tests/support/Desktop.h"
#include "gui/graphics/YFont.h"
#include "gui/styles/tests/support/BuiltInStyle.h"
#include "gui/toolkit/buttons/YButton.h"
#include "gui/toolkit/buttons/YCheckBox.h"
#include "gui/toolkit/edits/YEdit.h"
#include "gui/toolkit/values/YKnob.h"
#include "gui/toolkit/values/YSelector.h"
#include "gui/toolkit/values/YSwitcher.h"
#include "gui/toolkit/values/YTracker.h"
#include "gui/toolkit/values/YValueButton.h"
#include "plugin/YPluginView.h"
#include "plugin/tests/support/PluginRig.h"

#include <gtest/gtest.h>

namespace {

using namespace YParameters;

constexpr const char* kPanelModes[] = {"Soft", "Hard", "A mode with a very long name"};
// Positions in `kPanelParameters`, used as record indices by the tests, so a record added there
// needs its name at the same place here.
enum { kMix, kPitch, kEarly, kSecret, kFilter, kOrder, kSolo, kMode, kExtras, kShape, kMute, kReset, kNote, kDrift };
// The three numbers of `move` and `columns` go by mode: sliders, knobs, buttons. With knobs, Mix
// moves two places on, which gives Pitch, Early, Mix; with sliders it stays first.
constexpr YParameterSpec kPanelParameters[] = {
    {.id = "mix",
     .name = "Mix",
     .range = Continuous(0, 1, 0.25),
     .readout = PercentTextCallback,
     .flags = Advanced,
     .move = {0, 2, 0},
     .help = "Blends."},
    {.id = "pitch",
     .name = "Pitch",
     .range = Continuous(-100, 0, 0),
     .format = "{0.2} semitones",
     .columns = {0, 3, 3}},
    {.id = "early", .name = "Early", .range = Switch(false), .flags = CaptionSwitch},
    {.id = "secret", .name = "Secret", .range = Switch(false), .flags = Hidden},
    {.id = "filter", .name = "Filter", .range = SwitchedGroup(true), .help = "Filters."},
    {.id = "order", .name = "Order", .range = Integer(1, 8, 2), .flags = Switcher},
    {.id = "solo", .name = "Solo", .range = Switch(false), .flags = CaptionSwitch},
    {.id = "mode", .name = "Mode", .range = Enumeration(kPanelModes, 0)},
    {.id = "extras",
     .name = "Extras",
     .range = Group(),
     .flags = JoinsRowInKnobs | Collapsible,
     .columns = {1, 1, 1},
     .icon = "eye"},
    {.id = "shape", .name = "Shape", .range = Enumeration(std::span(kPanelModes, 2), 0), .flags = Selector},
    {.id = "mute", .name = "Mute", .range = Switch(false), .flags = Button},
    {.id = "reset", .name = "Reset", .range = Action()},
    {.id = "note", .name = "Note", .range = Text()},
    {.id = "drift", .name = "Drift", .range = Continuous(0, 100, 25, Square), .flags = AdvancedOnly},
};

// Keeps the index of each change that it is told of, so that a test can tell one notification from
// two.
class PanelEffect final : public YAudioEffectPlugin {
public:
    PanelEffect() : YAudioEffectPlugin(kPanelParameters) {}

    void ParameterChanged(int index) override { changes.push_back(index); }
    void Process(const YTransport&, const float* const*, float* const*, int) override {}

    std::vector<int> changes;
};

// Depth, Invert and Delay each start a run of two columns, so Rate and Swap are the second columns
// of different runs. The first labels differ greatly in length, so columns measured run by run
// would not line up.
constexpr YParameterSpec kOtherParameters[] = {
    {.id = "depth", .name = "Depth", .range = Continuous(0, 1, 0.5), .columns = {2, 2, 2}},
    {.id = "rate", .name = "Rate", .range = Continuous(0, 1, 0.5)},
    {.id = "invert", .name = "Invert the phase of the left channel", .range = Switch(false), .columns = {2, 2, 2}},
    {.id = "swap", .name = "Swap", .range = Switch(false)},
    {.id = "delay",
     .name = "Delay",
     .range = Continuous(0, 1000, 0),
     .format = "{0.0} milliseconds",
     .columns = {2, 2, 2}},
};

class OtherEffect final : public YAudioEffectPlugin {
public:
    OtherEffect() : YAudioEffectPlugin(kOtherParameters) {}

    void Process(const YTransport&, const float* const*, float* const*, int) override {}
};

// Members are destroyed in reverse order: the window, which holds the panel, goes before the rig,
// as the plug-in must outlive the controls that show it.
class PluginParameters : public testing::Test, private YPluginView {
protected:
    explicit PluginParameters(YSize screen = {1920, 1080}) : desktop(YTest::BuiltInStyle(), screen) {
        window.SetClientLayoutControl(&panel);
        window.minimumClientSize.width = 600;
        rig.plugin.SetView(this);
    }
    // Runs before the members go, so the plug-in cannot call a view whose panel no longer exists.
    ~PluginParameters() override { rig.plugin.SetView(nullptr); }

    // May be called again in one test with another mode; the minimal size is reset after each
    // build so that the old controls' size does not linger.
    void Open(YEditorMode mode = YEditorMode::Knobs) {
        panel.SetPlugin(&rig.plugin, mode);
        window.ResetMinimalSize();
        desktop.Open(window);
    }
    YControl& Control(int index) const { return *panel.GetParameterControl(index); }
    YRect Place(int index) const { return Control(index).GetRect().Moved(Control(index).GetAbsolutePosition()); }
    // Counts the buttons in the caption of the Filter group: 0 is the group's own switch, 1 is
    // Solo, the `CaptionSwitch` inside it.
    YControl& CaptionButton(int index) const {
        YControl& group = Control(kFilter);
        return *YCaptionBar::Find(group)->GetSpecialCaptionButton(*group.GetOwnedObjects()[size_t(index)]);
    }

    YTest::Desktop desktop;
    YTest::PluginRig rig{YEffectInterface<PanelEffect>};
    PanelEffect& effect = rig.GetEffect<PanelEffect>();
    YWindow window{nullptr, "Editor"};
    YPluginParameters& panel = window.Create<YPluginParameters>("Parameters", false, false);

private:
    void RefreshParameter(int recordIndex) override { panel.RefreshParameter(recordIndex); }
    void ActualiseAfterLoading() override {}
    void InitProcessingGUI() override {}
    void OnMIDIActivity(int, int) override {}
    void OnNoteActivity(int, int) override {}
};

TEST_F(PluginParameters, ControlsAndRowsFollowTheMode) {
    Open(YEditorMode::Sliders);
    EXPECT_TRUE(panel.Find<YTracker>("mix") && panel.Find("mixLabel"));
    EXPECT_TRUE(panel.Find<YSwitcher>("order") && panel.Find<YSelector>("shape") && panel.Find<YButton>("mute"));
    EXPECT_TRUE(panel.Find<YCheckBox>("early")) << "there is no caption for it yet";
    // Secret is hidden, Drift belongs to the advanced window only, and Solo is a button in
    // Filter's caption instead of a control in the panel.
    EXPECT_FALSE(panel.Find("secret") || panel.Find("drift") || panel.Find("solo"));
    EXPECT_LT(Place(kMix).bottom, Place(kPitch).top);
    EXPECT_LT(Place(kFilter).bottom, Place(kExtras).top);

    Open(YEditorMode::Buttons);
    EXPECT_TRUE(panel.Find<YValueButton>("mix"));

    Open(YEditorMode::Knobs);
    EXPECT_TRUE(panel.Find<YKnob>("mix") && !panel.Find("mixLabel"));
    EXPECT_EQ(Place(kMix).top, Place(kPitch).top);
    EXPECT_LT(Place(kEarly).right, Place(kMix).left) << "moved on by two";
    EXPECT_NEAR(Place(kMix).Width(), Place(kPitch).Width(), 1);
    EXPECT_EQ(Place(kFilter).top, Place(kExtras).top);
    const YStatic* icon = Control(kExtras).Find<YStatic>("icon");
    ASSERT_TRUE(icon && !Control(kFilter).Find("icon"));
    EXPECT_EQ(std::get<YStdIcon>(icon->GetContent()->image), YStdIcon::Eye);
    EXPECT_GT(icon->GetAbsolutePosition().x, Place(kShape).right) << "beside the group's controls";
    EXPECT_GT(icon->GetWidth(), 0);

    // Extras alone has `Collapsible`, but with knobs Filter shares its row and has to fold
    // together with it.
    desktop.Click(*Control(kExtras).Find("Collapse"));
    EXPECT_TRUE(Control(kFilter).IsCollapsed());
}

TEST_F(PluginParameters, EveryTextOfAValueFitsAtTheLeastSize) {
    // Without this the fixture's width of 600 could hide a control that is too narrow for its
    // text.
    window.minimumClientSize = {};
    for (const YEditorMode mode : {YEditorMode::Sliders, YEditorMode::Knobs, YEditorMode::Buttons}) {
        Open(mode);
        // Far too small on purpose: the window has to stop at the least size that its contents
        // allow.
        window.SetSize({1, 1});
        // The lower end of Pitch's range gives a longer text than the 0.00 that it shows at first,
        // so fitting the present value is not enough.
        for (const auto& [index, text] : {std::pair(kPitch, "-100.00 semitones"), {kMode, kPanelModes[2]}})
            EXPECT_GE(Control(index).GetInclusiveClientRect().Width(), window.GetTextFont().GetTextWidth(text))
                << text << " in mode " << int(mode);
    }
}

TEST_F(PluginParameters, EachEditReachesTheEffectAndTheHostOnce) {
    Open();
    // Checks one finished edit and empties the rig's records for the next. "(.)" stands for begin,
    // one value and end, so the same host index must occur three times.
    const auto expectEdit = [&](int index, double value) {
        desktop.Advance(100);
        rig.plugin.ProcessUpdate();
        EXPECT_DOUBLE_EQ(effect.Parameter(index).Setting(), value) << index;
        EXPECT_EQ(std::exchange(effect.changes, {}), std::vector{index});
        EXPECT_EQ(std::exchange(rig.automation, {}).size(), 1u) << index;
        EXPECT_EQ(std::exchange(rig.edits, {}), "(.)") << index;
        const std::vector<int> hostIndices = std::exchange(rig.editIndices, {});
        EXPECT_EQ(std::ranges::count(hostIndices, hostIndices.front()), 3) << index;
    };
    Control(kMix).SetFocus();
    desktop.PressKey(YKey::Up);
    // One key press adds 0.0005 to the default of 0.25.
    expectEdit(kMix, 0.2505);
    desktop.Click(*Control(kOrder).Find("Up"));
    expectEdit(kOrder, 3);
    desktop.Click(YTest::Desktop::At(Control(kShape), panel.Find<YSelector>("shape")->GetItemRect(1).Center()));
    expectEdit(kShape, 1);
    for (const int index : {kEarly, kMute}) {
        desktop.Click(Control(index));
        expectEdit(index, 1);
    }
    desktop.Click(CaptionButton(1));
    expectEdit(kSolo, 1);
    // Filter is switched off only after Order and Solo have been tried, because its parameters are
    // disabled with it.
    desktop.Click(CaptionButton(0));
    expectEdit(kFilter, 0);
    EXPECT_FALSE(Control(kOrder).IsEnabledEffective());

    Control(kNote).SetFocus();
    desktop.Type("x");
    EXPECT_EQ(effect.Parameter(kNote).text, "x");
    // Text takes a shorter way than the values above: the test calls neither `Advance` nor
    // `ProcessUpdate` before the effect has heard of it.
    EXPECT_EQ(effect.changes, std::vector<int>{kNote});

    int actions = 0;
    effect.Parameter(kReset).action = [&] { ++actions; };
    desktop.Click(Control(kReset));
    EXPECT_EQ(actions, 1);
}

TEST_F(PluginParameters, ADragReachesTheHostAsOneGesture) {
    Open();
    const YKnob& knob = *panel.Find<YKnob>("mix");
    // The dial is taken to fill a square at the left of the control, so half the height serves for
    // both coordinates.
    const YPoint dial = YTest::Desktop::At(knob, {knob.GetHeight() / 2, knob.GetHeight() / 2});
    desktop.MoveMouse(dial);
    desktop.System().Press(YTest::Desktop::Button::Left);
    for (int step = 1; step <= 3; ++step)
        desktop.MoveMouse(dial - YPoint{0, 4 * step});
    desktop.Advance(100);
    EXPECT_EQ(rig.edits, "(...") << "the host hears the values while the drag goes on";
    desktop.System().Release(YTest::Desktop::Button::Left);
    desktop.Advance(100);
    EXPECT_EQ(rig.edits, "(...)");
    // One begin, three values and one end, all for the same host parameter.
    EXPECT_EQ(std::ranges::count(rig.editIndices, rig.editIndices.front()), 5);
    EXPECT_GT(effect.Parameter(kMix).Setting(), 0.25);
}

TEST_F(PluginParameters, AutomationAndLoadingAreShownAndNotEchoed) {
    // The saved state holds this text along with the defaults, Mix at 0.25 and Filter on. Clearing
    // the text afterwards ensures that only loading can bring it back.
    effect.Parameter(kNote).text = "stored";
    const YXMLItem state = rig.Save();
    effect.Parameter(kNote).text = {};
    Open();
    for (const int index : {kMix, kEarly, kSolo})
        rig.SetPlain(index, 1);
    rig.SetPlain(kFilter, 0);
    effect.EnableParameter(kShape, false);
    rig.plugin.ProcessUpdate();
    desktop.Advance(100);
    EXPECT_EQ(panel.Find<YKnob>("mix")->GetContent()->GetText(), "100.0%");
    EXPECT_TRUE(panel.Find<YCheckBox>("early")->IsChecked());
    EXPECT_TRUE(CaptionButton(1).GetDrawState().pressed);
    EXPECT_FALSE(CaptionButton(0).GetDrawState().pressed);
    // Two ways to be disabled: Order through its group, which is off, and Shape through its own
    // record, whose label must follow.
    EXPECT_FALSE(Control(kOrder).IsEnabledEffective() || panel.Find("shapeLabel")->IsEnabled());
    // Showing a change must not send it back to the host as if the user had made it.
    EXPECT_TRUE(rig.automation.empty());

    rig.Load(state);
    rig.plugin.ProcessUpdate();
    EXPECT_EQ(panel.Find<YKnob>("mix")->GetContent()->GetText(), "25.0%");
    EXPECT_EQ(panel.Find<YEdit>("note")->GetText(), "stored");
    EXPECT_TRUE(Control(kOrder).IsEnabledEffective());
}

TEST_F(PluginParameters, ARefreshDoesNotUndoAClickOnItsWay) {
    Open();
    panel.Find<YCheckBox>("early")->Toggle();
    // The box is already checked, but its event has not arrived and the effect still holds false.
    // A refresh that wrote this old value into the box would lose the click.
    panel.RefreshParameter(-1);
    desktop.Advance(100);
    EXPECT_TRUE(effect.Parameter(kEarly).IsOn());
}

TEST_F(PluginParameters, TheAdvancedWindowStaysInStepAndGoesWithThePlugin) {
    Open();
    desktop.Click(*panel.Find("AdvancedButton"));
    // The reference becomes null when the panel is destroyed, which the end of the test relies on;
    // a plain pointer would dangle there.
    const YControlRef<YPluginParameters> advanced = panel.GetAdvancedPanel();
    ASSERT_TRUE(advanced && advanced->IsWindowShown());
    // Mix has `Advanced` and is in both panels, Drift is only here, and Pitch only in the main
    // one.
    EXPECT_FALSE(advanced->Find("pitch") || advanced->Find("AdvancedButton"));
    const YControl& drift = *advanced->Find("drift");
    EXPECT_EQ(drift.GetPaintingBounds(), drift.GetRect()) << "the window opens large enough";
    EXPECT_FALSE(advanced->Find("hscrollbar")->IsVisible() || advanced->Find("vscrollbar")->IsVisible());

    advanced->Find<YKnob>("mix")->SetNormalizedValue(1);
    desktop.Advance(100);
    EXPECT_EQ(panel.Find<YKnob>("mix")->GetContent()->GetText(), "100.0%");
    // Two panels show Mix, but the edit must reach the host once.
    EXPECT_EQ(rig.automation.size(), 1u);
    rig.SetPlain(kMix, 0.5);
    rig.plugin.ProcessUpdate();
    EXPECT_EQ(advanced->Find<YKnob>("mix")->GetContent()->GetText(), "50.0%");

    panel.SetPlugin(nullptr, YEditorMode::Knobs);
    EXPECT_FALSE(advanced || panel.Find("mix"));
}

// On a screen 200 high the advanced window cannot grow to the height of its contents.
class PluginParametersOnALowScreen : public PluginParameters {
protected:
    PluginParametersOnALowScreen() : PluginParameters({1920, 200}) {}
};

TEST_F(PluginParametersOnALowScreen, TheAdvancedWindowScrollsWhenTheScreenIsTooLow) {
    // Puts every record that can be shown into the advanced window, to make it taller than the
    // screen.
    for (YParameterInfo& record : effect.Description().records)
        record.flags |= Advanced;
    Open();
    desktop.Click(*panel.Find("AdvancedButton"));
    const YPluginParameters& advanced = *panel.GetAdvancedPanel();
    EXPECT_EQ(advanced.GetHeight(), 200);
    EXPECT_TRUE(advanced.Find("vscrollbar")->IsVisible() && advanced.Find("vscrollbar")->IsEnabled());
    // Only the height is short, so the vertical bar must not bring a horizontal one with it.
    EXPECT_FALSE(advanced.Find("hscrollbar")->IsVisible());
}

TEST_F(PluginParameters, AnotherPlugInTakesThePlaceOfTheFirst) {
    YTest::PluginRig other{YEffectInterface<OtherEffect>};
    Open();
    desktop.Click(*panel.Find("AdvancedButton"));
    const YControlRef<YPluginParameters> advanced = panel.GetAdvancedPanel();
    panel.SetPlugin(&other.plugin, YEditorMode::Knobs);
    // The new effect has neither groups nor advanced parameters, so nothing of the first panel or
    // its window may remain.
    EXPECT_FALSE(advanced || panel.Find("mix") || panel.Find("AdvancedButton") || panel.Find("Group4"));

    panel.Find<YKnob>("depth")->SetNormalizedValue(1);
    desktop.Advance(100);
    EXPECT_EQ(other.GetEffect<OtherEffect>().Parameter(0).Setting(), 1);
    EXPECT_EQ(other.automation.size(), 1u);
    // Edits after the change go to the new plug-in alone.
    EXPECT_TRUE(rig.automation.empty() && effect.changes.empty());
    // `other` is local and goes before the fixture's window, so the panel has to let go of it
    // here.
    panel.SetPlugin(nullptr, YEditorMode::Knobs);
}

TEST_F(PluginParameters, RunsOfAsManyColumnsLineUp) {
    YTest::PluginRig other{YEffectInterface<OtherEffect>};
    window.minimumClientSize = {};
    for (const YEditorMode mode : {YEditorMode::Sliders, YEditorMode::Knobs, YEditorMode::Buttons}) {
        panel.SetPlugin(&other.plugin, mode);
        window.ResetMinimalSize();
        desktop.Open(window);
        window.SetSize({1, 1});
        const YControl* rateLabel = panel.Find("rateLabel");
        // Where Rate has a label of its own, its cell starts at the label less its border;
        // otherwise the control itself marks the start. Swap is compared directly.
        const int rate = rateLabel ? rateLabel->GetAbsolutePosition().x - rateLabel->layoutBorder.x : Place(1).left;
        EXPECT_EQ(rate, Place(3).left) << "in mode " << int(mode);
        EXPECT_LT(Place(1).bottom, Place(3).top);
    }
    panel.SetPlugin(&other.plugin, YEditorMode::Sliders);
    // Both tracks reserve room for the same text, although Delay's values in milliseconds are far
    // longer than Depth's.
    EXPECT_EQ(panel.Find<YTracker>("depth")->sizingText, panel.Find<YTracker>("delay")->sizingText)
        << "the tracks end in line";
    panel.SetPlugin(nullptr, YEditorMode::Knobs);
}

TEST_F(PluginParameters, HelpGivesTheRangeWithoutMovingTheParameter) {
    YParameterInfo& mix = effect.Parameter(kMix);
    // Differs from 0, 1 and the default 0.25, the values that the help has to format, so setting
    // the parameter to any of them would show in the callback below.
    mix.Set(0.75);
    mix.formatText = [&mix](double value) {
        EXPECT_EQ(mix.Setting(), 0.75);
        return FormatFloat(value, 2);
    };
    YParameterInfo& order = effect.Parameter(kOrder);
    order.help = "Orders.";
    YParameterInfo& pitch = effect.Parameter(kPitch);
    pitch.format = {};
    pitch.range.defaultValue = -12.3456789;
    Open();
    EXPECT_EQ(Control(kMix).GetHelp(), "Blends.<p><range>Range: 0.00 to 1.00, default 0.25</range>");
    EXPECT_EQ(Control(kOrder).GetHelp(), "Orders.<p><range>Range: 1 to 8, default 2</range>");
    // A parameter without help gets no range text either.
    EXPECT_TRUE(Control(kPitch).GetHelp().IsEmpty());
    pitch.help = "Bends.";
    // Another mode forces a new build; with the same plug-in and mode, the panel could keep its
    // controls and their old help.
    Open(YEditorMode::Sliders);
    EXPECT_EQ(Control(kPitch).GetHelp(), "Bends.<p><range>Range: -100 to 0, default -12.3457</range>")
        << "a plain number in six significant digits";
    EXPECT_TRUE(Control(kFilter).Find("Help") && !Control(kExtras).Find("Help"));
}

TEST_F(PluginParameters, TheEffectsEditorGetsItsContainersInEveryArrangement) {
    struct Editor final : YEffectEditor {
        void Create(void* parent) override {
            const auto& containers = *static_cast<YPluginParameters::Containers*>(parent);
            right = containers.right;
            right->minimumClientSize = {120, 40};
        }
        // Counts only if the container still exists, so the effect's editor must be destroyed
        // before the controls it was given.
        void Destroy() override { destroyedInTime += bool(right); }

        YControlRef<> right;
        int destroyedInTime = 0;
    } editor;
    effect.SetEditor(&editor);
    YEffectTraits& traits = effect.Description().traits;
    traits.panelHasRightSide = true;
    // The two lowest bits choose the traits: 0 sets neither, 1 shares the width, 2 fixes the right
    // side, 3 does both.
    for (const int variant : {0, 1, 2, 3}) {
        traits.sidesShareWidth = variant & 1;
        traits.rightSideIsFixed = variant & 2;
        Open();
        EXPECT_GT(editor.right->GetAbsolutePosition().x, Place(kExtras).right) << variant;
        EXPECT_GE(editor.right->GetWidth(), 120) << variant;
        // Removes the controls so that the next round builds them with its own traits, and gives
        // `Destroy` its one call for this round.
        panel.SetPlugin(nullptr, YEditorMode::Knobs);
    }
    EXPECT_EQ(editor.destroyedInTime, 4);
    effect.SetEditor(nullptr);
}

TEST(ParameterValue, StepsAndReadsTextInTheRecordsTerms) {
    YParameterInfo drift(kPanelParameters[kDrift]), order(kPanelParameters[kOrder]), mode(kPanelParameters[kMode]);
    EXPECT_TRUE(YParameterValue(drift).Step(100));
    // The default 25 of 100 lies at the root of 0.25, half of the travel. A step of 100
    // thousandths leads to 0.6, and 0.6 squared times 100 is 36.
    EXPECT_NEAR(drift.Setting(), 36, 1e-9) << "a tenth of the travel on a square scale";
    EXPECT_EQ(YParameterValue(drift).GetText(), "36.0000") << "a plain number";
    EXPECT_EQ(YParameterValue(drift).GetTextAt(1), "100.0000");
    EXPECT_EQ(drift.FormatValue(36), "36.000000") << "what hosts see";
    EXPECT_TRUE(YParameterValue(order).Step(8));
    EXPECT_EQ(order.Index(), 4);
    // A number beyond the range is accepted and held at its end: 99 becomes 8, which is step 7
    // counted from zero.
    EXPECT_TRUE(YParameterValue(order).SetText("99"));
    EXPECT_FALSE(YParameterValue(order).Step(1)) << "at its end";
    EXPECT_EQ(YParameterValue(order).GetStepIndex(), 7);
    // The entry is called "Hard", so case does not matter. An unknown text is refused and leaves
    // the choice as it was.
    EXPECT_TRUE(YParameterValue(mode).SetText("hard"));
    EXPECT_FALSE(YParameterValue(mode).SetText("unknown"));
    EXPECT_EQ(YParameterValue(mode).GetStepIndex(), 1);
}

} // namespace
