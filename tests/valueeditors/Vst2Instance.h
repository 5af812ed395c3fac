#pragma once

#include "hosts/YProductDescriptor.h"
#include "hosts/shell/YTavolinAudioEffectPlugin.h"
#include "hosts/vst2/Vst2Interface.h"
#include "hosts/vst2/YAudioPluginVSTAdapter.h"

#include <cstring>
#include <vector>

namespace YTest {

/// The product's plug-in under the VST 2 adapter, as a host with one stereo bus would run it, for tests that open an
/// editor of the framework on the effect's own objects.
class Vst2Instance {
public:
    static constexpr int kBlockLength = 256;

    Vst2Instance() : effect_(Vst2::YAudioPluginVSTAdapter::Create(kProduct, Host)) {
        effect_->dispatch(effect_, Vst2::Request::SetSampleRate, 0, 0, nullptr, 48000);
        effect_->dispatch(effect_, Vst2::Request::SetBlockSize, 0, kBlockLength, nullptr, 0);
        effect_->dispatch(effect_, Vst2::Request::SetActive, 0, 1, nullptr, 0);
    }
    ~Vst2Instance() {
        effect_->dispatch(effect_, Vst2::Request::SetActive, 0, 0, nullptr, 0);
        effect_->dispatch(effect_, Vst2::Request::Close, 0, 0, nullptr, 0);
    }
    Vst2Instance(const Vst2Instance&) = delete;
    Vst2Instance& operator=(const Vst2Instance&) = delete;

    template <class Effect>
    Effect& GetEffect() const {
        return dynamic_cast<Effect&>(
            static_cast<Vst2::YAudioPluginVSTAdapter*>(effect_->object)->GetPlugin().GetEffect());
    }

    YTavolinAudioEffectPlugin& GetPlugin() const {
        return static_cast<Vst2::YAudioPluginVSTAdapter*>(effect_->object)->GetPlugin();
    }

    /// The state as the host saves it.
    std::vector<uint8_t> GetChunk() const {
        void* data = nullptr;
        const intptr_t size = effect_->dispatch(effect_, Vst2::Request::GetChunk, 0, 0, &data, 0);
        const auto* bytes = static_cast<const uint8_t*>(data);
        return size > 0 && bytes ? std::vector<uint8_t>(bytes, bytes + size) : std::vector<uint8_t>();
    }
    void SetChunk(std::vector<uint8_t> chunk) const {
        effect_->dispatch(effect_, Vst2::Request::SetChunk, 0, intptr_t(chunk.size()), chunk.data(), 0);
    }

    /// Blocks of the same input on both channels; returns the first output channel of them all.
    std::vector<float> Process(const std::vector<float>& input, int blocks = 1) const {
        std::vector<float> all;
        for (int block = 0; block < blocks; ++block) {
            std::vector<float> left = input, right = input, outLeft(input.size()), outRight(input.size());
            float* inputs[] = {left.data(), right.data()};
            float* outputs[] = {outLeft.data(), outRight.data()};
            effect_->processReplacing(effect_, inputs, outputs, int32_t(input.size()));
            all.insert(all.end(), outLeft.begin(), outLeft.end());
        }
        return all;
    }

private:
    static intptr_t Host(Vst2::Effect*, Vst2::HostRequest request, int32_t, intptr_t, void*, float) {
        return request == Vst2::HostRequest::GetVersion ? Vst2::kInterfaceVersion : 0;
    }

    Vst2::Effect* effect_;
};

/// A ramp through the whole range of a sample, for shapers.
inline std::vector<float> MakeRamp() {
    std::vector<float> ramp(Vst2Instance::kBlockLength);
    for (size_t index = 0; index < ramp.size(); ++index)
        ramp[index] = float(-1 + 2.0 * double(index) / double(ramp.size() - 1));
    return ramp;
}

} // namespace YTest
