#pragma once

#include "plugin/YModulatorBank.h"

#include <memory>

class YAudioEffectPluginToAudioPluginAdapter;

/// The `YPluginFeatures::createModulators` of a product with modulators. The bank is a `YLFOBank`.
std::unique_ptr<YModulatorBank> CreateModulators(YAudioEffectPluginToAudioPluginAdapter& plugin);
