#include "base/YException.h"
#include "base/module/YResourceContainer.h"

#include <cstdlib>

namespace {

/// The resources that load, decompressed as far as possible; nothing when the container does not load.
template <class Load>
std::vector<YBytes> ReadAll(Load load) {
    std::vector<YBytes> resources;
    try {
        YResourceContainer container;
        load(container);
        for (const YResourceEntry& entry : container.GetEntries())
            resources.push_back(entry.GetBytes());
    } catch (const YException&) {
    }
    return resources;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const YByteSpan bytes(data, size);
    YMemoryStream stream(bytes);
    if (ReadAll([&](YResourceContainer& container) { container.LoadFromMemory(bytes); }) !=
        ReadAll([&](YResourceContainer& container) { container.LoadFromStream(stream); }))
        std::abort();
    return 0;
}
