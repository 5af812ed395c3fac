#pragma once

#include "tools/yhost/YHostedPlugin.h"

namespace YTest {

/// The names of all the plug-ins of this build.
std::vector<std::string> PluginNames();
std::string PluginPath(const std::string& name, YHostInterface kind);

} // namespace YTest
