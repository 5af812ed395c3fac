/*
 * Declares the VST 3 side of the host, which holds one reference for each interface of a single
 * plug-in object. Parameter changes are queued under one mutex and handed over under another, so
 * they can be set while a block is processed. The order of the members matters, as they are
 * destroyed from the last to the first.
 */
#pragma once

#include "tools/yhost/YHostedPlugin.h"
#include "tools/yhost/YPluginLibrary.h"
#include "tools/yhost/YVst3HostFrame.h"
#include "tools/yhost/YVst3HostObjects.h"

#include <mutex>

/// Hosts the first class of a library, whose component must be its controller too.
class YHostedVst3Plugin final : public YHostedPlugin {
public:
    explicit YHostedVst3Plugin(const std::string& path);
    ~YHostedVst3Plugin() override;

    // The constructor throws unless it gets the interfaces behind these four, so the references
    // hold as long as this object lives.
    Vst3::IPluginFactory& GetFactory() { return *factory_; }
    Vst3::IComponent& GetComponent() { return *component_; }
    Vst3::IAudioProcessor& GetProcessor() { return *processor_; }
    Vst3::IEditController& GetController() { return *controller_; }
    /// Any parameter, bypass included. Like every change it reaches the plug-in with the next block, or with an
    /// empty one when the plug-in is asked for something first.
    void SetParameterById(Vst3::ParameterId id, double value);

    std::string GetName() override { return name_; }
    bool HasSideChain() override;
    int GetLatency() override;

    int GetParameterCount() override { return int(parameters_.size()); }
    std::string GetParameterName(int index) override;
    std::string GetParameterText(int index) override;
    double GetParameter(int index) override;
    // Turns the index into the plug-in's own id, since the queue works by id.
    void SetParameter(int index, double position) override { SetParameterById(parameters_.at(index).id, position); }

    std::vector<uint8_t> SaveState() override;
    bool LoadState(std::span<const uint8_t> state) override;

private:
    /// The library between its entry and its exit.
    struct Module : YPluginLibrary {
        explicit Module(const std::string& path);
        ~Module();
    };
    class Handler;

    void AttachEditor() override;
    // Needs the frame, which exists only from `AttachEditor` to `DetachEditor`.
    void PumpEditor() override { frame_->RunOnce(); }
    void DetachEditor() override;
    bool Restart() override;
    void Stop();
    void ProcessBlock(float** inputs, float** sideChain, float** outputs, int frames,
                      std::span<const YHostMIDIEvent> midi) override;
    void TakePendingChanges();
    void AddMIDI(const YHostMIDIEvent& message);
    void ReportMIDIOutput();
    void Flush();

    // First, so that it is destroyed last: the references below point to objects whose code is in
    // this library.
    Module module_;
    Vst3::Reference<Handler> handler_;
    Vst3::Reference<Vst3::IPluginFactory> factory_;
    Vst3::Reference<Vst3::IComponent> component_;
    Vst3::Reference<Vst3::IAudioProcessor> processor_;
    Vst3::Reference<Vst3::IEditController> controller_;
    Vst3::Reference<Vst3::IMidiMapping> midiMapping_;
    Vst3::Reference<YVst3HostFrame> frame_;
    Vst3::Reference<Vst3::IPlugView> view_;
    std::string name_;
    // The parameters that the constructor let through, in the controller's order.
    std::vector<Vst3::ParameterInfo> parameters_;
    bool running_ = false;
    // Set by `Restart`, 0 to 2. Until then there seems to be no side chain.
    int inputBusCount_ = 0;

    // Where both are needed, `processMutex_` is locked first.
    std::mutex pendingMutex_, processMutex_;
    std::vector<std::pair<Vst3::ParameterId, double>> pending_;
    // Like the event lists, kept between blocks and used only under `processMutex_`.
    Vst3::ParameterChanges changes_;
    Vst3::EventList inputEvents_, outputEvents_;
};
