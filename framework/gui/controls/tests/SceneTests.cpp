// One scene, played offscreen and then on the system's real windows, where it must look the same to the pixel.
// With TAVOLIN_SCREENSHOTS set to a folder, its pictures are saved there.

#include "base/files/YPath.h"
#include "gui/controls/YPanel.h"
#include "gui/controls/YWindow.h"
#include "gui/controls/content/YStatic.h"
#include "gui/controls/layouts/YLayoutGrid.h"
#include "gui/controls/layouts/YLayoutSide.h"
#include "gui/controls/tests/support/Desktop.h"
#include "gui/windowing/YClipboard.h"
#include "gui/windowing/YTimer.h"
#include "gui/windowing/tests/support/NativeDesktop.h"

#include <gtest/gtest.h>

namespace {

constexpr const char* kText =
    "<center><l2>A scene</l2></center><justify>Rich text wraps, mixes <b>bold</b>, <i>italic</i>, <cred>red</cred> and "
    "<ci>inverted</ci> runs, and has icons <img icon=ok> among its words.<hline>"
    "<tr><td width=30% border=1 invert=1><left>Band</td><td border=1 fillalpha=30>Gain</td></tr>"
    "<tr height=28><td width=30% border=1 valign=center>Low</td><td border=1>"
    "<indicator width=100% height=20 value=-6 min=-12 max=12 color=E08020 bordercolor=FFFFFF /></td></tr>"
    "<li>A list item</li>";

/// Shows a number that follows a drag and the wheel.
class Dial : public YControlContent {
public:
    // The minimum width of 120 matters to the script, which drags to x = 400 and so well past the
    // dial.
    Dial(YControl* parent, const YString& id) : YControlContent(parent, id, "0") {
        hoverLook = true;
        minimumClientSize = {120, 24};
    }

    // A move counts only while the mouse is captured, that is during a drag. The value is the x
    // position within the dial and is not clamped, so it can exceed the dial's width. Button
    // presses go on to the base class, which takes the capture.
    bool HandleMouseEvent(const YSystemEvent& event) override {
        if (event.kind == YSystemEvent::MouseMove && HasMouseCapture())
            value = ToLocal(event).x;
        else if (event.kind == YSystemEvent::MouseWheel)
            value += event.wheel / YSystemEvent::WheelStep;
        else
            return YControlContent::HandleMouseEvent(event);
        SetContent(YString::FromInteger(value));
        return true;
    }

    int value = 0;
};

/// Takes letters, and copies and pastes all its text.
class Field : public YControlContent {
public:
    Field(YControl* parent, const YString& id) : YControlContent(parent, id) { minimumClientSize = {120, 24}; }

    bool HandleMouseEvent(const YSystemEvent& event) override {
        const bool command = event.kind == YSystemEvent::KeyDown && event.Has(YButtons::Ctrl);
        // Characters below the space are not text; they go on to the base class like any other
        // event that the field has no use for.
        if (event.kind == YSystemEvent::Character && event.character >= u' ')
            text += event.character;
        else if (command && event.key == 'C')
            YClipboard::SetText(text);
        else if (command && event.key == 'V')
            text += YClipboard::GetText();
        else
            return YControlContent::HandleMouseEvent(event);
        SetContent(text);
        return true;
    }

    YString text;
};

// The window under test. Its public pointers give the script the controls to aim at and to
// question, and results collects how each popup ended. The pointers to its controls are valid only
// as long as the stage itself.
class Stage : public YWindow {
public:
    Stage() : YWindow(nullptr, "Scene", "Scene") {
        auto& form = AddLayout<YLayoutBottom>().Create<YPanel>("form");
        auto& grid = form.AddLayout<YLayoutGrid>(2);
        form.tabStop = false;
        // The order of creation is also the tab order that the script relies on: from first, two
        // tabs lead past the dial to second.
        first = &grid.Create<Field>("first");
        dial = &grid.Create<Dial>("dial");
        second = &grid.Create<Field>("second");
        menuButton = &grid.Create<YControlContent>("menu", YContent("Menu"));
        link = &AddLayout<YLayoutBottom>().Create<YStatic>("link", YContent::FromMarkup("<cblue>Open a dialog", true));
        link->link = true;
        AddLayout<YLayoutVertical>().Create<YStatic>("text", YContent::FromMarkup(kText), true);

        link->pressEvent.Add(this, [this](const YOnClickParams&) { ShowPopup(false); });
        menuButton->leftClickEvent.Add(this, [this](const YOnClickParams&) { ShowPopup(true); });
    }

