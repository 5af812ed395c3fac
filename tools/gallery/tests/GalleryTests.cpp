/*
 * Tests the gallery on an offscreen desktop. Some tests walk the control tree of each page, others
 * find controls by id, and they check sizes, labels or painting bounds, several at more than one
 * style size. Two harsher ones load damaged state and send random input, and there each diagnostic
 * counts as a failure. Dialogs are modal, so whatever has to happen inside one is queued on the
 * desktop before the event that opens it.
 */
#include "base/YException.h"
#include "base/files/YPath.h"
#include "base/text/YFormatter.h"
#include "base/xml/YXMLItem.h"
#include "editors/graphs/YGraphEditor.h"
#include "gui/controls/tests/support/Desktop.h"
#include "gui/dialogs/help/YHelpPage.h"
#include "gui/dialogs/help/YHelpWindow.h"
#include "gui/styles/tests/support/BuiltInStyle.h"
#include "tests/support/TemporaryFolder.h"
#include "tools/gallery/Gallery.h"

#include <cstdlib>
#include <gtest/gtest.h>
#include <random>
#include <set>

namespace {

constexpr YSize kScreen{1024, 768};

// Collects depth first, a parent before its children. A control that is hidden or has nothing to
// paint ends the walk there, so its children are left out too, whatever their own state.
void CollectShown(const YControl& control, std::vector<const YControl*>& shown) {
    if (!control.IsVisibleOnScreen() || control.GetPaintingBounds().IsEmpty())
        return;
    shown.push_back(&control);
    for (const auto& child : control.GetChildren())
        CollectShown(*child, shown);
}

int GetSetting(const char* name, int fallback) {
    const char* text = std::getenv(name);
    return text ? std::atoi(text) : fallback;
}

/// A user without a plan, who goes on inside modal windows.
class Monkey {
public:
    Monkey(YTest::Desktop& desktop, Gallery& window, unsigned seed)
        : desktop_(desktop), window_(window), random_(seed) {}

    // Act may open a modal window and not return until that closes. The step queued beforehand
    // then runs inside the modal loop and keeps acting, which can also close the window. Nested
    // and outer calls count down the same remaining_, so the total holds however deep they go.
    void Run(int events) {
        remaining_ = events;
        QueueStep();
        while (remaining_ > 0)
            Act();
    }

    std::set<YString> windowsSeen;

private:
    using Button = YTest::Desktop::Button;

    // From 0 to limit - 1, so the limit must be at least 1. A plain remainder gives the same
    // sequence for a seed with every standard library, which the standard's distributions do not
    // promise.
    int Below(int limit) { return int(random_() % unsigned(limit)); }
    template <class Range>
    auto Pick(const Range& range) {
        return range[size_t(Below(int(std::size(range))))];
    }

    // Queues its successor before acting, so that one is waiting if Act enters a modal loop. Once
    // the count has run out, the chain ends.
    void QueueStep() {
        desktop_.Queue([this] {
            if (remaining_ <= 0)
                return;
            QueueStep();
            Act();
        });
    }

    /// Mostly within a control of the topmost window.
    YPoint PickPoint() {
        const YControl* top = window_.FindTopOwnedWindow();
        if (top)
            windowsSeen.insert(top->GetID());
        // With an owned window on top, 19 points in 20 are sought there and the rest in the whole
        // gallery. With none, one in 15 is aimed at the tab set itself.
        std::vector<const YControl*> shown;
        CollectShown(top && Below(20) != 0 ? *top : window_, shown);
        if (!top && Below(15) == 0)
            shown = {&window_.GetPages()};
        // One point in 30, or any when nothing is shown, ignores the controls and may miss the
        // screen: x runs from -100 to 1123, y from -100 to 867.
        if (shown.empty() || Below(30) == 0)
            return {Below(kScreen.width + 200) - 100, Below(kScreen.height + 200) - 100};
        const YControl& control = *Pick(shown);
        const YRect bounds = control.GetPaintingBounds();
        return desktop_.At(control, bounds.TopLeft() + YPoint{Below(bounds.Width()), Below(bounds.Height())});
    }

