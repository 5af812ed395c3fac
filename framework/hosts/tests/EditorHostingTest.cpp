// What each adapter answers its host about the editor, with an editor that only keeps a record.
// editors/shell/tests has the real editor under both adapters.

#include "base/YException.h"
#include "base/module/YModule.h"
#include "hosts/tests/DuckerProduct.h"
#include "hosts/vst2/YAudioPluginVSTAdapter.h"
#include "hosts/vst3/YAudioPluginVST3View.h"

#include <gtest/gtest.h>

using namespace YTest;

namespace {

/// Answers as a window would, and notes what it was asked.
class RecordingEditor final : public YPluginEditor {
public:
    explicit RecordingEditor(std::shared_ptr<YTavolinAudioEffectPlugin> plugin) : plugin_(std::move(plugin)) {}

    struct Key {
        bool down;
        int virtualKey;
        char16_t character;
        bool operator==(const Key&) const = default;
    };

    /// The one that the adapter under test has made; the adapter owns it.
    static inline RecordingEditor* last = nullptr;
    /// Makes editors fail as one without resources would.
    static inline bool broken = false;

    // `Check` comes first, so an `Open` that throws leaves the editor closed and without a size.
    void Open(void* parent) override {
        Check();
        sized_ = true;
        parent_ = parent;
    }
    void Close() override { parent_ = nullptr; }
    bool IsOpen() const override { return parent_ != nullptr; }
    void* GetNativeWindow() const override { return nullptr; }

    // True from the first successful `GetSize` or `Open`. `SetSize` alone does not count.
    bool HasSize() const override { return sized_; }
    Size GetSize() override {
        Check();
        sized_ = true;
        return size;
    }
    Size GetMinimumSize() override { return kMinimum; }
    // Raises each side to its minimum on its own: 1 by 480 becomes 200 by 480. While the editor is
    // open, the new size also goes back to the adapter through the automation sink, even when it
    // was the adapter that passed it in.
    void SetSize(Size newSize) override {
        size = {std::max(newSize.width, kMinimum.width), std::max(newSize.height, kMinimum.height)};
        // As the window tells the host of a size that it has taken.
        if (IsOpen())
            plugin_->GetAutomationSink()->ChangeEditorSize(size.width, size.height);
    }

    // Each call leaves one letter, so `calls` shows the order as well as the number.
    void Update() override { calls += 'U'; }
    void ProcessMessages() override { calls += 'M'; }
    int GetFileDescriptor() const override { return -1; }
    // Notes the key before answering, so a refused one is in `keys` too. Only the character x is
    // refused, which lets the tests see both answers reach the host.
    bool ProcessKey(bool down, int virtualKey, char16_t character) override {
        keys.push_back({down, virtualKey, character});
        return character != u'x';
    }

    static constexpr Size kMinimum{200, 100};
    Size size{300, 150};
    std::string calls;
    std::vector<Key> keys;

private:
    // Called from `Open` and `GetSize` but not from the constructor. With `broken` set the editor
    // object still comes into being, and the exception reaches the adapter in the middle of a
    // host's request.
    static void Check() {
        if (broken)
            throw YException("Could not load required resources.");
    }

    std::shared_ptr<YTavolinAudioEffectPlugin> plugin_;
    void* parent_ = nullptr;
    bool sized_ = false;
};

constexpr YEditorSupport kRecordingSupport{
    .createModule = [] { return std::make_unique<YModule>(); },
    .createEditor = [](std::shared_ptr<YTavolinAudioEffectPlugin> plugin) -> std::shared_ptr<YPluginEditor> {
        const auto editor = std::make_shared<RecordingEditor>(std::move(plugin));
        RecordingEditor::last = editor.get();
        return editor;
    }};

// The base constructor runs before the derived fixtures initialise their members, so the editor
// support is in place before they create an adapter. The base destructor runs after theirs, so the
// support is withdrawn only when they have let go of the adapter.
class EditorHosting : public testing::Test {
protected:
    EditorHosting() {
        YEditorSupport::Set(&kRecordingSupport);
        RecordingEditor::last = nullptr;
        RecordingEditor::broken = false;
    }
    ~EditorHosting() override { YEditorSupport::Set(nullptr); }

    // Valid only once the adapter has asked for an editor, because `last` is null until then.
    static RecordingEditor& Editor() { return *RecordingEditor::last; }