    Field *first, *second;
    Dial* dial;
    YControl *link, *menuButton;
    YControl* popup = nullptr;
    Field* popupField = nullptr;
    std::vector<YModalValue> results;

private:
    // Blocks in ShowModal while the scene's timer keeps playing steps inside the modal loop. The
    // window is a local variable, so popup is set just for that time, and popupField may be used
    // only while popup is not null.
    void ShowPopup(bool asMenu) {
        YWindow window(this, "Popup", "Popup");
        window.autoSaveState = window.moveToScreenCenter = false;
        window.popupMenuWindow = window.keepFocus = asMenu;
        popupField = &window.AddLayout<YLayoutVertical>().Create<Field>("field");
        // The window needs its size before it is placed, because placing it keeps the whole of it
        // on the screen.
        window.RecomputeLayout();
        // The menu is asked to start at the work area's last pixel, and so gets pushed back until
        // its own bottom right corner lies there.
        window.MoveToScreenPoint(asMenu ? GetWorkAreaOf(this).BottomRight() : GetPosition() + YPoint{200, 60});
        popup = &window;
        results.push_back(window.ShowModal(this));
        popup = nullptr;
    }
};

// What a person can do and see. The script uses nothing else for input and pictures, so the same
// steps can drive the offscreen desktop and the real one.
struct User {
    std::function<void(YPoint)> moveMouse;
    std::function<void(bool down)> setLeftButton;
    std::function<void()> turnWheel;
    std::function<void(int key, uint8_t modifier)> pressKey;
    std::function<YBitmap(const YRect&)> screenshot;
};

using Pictures = std::map<std::string, YBitmap>;

/// A timer plays the steps, since only that goes on inside modal loops. A step is tried until it answers true.
class Scene {
public:
    /// A picture that is missing from `pictures` is added; the screen must come to match any other.
    Scene(std::string name, User user, Pictures& pictures)
        : name_(std::move(name)), user_(std::move(user)), pictures_(pictures) {
        WriteScript();
    }

    void Play() {
        YTimer player([this] { TryStep(); });
        player.Start(1);
        Open();
        // Fixed, because the pictures must agree between the two plays and later steps use
        // absolute points on the caption.
        stage_->SetWindowPlacement(YRect::FromSize({40, 30}, {420, 300}));
        // Time spent on opening does not count against the patience for the first step.
        stepBegan_ = YWindows::GetInstance()->GetTime();
        YWindows::GetInstance()->RunMessageLoop();
        // The message is built only if the expectation fails, and next_ is then a valid index.
        // After a complete play, steps_[next_] would be past the end.
        EXPECT_EQ(next_, steps_.size()) << name_ << " is stuck at: " << steps_[next_].first;
    }

private:
    static YPoint At(const YControl* control) { return YTest::Desktop::At(*control); }

