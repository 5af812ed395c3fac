/*
 * Drives the notepad's editor on a simulated desktop and checks what a host would save and load.
 * The fixture opens a window with one field bound to the rig's effect, so typing passes through
 * the field into the effect and comes out in a saved state, while a loaded state travels the other
 * way. Further tests add the clipboard, a second thread that saves, and a doubled style. The last
 * one goes through the VST2 and VST3 adapters and the complete editor window instead.
 */
#include "base/files/YPath.h"
#include "editors/shell/YEditorModule.h"
#include "editors/shell/YEditorWindow.h"
#include "gui/controls/YWindow.h"
#include "gui/controls/tests/support/Desktop.h"
#include "gui/dialogs/textentry/YKeyboardControl.h"
#include "gui/styles/tests/support/BuiltInStyle.h"
#include "gui/toolkit/buttons/YButton.h"
#include "gui/toolkit/edits/YEdit.h"
#include "gui/windowing/YClipboard.h"
#include "hosts/YModuleReference.h"
#include "hosts/YProductDescriptor.h"
#include "hosts/vst2/YAudioPluginVSTAdapter.h"
#include "hosts/vst3/YAudioPluginVST3Adapter.h"
#include "plugin/tests/support/PluginRig.h"
#include "plugins/YNotepad/editor/YNotepadEditor.h"
#include "plugins/YNotepad/editor/YNotepadField.h"
#include "tools/yhost/YVst3HostObjects.h"

#include <atomic>
#include <cstdlib>
#include <gtest/gtest.h>
#include <thread>

namespace {

using Effect = YNotepadAudioEffectPlugin;
constexpr uint8_t kCtrl = YButtons::Ctrl;

// Writes a picture just when the environment variable names a folder, so an ordinary run leaves no
// files and no result depends on it.
void Keep(const YBitmap& picture, const YString& name) {
    if (const char* folder = std::getenv("TAVOLIN_SCREENSHOTS"))
        picture.SavePNG(CombinePath(folder, name + ".png"));
}

class NotepadEditor : public testing::Test {
protected:
    explicit NotepadEditor(double size = 1) : desktop(YTest::BuiltInStyle("Default", size)) { Reopen(); }

    // Also serves to reopen the editor on the same effect, which is how a test sees whether a note
    // outlives its window.
    void Reopen() {
        field = nullptr;
        // The assignment destroys the previous window before the new field is created, so the new
        // field reads the note after the old one is done with it.
        window = std::make_unique<YWindow>(nullptr, "Notepad", "YNotepad");
        field = &window->Create<YNotepadField>("Notepad", effect);
        window->SetClientLayoutControl(field);
        desktop.Open(*window);
        // Focuses the text control, so that the typing that follows lands in it.
        desktop.Click(field->GetEdit());
    }
    // Goes through a complete save instead of `GetNote`, so the result is what a host would
    // receive.
    YString Stored() { return rig.Save().GetAttribute("Text"); }

