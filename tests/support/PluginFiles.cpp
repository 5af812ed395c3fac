/*
 * Turns build-time macros into the plug-in list, split at white space, and into file paths:
 * YLimiter ends in .vst3 for VST 3, otherwise in .so or .dll.
 */
#include "tests/support/PluginFiles.h"

#include <iterator>
#include <sstream>

std::vector<std::string> YTest::PluginNames() {
    std::istringstream names(TAVOLIN_PLUGINS);
    return {std::istream_iterator<std::string>(names), {}};
}

std::string YTest::PluginPath(const std::string& name, YHostInterface kind) {
#ifdef _WIN32
    constexpr char kDrive[] = "Z:", kExtension[] = ".dll";
#else
    constexpr char kDrive[] = "", kExtension[] = ".so";
#endif
    return kDrive + (TAVOLIN_PLUGIN_FOLDER "/" + name) + (kind == YHostInterface::VST2 ? kExtension : ".vst3");
}
