#pragma once

#include <span>

class YStoreContext;

/// Stores or loads floats as the context item's compressed binary data. Loaded values are kept within the range;
/// data that does not decode leaves the values as they are.
void SerializeBinaryFloats(YStoreContext& context, std::span<float> values, float low, float high);
