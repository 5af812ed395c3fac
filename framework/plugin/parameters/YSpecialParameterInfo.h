#pragma once

#include "base/text/YString.h"

#include <variant>
#include <vector>

class YADSR;
class YAutomationAdapter;
class YEnvelope;
class YPresetSource;
class YSignalGenerator;

/// Offers the inner values of an object that the effect owns to the host.
struct YSpecialParameterInfo {
    YString name{}, id{}, idPrefix{};
    /// An adapter is published as it is; the others get theirs from the plug-in.
    std::variant<YSignalGenerator*, YADSR*, YEnvelope*, YAutomationAdapter*> object{};
    /// A generator's harmonics are published too.
    bool withHarmonics = false;
    int sourceKey = 0;
    /// A generator's presets, of which a full randomisation applies one, once in `randomPresetOdds` times.
    YPresetSource* presets = nullptr;
    int randomPresetOdds = 1;
    /// Filled by the plug-in, for editors that report their gestures. See `YGeneratorParameterKind` for the order.
    std::vector<YAutomationAdapter*> parameters{};
};