    // Only lists the steps; nothing is carried out here. The stage does not exist yet and is
    // replaced near the end, so the functions look up its controls when they run.
    void WriteScript() {
        Look("opened");
        Click([this] { return At(stage_->first); });
        Await("a click focuses", [this] { return stage_->IsWindowActive() && stage_->first->IsFocused(); });
        Move([this] { return At(stage_->dial); });
        Await("hover", [this] { return stage_->dial->IsHovered() && !stage_->first->IsHovered(); });
        Look("hover");

        Press(true);
        Await("capture", [this] { return stage_->dial->HasMouseCapture(); });
        // With the mouse captured, the dial still gets this move although the point is far outside
        // it. The x offset of 400 becomes its value.
        Move([this] { return stage_->dial->GetScreenPosition() + YPoint{400, 120}; });
        Await("a drag beyond the window", [this] { return stage_->dial->value == 400; });
        Press(false);
        Await("release", [this] { return !stage_->dial->HasMouseCapture() && !stage_->dial->IsHovered(); });
        // Back over the dial for the wheel. The capture is gone, so this move leaves the value at
        // 400.
        Move([this] { return At(stage_->dial); });
        Do([this] { user_.turnWheel(); });
        Await("wheel", [this] { return stage_->dial->value == 401; });

        Key(YKey::Tab, YButtons::Shift);
        Key('H', YButtons::Shift);
        Key('I');
        Key('C', YButtons::Ctrl);
        Key(YKey::Tab);
        Key(YKey::Tab);
        Key('V', YButtons::Ctrl);
        Await("typing, tab order and paste",
              [this] { return stage_->first->text == "Hi" && stage_->second->text == "Hi"; });
        Look("typed");

        Click([this] { return At(stage_->link); });
        Await("the link's dialog", [this] { return stage_->popup && stage_->popup->IsWindowActive(); });
        // The dialog is modal, so this click must do nothing. That shows below, where second still
        // has the focus in the stage and the typed k lands in the dialog.
        Click([this] { return At(stage_->first); });
        Move([this] { return At(stage_->popupField); });
        Await("the dialog keeps the input", [this] { return stage_->popupField->IsHovered(); });
        Key('K');
        Await("typing in the dialog",
              [this] { return stage_->popupField->text == "k" && stage_->second->IsFocused(); });
        Look("dialog");
        Key(YKey::Escape);
        AwaitCancelled(1);

        Click([this] { return At(stage_->menuButton); });
        Await("a popup in the screen's corner", [this] {
            return stage_->popup && stage_->popup->IsWindowActive() &&
                   stage_->popup->GetSystemWindow()->GetRect().BottomRight() ==
                       YControl::GetWorkAreaOf(nullptr).BottomRight();
        });
        // Here the picture is of the popup window and not of the stage.
        Look("popup", [this] { return stage_->popup; });
        // A click outside the menu cancels it, making two cancelled popups in all.
        Click([this] { return At(stage_->first); });
        AwaitCancelled(2);

        // The window stands at (40, 30), so this is the point (100, 10) within it, on its caption.
        // The next move goes 60 right and 50 down, which takes the corner to (100, 80).
        Move([] { return YPoint{140, 40}; });
        Press(true);
        Await("a grip on the caption", [this] { return stage_->IsButtonHeld(); });
        Move([] { return YPoint{200, 90}; });
        Await("the window follows", [this] {
            return stage_->GetSystemWindow()->GetRect().TopLeft() == YPoint{100, 80};
        });
        Press(false);
        Await("the drag ends", [this] { return !stage_->IsButtonHeld(); });
        // Takes the mouse off the window, so that no hover shows in the last picture.
        Move([] { return YPoint{5, 5}; });
        // Closing has to come before the new stage opens, since the new one is given no placement
        // and must find the stored position.
        Do([this] {
            stage_->CloseWindow();
            stage_.reset();
            Open();
        });
        Await("the stored position", [this] {
            return stage_->GetSystemWindow()->GetRect().TopLeft() == YPoint{100, 80};
        });
        Look("reopened");
    }

    void Open() {
        stage_ = std::make_unique<Stage>();
        stage_->PrepareToShow();
    }

    void Await(std::string what, std::function<bool()> condition) { steps_.emplace_back(what, std::move(condition)); }
    // Answers true at once, so the action is run a single time. It does not wait for any effect;
    // that is left to an Await after it.
    void Do(std::function<void()> action) {
        Await("an action", [action] {
            action();
            return true;
        });
    }
    void Move(std::function<YPoint()> where) {
        Do([=, this] { user_.moveMouse(where()); });
    }
    void Press(bool down) {
        Do([=, this] { user_.setLeftButton(down); });
    }
    void Key(int key, uint8_t modifier = 0) {
        Do([=, this] { user_.pressKey(key, modifier); });
    }
    void Click(std::function<YPoint()> where) {
        Move(std::move(where));
        Press(true);
        Press(false);
    }

