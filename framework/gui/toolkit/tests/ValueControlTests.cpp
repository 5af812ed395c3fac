#include "gui/toolkit/YToolkitCreators.h"
#include "gui/toolkit/menus/YMenu.h"
#include "gui/toolkit/tests/support/ControlRig.h"
#include "gui/toolkit/values/YKnob.h"
#include "gui/toolkit/values/YSelector.h"
#include "gui/toolkit/values/YSwitcher.h"
#include "gui/toolkit/values/YTracker.h"
#include "gui/toolkit/values/YValueButton.h"
#include "gui/toolkit/values/YValueMenu.h"
#include "gui/toolkit/values/YValueRow.h"
#include "values/YValueList.h"
#include "values/YValueUnits.h"

namespace {

class ValueControls : public YTest::ControlRig {
protected:
    static auto Percent(double& variable) { return std::make_unique<YValuePercents>(&variable, 0.0, 1.0); }
    /// "Saw 1" to "Saw 5", "Sine 1" and so on.
    static auto Shapes(int& variable, int count) {
        return std::make_unique<YValueList>(&variable, count, [](int index) {
            constexpr const char* kNames[] = {"Saw ", "Sine ", "Pulse ", "Noise ", "Step "};
            return kNames[index / 5] + YString::FromInteger(index % 5 + 1);
        });
    }

