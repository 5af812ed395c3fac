// The editor under both adapters, on an imaginary screen. tests/editors/ has the built libraries on a real one.

#include "base/module/YConfiguration.h"
#include "editors/parameters/YPluginParameters.h"
#include "editors/shell/YEditorModule.h"
#include "editors/shell/YEditorWindow.h"
#include "editors/shell/YHostKeys.h"
#include "editors/shell/YParameterSelector.h"
#include "gui/controls/YPanel.h"
#include "gui/controls/YWindow.h"
#include "gui/controls/tests/support/Desktop.h"
#include "gui/dialogs/messages/YMessageDialog.h"
#include "gui/styles/YTexturedStyle.h"
#include "gui/toolkit/values/YKnob.h"
#include "gui/toolkit/values/YTracker.h"
#include "gui/toolkit/values/YValueButton.h"
#include "gui/toolkit/values/YValueMenu.h"
#include "hosts/YModuleReference.h"
#include "hosts/tests/DuckerProduct.h"
#include "hosts/vst2/YAudioPluginVSTAdapter.h"
#include "hosts/vst3/YAudioPluginVST3Adapter.h"

#include <gtest/gtest.h>

namespace {

// The editor's least size is 400 by 100, which the checks on natural and scaled widths rely on.
constexpr YProductDescriptor kDuckerWithEditor{.name = "Duck er",
                                               .tag = "Duck",
                                               .category = "Fx",
                                               .effect = YEffectInterface<YTest::Ducker>,
                                               .editorSize = {400, 100},
                                               .style = kSilverBlueStyle};

/// A library as its entry points leave it: no module and no style yet.
class EditorLibrary : public testing::Test {
protected:
    EditorLibrary() {
        // A module left over from an earlier test could still hold its default style, while the
        // first test below expects none.
        YDeleteModuleInstance();
        YEditorSupport::Set(&YEditorModule::kSupport);
    }
    ~EditorLibrary() override { YEditorSupport::Set(nullptr); }

    // Answers null when no editor window exists, which the tests use to check that one is gone.
    static YEditorWindow* FindEditor() {
        for (YControl* window : YControl::GetWindows())
            if (auto* editor = dynamic_cast<YEditorWindow*>(window))
                return editor;
        return nullptr;
    }

    YTest::Desktop desktop{nullptr};
    // The fixture's own address serves as the host's window handle.
    void* const parent = this;
};

class Vst2Editor : public EditorLibrary {
protected:
    using Request = Vst2::Request;

    // Leads the static `Host` back to the fixture. The effect already exists here, so a question
    // for the version during its creation must be answered without this pointer.
    Vst2Editor() { effect->hostData = this; }
    ~Vst2Editor() override {
        // A test in which the host closes the effect itself sets the pointer to null, so that it
        // is not closed twice.
        if (effect)
            Call(Request::Close);
    }

    static intptr_t Host(Vst2::Effect* effect, Vst2::HostRequest request, int32_t index, intptr_t value, void*, float) {
        if (request == Vst2::HostRequest::GetVersion)
            return Vst2::kInterfaceVersion;
        auto& test = *static_cast<Vst2Editor*>(effect->hostData);
        // The width arrives in `index` and the height in `value`.
        if (request == Vst2::HostRequest::ResizeEditor)
            test.requestedSizes.push_back({index, int(value)});
        test.reports += request == Vst2::HostRequest::Automate;
        // Every other request is granted, so the editor always gets the size it asks for.
        return 1;
    }
    intptr_t Call(Request request, void* pointer = nullptr, int index = 0, intptr_t value = 0) {
        return effect->dispatch(effect, request, index, value, pointer, 0);
    }
    YSize GetSize() {
        Vst2::Rect* rect = nullptr;
        // An effect that answers 0 leaves the rectangle unset, so the size is then empty.
        return Call(Request::GetEditorRect, &rect) ? YSize{rect->right, rect->bottom} : YSize();
    }
    YEditorWindow& Open() {
        EXPECT_TRUE(Call(Request::OpenEditor, parent));
        return *FindEditor();
    }
    static YString GetShownLevel() { return FindEditor()->Find<YControlValue>("level")->GetContent()->GetText(); }

