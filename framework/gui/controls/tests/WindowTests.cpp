/*
 * The tests open windows on an offscreen desktop of 1920 x 1080 and check how they are shown,
 * moved, ended, stored and restyled. ShowModal does not return until the window ends, so the input
 * for it is queued beforehand and runs inside its loop. Stored state passes through the file that
 * GetStateFileName names, from one window to the next of the same id. Right and bottom edges are
 * inclusive: {500, 300, 707, 427} is 208 x 128.
 */
#include "base/xml/YXMLItem.h"
#include "gui/controls/YCaptionBar.h"
#include "gui/controls/tests/Probe.h"

namespace {

/// 208 x 128 at the least.
struct Dialog : YWindow {
    explicit Dialog(YControl* owner = nullptr, const YString& id = "Dialog") : YWindow(owner, id, id) {
        SetClientLayoutControl(&body);
    }
    YRect GetScreenRect() const { return GetSystemWindow()->GetRect(); }

    // Created before the constructor's body runs, which already needs it. The frame adds 4 on the
    // left, right and bottom and 24 at the top, making 208 x 128 from 200 x 100.
    Probe& body = Create<Probe>("body", YSize{200, 100});
};

class Windows : public testing::Test {
protected:
    YTest::Desktop desktop;
};

TEST_F(Windows, AModalWindowBlocksItsOwnerUntilItEnds) {
    Dialog owner(nullptr, "Owner"), dialog(&owner);
    desktop.Open(owner);
    // Moved out of the centre, so that the dialog does not cover the point to be clicked in the
    // owner.
    owner.SetWindowPosition({10, 10});
    dialog.body.leftClickEvent.Add([&] { dialog.EndModal(YModalValue::Yes); });
    // The click on the owner comes first and must be lost; the one on the dialog then ends the
    // loop.
    desktop.Queue([&] { desktop.Click(owner.body); });
    desktop.Queue([&] { desktop.Click(dialog.body); });
    EXPECT_EQ(dialog.ShowModal(&owner), YModalValue::Yes);
    EXPECT_EQ(owner.body.Count(YSystemEvent::LeftDown), 0);
    EXPECT_FALSE(dialog.IsWindowShown());
    EXPECT_TRUE(owner.IsWindowActive());

    desktop.Click(owner.body);
    EXPECT_EQ(owner.body.Count(YSystemEvent::LeftDown), 1);
}

TEST_F(Windows, EscapeAsksBeforeClosingWhenToldTo) {
    Dialog dialog;
    dialog.confirmClose = true;
    int questions = 0;
    // Says no to the first question and yes to the second. The third Escape is therefore still
    // queued when the loop ends.
    YDialogHooks::Get().askQuestion = [&](YControl&, const YString&) { return ++questions == 2; };
    for (int press = 0; press < 3; ++press)
        desktop.Queue([&] { desktop.PressKey(YKey::Escape); });
    EXPECT_EQ(dialog.ShowModal(nullptr), YModalValue::Cancel);
    EXPECT_EQ(desktop.System().GetQueuedCount(), 1u);
}

TEST_F(Windows, DestroyingTheOwnerCancelsNestedModalWindows) {
    auto owner = std::make_unique<Dialog>(nullptr, "Owner");
    Dialog outer(owner.get(), "Outer"), inner(nullptr, "Inner");
    desktop.Open(*owner);
    // Starts a second modal loop within the outer one, so this expectation is checked only once
    // the inner loop has been cancelled.
    desktop.Queue([&] { EXPECT_EQ(inner.ShowModal(&outer), YModalValue::Cancel); });
    desktop.Queue([&] {
        EXPECT_EQ(&owner->FindModalWindow(), &inner);
        // Destroys the owner from inside both loops. Both have to end without taking the next
        // queued call, which would report a failure.
        owner.reset();
    });
    desktop.Queue([] { ADD_FAILURE() << "A modal loop went on."; });
    EXPECT_EQ(outer.ShowModal(owner.get()), YModalValue::Cancel);
    EXPECT_EQ(outer.GetOwnerWindow(), nullptr);
    EXPECT_FALSE(outer.IsWindowShown() || inner.IsWindowShown());
}

TEST_F(Windows, AWindowMayBeDestroyedInsideItsModalLoopOrItsCloseEvent) {
    auto dialog = std::make_unique<Dialog>();
    // The window goes while its own ShowModal is still running, which must nevertheless return
    // Cancel.
    desktop.Queue([&] { dialog.reset(); });
    EXPECT_EQ(dialog->ShowModal(nullptr), YModalValue::Cancel);

    dialog = std::make_unique<Dialog>();
    // The handler destroys the window that is just raising the event, and with it the event that
    // holds the handler.
    dialog->closeEvent.Add([&] { dialog.reset(); });
    dialog->ShowNonModal(nullptr);
    desktop.Click(*dialog->Find("Close"));
    EXPECT_EQ(dialog, nullptr);
}

TEST_F(Windows, APopupEndsWhenTheFocusLeavesItsChain) {
    Dialog popup, child(&popup, "Child");
    popup.keepFocus = true;
    popup.ShowNonModal(nullptr);
    child.ShowNonModal(&popup);
    // Here the focus moves only within the popup's chain, which must not end it.
    child.CloseWindow();
    desktop.System().SwitchAway("Mixer");
    EXPECT_TRUE(popup.IsWindowShown());
    desktop.System().SwitchAway("Arrangement");
    EXPECT_FALSE(popup.IsWindowShown());
    EXPECT_EQ(popup.GetModalResult(), YModalValue::Cancel);
}

TEST_F(Windows, TheMouseMovesResizesAndMaximisesAWindow) {
    Dialog dialog;
    desktop.Open(dialog);
    // The centre is (959, 539), and half the size is taken off, which gives (855, 475).
    EXPECT_EQ(dialog.GetScreenRect(), YRect::FromSize({959 - 104, 539 - 64}, {208, 128}));
    // A point off the screen is brought back until the whole window fits: x becomes 1920 - 208 =
    // 1712 and y becomes 0.
    dialog.MoveToScreenPoint({5000, -5});
    EXPECT_EQ(dialog.GetScreenRect().TopLeft(), (YPoint{1920 - 208, 0}));

    desktop.Drag(desktop.At(dialog, {40, 12}), {540, 312});
    // A drag that starts in the body must not move the window.
    desktop.Drag(dialog.body, {30, 30});
    EXPECT_EQ(dialog.GetScreenRect(), (YRect{500, 300, 707, 427}));

    dialog.maximumSize.width = 300;
    // The left edge is dragged while the right one stays at 707. It follows to 470; at 100 the
    // maximum width of 300 stops it at 408, and at 690 the minimum of 208 stops it at 500.
    const std::pair<int, int> dragsAndEdges[] = {{470, 470}, {100, 408}, {690, 500}};
    for (const auto& [to, left] : dragsAndEdges) {
        desktop.Drag(desktop.At(dialog, {0, 64}), {to, 364});
        EXPECT_EQ(dialog.GetScreenRect(), (YRect{left, 300, 707, 427}));
        EXPECT_EQ(dialog.body.GetWidth(), 700 - left);
    }

    desktop.DoubleClick(desktop.At(dialog, {40, 12}));
    // Maximised, the body has 1920 less the two borders of 4. The maximum width of 300 set above
    // does not apply here.
    EXPECT_EQ(dialog.body.GetWidth(), 1912);
    desktop.Click(*dialog.Find("Maximize"));
    EXPECT_EQ(dialog.GetScreenRect(), (YRect{500, 300, 707, 427}));

    // As by a key of the desktop's: the window fills the work area and can be restored.
    desktop.System().Maximize(dialog.GetSystemWindow()->GetWindowHandle());
    EXPECT_TRUE(dialog.IsMaximized());
    EXPECT_EQ(dialog.GetScreenRect(), (YRect{0, 0, 1919, 1079}));
    desktop.Click(*dialog.Find("Maximize"));
    EXPECT_EQ(dialog.GetScreenRect(), (YRect{500, 300, 707, 427}));
    dialog.resizable = {false, false};
    desktop.System().Maximize(dialog.GetSystemWindow()->GetWindowHandle());
    // A window that cannot be resized refuses to be maximised from outside as well and keeps its
    // place.
    EXPECT_FALSE(dialog.IsMaximized());
    EXPECT_EQ(dialog.GetScreenRect(), (YRect{500, 300, 707, 427}));
}

TEST_F(Windows, CaptionButtonsSwitchTheirVariableAndHelpShowsOnlyWhereThereIsSome) {
    Dialog dialog, helpful;
    helpful.body.SetHelp("Drag it.");
    desktop.Open(helpful);
    bool bypass = false;
    int clicks = 0;
    auto& button = dialog.AddOwnedObject(std::make_unique<YCaptionButton>("Bypass", "Bypass", true, &bypass));
    button.itemEvent.Add([&] { ++clicks; });
    desktop.Open(dialog);
    // An index before the beginning puts the button first. It is added while the window is open,
    // so the bar has to take it up without a reopening.
    const auto& first = dialog.InsertOwnedObject(-5, std::make_unique<YCaptionButton>("Random", "R"));
    EXPECT_NE(helpful.Find("Help"), nullptr);
    EXPECT_EQ(dialog.Find("Help"), nullptr);

    const YCaptionBar& bar = *YCaptionBar::Find(dialog);
    const YControl& shown = *bar.GetSpecialCaptionButton(button);
    EXPECT_LT(bar.GetSpecialCaptionButton(first)->GetPosition().x, shown.GetPosition().x);
    desktop.Click(shown);
    EXPECT_TRUE(bypass && shown.GetDrawState().pressed);
    desktop.Click(shown);
    EXPECT_FALSE(bypass);
    // The event comes with each click, whether it switches the variable on or off.
    EXPECT_EQ(clicks, 2);
}

TEST_F(Windows, StateSurvivesInUnnamedAndOddlyNamedControls) {
    // Builds the same window afresh on each call and destroys it at the end, so what one call
    // leaves behind reaches the next only through the stored state.
    const auto open = [&](const std::function<void(Dialog&, YControl&, YControl&)>& use) {
        Dialog dialog(nullptr, "../a/b");
        auto& unnamed = dialog.body.Create<YContainer>().Create<YPanel>();
        // Not a valid XML name, as it begins with a digit and contains a space and brackets.
        auto& odd = dialog.body.Create<YPanel>("1 <odd>");
        unnamed.collapsable = odd.collapsable = true;
        desktop.Open(dialog);
        use(dialog, unnamed, odd);
    };
    open([](Dialog& dialog, YControl& unnamed, YControl& odd) {
        // The slashes of the id become underscores, so the id cannot lead to another folder.
        EXPECT_TRUE(dialog.GetStateFileName().EndsWith("/.._a_b.winstate"));
        dialog.SetWindowPlacement({30, 40, 329, 239});
        unnamed.SetCollapsed(true);
        odd.SetCollapsed(true);
    });
    open([](Dialog& dialog, YControl& unnamed, YControl& odd) {
        EXPECT_EQ(dialog.GetScreenRect(), (YRect{30, 40, 329, 239}));
        EXPECT_TRUE(unnamed.IsCollapsed() && odd.IsCollapsed());
        dialog.MaximizeWindow();
    });
    open([](Dialog& dialog, YControl&, YControl&) {
        EXPECT_TRUE(dialog.IsMaximized());
        EXPECT_EQ(dialog.GetSize(), (YSize{1920, 1080}));
    });
}

TEST_F(Windows, AStoredPlaceIsBroughtOntoTheScreenOrIgnored) {
    const YRect centered = YRect::FromSize({855, 475}, {208, 128});
    // A place that overlaps the screen is kept and shifted: 1800 + 400 is too far right, so the
    // window starts at 1920 - 400 = 1520. At x = 1920, or at y = -300 with a height of 300,
    // nothing overlaps and the window is centred. A width of 3000 is cut to 1920 and a height of
    // -7 raised to 128. The two huge numbers would overflow an int if added.
    const std::pair<const char*, YRect> cases[] = {
        {R"(<s windowposx="1800" windowposy="100" windowsizex="400" windowsizey="300"/>)", {1520, 100, 1919, 399}},
        {R"(<s windowposx="1920" windowposy="100" windowsizex="400" windowsizey="300"/>)", centered},
        {R"(<s windowposx="100" windowposy="-300" windowsizex="400" windowsizey="300"/>)", centered},
        {R"(<s windowposx="-50" windowposy="-50" windowsizex="3000" windowsizey="-7"/>)", {0, 0, 1919, 127}},
        {R"(<s windowposx="3500" windowposy="100" windowsizex="400"/>)", centered},
        {R"(<s windowposx="2147483646" windowsizex="2147483647"/>)", centered},
        {R"(<s windowsizex="400"/>)", centered},
        {"<s windowposx=", centered},
    };
    for (const auto& [xml, expected] : cases) {
        Dialog dialog;
        const std::string_view text = xml;
        // Written before the window opens, since that is when it is read.
        YFile::Save(dialog.GetStateFileName(), {reinterpret_cast<const uint8_t*>(text.data()), text.size()});
        desktop.Open(dialog);
        EXPECT_EQ(dialog.GetScreenRect(), expected) << xml;
    }
}

TEST_F(Windows, APlacementOrAStoredSizeKeepsWithinTheWindowsLimits) {
    Dialog dialog;
    const std::string_view stored = R"(<s windowposx="100" windowposy="100" windowsizex="900" windowsizey="300"/>)";
    YFile::Save(dialog.GetStateFileName(), {reinterpret_cast<const uint8_t*>(stored.data()), stored.size()});
    dialog.maximumSize.width = 400;
    desktop.Open(dialog);
    EXPECT_EQ(dialog.GetScreenRect(), YRect::FromSize({100, 100}, {400, 300}));

    // With the height fixed, a placement changes only the width: 700 is cut to 400 and 10 is
    // raised to 208, while 300 stays.
    dialog.resizable.y = false;
    dialog.SetWindowPlacement(YRect::FromSize({50, 60}, {700, 500}));
    EXPECT_EQ(dialog.GetScreenRect(), YRect::FromSize({50, 60}, {400, 300}));
    dialog.SetWindowPlacement(YRect::FromSize({50, 60}, {10, 10}));
    EXPECT_EQ(dialog.GetScreenRect(), YRect::FromSize({50, 60}, {208, 300}));

    // A host sizes its editor as it likes.
    dialog.SetSize({700, 500});
    EXPECT_EQ(dialog.GetSize(), (YSize{700, 500}));
}

TEST_F(Windows, OnlyWhatHasStateIsStoredAndACancelCanStoreNothing) {
    Dialog dialog;
    dialog.saveOnlyWhenAccepted = true;
    // Cancel has to come first, while there is no file yet; after Ok it would exist in either
    // case.
    for (YModalValue result : {YModalValue::Cancel, YModalValue::Ok}) {
        dialog.ShowNonModal(nullptr);
        dialog.EndModal(result);
        EXPECT_EQ(YFile::Exists(dialog.GetStateFileName()), result == YModalValue::Ok);
    }
    YXMLItem state;
    state.LoadFromFile(dialog.GetStateFileName());
    EXPECT_EQ(state.GetName(), "ControlState");
    EXPECT_EQ(state.GetAttributeInt("windowsizex"), 208);
    EXPECT_EQ(state.GetSubItems().GetCount(), 0);
}

TEST_F(Windows, ANewStyleMeasuresOpenWindowsAgainAndTheOldOneGoes) {
    Dialog dialog;
    desktop.Open(dialog);
    // Weak, so that the test itself does not keep the old style alive.
    const std::weak_ptr<YStyle> old = YStyle::GetDefault();
    auto thick = std::make_shared<YTest::PlainStyle>();
    thick->border = 10;
    YStyle::SetDefault(thick);
    // With borders of 10 the width is 200 + 2 * 10, and the height is 100 + 10 + 24, the 24 at the
    // top being unchanged.
    EXPECT_EQ(dialog.GetScreenRect().Size(), (YSize{220, 134}));
    EXPECT_NE(dialog.Find("Close"), nullptr);
    EXPECT_TRUE(old.expired());
}

} // namespace