    // Any address but null will do, since the recording editor only keeps it and compares it with
    // null.
    void* const parent = this;
};

class Vst2EditorHosting : public EditorHosting {
protected:
    using Request = Vst2::Request;

    Vst2EditorHosting() { effect->hostData = this; }
    ~Vst2EditorHosting() override { Call(Request::Close); }

    // The version is answered before `hostData` is read, because the fixture sets that only after
    // `Create` has returned. For a resize, the width comes as the index and the height as the
    // value.
    static intptr_t Host(Vst2::Effect* effect, Vst2::HostRequest request, int32_t index, intptr_t value, void*, float) {
        if (request == Vst2::HostRequest::GetVersion)
            return Vst2::kInterfaceVersion;
        auto& test = *static_cast<Vst2EditorHosting*>(effect->hostData);
        if (request != Vst2::HostRequest::ResizeEditor)
            return 0;
        test.requestedSizes.push_back({index, int(value)});
        return test.hostResizes;
    }
    intptr_t Call(Request request, void* pointer = nullptr, int index = 0, intptr_t value = 0) {
        return effect->dispatch(effect, request, index, value, pointer, 0);
    }
    Vst2::YAudioPluginVSTAdapter& Adapter() const {
        return *static_cast<Vst2::YAudioPluginVSTAdapter*>(effect->object);
    }

    Vst2::Effect* effect = Vst2::YAudioPluginVSTAdapter::Create(kDucker, Host);
    std::vector<YPluginEditor::Size> requestedSizes;
    bool hostResizes = true;
};

// Follows an editor through its life in order, since the answers depend on whether it is open.
TEST_F(Vst2EditorHosting, AnswersEachEditorRequest) {
    EXPECT_TRUE(effect->flags & Vst2::kHasEditor);
    // Nowhere to put the rectangle, no open editor to take the key, and no parent window: each is
    // answered with 0.
    EXPECT_EQ(Call(Request::GetEditorRect), 0);
    EXPECT_EQ(Call(Request::KeyDown, nullptr, 'a'), 0);
    EXPECT_EQ(Call(Request::OpenEditor), 0);

    // The size can be had before the editor is opened. With the origin at 0, the 300 by 150 that
    // it starts with become right 300 and bottom 150.
    Vst2::Rect* rect = nullptr;
    ASSERT_EQ(Call(Request::GetEditorRect, &rect), 1);
    EXPECT_EQ(rect->top, 0);
    EXPECT_EQ(rect->left, 0);
    EXPECT_EQ(rect->bottom, 150);
    EXPECT_EQ(rect->right, 300);
    EXPECT_FALSE(Adapter().ChangeEditorSize(400, 200)) << "closed";
    EXPECT_TRUE(requestedSizes.empty());

    EXPECT_EQ(Call(Request::OpenEditor, parent), 1);
    EXPECT_TRUE(Editor().IsOpen());
    // One idle request makes the editor update and then process its messages, in this order. The
    // host gets 0 all the same.
    EXPECT_EQ(Call(Request::IdleEditor), 0);
    EXPECT_EQ(Editor().calls, "UM");

    // The character comes as the index, the virtual key as the value.
    EXPECT_EQ(Call(Request::KeyDown, nullptr, 'a', 0), 1);
    EXPECT_EQ(Call(Request::KeyUp, nullptr, 0, 4), 1);
    EXPECT_EQ(Call(Request::KeyDown, nullptr, 'x', 0), 0);
    const RecordingEditor::Key keys[] = {{true, 0, u'a'}, {false, 4, 0}, {true, 0, u'x'}};
    EXPECT_TRUE(std::ranges::equal(Editor().keys, keys));

    EXPECT_TRUE(Adapter().ChangeEditorSize(400, 200));
    // From here on the host refuses. The answer turns false, yet the request has been made and is
    // in the record.
    hostResizes = false;
    // Without a native window there are no host windows to fit either.
    EXPECT_FALSE(Adapter().ChangeEditorSize(500, 250));
    const YPluginEditor::Size asked[] = {{400, 200}, {500, 250}};
    EXPECT_TRUE(std::ranges::equal(requestedSizes, asked,
                                   [](auto a, auto b) { return a.width == b.width && a.height == b.height; }));

    EXPECT_EQ(Call(Request::CloseEditor), 0);
    EXPECT_FALSE(Editor().IsOpen());
    // An idle request after closing must not reach the editor, so the record stays as it was.
    Call(Request::IdleEditor);
    EXPECT_EQ(Editor().calls, "UM");
}

// The editor does get made, so `Editor()` can be used, but its `GetSize` and `Open` throw. The
// exception must not leave `dispatch`: it becomes the answer 0, and the rectangle pointer is not
// written.
TEST_F(Vst2EditorHosting, AnswersFalseWhenTheEditorCannotBeMade) {
    RecordingEditor::broken = true;
    Vst2::Rect* rect = nullptr;
    EXPECT_EQ(Call(Request::GetEditorRect, &rect), 0);
    EXPECT_FALSE(rect);
    EXPECT_EQ(Call(Request::OpenEditor, parent), 0);
    EXPECT_FALSE(Editor().IsOpen());
}

class Vst3EditorHosting : public EditorHosting {
protected:
    using Result = Vst3::Result;

