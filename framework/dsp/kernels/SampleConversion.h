#pragma once

#include <cstdint>
#include <limits>

/// destination = source * scale
void ConvertInt16ToFloat(const std::int16_t* source, float* destination, int count, float scale);
void ConvertInt32ToFloat(const std::int32_t* source, float* destination, int count, float scale);

/// destination = clamp(source, low, high) * scale, rounded half to even. The result must fit the integer type.
void ConvertFloatToInt16(const float* source, std::int16_t* destination, int count, float scale,
                         float low = std::numeric_limits<float>::lowest(),
                         float high = std::numeric_limits<float>::max());
void ConvertFloatToInt32(const float* source, std::int32_t* destination, int count, float scale,
                         float low = std::numeric_limits<float>::lowest(),
                         float high = std::numeric_limits<float>::max());
