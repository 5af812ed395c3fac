#pragma once

#include "gui/graphics/YGeometry.h"

/// The checks that the readers of images, masks and fonts share.
namespace YFileContents {

/// Throws a `YException` that says "Invalid file contents." and the reason.
[[noreturn]] void ThrowInvalid(const char* reason);
/// Throws for a negative size, and for one that no editor could use: a few bytes can claim gigabytes.
void CheckImageSize(YSize size);

} // namespace YFileContents
