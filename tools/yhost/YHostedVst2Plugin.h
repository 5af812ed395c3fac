/*
 * Declares the VST 2 side of the host, in which most questions go straight to the effect's fields,
 * function pointers or dispatcher. Nothing is queued or locked here, so a parameter change reaches
 * the effect on the caller's thread.
 */
#pragma once

#include "hosts/vst2/Vst2Interface.h"
#include "tools/yhost/YHostedPlugin.h"
#include "tools/yhost/YPluginLibrary.h"

class YHostedVst2Plugin final : public YHostedPlugin {
public:
    explicit YHostedVst2Plugin(const std::string& path);
    ~YHostedVst2Plugin() override;

    /* Belongs to this object and is valid only as long as it lives. */
    Vst2::Effect& GetEffect() { return *effect_; }
    /* What `index`, `value`, `pointer` and `option` mean depends on the request, and so does the
       result, which is the plug-in's own. */
    intptr_t Call(Vst2::Request request, int index = 0, intptr_t value = 0, void* pointer = nullptr, float option = 0);

    std::string GetName() override { return GetText(Vst2::Request::GetEffectName); }
    /* Inputs in excess of the outputs count as a side chain: 4 in and 2 out have one, 2 and 2 do
       not. */
    bool HasSideChain() override { return effect_->inputCount > effect_->outputCount; }
    int GetLatency() override { return effect_->latency; }

    int GetParameterCount() override { return effect_->parameterCount; }
    std::string GetParameterName(int index) override { return GetText(Vst2::Request::GetParameterName, index); }
    std::string GetParameterText(int index) override { return GetText(Vst2::Request::GetParameterText, index); }
    double GetParameter(int index) override { return effect_->getParameter(effect_, index); }
    /* Narrowed to float, so a position may read back slightly different from the double that was
       set. */
    void SetParameter(int index, double position) override { effect_->setParameter(effect_, index, float(position)); }

    std::vector<uint8_t> SaveState() override;
    bool LoadState(std::span<const uint8_t> state) override;

private:
    /* Static, since the plug-in takes a plain function pointer. */
    static intptr_t Callback(Vst2::Effect*, Vst2::HostRequest, int32_t, intptr_t, void*, float);
    intptr_t Answer(Vst2::HostRequest request, int index, intptr_t value, void* pointer, float option);
    std::string GetText(Vst2::Request request, int index = 0);
    void AttachEditor() override;
    void PumpEditor() override { Call(Vst2::Request::IdleEditor); }
    void DetachEditor() override { Call(Vst2::Request::CloseEditor); }
    bool Restart() override;
    void ProcessBlock(float** inputs, float** sideChain, float** outputs, int frames,
                      std::span<const YHostMIDIEvent> midi) override;
    void DeliverMIDI(std::span<const YHostMIDIEvent> midi);

    /* Outlives the effect, whose code is in it. */
    YPluginLibrary library_;
    /* Made by the plug-in and given up with `Request::Close`, not deleted here. */
    Vst2::Effect* effect_ = nullptr;
    Vst2::Transport timeInfo_{};
};
