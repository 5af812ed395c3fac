#pragma once

#include <memory>

class YAudioEffectPluginToAudioPluginAdapter;
class YModulatorBank;

/// Which of the adapter's features a product has. They decide the host's parameter list and the stored keys: a product
/// ignores the keys of a feature that it lacks, and does not write them.
struct YPluginFeatures {
    bool multiParameters = true;
    /// The 32 controller and 32 note controller assignments.
    bool controllers = true;
    /// The two trigger parameters and the previous/next preset controller.
    bool presetTriggers = true;
    bool activePresets = true;
    /// The input, side-chain, output and gain-reduction meters beside the editor.
    bool meters = true;
    /// Busses have eight channels when the user has activated surround.
    bool surround = true;
    /// New instances start from the user's default settings.
    bool defaultSettings = true;
    /// The "Sinc" setting of the modulated delay lines.
    bool sincInterpolation = false;
    /// Null for a product without modulators.
    std::unique_ptr<YModulatorBank> (*createModulators)(YAudioEffectPluginToAudioPluginAdapter& plugin) = nullptr;
};
