/*
 * Stands between a VST 2.4 host, which deals in an Effect and plain function pointers, and the C++
 * plug-in. The static functions take that Effect first, and From leads from its object field back
 * to the adapter. News goes the other way through the Report functions and ChangeEditorSize. The
 * saved state and the editor's rectangle are members because the host gets pointers to them and
 * reads them after the call has returned.
 */
#pragma once

#include "hosts/YAudioPluginAdapter.h"
#include "hosts/vst2/Vst2Interface.h"

namespace Vst2 {

/// Presents a plug-in as a VST 2.4 effect. It deletes itself when the host closes that.
class YAudioPluginVSTAdapter final : public YAudioPluginAdapter {
public:
    /// Null when the host gives no version or the plug-in cannot be created.
    static Effect* Create(const YProductDescriptor& product, HostCallback host);

    void ReportLatency() override;
    void ReportValuesChanged() override;
    bool ChangeEditorSize(int width, int height) override;

private:
    YAudioPluginVSTAdapter(const YProductDescriptor& product, HostCallback host, int hostVersion);
    ~YAudioPluginVSTAdapter();

    // The cast from object is unchecked: the field must hold exactly a YAudioPluginVSTAdapter
    // pointer, not one to a base class.
    static YAudioPluginVSTAdapter& From(Effect* effect) {
        return *static_cast<YAudioPluginVSTAdapter*>(effect->object);
    }
    static intptr_t dispatch(Effect*, Request, int32_t index, intptr_t value, void* pointer, float option);
    static void setParameter(Effect*, int32_t index, float position);
    static float getParameter(Effect*, int32_t index);
    static void processReplacing(Effect*, float** inputs, float** outputs, int32_t frames);
    static void process(Effect*, float** inputs, float** outputs, int32_t frames);

    intptr_t Answer(Request request, int index, intptr_t value, void* pointer, float option);
    // The arguments are general slots whose meaning depends on the request: ResizeEditor carries
    // the width in index and the height in value.
    intptr_t AskHost(HostRequest request, int index = 0, intptr_t value = 0, void* pointer = nullptr, float option = 0);
    void ReportEdit(int index, double value) override;
    void ReportGesture(int index, bool begin) override;
    // An edit made within a block takes the same way to the host as one made outside it.
    void ReportBlockEdit(int index, double value) override { ReportEdit(index, value); }

    void resume();
    void setSampleRate(float rate);
    bool setSpeakerArrangement(const Speakers* inputs, const Speakers* outputs);
    bool getPinProperties(std::span<const YString> names, int index, Pin* pin) const;
    intptr_t canDo(const char* query) const;
    intptr_t getChunk(void** bytes);
    bool setChunk(const uint8_t* bytes, intptr_t size);

    bool getEditorRect(Rect** rect);
    bool openEditor(void* parent);
    void idleEditor();

    void processEvents(const void* list);
    void PerformProcessing(float** inputs, float** outputs, int frames, bool replacing);
    std::optional<YHostTime> AskHostTime(int32_t wanted);
    ChannelPointers Regroup(float** pins, int busCount) const;
    void SendMIDIOutput();

    HostCallback host_;
    Effect effect_{};
    /// The host reads the last saved state from here.
    std::vector<uint8_t> chunk_;
    /// And the editor's size from here.
    Rect editorRect_{};
};

} // namespace Vst2
