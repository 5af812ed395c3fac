#pragma once

#include <cstdint>
#include <span>

/// The family that the build embeds: Inter, by the Inter Project Authors, under the SIL Open Font License 1.1.
namespace YBuiltInFont {

/// An OpenType file: the regular face, or for `bold` the semi-bold one, which stays clear at small sizes.
std::span<const uint8_t> GetFile(bool bold);

} // namespace YBuiltInFont
