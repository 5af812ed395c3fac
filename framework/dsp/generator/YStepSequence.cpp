/*
 * Draws a cycle from steps, and stores or loads them. Both methods clamp the count before they
 * index the arrays, because it is a public field that may hold anything.
 */
#include "dsp/generator/YStepSequence.h"

#include "base/xml/YStoreContext.h"
#include "dsp/generator/YWaveShapes.h"

#include <algorithm>

YStepSequence::YStepSequence() {
    for (int i = 0; i < MaxCount; ++i)
        values[i] = i % 2 == 0 ? 1 : -1;
}

void YStepSequence::Render(std::span<float, YWaveTable::Size> output, double gain) const {
    const int steps = std::clamp(count, 1, MaxCount);
    const float base = baseLowest ? -1 : 0;
    for (int step = 0; step < steps; ++step) {
        // Both borders are rounded down from the same formula, so the steps meet without gaps and
        // fill the cycle. Three steps over 1024 samples would have lengths of 341, 341 and 342.
        const int start = step * YWaveTable::Size / steps, length = (step + 1) * YWaveTable::Size / steps - start;
        const auto level = static_cast<float>(values[step] * gain);
        if (types[step] == 0) {
            std::ranges::fill(output.subspan(start, length), level);
            continue;
        }
        const YWaveShapes::Curve& curve = YWaveShapes::GetCurve(types[step]);
        // Curve value 0 gives the base and 1 the level: from -1 to a level of 0.5, the curve value
        // 0.5 gives -0.25.
        for (int i = 0; i < length; ++i)
            output[start + i] = base + (level - base) * curve[i * YWaveShapes::CurveSize / length];
    }
}

void YStepSequence::Serialize(YStoreContext& context) {
    // Otherwise items from a longer sequence could remain.
    if (context.IsStoring())
        context.GetItem().Clear();
    context.StoreClamped("StepItemCount", count, 1, MaxCount);
    context.StoreClamped("StepDepth", depth, 0.0, 1.0);
    context.Store("StepBaseLowest", baseLowest, true);

    const int steps = std::clamp(count, 1, MaxCount);
    // Steps beyond the count are not stored, and loading leaves them alone.
    context.SerializeFloatList(std::span(values).first(steps), "Item");
    context.SerializeBoolArray(std::span(types).first(steps), "Types");
    for (int i = 0; i < steps && context.IsLoading(); ++i) {
        values[i] = std::clamp(values[i], -1.f, 1.f);
        types[i] = std::min<uint8_t>(types[i], MaxType);
    }
}