    void Act() {
        constexpr Button kButtons[] = {Button::Left, Button::Left,  Button::Left,
                                       Button::Left, Button::Right, Button::Middle};
        constexpr uint8_t kModifiers[] = {
            0, 0, 0, 0, 0, YButtons::Shift, YButtons::Ctrl, YButtons::Alt, YButtons::Ctrl | YButtons::Shift};
        constexpr int kKeys[] = {YKey::Return, YKey::Escape, YKey::Tab,  YKey::Space,  YKey::Backspace,
                                 YKey::Delete, YKey::Insert, YKey::Left, YKey::Right,  YKey::Up,
                                 YKey::Down,   YKey::Home,   YKey::End,  YKey::PageUp, YKey::PageDown,
                                 'A',          'C',          'V',        'X',          '7'};
        // Counted before anything is sent, since the event may run further steps before it
        // returns.
        --remaining_;
        if (!window_.IsWindowShown())
            desktop_.Open(window_);
        for (YSystemWindow* window : std::vector(YWindows::GetInstance()->GetWindows()))
            if (window->IsVisible() && window->IsMinimized())
                window->Restore();

        YOffscreenWindowSystem& system = desktop_.System();
        // These are all drawn whether or not the action uses them, one after the other, so a seed
        // gives the same choices again. A drag goes up to 80 each way.
        const YPoint point = PickPoint(), nearby{Below(161) - 80, Below(161) - 80};
        const Button button = Pick(kButtons);
        const uint8_t modifiers = Pick(kModifiers);
        const int key = Pick(kKeys), action = Below(100);
        // The action is a percentage: 30 in 100 click, 5 double-click, 8 drag, 7 turn the wheel by
        // -3 to 3, 1 presses F1 or Escape, 24 press a key, 9 move the pointer, 11 send half a
        // gesture or switch away, and 5 let time pass.
        if (action < 30)
            desktop_.Click(point, button, modifiers);
        else if (action < 35)
            desktop_.DoubleClick(point, button);
        else if (action < 43)
            desktop_.Drag(point, point + nearby, button, modifiers);
        else if (action < 50)
            desktop_.Wheel(point, Below(7) - 3, modifiers);
        else if (action < 51)
            desktop_.PressKey(Below(3) == 0 ? YKey::F1 : YKey::Escape);
        else if (action < 75)
            desktop_.PressKey(key, modifiers);
        else if (action < 84)
            desktop_.MoveMouse(point);
        // Halves of gestures, which a hand would complete.
        else if (action < 86)
            system.Press(button);
        else if (action < 92)
            system.Release(button);
        else if (action < 94)
            system.SendKey(key, Below(2) == 0);
        else if (action < 95)
            system.SwitchAway();
        else
            desktop_.Advance(Below(300));
    }

    YTest::Desktop& desktop_;
    Gallery& window_;
    std::mt19937 random_;
    int remaining_ = 0;
};

class GalleryTest : public testing::Test {
protected:
    GalleryTest() {
        for (const char* name :
             {"take1.wav", "take2.flac", "Drums/kick.wav", "Drums/Old/snare.wav", "Presets/warm.xml"})
            folder.Write(name, "");
    }

