/*
 * Sends simulated mouse, key and clock input to buttons, check boxes and their groups, and checks
 * event counts, bound variables, contents and pixels. Tests typically add controls, show the
 * window and then send input. Both suites use the same rig under two names. The counters and
 * variables it hands out are references, so they show later changes without being fetched again.
 */
#include "gui/toolkit/buttons/YCheckBox.h"
#include "gui/toolkit/buttons/YCheckBoxGroup.h"
#include "gui/toolkit/buttons/YDialogFooter.h"
#include "gui/toolkit/buttons/YRepeaterButton.h"
#include "gui/toolkit/tests/support/ControlRig.h"

namespace {

using Buttons = YTest::ControlRig;
using CheckBoxes = YTest::ControlRig;

TEST_F(Buttons, ClickOnlyWhenPressedAndReleasedOnThem) {
    auto& button = Add<YButton>("button", "Press");
    const int& clicks = Count(button.clickEvent);
    Show();

    Click(button);
    PressKey(YKey::Return);
    DoubleClick(At(button));
    // One from the click, one from Return and two from the double click.
    EXPECT_EQ(clicks, 4);

    // None of these is a whole click: the drag is released 300 below, the key is released without
    // a press, and the last press loses its mouse capture.
    Drag(button, {0, 300});
    System().SendKey(YKey::Return, false);
    PressAt(At(button));
    EXPECT_TRUE(button.GetDrawState().pressed);
    window.CancelMouseCapture();
    EXPECT_FALSE(button.GetDrawState().pressed);
    Release();
    EXPECT_EQ(clicks, 4);
}

TEST_F(Buttons, ASwitchWritesItsVariableAndShowsItsSecondContent) {
    bool& on = Variable(false);
    auto& button = Add<YButton>("switch", "Off");
    button.switchable = true;
    button.SetSwitchedReference(&on);
    button.SetSecondaryContent("On");
    const int& changes = Count(button.changeEvent);
    Show();

    Click(button);
    // The switch writes through the pointer, and its second content shows while the variable is
    // true.
    EXPECT_TRUE(on);
    EXPECT_EQ(button.GetContent()->GetText(), "On");
    Click(button);
    EXPECT_FALSE(on);
    EXPECT_EQ(changes, 2);
}

TEST_F(Buttons, AGroupSharesOneVariableAndRepaintsTheButtonThatLoses) {
    int& choice = Variable(0);
    auto &first = Add<YButton>("first", "A"), &second = Add<YButton>("second", "B");
    first.JoinGroup(choice, 0);
    second.JoinGroup(choice, 1);
    Show();
    // The variable starts at 0, which is the first button's value, so that one is drawn pressed.
    EXPECT_EQ(GetPixel(At(first, {2, 2})), YTest::PlainStyle::kPressedColor);

    second.Click();
    // Clicking the chosen button again must leave it chosen.
    second.Click();
    EXPECT_EQ(choice, 1);
    // Only the second button was clicked, but the first must be repainted too.
    EXPECT_EQ(GetPixel(At(first, {2, 2})), YTest::PlainStyle::kControlColor);

    second.SetSecondaryContent("B on");
    EXPECT_EQ(second.GetContent()->GetText(), "B on");
    second.unswitchable = true;
    // Loading a state that already holds must not toggle it.
    second.LoadState(Parse(R"(<s switched="1"/>)"));
    EXPECT_EQ(choice, 1);
    Click(second);
    // With `unswitchable`, a click on the chosen button turns it off, and -1 means that none is
    // chosen.
    EXPECT_EQ(choice, -1);
    EXPECT_EQ(second.GetContent()->GetText(), "B");
}

TEST_F(Buttons, ARepeaterSpeedsUpAndStopsOnRelease) {
    auto& button = Add<YRepeaterButton>("repeat", "More");
    const int& clicks = Count(button.clickEvent);
    Show();

    PressAt(At(button));
    Advance(190);
    EXPECT_EQ(clicks, 1);
    Advance(390);
    EXPECT_EQ(clicks, 4);
    // Long enough to reach the top speed, which is then 10 clicks in 400, or one per 40.
    Advance(3000);
    const int before = clicks;
    Advance(400);
    EXPECT_EQ(clicks - before, 10);
    Release();
    Advance(500);
    EXPECT_EQ(clicks - before, 10);
}

TEST_F(Buttons, EnterGoesToTheDefaultButtonUnlessThatIsDisabled) {
    YWindow dialog(&window, "Dialog");
    const YDialogFooter footer = AddOkCancelButtons(dialog);
    auto& other = dialog.AddLayout<YLayoutVertical>().Create<YControl>();
    Show();

    // ShowModal does not return until the dialog closes, so the input has to be queued beforehand.
    Queue([&] {
        other.SetFocus();
        PressKey(YKey::Return);
    });
    EXPECT_EQ(dialog.ShowModal(&window), YModalValue::Ok);

    footer.ok->SetEnabled(false);
    Queue([&] {
        PressKey(YKey::Return);
        Click(*footer.cancel);
    });
    // Had Return still pressed the disabled button, the result would be Ok.
    EXPECT_EQ(dialog.ShowModal(&window), YModalValue::Cancel);
}

TEST_F(Buttons, MayBeDestroyedByTheirOwnClick) {
    Show();
    auto dialog = std::make_unique<YWindow>(&window, "Dialog");
    const YButton& close = *AddCloseButton(*dialog).cancel;
    // The button is destroyed with its dialog while its own click is still being handled. `close`
    // dangles after that and must not be used again.
    dialog->closeEvent.Add([&] { dialog.reset(); });
    dialog->ShowNonModal(&window);
    Click(close);
    EXPECT_FALSE(dialog);
}

TEST_F(CheckBoxes, ToggleOnThePressThroughTwoOrThreeStates) {
    bool& flag = Variable(true);
    auto& plain = Add<YCheckBox>("plain", "Plain", &flag);
    auto& three = Add<YCheckBox>("three", "Three");
    three.threeState = true;
    const int& changes = Count(plain.changeEvent);
    Show();

    // The variable changes on the press, and the release adds no second change.
    PressAt(At(plain));
    EXPECT_FALSE(flag);
    Release();
    PressKey(YKey::Return);
    EXPECT_TRUE(flag);
    EXPECT_EQ(changes, 2);

    for (YCheckBoxState expected : {YCheckBoxState::On, YCheckBoxState::Grayed, YCheckBoxState::Off}) {
        Click(three);
        EXPECT_EQ(three.GetState(), expected);
    }
    EXPECT_GE(three.GetInclusiveClientRect().left, YTest::PlainStyle::kIconSize);
}

TEST_F(CheckBoxes, ClampWhatTheyLoadAndFallBackToTheirDefault) {
    auto& box = Add<YCheckBox>("box", "Box", true);
    box.LoadState(Parse(R"(<s check="77"/>)"));
    // Values beyond the states go to the nearest one: 77 to the last and -5 to the first.
    EXPECT_EQ(box.GetState(), YCheckBoxState::Grayed);
    Load(box, R"(<checkbox check="-5"/>)");
    EXPECT_EQ(box.GetState(), YCheckBoxState::Off);
    box.LoadState(Parse("<s/>"));
    // A state without the attribute brings back the constructor's value, not the one loaded just
    // before.
    EXPECT_EQ(box.GetState(), YCheckBoxState::On);
}

TEST_F(CheckBoxes, AGroupKeepsExactlyOneOnAndEitherMayGoFirst) {
    auto group = std::make_unique<YCheckBoxGroup>();
    auto &first = Add<YCheckBox>("a", "A"), &second = Add<YCheckBox>("b", "B", true),
         &third = Add<YCheckBox>("c", "C", true);
    for (YCheckBox* box : {&first, &second, &third})
        group->Add(*box);
    // Both the second and the third start checked, and the one that joined first stays on.
    EXPECT_FALSE(third.IsChecked());
    Show();

    Click(third);
    // A second click must not leave the group with nothing selected.
    Click(third);
    EXPECT_EQ(group->GetSelected(), &third);
    EXPECT_FALSE(second.IsChecked());

    // Here a box goes before its group, and below the group goes before its boxes. Without the
    // group, the first and third can both be on.
    window.DeleteChild(second);
    Click(first);
    group.reset();
    Click(third);
    EXPECT_TRUE(first.IsChecked() && third.IsChecked());
}

} // namespace