    double &amount = Variable(0.5), &top = Variable(0.8);
    int& shape = Variable(0);
};

TEST_F(ValueControls, AKnobFollowsADragWhileThePointerStays) {
    auto& knob = Add<YKnob>("knob", Percent(amount));
    Show();
    const YPoint dial = At(knob, {20, 20});

    const struct {
        Button button;
        uint8_t modifiers;
        double moved;
    } drags[] = {{Button::Left, 0, 0.1}, {Button::Left, YButtons::Ctrl, 0.025}, {Button::Middle, 0, 0.025}};
    for (const auto& drag : drags) {
        System().SetModifiers(drag.modifiers);
        PressAt(dial, drag.button);
        MoveMouse(dial - YPoint{0, 25});
        EXPECT_NEAR(amount, 0.5 + drag.moved, 1e-9);
        EXPECT_EQ(System().GetPointerPosition(), dial);
        EXPECT_TRUE(ShowsCursor(YStdCursor::Hollow));
        PressKey(YKey::Escape);
        Release(drag.button);
        EXPECT_NEAR(amount, 0.5, 1e-9);
        EXPECT_TRUE(window.IsWindowShown());
    }

    YControl::SetTabletMode(true);
    Drag(dial, dial - YPoint{0, 25});
    YControl::SetTabletMode(false);
    EXPECT_NEAR(amount, 0.6, 1e-9);
    EXPECT_EQ(knob.GetContent()->GetText(), knob.GetValue()->GetText());

    // Escape goes back to where this drag began, not an earlier one.
    PressAt(dial, Button::Middle);
    MoveMouse(dial - YPoint{0, 25});
    PressKey(YKey::Escape);
    Release(Button::Middle);
    EXPECT_NEAR(amount, 0.6, 1e-9);
}

TEST_F(ValueControls, WheelKeysAndResetReportOnlyRealChanges) {
    auto& dial = Add<YRotator>("dial", Percent(amount));
    const int& changes = Count(dial.changeEvent);
    Show();

    Wheel(At(dial), 2);
    System().TurnWheel(-60);
    PressKey(YKey::Up);
    EXPECT_NEAR(amount, 0.502, 1e-9);
    PressKey(YKey::End);
    EXPECT_EQ(amount, 1);
    const int before = changes;
    PressKey(YKey::Right);
    Click(dial, Button::Right);
    Click(dial, Button::Right);
    EXPECT_EQ(amount, 0.5);
    EXPECT_EQ(changes, before + 1);
}

TEST_F(ValueControls, EachEditIsOneGestureAroundItsChanges) {
    auto& knob = Add<YKnob>("knob", Percent(amount));
    auto& switcher = Add<YSwitcher>("shape", Shapes(shape, 5));
    // "(" begins a gesture, "." is a change and ")" ends it.
    std::string& log = Variable(std::string());
    for (YControlValue* control : std::initializer_list<YControlValue*>{&knob, &switcher}) {
        control->gestureBeginEvent.Add(&window, [&log] { log += '('; });
        control->changeEvent.Add(&window, [&log] { log += '.'; });
        control->gestureEndEvent.Add(&window, [&log] { log += ')'; });
    }
    Show();
    const YPoint dial = At(knob, {20, 20});

    const struct {
        const char* edit;
        std::function<void()> run;
        const char* expected;
    } cases[] = {
        {"drag",
         [&] {
             PressAt(dial);
             for (int step = 1; step <= 3; ++step)
                 MoveMouse(dial - YPoint{0, 5 * step});
             Release();
         },
         "(...)"},
        {"drag abandoned",
         [&] {
             PressAt(dial), MoveMouse(dial - YPoint{0, 5}), PressKey(YKey::Escape), Release();
         },
         "(..)"},
        {"wheel burst",
         [&] { Wheel(dial, 1), Wheel(dial, 1), Wheel(dial, -1), Advance(2 * YKnob::kBurstMilliseconds); }, "(...)"},
        {"two bursts", [&] { Wheel(dial, 1), Advance(700), Wheel(dial, 1), Advance(700); }, "(.)(.)"},
        {"keys", [&] { PressKey(YKey::Up), PressKey(YKey::Down); }, "(.)(.)"},
        {"reset", [&] { Click(knob, Button::Right); }, "(.)"},
        {"click", [&] { Click(*switcher.Find("Up")); }, "(.)"},
        {"typed",
         [&] {
             YDialogHooks::Get().showTextEntry = [](YControl&, YTextEntryRequest request) { request.onAccept("30"); };
             knob.TypeValue();
             Advance(100);
         },
         "(.)"},
    };
    for (const auto& edit : cases) {
        log.clear();
        edit.run();
        EXPECT_EQ(log, edit.expected) << edit.edit;
        EXPECT_FALSE(knob.IsInGesture() || switcher.IsInGesture()) << edit.edit;
    }
}

TEST_F(ValueControls, ARangeTrackerMovesEachEndAndKeepsThemInOrder) {
    auto& tracker = Add<YTracker>("range", Percent(amount), Percent(top));
    Fix(tracker, {200, 20});
    Show();

    Click(At(tracker, {40, 5}));
    Click(At(tracker, {180, 5}), Button::Right);
    EXPECT_DOUBLE_EQ(amount, 0.2);
    EXPECT_DOUBLE_EQ(top, 0.9);
    Wheel(At(tracker), 2, YButtons::Alt);
    EXPECT_NEAR(top, 0.908, 1e-9);
    System().SetModifiers(0);

    PressAt(At(tracker, {20, 5}), Button::Right);
    EXPECT_DOUBLE_EQ(amount, 0.1);
    EXPECT_DOUBLE_EQ(top, 0.2);
    PressKey(YKey::Escape);
    Release(Button::Right);
    EXPECT_DOUBLE_EQ(amount, 0.2);
    EXPECT_NEAR(top, 0.908, 1e-9);
    EXPECT_EQ(tracker.GetContent()->GetText(),
              tracker.GetValue()->GetText() + " .. " + tracker.GetValue(YTracker::End::Maximum)->GetText());

    YXMLItem help;
    tracker.AppendHelp(help);
    EXPECT_EQ(help.GetAttribute("controlname"), "Interval tracker");
    EXPECT_EQ(help.GetSubItems("controlitem").size(), 7u);
}

TEST_F(ValueControls, TypedTextReachesTheValueOnlyWhileTheControlLives) {
    std::vector<YTextEntryRequest> requests;
    YDialogHooks::Get().showTextEntry = [&](YControl&, YTextEntryRequest request) {
        requests.push_back(std::move(request));
    };
    auto& tracker = Add<YTracker>("tracker", Percent(amount));
    auto& field = Add<YValueButton>("field", Percent(top));
    Show();

    Click(At(tracker, {5, 5}), Button::Left, YButtons::Shift);
    DoubleClick(At(field));
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(amount, 0.5);
    EXPECT_EQ(requests[0].text, tracker.GetValue()->GetText());
    requests[0].onAccept("25");
    EXPECT_DOUBLE_EQ(amount, 0.25);
    window.DeleteChild(field);
    requests[1].onAccept("10");
    EXPECT_EQ(top, 0.8);
}

TEST_F(ValueControls, AValueButtonCyclesOrOpensItsMenu) {
    auto& field = Add<YValueButton>("field", Shapes(shape, 4));
    Show();

    field.cycleMode = true;
    Click(field, Button::Right);
    EXPECT_EQ(shape, 3);
    Click(field);
    EXPECT_EQ(shape, 0);

    field.cycleMode = false;
    const int& changes = Count(field.changeEvent);
    Click(field);
    auto* menu = dynamic_cast<YMenu*>(window.FindOpenOwnedWindow());
    ASSERT_TRUE(menu);
    Click(At(*menu, {10, menu->GetHeight() - 10}));
    EXPECT_EQ(shape, 3);
    EXPECT_EQ(changes, 1);
}

TEST_F(ValueControls, ASwitcherStepsWithItsArrowsAndGroupsALongMenu) {
    auto& switcher = Add<YSwitcher>("shape", Shapes(shape, 25));
    Show();

    DoubleClick(At(*switcher.Find("Up")));
    EXPECT_EQ(shape, 2);
    Click(*switcher.Find("Down"));
    EXPECT_EQ(shape, 1);
    EXPECT_FALSE(window.FindOpenOwnedWindow());

    Queue([&] {
        const YControl& menu = *window.FindOpenOwnedWindow();
        EXPECT_EQ(menu.GetLayouts().size(), 5u);
        Click(*menu.Find("17"));
    });
    Click(At(switcher, {8, 8}));
    EXPECT_EQ(switcher.GetContent()->GetText(), "Noise 3");
}

TEST(ValueMenu, StepsOutsideARunShareAColumn) {
    std::vector<YContent> steps{"Off", "Auto", "Half"};
    for (const char* name : {"Saw", "Sine", "Pulse"})
        steps.insert(steps.end(), 6, YString(name) + " wave");
    steps.insert(steps.end(), {"Noise", "Custom"});
    EXPECT_EQ(FindStepColumns(steps), (std::vector{0, 1, 3, 9, 15, 21}));
    EXPECT_TRUE(FindStepColumns(std::vector<YContent>(30, "1 bar")).empty());
}

TEST_F(ValueControls, ValuesComeFromXmlAndSurviveStoring) {
    RegisterToolkitCreators();
    Load(window,
         R"(<w><top><tracker id="t"><value type="double" value="20"/><maxvalue type="double" value="70"/></tracker>
                    <knob id="empty"/></top></w>)");
    Show();
    auto& tracker = *window.Find<YTracker>("t");
    const int& notices = Count(tracker.notifyCallback);
    YXMLItem state;
    tracker.StoreState(state);
    tracker.SetNormalizedValue(0);
    tracker.SetNormalizedValue(1.5, YTracker::End::Maximum);
    tracker.LoadState(state);
    EXPECT_DOUBLE_EQ(tracker.GetFace().from, 0.2);
    EXPECT_DOUBLE_EQ(tracker.GetFace().to, 0.7);
    EXPECT_EQ(notices, 1);
}

TEST_F(ValueControls, KnobRowsAndLabelledRowsShareAGrid) {
    auto& panel = Add<YControl>("panel");
    const auto& knob = CreateValueControl(panel, YValueControlKind::Knob, "Amount", "amount", Percent(amount));
    const auto& tracker = CreateValueControl2(panel, YValueControlKind::Knob, "Top", "top", Percent(top));
    Show();
    const YRect label = panel.Find("topLabel")->GetRectInParent();
    EXPECT_GT(label.top, knob.GetRectInParent().bottom);
    EXPECT_LT(label.right, tracker.GetPosition().x);
    EXPECT_EQ(tracker.GetRectInParent().right, knob.GetRectInParent().right);
}

TEST_F(ValueControls, ASelectorSharesItsWidthAndFollowsItsValue) {
    auto& selector = Add<YSelector>("selector", Shapes(shape, 5));
    Fix(selector, {502, 20});
    const int& changes = Count(selector.changeEvent);
    Show();

    for (int index = 0, left = 0; int width : {100, 100, 100, 101, 101}) {
        EXPECT_EQ(selector.GetItemRect(index++), (YRect{left, 0, left + width - 1, selector.GetHeight() - 1}));
        left += width;
    }
    Click(At(selector, {350, 5}));
    PressKey(YKey::Right);
    PressKey(YKey::Right);
    EXPECT_EQ(shape, 4);
    EXPECT_EQ(changes, 2);

    shape = 1;
    selector.Invalidate();
    EXPECT_EQ(selector.GetSelected(), 1);
    selector.LoadState(Parse(R"(<s selected="-3"/>)"));
    EXPECT_EQ(shape, 0);
}

} // namespace
