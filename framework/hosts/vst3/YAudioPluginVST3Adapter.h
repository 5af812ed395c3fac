#pragma once

#include "base/YException.h"
#include "hosts/YAudioPluginAdapter.h"
#include "hosts/vst3/Vst3Controller.h"
#include "hosts/vst3/Vst3Object.h"

/// Presents a plug-in as one VST 3 object that is both component and controller. A parameter's id is its index; the
/// bypass and the MIDI controllers, which this interface also treats as parameters, follow with ids of their own.
class YAudioPluginVST3Adapter final
    : public Vst3::Object<Vst3::IComponent, Vst3::IAudioProcessor, Vst3::IEditController, Vst3::IMidiMapping,
                          Vst3::IProcessContextRequirements>,
      public YAudioPluginAdapter {
public:
    using Result = Vst3::Result;
    using ParameterId = Vst3::ParameterId;

    class View;

    static constexpr ParameterId kBypassId = 32767, kFirstControllerId = 10000;

    /// Throws when the plug-in cannot be created.
    explicit YAudioPluginVST3Adapter(const YProductDescriptor& product);
    ~YAudioPluginVST3Adapter() override;

    // The component and the controller share these four.
    Result VST3_CALL initialize(Vst3::FUnknown* context) override;
    Result VST3_CALL terminate() override;
    Result VST3_CALL setState(Vst3::IBStream* stream) override;
    Result VST3_CALL getState(Vst3::IBStream* stream) override;

    Result VST3_CALL getControllerClassId(char*) override { return Result::False; }
    Result VST3_CALL setIoMode(int32_t) override { return Result::NotImplemented; }
    Result VST3_CALL getRoutingInfo(void*, void*) override { return Result::NotImplemented; }
    int32_t VST3_CALL getBusCount(Vst3::Media media, Vst3::Direction direction) override;
    Result VST3_CALL getBusInfo(Vst3::Media, Vst3::Direction, int32_t index, Vst3::BusInfo& info) override;
    Result VST3_CALL activateBus(Vst3::Media, Vst3::Direction, int32_t index, uint8_t active) override;
    Result VST3_CALL setActive(uint8_t active) override;

    Result VST3_CALL setBusArrangements(Vst3::Arrangement* inputs, int32_t inputCount, Vst3::Arrangement* outputs,
                                        int32_t outputCount) override;
    Result VST3_CALL getBusArrangement(Vst3::Direction, int32_t index, Vst3::Arrangement& arrangement) override;
    Result VST3_CALL canProcessSampleSize(int32_t sampleSize) override;
    uint32_t VST3_CALL getLatencySamples() override { return uint32_t(GetPlugin().GetLatencySamples()); }
    uint32_t VST3_CALL getTailSamples() override;
    Result VST3_CALL setupProcessing(Vst3::ProcessSetup& setup) override;
    Result VST3_CALL setProcessing(uint8_t) override { return Result::OK; }
    Result VST3_CALL process(Vst3::ProcessData& data) override;
    /// What the transport follower reads, for a plug-in that follows the host's transport.
    uint32_t VST3_CALL getProcessContextRequirements() override;

    /// The controller has the component's state already, being the same object.
    Result VST3_CALL setComponentState(Vst3::IBStream*) override { return Result::OK; }
    int32_t VST3_CALL getParameterCount() override;
    Result VST3_CALL getParameterInfo(int32_t index, Vst3::ParameterInfo& info) override;
    Result VST3_CALL getParamStringByValue(ParameterId id, double value, Vst3::String128 text) override;
    Result VST3_CALL getParamValueByString(ParameterId id, char16_t* text, double& value) override;
    double VST3_CALL normalizedParamToPlain(ParameterId id, double value) override;
    double VST3_CALL plainParamToNormalized(ParameterId, double plain) override { return plain; }
    double VST3_CALL getParamNormalized(ParameterId id) override;
    Result VST3_CALL setParamNormalized(ParameterId id, double value) override;
    Result VST3_CALL setComponentHandler(Vst3::IComponentHandler* handler) override;
    Vst3::IPlugView* VST3_CALL createView(const char* name) override;

    Result VST3_CALL getMidiControllerAssignment(int32_t bus, int16_t channel, int16_t controller,
                                                 ParameterId& id) override;

    void SendBypassAutomation(bool bypassed) override;
    void ReportLatency() override;
    void ReportValuesChanged() override;
    bool ChangeEditorSize(int width, int height) override;

private:
    void ReportEdit(int index, double value) override;
    void ReportGesture(int index, bool begin) override;
    void ReportBlockEdit(int index, double value) override;
    /// Hands the host what the block has reported, as points of its output parameter changes.
    void SendBlockEdits(Vst3::IParameterChanges* changes);
    bool IsPluginParameter(ParameterId id) const { return id < ParameterId(GetPlugin().GetParameterCount()); }
    static bool IsController(ParameterId id) { return id - kFirstControllerId < ParameterId(Vst3::kControllerCount); }
    bool Exists(ParameterId id) const { return IsPluginParameter(id) || id == kBypassId || IsController(id); }
    bool HasBus(Vst3::Media media, Vst3::Direction direction, int32_t index) {
        return index >= 0 && index < getBusCount(media, direction);
    }

    /// Null for a parameter that is no record's.
    const YParameterRange* FindRange(ParameterId id) const;
    void ApplyParameterChanges(Vst3::IParameterChanges& changes);
    void SetParameterFromHost(ParameterId id, double value);
    void FollowTransport(const Vst3::ProcessContext& context);
    void PassEvents(Vst3::IEventList& events);
    void PassNote(int offset, int channel, int pitch, float velocity, bool on);
    void SendMIDIOutput(Vst3::IEventList* events);
    static ChannelPointers Regroup(const Vst3::BusBuffers* busses, int busCount);
    /// Marks each output channel that holds only zeros.
    static void MarkSilence(Vst3::BusBuffers* busses, int busCount, int frames);

    /// What the plug-in reported during the block or from its worker, for the block's end: the latest value of each
    /// parameter, and which have one. The lock is held for a moment only.
    YLock blockEditsLock_;
    std::vector<double> blockEdits_;
    std::vector<int> editedInBlock_;
    /// The last value of each MIDI controller, which has no other.
    std::array<std::atomic<double>, Vst3::kControllerCount> controllerValues_{};
    /// The host keeps it alive until it has taken it back, or has terminated us.
    std::atomic<Vst3::IComponentHandler*> handler_ = nullptr;
    Vst3::Arrangement inputArrangement_ = Vst3::kStereo, outputArrangement_ = Vst3::kStereo;
    View* attachedView_ = nullptr;
    bool initialized_ = false;
    /// The host reads the latency after it has set us up, and must not be asked to restart from within that.
    std::atomic<bool> activating_ = false;
    /// The host renders without a deadline, so work is not put off to keep one.
    std::atomic<bool> offline_ = false;
};

/// Runs a method's body, of which any failure is answered with "false".
template <class Body>
Vst3::Result GuardVst3Entry(const char* entryName, Body&& body) {
    return GuardEntry(entryName, [&] { return std::optional(body()); }).value_or(Vst3::Result::False);
}