    // Calls `onSize` from within `resizeView`, so the adapter is entered again while its own
    // request is still under way. A request for 400 by 300 is granted as 402 by 300.
    struct Frame final : Vst3::Object<Vst3::IPlugFrame> {
        Result VST3_CALL resizeView(Vst3::IPlugView* view, Vst3::ViewRect* size) override {
            requests.push_back(*size);
            // As a host that gives a little more, and answers that it could not.
            Vst3::ViewRect granted = *size;
            granted.right += 2;
            view->onSize(&granted);
            return Result::False;
        }
        std::vector<Vst3::ViewRect> requests;
    };

    // Members are destroyed in reverse order, so the frame outlives the view that `setFrame` has
    // given it to.
    Frame frame;
    Vst3::Reference<YAudioPluginVST3Adapter> adapter{new YAudioPluginVST3Adapter(kDucker)};
    Vst3::Reference<Vst3::IPlugView> view{adapter->createView("editor")};
};

#ifdef _WIN32
constexpr char kForeignParentType[] = "X11EmbedWindowID";
#else
constexpr char kForeignParentType[] = "HWND";
#endif

// `createView` hands over one reference, which `view` takes on without adding another. Each
// successful `queryInterface` adds one that the caller must release, hence the count of 1 after
// each turn of the loop.
TEST_F(Vst3EditorHosting, IsOneCountedObjectWithTwoInterfaces) {
    ASSERT_TRUE(view);
    EXPECT_EQ(view->addRef(), 2u);
    EXPECT_EQ(view->release(), 1u);

    for (const Vst3::Id& id : {Vst3::IPlugView::kId, Vst3::FUnknown::kId}) {
        void* object = nullptr;
        ASSERT_EQ(view->queryInterface(id.bytes, &object), Result::OK);
        EXPECT_EQ(object, view.get());
        EXPECT_EQ(view->release(), 1u);
    }
    // Starts as something other than null, to show that a failed query clears it.
    void* object = this;
    EXPECT_EQ(view->queryInterface(Vst3::IPlugFrame::kId.bytes, &object), Result::NoInterface);
    EXPECT_FALSE(object);
}

TEST_F(Vst3EditorHosting, EmbedsOnlyInTheSystemsOwnWindows) {
    EXPECT_EQ(view->isPlatformTypeSupported(Vst3::kParentWindowType), Result::OK);
    for (const char* type : {kForeignParentType, "NSView", "", static_cast<const char*>(nullptr)}) {
        EXPECT_EQ(view->isPlatformTypeSupported(type), Result::False) << (type ? type : "null");
        EXPECT_EQ(view->attached(parent, type), Result::False);
    }
    // `last` can still be null here, as a type can be refused without making an editor.
    EXPECT_FALSE(RecordingEditor::last && Editor().IsOpen());

    // Now the type is right and the editor throws instead. The view answers `False`, and the same
    // view can be attached once the editor works.
    RecordingEditor::broken = true;
    EXPECT_EQ(view->attached(parent, Vst3::kParentWindowType), Result::False);
    Vst3::ViewRect rect{};
    EXPECT_EQ(view->getSize(&rect), Result::False);
    RecordingEditor::broken = false;
    EXPECT_EQ(view->attached(parent, Vst3::kParentWindowType), Result::OK) << "the failure left nothing attached";
}

TEST_F(Vst3EditorHosting, AnswersEachViewCall) {
    EXPECT_EQ(view->onWheel(1), Result::False);
    EXPECT_EQ(view->onFocus(true), Result::False);
    EXPECT_EQ(view->canResize(), Result::OK);
    EXPECT_EQ(view->onKeyDown(u'a', 0, 0), Result::False) << "not attached";
    // As long as no size has been asked for, the rectangle comes back untouched: the right edge
    // stays 10 and is not moved out to the minimum of 200.
    Vst3::ViewRect rect{.right = 10, .bottom = 10};
    EXPECT_EQ(view->checkSizeConstraint(&rect), Result::False) << "no size asked for yet";
    EXPECT_EQ(rect.right, 10);

    EXPECT_EQ(view->setFrame(&frame), Result::OK);
    ASSERT_EQ(view->attached(parent, Vst3::kParentWindowType), Result::OK);
    EXPECT_EQ(view->getSize(&rect), Result::OK);
    EXPECT_EQ(rect.right, 300);
    EXPECT_EQ(rect.bottom, 150);

    // The host's modifiers are not used: the editor reads the system's.
    EXPECT_EQ(view->onKeyDown(u'a', 0, 64), Result::OK);
    // VST 3 passes the character first and the virtual key second, so 13 arrives as the virtual
    // key.
    EXPECT_EQ(view->onKeyUp(0, 13, 0), Result::OK);
    EXPECT_EQ(view->onKeyDown(u'x', 0, 0), Result::False);
    const RecordingEditor::Key keys[] = {{true, 0, u'a'}, {false, 13, 0}, {true, 0, u'x'}};
    EXPECT_TRUE(std::ranges::equal(Editor().keys, keys));

    // A rectangle of 1 by 480 away from the origin. The minimum width counts from the left edge,
    // so right becomes 10 + 200 = 210. Bottom stays 500, as a height of 480 is above the minimum
    // of 100.
    rect = {.left = 10, .top = 20, .right = 11, .bottom = 500};
    EXPECT_EQ(view->checkSizeConstraint(&rect), Result::OK);
    EXPECT_EQ(rect.right, 210);
    EXPECT_EQ(rect.bottom, 500);
    // The editor gets the differences of the edges, 210 - 10 and 500 - 20, not the edges
    // themselves.
    EXPECT_EQ(view->onSize(&rect), Result::OK);
    EXPECT_EQ(Editor().size.width, 200);
    EXPECT_EQ(Editor().size.height, 480);
    EXPECT_TRUE(frame.requests.empty()) << "a size that the host gives is not asked for again";

    // The frame's answer does not count, and its own onSize call does not ask again.
    EXPECT_TRUE(adapter->ChangeEditorSize(400, 300));
    ASSERT_EQ(frame.requests.size(), 1u);
    EXPECT_EQ(frame.requests[0].left, 0);
    EXPECT_EQ(frame.requests[0].top, 0);
    EXPECT_EQ(frame.requests[0].right, 400);
    EXPECT_EQ(frame.requests[0].bottom, 300);
    // The 2 that the frame added have reached the editor through the nested `onSize`.
    EXPECT_EQ(Editor().size.width, 402);

    // Removing closes the editor but leaves the view usable. A size wish after that is answered
    // false and does not reach the frame, which is still set.
    EXPECT_EQ(view->removed(), Result::OK);
    EXPECT_FALSE(Editor().IsOpen());
    EXPECT_FALSE(adapter->ChangeEditorSize(400, 300));
    EXPECT_EQ(view->setFrame(nullptr), Result::OK);
    EXPECT_EQ(frame.requests.size(), 1u);
}

TEST_F(Vst3EditorHosting, ForgetsAViewThatTheHostReleasesWithoutRemovingIt) {
    view->setFrame(&frame);
    ASSERT_EQ(view->attached(parent, Vst3::kParentWindowType), Result::OK);
    Vst3::Reference<Vst3::IPlugView> second(adapter->createView("editor"));
    EXPECT_EQ(second->attached(parent, Vst3::kParentWindowType), Result::False) << "one at a time";

    // Dropping the last reference has to do the work of `removed`: close the editor and give up
    // the frame. The editor belongs to the adapter and not to the view, so it can still be asked
    // here, and the second view can now attach.
    view.reset();
    EXPECT_FALSE(Editor().IsOpen());
    EXPECT_FALSE(adapter->ChangeEditorSize(400, 300));
    EXPECT_TRUE(frame.requests.empty());
    EXPECT_EQ(second->attached(parent, Vst3::kParentWindowType), Result::OK);
    EXPECT_TRUE(Editor().IsOpen());
}

} // namespace
