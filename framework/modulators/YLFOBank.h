#pragma once

#include "modulators/YLFO.h"
#include "plugin/YModulatorBank.h"

class YAudioEffectPluginToAudioPluginAdapter;

/// A plug-in's two modulators, and what concerns them together. The operations for the user take the locks themselves.
class YLFOBank final : public YModulatorBank {
public:
    static constexpr int kCount = 2;

    explicit YLFOBank(YAudioPlugin& plugin);
    /// Null for a product without modulators.
    static YLFOBank* Of(const YAudioEffectPluginToAudioPluginAdapter& plugin);

    YLFO& operator[](int index) { return modulators_[index]; }
    auto begin() { return modulators_.begin(); }
    auto end() { return modulators_.end(); }

    /// Of both modulators, with their targets.
    YPresetManager presets;

    // Operations for the user.

    /// The switch over both. Switching it off restores the targets of those that are enabled.
    bool IsEnabled() const { return enabled_; }
    void SetEnabled(bool on);
    /// Switches each one off, and restores its targets.
    void DisableModulators();
    /// Leaves the first modulator running on random settings, or, as often, none. These two read the presets' file.
    void Randomize();
    void RandomizeEnabled();

    void InitProcessing(double sampleRate) override;
    bool BeginBlock() override;
    void Process(const YTransport& transport, const float* const* inputs, int count, int channelCount) override;
    void Store(YStoreContext& context) override;
    void GenerateRandomSettings() override;
    void Learn(int parameterIndex, double position) override;
    void ResolveLinks() override;

private:
    void RandomizeChosen(std::array<bool, kCount> chosen);
    void SaveModulatorSet(YXMLItem& preset);
    void LoadModulatorSet(const YXMLItem& preset);
    void LoadModulators(const YStoreContext& context);

    YAudioPlugin& plugin_;
    std::shared_ptr<YWaveBuilder> shapeBuilder_;
    std::array<YLFO, kCount> modulators_;
    std::array<YPhaseSyncGroup, YPhaseSyncGroup::kCount> syncGroups_{};
    std::atomic<bool> enabled_ = true;
};
