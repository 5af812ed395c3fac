#pragma once

#include "base/text/YString.h"

#include <memory>
#include <vector>

class YResourceContainer;

/// The styles that are embedded, so that a plug-in needs no other file. Their sources are in resources/styles.
namespace YBuiltInStyles {

inline constexpr const char* kDefaultName = "Default";

std::vector<YString> GetNames();
/// The container, which uses the embedded bytes in place; null for an unknown name. Letter case does not matter.
std::unique_ptr<YResourceContainer> Open(const YString& name);

} // namespace YBuiltInStyles