    YTest::TemporaryFolder folder;
    YTest::Desktop desktop{YTest::BuiltInStyle(), kScreen};
};

TEST_F(GalleryTest, EveryPageHasRoomForItsControls) {
    Gallery gallery(folder.Path());
    desktop.Open(gallery);
    for (int page = 0; page < gallery.GetPages().GetTabCount(); ++page) {
        gallery.GetPages().SetSelected(page);
        std::vector<const YControl*> shown;
        // The page itself is collected with its controls. A page that came out empty would pass
        // the loop below, hence the count.
        CollectShown(*gallery.GetPages().GetTab(page).page, shown);
        EXPECT_GT(shown.size(), 4u);
        // A control must be no smaller than its minimum either way: 100 by 20 with a minimum of 80
        // by 24 fails, since the larger of both is 100 by 24.
        for (const YControl* control : shown)
            EXPECT_TRUE(control->plastic || control->overlay ||
                        Larger(control->GetSize(), control->minimumSize) == control->GetSize())
                << control->GetIDPath().ToUTF8();
    }
}

TEST(GalleryDialogs, FitTheScreenAndShowTheirTextAtEverySize) {
    for (const double size : {0.8, 2.0}) {
        const YTest::TemporaryFolder folder;
        YTest::Desktop desktop(YTest::BuiltInStyle("Default", size), {1920, 1080});
        Gallery gallery(folder.Path());
        desktop.Open(gallery);
        gallery.GetPages().SetSelected(gallery.GetPages().GetTabCount() - 1);
        int seen = 0;
        // The calls below open modal dialogs and return only once those end, so this is queued
        // first, runs inside the dialog, checks it and cancels it.
        const auto inspect = [&] {
            YControl& dialog = *gallery.FindTopOwnedWindow();
            EXPECT_EQ(Larger(dialog.GetSize(), {1920, 1080}), (YSize{1920, 1080})) << dialog.GetID().ToUTF8();
            // The viewer must grow with the style: over 120 high at size 0.8 and over 300 at size
            // 2.
            if (const YControl* help = dialog.Find("viewer")) {
                EXPECT_GT(help->GetHeight(), 150 * size);
            }
            dialog.EndModal(YModalValue::Cancel);
            ++seen;
        };
        for (const char* id : {"question", "entry", "lines", "picker", "working", "save"}) {
            desktop.Queue(inspect);
            desktop.Click(*gallery.Find(id));
        }
        desktop.Queue(inspect);
        ShowHelp(*gallery.Find("range"), false);
        EXPECT_EQ(seen, 7);
    }
}

TEST(GalleryGraphs, ShowTheirGraphsWithLabelsInsideAtEverySize) {
    for (const double size : {1.0, 2.0}) {
        const YTest::TemporaryFolder folder;
        YTest::Desktop desktop(YTest::BuiltInStyle("Default", size), {1920, 1080});
        Gallery gallery(folder.Path());
        desktop.Open(gallery);
        YTabSet& pages = gallery.GetPages();
        for (int page = 0; page < pages.GetTabCount(); ++page)
            if (pages.GetTab(page).content->GetText() == "Graphs")
                pages.SetSelected(page);
        desktop.Advance(50);
        for (const char* id : {"response", "harmonics", "recording"}) {
            const auto& editor = *gallery.Find<YGraphEditor>(id);
            EXPECT_TRUE(editor.IsVisibleOnScreen()) << id;
            // An editor without labels would pass the loop below unseen, so at least four are
            // asked for.
            EXPECT_GE(editor.GetLabelRects().size(), 4u) << id;
            for (const YRect& label : editor.GetLabelRects())
                EXPECT_TRUE(editor.GetClientRect().Contains(label)) << id;
        }
        // The response shows the value under the pointer.
        const auto& response = *gallery.Find<YGraphEditor>("response");
        desktop.MoveMouse(YTest::Desktop::At(response, response.GetGraphArea().Center() + YPoint{40, 20}));
        desktop.Advance(50);
        if (const char* shots = std::getenv("TAVOLIN_SCREENSHOTS"))
            desktop.Screenshot(gallery).SavePNG(CombinePath(shots, Format("gallery-graphs-{0}.png", int(size * 100))));
    }
}

TEST(GalleryEditors, ShowTheValueEditorsFilledAtEverySize) {
    for (const double size : {1.0, 2.0}) {
        const YTest::TemporaryFolder folder;
        YTest::Desktop desktop(YTest::BuiltInStyle("Default", size), {1920, 1080});
        Gallery gallery(folder.Path());
        desktop.Open(gallery);
        YTabSet& pages = gallery.GetPages();
        for (const char* name : {"Editors", "Colours"}) {
            for (int page = 0; page < pages.GetTabCount(); ++page)
                if (pages.GetTab(page).content->GetText() == name)
                    pages.SetSelected(page);
            desktop.Advance(50);
            for (const char* id : {"envelope", "generator", "Envelope.ADSR", "color", "pick", "direction"}) {
                const YControl* control = gallery.Find(id);
                // Each id is looked for on both pages, so one that is absent or out of sight
                // passes; only a shown control with nothing to paint fails.
                EXPECT_TRUE(!control || !control->IsVisibleOnScreen() || !control->GetPaintingBounds().IsEmpty()) << id;
            }
            if (const char* shots = std::getenv("TAVOLIN_SCREENSHOTS"))
                desktop.Screenshot(gallery).SavePNG(
                    CombinePath(shots, Format("gallery-{0}-{1}.png", YString(name).ToLower(), int(size * 100))));
        }
    }
}

TEST_F(GalleryTest, SurvivesDamagedState) {
    Gallery gallery(folder.Path());
    desktop.Open(gallery);
    SetDiagnosticSink([](const YString& text) { ADD_FAILURE() << text.ToUTF8(); });
    for (int page = 0; page < gallery.GetPages().GetTabCount(); ++page) {
        gallery.GetPages().SetSelected(page);
        std::vector<const YControl*> shown;
        CollectShown(*gallery.GetPages().GetTab(page).page, shown);
        // Each attribute meets each of these, beside different ones.
        constexpr const char* kNumbers[] = {"-2147483648", "2147483647", "-1e308", "1e308", "nan", "0", "-1"};
        // Attribute i gets number (round + i) modulo 7: in round 2 the first gets -1e308 and the
        // second 1e308. Seven rounds thus bring each attribute every number, as long as the
        // attributes keep their order.
        for (size_t round = 0; round < std::size(kNumbers); ++round) {
            for (const YControl* control : shown) {
                // The control's own state supplies the attribute names. The pointers in shown
                // serve all the rounds, so loading must not replace the controls.
                YXMLItem stored, damaged;
                control->StoreState(stored);
                for (size_t index = round; const auto& attribute : stored.GetAttributes())
                    damaged.SetAttribute(attribute.name, kNumbers[index++ % std::size(kNumbers)]);
                const_cast<YControl*>(control)->LoadState(damaged);
            }
            // Layout and painting follow the loading, so the bad values are put to use and not
            // merely stored.
            gallery.UpdateLayout();
            desktop.Screenshot(gallery);
        }
    }
    SetDiagnosticSink(nullptr);
}

// For a long run under a sanitizer, set GALLERY_EVENTS and GALLERY_SEED.
TEST_F(GalleryTest, SurvivesRandomInput) {
    Gallery gallery(folder.Path());
    // Nothing here may start a web browser or write outside the folders of the test.
    YDialogHooks& hooks = YDialogHooks::Get();
    hooks.writeDocumentation = hooks.saveWindowScreenshot = nullptr;
    hooks.showHelp = [](YControl& control, bool) {
        ShowHelpWindow(YContent::FromMarkup(GetHelpTagSets() + ComposeHelpPage(control).text), &control);
    };
    SetDiagnosticSink([](const YString& text) { ADD_FAILURE() << text.ToUTF8(); });

    int pageChanges = 0;
    gallery.GetPages().changeEvent.Add([&pageChanges] { ++pageChanges; });
    // Without the variables each run has seed 1 and 2000 events, so that a failure can be
    // repeated.
    Monkey monkey(desktop, gallery, unsigned(GetSetting("GALLERY_SEED", 1)));
    monkey.Run(GetSetting("GALLERY_EVENTS", 2000));
    SetDiagnosticSink(nullptr);
    // It must not have got stuck.
    EXPECT_GE(monkey.windowsSeen.size(), 2u);
    EXPECT_GT(pageChanges, 2);
}

} // namespace