    // Declared first and so destroyed last: the field's destructor may still hand its text to the
    // effect.
    YTest::PluginRig rig{YEffectInterface<Effect>};
    Effect& effect = rig.GetEffect<Effect>();
    YTest::Desktop desktop;
    // Declared after the desktop, so that the window is gone before the desktop it was opened on.
    std::unique_ptr<YWindow> window;
    YNotepadField* field = nullptr;
};

TEST_F(NotepadEditor, WhatIsTypedIsInTheStateAtOnceAndComesBack) {
    desktop.Type(u"Take two\nlouder"_y);
    EXPECT_EQ(Stored(), "Take two\nlouder") << "a host may save while the editor is open";
    // A copy taken before the text is deleted, to be loaded again below.
    const YXMLItem state = rig.Save();

    desktop.PressKey('A', kCtrl);
    desktop.PressKey(YKey::Delete);
    EXPECT_EQ(Stored(), "");
    rig.Load(state);
    // Called directly, so the test need not wait for the timer.
    field->Update();
    EXPECT_EQ(field->GetEdit().GetText(), "Take two\nlouder") << "a state that the host loads";

    window.reset();
    // A round trip with no editor open: the note must live in the effect alone.
    rig.Load(rig.Save());
    Reopen();
    EXPECT_EQ(field->GetEdit().GetText(), "Take two\nlouder") << "a new editor";
}

TEST_F(NotepadEditor, SelectAllCopyCutAndPasteUseTheSystemClipboard) {
    desktop.Type(u"Bridge"_y);
    desktop.PressKey('A', kCtrl);
    desktop.PressKey('C', kCtrl);
    EXPECT_EQ(YClipboard::GetText(), "Bridge");
    desktop.PressKey('X', kCtrl);
    EXPECT_EQ(Stored(), "");
    YClipboard::SetText(u"Chorus"_y);
    // The first paste leaves the caret behind the inserted text, so the second one appends to it
    // instead of replacing it.
    desktop.PressKey('V', kCtrl);
    desktop.PressKey('V', kCtrl);
    EXPECT_EQ(Stored(), "ChorusChorus");
}

TEST_F(NotepadEditor, TheFontFollowsItsParameterAndTheKeyboardTypes) {
    rig.SetPlain(Effect::kFont, int(YStdFont::Large2));
    // Nothing notifies the field of a parameter change; it compares the font on each update.
    field->Update();
    EXPECT_EQ(field->GetEdit().GetFont(), YStdFont::Large2);

    for (const char* key : {"H", "I", "Spacebar"})
        desktop.Click(*field->GetKeyboard().Find<YButton>(key));
    desktop.Advance(10);
    EXPECT_EQ(Stored(), "Hi ") << "capitals after the start only";
    Keep(desktop.Screenshot(*window), "notepad-100");
}

// A host that saves on its own thread all the while keeps every character typed.
TEST_F(NotepadEditor, AHostThatSavesWhileTheUserTypesLosesNothing) {
    // Both are shared with the saving thread, hence atomic.
    std::atomic<bool> stop = false;
    std::atomic<int> saves = 0;
    std::thread host([&] {
        while (!stop) {
            rig.Save();
            ++saves;
        }
    });
    desktop.Type(u"Outro: fade over eight bars"_y);
    // Typing may finish before the thread has run at all. Waiting for three saves makes sure that
    // the host really was at work.
    while (saves < 3)
        std::this_thread::yield();
    stop = true;
    // Joined before the check, so that the last save has the rig to itself and the thread cannot
    // outlast the locals it captured.
    host.join();
    EXPECT_EQ(Stored(), "Outro: fade over eight bars");
}

class NotepadEditorEnlarged : public NotepadEditor {
protected:
    // Doubles the size of the style that the fixture passes to the desktop.
    NotepadEditorEnlarged() : NotepadEditor(2) {}
};

TEST_F(NotepadEditorEnlarged, GrowsWithTheStyle) {
    desktop.Type(u"Verse 2: double the guitars\nBridge: half time"_y);
    Keep(desktop.Screenshot(*window), "notepad-200");
    // The field asks for a minimum width of 300, which a style of size 2 turns into 600.
    EXPECT_GE(field->GetEdit().GetWidth(), 600);
}

// The product's own descriptor lies in the library that this one builds on.
constexpr YProductDescriptor kNotepad{.name = "YNotepad",
                                      .tag = "YNot",
                                      .category = "Fx|Tools",
                                      .effect = YEffectInterface<Effect>,
                                      .editorSize = {440, 300},
                                      .editor = CreateYNotepadEditor};

// Searches the first editor window it meets, and yields null when none is open. The test keeps one
// editor open at a time and asks again after each opening, as the control goes away with its
// window.
YMultiLineEdit* FindEdit() {
    for (YControl* window : YControl::GetWindows())
        if (auto* editor = dynamic_cast<YEditorWindow*>(window))
            return editor->Find<YMultiLineEdit>("Edit");
    return nullptr;
}

// What is typed into an open editor of either interface is in the state that the other one loads.
TEST(NotepadProduct, ANoteTypedThroughOneInterfaceLoadsThroughTheOther) {
    YDeleteModuleInstance();
    // A global setting, taken back at the end of the test.
    YEditorSupport::Set(&YEditorModule::kSupport);
    {
        YTest::Desktop desktop{nullptr};
        void* const parent = &desktop;
        // The host's callback answers 1 to whatever the plug-in asks.
        Vst2::Effect* vst2 = Vst2::YAudioPluginVSTAdapter::Create(kNotepad, [](auto...) -> intptr_t { return 1; });
        Vst3::Reference<YAudioPluginVST3Adapter> vst3{new YAudioPluginVST3Adapter(kNotepad)};

        ASSERT_TRUE(vst2->dispatch(vst2, Vst2::Request::OpenEditor, 0, 0, parent, 0));
        ASSERT_TRUE(FindEdit());
        desktop.Click(*FindEdit());
        desktop.Type(u"Bass: -2 dB\nKeys: wider"_y);
        void* chunk = nullptr;
        // The plug-in points `chunk` at memory of its own and returns the length, so the bytes are
        // copied into a stream before anything else is called.
        const auto size = vst2->dispatch(vst2, Vst2::Request::GetChunk, 0, 0, &chunk, 0);
        ASSERT_GT(size, 0);
        Vst3::MemoryStream state;
        state.bytes.assign(static_cast<uint8_t*>(chunk), static_cast<uint8_t*>(chunk) + size);
        // Closed before the other interface opens its editor, so that `FindEdit` cannot return
        // this one.
        vst2->dispatch(vst2, Vst2::Request::CloseEditor, 0, 0, nullptr, 0);

        ASSERT_EQ(vst3->setState(&state), Vst3::Result::OK);
        Vst3::Reference<Vst3::IPlugView> view{vst3->createView("editor")};
        ASSERT_EQ(view->attached(parent, Vst3::kParentWindowType), Vst3::Result::OK);
        ASSERT_TRUE(FindEdit());
        EXPECT_EQ(FindEdit()->GetText(), "Bass: -2 dB\nKeys: wider");
        desktop.Click(*FindEdit());
        // Moves the caret to the end of the whole text, so that the mark lands after "wider"
        // wherever the click put it.
        desktop.PressKey(YKey::End, YButtons::Ctrl);
        desktop.Type(u"!"_y);
        Vst3::MemoryStream back;
        ASSERT_EQ(vst3->getState(&back), Vst3::Result::OK);
        view->removed();

        // Opened before the state is set: the text must arrive by the field's refresh, not by its
        // constructor.
        ASSERT_TRUE(vst2->dispatch(vst2, Vst2::Request::OpenEditor, 0, 0, parent, 0));
        vst2->dispatch(vst2, Vst2::Request::SetChunk, 0, intptr_t(back.bytes.size()), back.bytes.data(), 0);
        // Longer than the field's refresh interval of 100 ms, so its timer has fired by then.
        desktop.Advance(200);
        EXPECT_EQ(FindEdit()->GetText(), "Bass: -2 dB\nKeys: wider!") << "loaded into an open editor";
        vst2->dispatch(vst2, Vst2::Request::CloseEditor, 0, 0, nullptr, 0);
        vst2->dispatch(vst2, Vst2::Request::Close, 0, 0, nullptr, 0);
        // The view is released before the adapter that created it, and both while the desktop they
        // were attached to still exists.
        view.reset();
        vst3.reset();
    }
    // Done after the inner block, when both plug-ins and the desktop are gone.
    YEditorSupport::Set(nullptr);
}

} // namespace