    Vst2::Effect* effect = Vst2::YAudioPluginVSTAdapter::Create(kDuckerWithEditor, Host);
    // Initialised from `effect`, which must therefore be declared before it.
    YTavolinAudioEffectPlugin& plugin = static_cast<Vst2::YAudioPluginVSTAdapter*>(effect->object)->GetPlugin();
    std::vector<YSize> requestedSizes;
    int reports = 0;
};

TEST_F(Vst2Editor, HasAWindowOnlyFromTheFirstQuestionUntilItCloses) {
    EXPECT_TRUE(effect->flags & Vst2::kHasEditor);
    // None of these calls, nor opening without a parent, may start the GUI: there is still no
    // default style after them.
    Call(Request::IdleEditor);
    Call(Request::CloseEditor);
    EXPECT_FALSE(Call(Request::KeyDown, nullptr, 'a'));
    EXPECT_FALSE(Call(Request::OpenEditor, nullptr));
    EXPECT_FALSE(YStyle::GetDefault());

    // Asking for the size creates the window, but it stays hidden and is not yet the plug-in's
    // view.
    const YSize natural = GetSize();
    EXPECT_GE(natural.width, 400);
    EXPECT_FALSE(plugin.HasView());
    YEditorWindow& window = Open();
    EXPECT_EQ(window.GetSize(), natural);
    EXPECT_TRUE(plugin.HasView());
    desktop.Click(window);
    // The window belongs to the host, so Escape must not close it.
    desktop.PressKey(YKey::Escape);
    EXPECT_TRUE(window.IsWindowShown());

    const YSize dragged{natural.width + 50, natural.height};
    const YPoint corner = desktop.At(window, {natural.width - 1, natural.height - 1});
    // The pointer goes from width - 1 by 51 to width + 50, which is the new width. Moving 50 up
    // would shrink the height, but the natural height is already the minimum.
    desktop.Drag(corner, corner + YPoint{51, -50});
    ASSERT_FALSE(requestedSizes.empty());
    EXPECT_EQ(requestedSizes.back(), dragged);

    Call(Request::CloseEditor);
    // The window is closed, so this answer comes from what the editor remembered.
    EXPECT_EQ(GetSize(), dragged);
    EXPECT_FALSE(plugin.HasView());
    EXPECT_TRUE(YControl::GetWindows().empty());
    requestedSizes.clear();
    EXPECT_EQ(Open().GetSize(), dragged);
    // The new window has the size just announced, so there is nothing to ask the host.
    EXPECT_TRUE(requestedSizes.empty());
}

TEST_F(Vst2Editor, ShowsTheHostsChangesWithoutReportingThemAndReportsItsOwnOnce) {
    // Creates the window before the parameter changes, so that opening it has to fetch the change.
    GetSize();
    const YString full = GetShownLevel();
    effect->setParameter(effect, YTest::Ducker::kLevel, 0.25f);
    Open();
    const YString quarter = GetShownLevel();
    EXPECT_NE(quarter, full);

    effect->setParameter(effect, YTest::Ducker::kLevel, 1);
    // Longer than the 50 ms between two ticks, so at least one update runs.
    desktop.Advance(60);
    EXPECT_EQ(GetShownLevel(), full);
    effect->setParameter(effect, YTest::Ducker::kLevel, 0.25f);
    // The host's idle call delivers the change at once, without waiting for the timer.
    Call(Request::IdleEditor);
    EXPECT_EQ(GetShownLevel(), quarter);
    EXPECT_EQ(reports, 0);

    // The host interface's number that `kVirtualKeys` translates to the End key, which takes the
    // focused control to its maximum.
    constexpr int kEndKey = 9;
    FindEditor()->Find("level")->SetFocus();
    EXPECT_TRUE(Call(Request::KeyDown, nullptr, 0, kEndKey));
    // Several ticks pass, and none of them may report the change a second time.
    desktop.Advance(200);
    EXPECT_EQ(plugin.GetParameter(YTest::Ducker::kLevel), 1);
    EXPECT_EQ(reports, 1);
}

int ownEditorCalls = 0;

/// What a plug-in with a display of its own does: its controls, and the parameter panel beside them.
void CreateDuckerEditor(YEditorWindow& window, YContainer& client) {
    ++ownEditorCalls;
    client.Create<YControl>("OwnDisplay");
    client.SetClientLayoutControl(&window.CreateParameterPanel(client));
    // The panel from the line above is still there, so a second one in the same build is refused.
    EXPECT_THROW(window.CreateParameterPanel(client), YException);
}

TEST_F(EditorLibrary, LetsAProductFillItsEditorAndPlaceTheParameterPanel) {
    static constexpr YProductDescriptor kOwnEditor{.name = "Duck er",
                                                   .tag = "Duck",
                                                   .category = "Fx",
                                                   .effect = YEffectInterface<YTest::Ducker>,
                                                   .editorSize = {400, 100},
                                                   .editor = CreateDuckerEditor};
    // This host agrees to everything and records nothing, as only the editor's contents matter
    // here.
    Vst2::Effect* effect = Vst2::YAudioPluginVSTAdapter::Create(kOwnEditor, [](auto...) -> intptr_t { return 1; });
    // The counter is global, so it starts again for this test.
    ownEditorCalls = 0;
    ASSERT_TRUE(effect->dispatch(effect, Vst2::Request::OpenEditor, 0, 0, parent, 0));
    YEditorWindow& window = *FindEditor();
    EXPECT_EQ(ownEditorCalls, 1);
    EXPECT_TRUE(window.Find("OwnDisplay"));
    const YString full = window.Find<YControlValue>("level")->GetContent()->GetText();
    effect->setParameter(effect, YTest::Ducker::kLevel, 0.25f);
    desktop.Advance(60);
    EXPECT_NE(window.Find<YControlValue>("level")->GetContent()->GetText(), full);

    // A new mode builds the editor anew, with a new panel.
    window.SetEditorMode(YEditorMode::Buttons);
    EXPECT_EQ(ownEditorCalls, 2);
    EXPECT_TRUE(window.Find<YValueButton>("level"));
    effect->dispatch(effect, Vst2::Request::CloseEditor, 0, 0, nullptr, 0);
    // This effect belongs to the test and not to a fixture, so it is closed here.
    effect->dispatch(effect, Vst2::Request::Close, 0, 0, nullptr, 0);
}

TEST_F(Vst2Editor, ChangesItsModeAndTellsTheHostOfTheNewSize) {
    YEditorWindow& window = Open();
    const YSize knobs = window.GetSize();
    EXPECT_TRUE(window.Find<YKnob>("level"));
    window.SetEditorMode(YEditorMode::Buttons);
    EXPECT_TRUE(window.Find<YValueButton>("level"));
    window.SetEditorMode(YEditorMode::Knobs);
    // Going to buttons and back must not leave a trace in the size.
    EXPECT_EQ(window.GetSize(), knobs);

    // As another instance would, while this editor is closed.
    window.SetSize({900, knobs.height});
    Call(Request::CloseEditor);
    // The remembered 900 is still the answer while the editor is closed. On opening, the modes
    // differ, so the memory is not applied, the window takes the natural size for sliders, and the
    // host is told of it.
    YGlobalConfiguration::SetEditorMode(int(YEditorMode::Sliders));
    EXPECT_EQ(GetSize().width, 900);
    EXPECT_TRUE(Open().Find<YTracker>("level"));
    EXPECT_EQ(requestedSizes.back(), FindEditor()->GetSize());
    EXPECT_LT(requestedSizes.back().width, 900);
}

TEST_F(Vst2Editor, StartsAtTheStoredSizeWithinItsMinimumAndTheScreen) {
    YEditorWindow& window = Open();
    const YSize natural = window.GetSize();
    // The first size is taken as it is. In the second, a height of 5 rises to the minimum. In the
    // third, the width is cut to 1920 - 32 = 1888, while the height stays 3000.
    for (const auto& [stored, expected] : {std::pair<YSize, YSize>{{1000, 600}, {1000, 600}},
                                           {{1000, 5}, {1000, natural.height}},
                                           {{5000, 3000}, {1920 - 32, 3000}}}) {
        YGlobalConfiguration::SetDefaultSize("Ducker", {stored.width, stored.height});
        // A second window that is never opened shows that new editors start at the stored size. It
        // asks the host for nothing.
        EXPECT_EQ(YEditorWindow(plugin, "second").GetSize(), expected);
        window.RecreateEditorContents();
        EXPECT_EQ(requestedSizes.back(), expected);
    }
    EXPECT_TRUE(window.ResizeEditor({1000, 480}));
    window.SetDefaultSizeToCurrent();
    EXPECT_EQ(window.GetDefaultSize(), (YSize{1000, 480}));
    // Without a stored size, rebuilding goes back to the natural one.
    window.ResetDefaultSize();
    window.RecreateEditorContents();
    EXPECT_EQ(window.GetSize(), natural);
}

TEST_F(Vst2Editor, TakesTheUsersStyleOrElseTheProducts) {
    YEditorModule& module = YEditorModule::Get();
    const auto save = [&](std::string_view text) {
        YFile::Save(module.GetStyleFileName(), {reinterpret_cast<const uint8_t*>(text.data()), text.size()});
    };
    // An empty file, one cut off inside its tag and one that is not XML must each give the
    // product's own style.
    for (const char* broken : {"", R"(<Style Style="Silver" )", "\x01\x02"}) {
        save(broken);
        const YXMLItem settings = module.LoadStyleSettings(kLightAmberStyle);
        EXPECT_EQ(settings.GetAttribute("Style"), "Default (light)") << broken;
        EXPECT_EQ(settings.GetAttribute("maincolor3"), "2CE312FF");
    }
    save(R"(<Style Style="Silver" ResizeX="2" ResizeY="2"/>)");
    // The stored style doubles the scale, so the least width of 400 becomes at least 800.
    EXPECT_GE(GetSize().width, 800);
    EXPECT_EQ(dynamic_cast<YTexturedStyle&>(*YStyle::GetDefault()).GetSelectedName(), "Silver");
}

TEST_F(Vst2Editor, TakesItsMenusAndDialogsAlong) {
    YEditorWindow& window = Open();
    const YContent choices[] = {"One", "Two"};
    // Choosing is not part of this test: closing the editor must take the menu away without
    // calling its handler.
    window.KeepAlive(OpenChoiceMenu(window, "menu", choices, 1, [](int) { ADD_FAILURE(); }));
    ASSERT_TRUE(window.FindOpenOwnedWindow());
    Call(Request::CloseEditor);
    EXPECT_TRUE(YControl::GetWindows().empty());

    Open().Find<YControlValue>("level")->TypeValue();
    ASSERT_TRUE(FindEditor()->FindOpenOwnedWindow());
    Call(Request::CloseEditor);
    // Leaves time for anything still pending after the close, which must not bring a window back.
    desktop.Advance(100);
    EXPECT_TRUE(YControl::GetWindows().empty());
}

// A Windows host goes on running inside our modal loops.
TEST_F(Vst2Editor, OutlivesAHostThatClosesEverythingInsideADialog) {
    YEditorWindow& window = Open();
    bool returned = false;
    // The question runs a modal loop inside this handler. By the time it returns, the host has
    // closed everything, but window and plug-in must still be usable until the handler ends.
    window.AddShortcut('Q', 0, &window, [&] {
        EXPECT_FALSE(AskQuestion("Really?", &window));
        EXPECT_FALSE(window.IsWindowShown());
        EXPECT_FALSE(window.GetPlugin().SaveState().empty());
        returned = true;
    });
    // Queued before the key is sent, so that it runs inside the question's modal loop.
    desktop.Queue([&] {
        // The question blocks the editor, so a key that comes through the host is refused too.
        EXPECT_FALSE(Call(Request::KeyDown, nullptr, 'q'));
        Call(Request::CloseEditor);
        // The closed window waits for the stack to unwind, so opening again gives the same one and
        // not a second.
        EXPECT_EQ(&Open(), &window);
        Call(Request::Close);
        effect = nullptr;
    });
    Call(Request::KeyDown, nullptr, 'q');
    EXPECT_TRUE(returned);
    // Once the stack has unwound, the last references are gone, and the module with them.
    EXPECT_FALSE(FindModule());
    EXPECT_TRUE(YControl::GetWindows().empty());
}

// Its timer, which delivers them, goes on inside modal loops.
TEST_F(Vst2Editor, ShowsTheHostsChangesBehindItsDialogs) {
    YEditorWindow& window = Open();
    const YString full = GetShownLevel();
    bool ran = false;
    desktop.Queue([&] {
        effect->setParameter(effect, YTest::Ducker::kLevel, 0.25f);
        desktop.Advance(60);
        EXPECT_NE(GetShownLevel(), full);
        ran = true;
        // Ends the question from inside its loop, so that the call below returns.
        window.FindTopOwnedWindow()->EndModal(YModalValue::Cancel);
    });
    AskQuestion("Really?", &window);
    EXPECT_TRUE(ran);
    // This window does not hold the test up: the call returns while it is open, and the editor
    // behind it must go on following the host.
    window.Find<YControlValue>("level")->TypeValue();
    ASSERT_TRUE(window.FindOpenOwnedWindow());
    effect->setParameter(effect, YTest::Ducker::kLevel, 1.f);
    desktop.Advance(60);
    EXPECT_EQ(GetShownLevel(), full);
}

TEST_F(Vst2Editor, SelectsAParameter) {
    YEditorWindow& window = Open();
    const int last = plugin.GetParameterCount() - 1;
    // Confirms without choosing, so the answer is the entry that was preselected.
    desktop.Queue([&] { window.FindTopOwnedWindow()->EndModal(YModalValue::Ok); });
    EXPECT_EQ(SelectParameter(plugin, window, last), last);
    // Nothing is preselected and no confirmation is queued for this second window.
    EXPECT_EQ(SelectParameter(plugin, window, -1), -1);
}

class Vst3Editor : public EditorLibrary {
protected:
    using Result = Vst3::Result;