    // The count covers all popups of this stage so far: with 2, results must be exactly two
    // cancels. Waiting for the active window and for mouse input keeps the next click from coming
    // too early.
    void AwaitCancelled(size_t count) {
        Await("a cancelled popup", [=, this] {
            return stage_->results == std::vector(count, YModalValue::Cancel) && stage_->IsWindowActive() &&
                   YWindows::GetInstance()->IsMouseInputAllowed();
        });
    }

    void Look(std::string title, std::function<YControl*()> subject = {}) {
        // In the first play the title is new, so the picture is stored and equals itself. Later it
        // is compared with the stored one, and the step is repeated until painting has caught up
        // or patience runs out.
        Await("the picture " + title, [=, this] {
            const YControl* window = subject ? subject() : stage_.get();
            const YBitmap seen = user_.screenshot(window->GetSystemWindow()->GetRect());
            // Saved at every try, so the file ends up showing the last one, even if it never
            // matched.
            if (const char* folder = std::getenv("TAVOLIN_SCREENSHOTS"))
                seen.SavePNG(CombinePath(folder, title + "-" + name_ + ".png"));
            return std::ranges::equal(pictures_.try_emplace(title, seen).first->second.GetPixels(), seen.GetPixels());
        });
    }

    void TryStep() {
        // This is the patience for a single step, as stepBegan_ moves on with each success.
        constexpr int kPatience = 20000;
        YWindows& windows = *YWindows::GetInstance();
        // When a step takes too long, next_ stays on it, and so Play can name the step it is stuck
        // at.
        if (next_ == steps_.size() || windows.GetTime() - stepBegan_ > kPatience) {
            windows.QuitMessageLoop();
        } else if (steps_[next_].second()) {
            ++next_;
            stepBegan_ = windows.GetTime();
        }
    }

    std::string name_;
    User user_;
    // Not owned; it must outlive the scene, and carries the pictures from one play to the next.
    Pictures& pictures_;
    std::vector<std::pair<std::string, std::function<bool()>>> steps_;
    size_t next_ = 0;
    int64_t stepBegan_ = 0;
    std::unique_ptr<Stage> stage_;
};

void PlayOffscreen(Pictures& pictures) {
    YTest::Desktop desktop;
    // Time stands still offscreen unless it is advanced, so this keeps itself queued and moves the
    // clock by one tick each time. It is queued again before advancing, so a modal loop entered
    // from within Advance finds it too.
    const std::function<void()> passTime = [&] {
        desktop.Queue(passTime);
        desktop.Advance(YWindowSystem::TickMilliseconds);
    };
    desktop.Queue(passTime);
    constexpr auto left = YTest::Screen::Button::Left;
    Scene("offscreen",
          {[&](YPoint point) { desktop.MoveMouse(point); },
           [&](bool down) { down ? desktop.System().Press(left) : desktop.System().Release(left); },
           [&] { desktop.System().TurnWheel(YSystemEvent::WheelStep); },
           [&](int key, uint8_t modifier) { desktop.PressKey(key, modifier); },
           [&](const YRect& area) { return desktop.Screenshot(area); }},
          pictures)
        .Play();
}

void PlayNative(Pictures& pictures) {
#ifndef _WIN32
    const YTest::PrivateDisplay display;
#endif
    using namespace YTest::NativeUser;
    // Window positions are stored during the play, and this keeps them apart from the user's own
    // data.
    const YTest::PrivateDataFolder folder;
    // Both plays have to draw in the same style for their pictures to match. The previous default
    // is put back afterwards.
    const std::shared_ptr<YStyle> previous = YStyle::GetDefault();
    YStyle::SetDefault(std::make_shared<YTest::PlainStyle>());
    // Outside the window, so nothing is hovered in the first picture.
    MoveMouse({5, 5});
    Scene("native", {MoveMouse, SetLeftButton, TurnWheel, PressKey, Screenshot}, pictures).Play();
    YStyle::SetDefault(previous);
    YWindows::DestroyInstance();
}

TEST(Scene, PlaysAlikeOffscreenAndOnTheRealScreen) {
    Pictures pictures;
    PlayOffscreen(pictures);
    // After an incomplete first play some pictures would be missing, and the second would add them
    // instead of comparing.
    ASSERT_FALSE(HasFailure());
    PlayNative(pictures);
}

} // namespace
