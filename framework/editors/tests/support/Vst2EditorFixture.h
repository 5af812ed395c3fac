#pragma once

#include "base/files/YFile.h"
#include "base/text/YFormatter.h"
#include "editors/shell/YEditorModule.h"
#include "editors/shell/YEditorWindow.h"
#include "gui/controls/tests/support/Desktop.h"
#include "hosts/YModuleReference.h"
#include "hosts/shell/YTavolinAudioEffectPlugin.h"
#include "hosts/vst2/YAudioPluginVSTAdapter.h"

#include <gtest/gtest.h>

namespace YTest {

/// A product's editor open in a VST 2 adapter on an imaginary screen, as a host with its own style settings would show
/// it. It counts the edits that reach the host and the begin of each.
class Vst2EditorFixture : public testing::Test {
public:
    using Request = Vst2::Request;

    /// At a scale other than 1 the user has chosen that size.
    explicit Vst2EditorFixture(const YProductDescriptor& product, int scale = 1)
        : effect(Vst2::YAudioPluginVSTAdapter::Create(product, Host)),
          plugin(static_cast<Vst2::YAudioPluginVSTAdapter*>(effect->object)->GetPlugin()) {
        YDeleteModuleInstance();
        YEditorSupport::Set(&YEditorModule::kSupport);
        effect->hostData = this;
        if (scale != 1) {
            const std::string style =
                Format("<Style Style=\"Default (light)\" ResizeX=\"{0}\" ResizeY=\"{0}\"/>", scale).ToUTF8();
            YFile::Save(YEditorModule::Get().GetStyleFileName(),
                        {reinterpret_cast<const uint8_t*>(style.data()), style.size()});
        }
        OpenEditor();
    }
    ~Vst2EditorFixture() override {
        Call(Request::CloseEditor);
        if (YFile::Exists(YEditorModule::Get().GetStyleFileName()))
            YFile::Delete(YEditorModule::Get().GetStyleFileName());
        Call(Request::Close);
        YEditorSupport::Set(nullptr);
    }

    /// The window that a closed editor had is gone: open it again.
    void OpenEditor() {
        EXPECT_TRUE(Call(Request::OpenEditor, this));
        for (YControl* window : YControl::GetWindows())
            if (auto* found = dynamic_cast<YEditorWindow*>(window))
                editor = found;
    }
    intptr_t Call(Request request, void* pointer = nullptr) {
        return effect->dispatch(effect, request, 0, 0, pointer, 0);
    }

    Desktop desktop{nullptr};
    Vst2::Effect* effect;
    YTavolinAudioEffectPlugin& plugin;
    YEditorWindow* editor = nullptr;
    int reports = 0, gestures = 0;

private:
    static intptr_t Host(Vst2::Effect* effect, Vst2::HostRequest request, int32_t, intptr_t, void*, float) {
        if (request == Vst2::HostRequest::GetVersion)
            return Vst2::kInterfaceVersion;
        if (auto* test = static_cast<Vst2EditorFixture*>(effect->hostData)) {
            test->reports += request == Vst2::HostRequest::Automate;
            test->gestures += request == Vst2::HostRequest::BeginEdit;
        }
        return 1;
    }
};

} // namespace YTest
