#pragma once

#include "hosts/vst3/YAudioPluginVST3Adapter.h"

/// Shows a plug-in's editor in a VST 3 host's window. It keeps its adapter alive. A host may hold several views of one
/// plug-in, but only one at a time can be attached.
class YAudioPluginVST3Adapter::View final : public Vst3::Object<Vst3::IPlugView> {
public:
    explicit View(YAudioPluginVST3Adapter& adapter);

    /// Asks the host for a new size; false when it has given us no frame.
    bool RequestSize(int width, int height);

    Result VST3_CALL isPlatformTypeSupported(const char* type) override;
    Result VST3_CALL attached(void* parent, const char* type) override;
    Result VST3_CALL removed() override;
    Result VST3_CALL onWheel(float) override { return Result::False; }
    Result VST3_CALL onKeyDown(char16_t character, int16_t key, int16_t modifiers) override;
    Result VST3_CALL onKeyUp(char16_t character, int16_t key, int16_t modifiers) override;
    Result VST3_CALL getSize(Vst3::ViewRect* size) override;
    Result VST3_CALL onSize(Vst3::ViewRect* size) override;
    Result VST3_CALL onFocus(uint8_t) override { return Result::False; }
    Result VST3_CALL setFrame(Vst3::IPlugFrame* frame) override;
    Result VST3_CALL canResize() override { return Result::OK; }
    Result VST3_CALL checkSizeConstraint(Vst3::ViewRect* size) override;

private:
    class Pump;

    ~View() override;
    bool IsAttached() const { return adapter_->attachedView_ == this; }
    void StartPump();
    void StopPump();

    Vst3::Reference<YAudioPluginVST3Adapter> adapter_;
    /// The host keeps it alive until it has taken it back.
    Vst3::IPlugFrame* frame_ = nullptr;
    Vst3::Reference<Pump> pump_;
    /// A size is on its way to or from the host, which must not be asked for another meanwhile.
    bool resizing_ = false;
};