    struct Frame final : Vst3::Object<Vst3::IPlugFrame> {
        // Grants two pixels more than asked, and sets the size from within the request, as a host
        // may.
        Result VST3_CALL resizeView(Vst3::IPlugView* view, Vst3::ViewRect* size) override {
            ++requests;
            Vst3::ViewRect granted{.right = size->right + 2, .bottom = size->bottom};
            return view->onSize(&granted);
        }
        int requests = 0;
    };

    // Declared first and so destroyed last, after the view that has been given a pointer to it.
    Frame frame;
    Vst3::Reference<YAudioPluginVST3Adapter> adapter{new YAudioPluginVST3Adapter(kDuckerWithEditor)};
    Vst3::Reference<Vst3::IPlugView> view{adapter->createView("editor")};
};

TEST_F(Vst3Editor, RefusesWhatItCannotEmbedInAndAgreesOnSizes) {
    // The name of the view is compared with regard to case.
    EXPECT_FALSE(adapter->createView("Editor") || adapter->createView(nullptr));
    EXPECT_EQ(view->isPlatformTypeSupported("NSView"), Result::False);
    EXPECT_EQ(view->attached(parent, "NSView"), Result::False);
    EXPECT_EQ(view->attached(nullptr, Vst3::kParentWindowType), Result::False);
    // 1 wide and 1980 high. There is no window and no remembered size yet, so there is no minimum
    // to check against.
    Vst3::ViewRect rect{10, 20, 11, 2000};
    EXPECT_EQ(view->checkSizeConstraint(&rect), Result::False);
    EXPECT_FALSE(FindEditor()) << "a question about limits alone makes no window";
    EXPECT_EQ(view->setFrame(&frame), Result::OK);
    ASSERT_EQ(view->attached(parent, Vst3::kParentWindowType), Result::OK);
    YEditorWindow& window = *FindEditor();
    const YSize least = window.minimumSize;

    EXPECT_EQ(view->checkSizeConstraint(&rect), Result::OK);
    EXPECT_EQ(view->onSize(&rect), Result::OK);
    // The width of 1 has been raised to the minimum, while the height of 1980 was large enough.
    EXPECT_EQ(window.GetSize(), (YSize{least.width, 1980}));
    EXPECT_EQ(frame.requests, 0);

    window.SetSize({1000, 500});
    // The window asks for 1000 and is given 1002 during the request. That second change must not
    // start another request, so the count stays at one.
    EXPECT_EQ(frame.requests, 1);
    view->getSize(&rect);
    EXPECT_EQ(rect.right, 1002);
    EXPECT_EQ(view->removed(), Result::OK);
    EXPECT_FALSE(FindEditor());
}

TEST_F(Vst3Editor, ViewsAndAdapterMayBeReleasedInAnyOrder) {
    Vst3::ViewRect rect;
    view->setFrame(&frame);
    // Makes the hidden window; replacing the view that asked for it must remove it again.
    view->getSize(&rect);
    view.reset(adapter->createView("editor"));
    EXPECT_FALSE(FindEditor());
    // No view is attached, so there is nobody to ask for a size.
    EXPECT_FALSE(adapter->ChangeEditorSize(500, 500));

    ASSERT_EQ(view->attached(parent, Vst3::kParentWindowType), Result::OK);
    Vst3::Reference<Vst3::IPlugView> second(adapter->createView("editor"));
    // One editor at a time: the second view is refused and may be removed and released without
    // harm to the first.
    EXPECT_EQ(second->attached(parent, Vst3::kParentWindowType), Result::False);
    second->removed();
    second.reset();
    // The attached view keeps the plug-in and its window alive without the adapter's reference.
    adapter.reset();
    desktop.Advance(100);
    EXPECT_TRUE(FindEditor()->IsWindowShown());
    view.reset();
    EXPECT_FALSE(FindModule());
}

TEST(HostKeys, BecomeCharactersAndKeyCodes) {
    // Writes a character in quotes, a key going down as + and its code, and one going up as - and
    // its code.
    struct Recorder : YWindow {
        using YWindow::YWindow;
        bool HandleKeyEvent(YControl*, const YSystemEvent& event) override {
            if (event.kind == YSystemEvent::Character)
                log += "'" + std::string(1, char(event.character)) + "'";
            else if (event.IsKeyboard())
                log += (event.kind == YSystemEvent::KeyDown ? "+" : "-") + std::to_string(event.key);
            // Claims every keyboard event, so the answer tells whether one was sent at all.
            return event.IsKeyboard();
        }
        std::string log;
    };
    YTest::Desktop desktop;
    Recorder window(nullptr, "keys");
    desktop.Open(window);

    // Each case is pressed and released. A letter or digit gives its character, then key down and
    // up, with 65 for A and 49 for 1. In the second case the character wins over key number 4,
    // which on its own gives 13. Shift+1 and Space give a character only, and 17 gives nothing.
    const struct {
        int virtualKey;
        char16_t character;
        uint8_t modifiers;
        std::string log;
    } cases[] = {{0, u'a', 0, "'a'+65-65"},
                 {4, u'a', YButtons::Shift, "'A'+65-65"},
                 {0, u'1', 0, "'1'+49-49"},
                 {0, u'1', YButtons::Shift, "'!'"},
                 {4, 0, 0, "+13-13"},
                 {7, 0, 0, "' '"},
                 {17, 0, 0, ""}};
    for (const auto& [virtualKey, character, modifiers, log] : cases) {
        // The modifiers are set on the imaginary system, because the function under test queries
        // them itself.
        desktop.System().SetModifiers(modifiers);
        window.log.clear();
        EXPECT_EQ(ProcessVSTKeyDown(true, virtualKey, character, window), !log.empty());
        ProcessVSTKeyDown(false, virtualKey, character, window);
        EXPECT_EQ(window.log, log);
    }
}

} // namespace
