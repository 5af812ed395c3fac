/*
 * Moves a span of floats to or from an item's binary buffer as raw bytes, which is why the byte
 * order is checked when compiling.
 */
#include "dsp/generator/YStoredFloats.h"

#include "base/YException.h"
#include "base/xml/YStoreContext.h"
#include "dsp/kernels/FloatKernels.h"

#include <bit>
#include <cstring>

static_assert(std::endian::native == std::endian::little, "The stored floats are little-endian.");

void SerializeBinaryFloats(YStoreContext& context, std::span<float> values, float low, float high) {
    if (context.IsStoring()) {
        context.GetItem().SetBinaryBuffer({reinterpret_cast<const uint8_t*>(values.data()), values.size_bytes()}, true);
        return;
    }

    // Decoding goes to a buffer of its own, so that a failure halfway cannot leave the values
    // partly overwritten.
    std::vector<uint8_t> bytes(values.size_bytes());
    try {
        context.GetItem().GetBinaryBuffer(bytes, true);
    } catch (const YException&) {
        return; // One damaged array must not cost the rest of the settings.
    }
    std::memcpy(values.data(), bytes.data(), bytes.size());
    ClampFloats(values.data(), static_cast<int>(values.size()), low, high);
}
