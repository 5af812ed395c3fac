#pragma once

#include "gui/styles/YTexturedStyle.h"

namespace YTest {

/// One of the embedded styles, whatever the user has installed: `YTest::Desktop desktop(YTest::BuiltInStyle());`.
/// Colours are RRGGBBAA; a null one stays the style's own.
std::shared_ptr<YTexturedStyle> BuiltInStyle(const YString& name = "Default", double size = 1,
                                             const std::array<const char*, 4>& mainColors = {});

} // namespace YTest
