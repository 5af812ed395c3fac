/*
 * Sets up the starting curve, turns audio into a custom cycle, and moves the settings to and from
 * a store. Serialize serves both directions with one sequence of calls. It handles just the part
 * that belongs to the current mode, so loading Harmonics leaves the shape, curves and steps as
 * they were.
 */
#include "dsp/generator/YSignalGeneratorSettings.h"

#include "base/YException.h"
#include "base/xml/YStoreContext.h"
#include "dsp/audiofiles/YAudioData.h"
#include "dsp/generator/YStoredFloats.h"
#include "dsp/kernels/FloatKernels.h"

namespace {

constexpr const char* ModeNames[] = {"Normal", "Harmonics"};

void SerializeCustomSample(YSignalGeneratorSettings& settings, YStoreContext& context) {
    const YString name = "CustomSample";
    // The item may still hold a sample from an earlier store, which would come back at the next
    // load.
    if (context.IsStoring() && !settings.hasCustomSample) {
        context.GetItem().RemoveChildrenNamed(name);
        return;
    }

    std::optional<YStoreContext> child = context.Child(name);
    if (context.IsLoading()) {
        settings.hasCustomSample = child.has_value();
        // Without this, the depth of an earlier sample would survive loading an item that has
        // none.
        settings.customSampleDepth = 0;
    }
    if (child) {
        child->StoreClamped("Depth", settings.customSampleDepth, 0.0, 1.0);
        SerializeBinaryFloats(*child, settings.customSample, -1, 1);
    }
}

} // namespace

YSignalGeneratorSettings::YSignalGeneratorSettings() {
    envelope.minY = -1;
    envelope.AddEndPoints(0, 0);
    // Runs before the inner points are inserted, so that just the two ends get the flag.
    for (YEnvelopePoint& end : envelope.points)
        end.SetFlag(YEnvelopePoint::FixedY);
    envelope.InsertPoint({.x = 0.25, .y = 1});
    envelope.InsertPoint({.x = 0.75, .y = -1});
}

const char* YSignalGeneratorSettings::GetModeName(Mode mode) {
    return ModeNames[mode == Mode::Harmonics];
}

void YSignalGeneratorSettings::SetCustomSample(const YAudioData& sample) {
    if (sample.IsEmpty())
        throw YException("Specified sample is empty");

    const std::span<const float> source = sample.GetChannel(0);
    // Takes the nearest earlier frame: a sample of twice Size frames gives every second one, a
    // sample of half Size gives each one twice. The 64-bit index keeps the product from
    // overflowing for long samples.
    for (int64_t i = 0; i < YWaveTable::Size; ++i)
        customSample[i] = source[static_cast<size_t>(i * sample.GetFrameCount() / YWaveTable::Size)];
    const float peak = GetMaxAbsFloat(customSample.data(), YWaveTable::Size);
    // Near silence stays as it is, since dividing by its peak would blow up noise or divide by
    // zero.
    if (peak > 1e-8f) {
        for (float& value : customSample)
            value /= peak;
    }
    hasCustomSample = true;
}

void YSignalGeneratorSettings::Serialize(YStoreContext& context) {
    if (!context.StoreEnum("Mode", mode, YEnumNames<Mode>(ModeNames)))
        mode = Mode::Normal;
    if (mode == Mode::Harmonics) {
        YStoreContext child = context.ChildOrEmpty("Harmonics");
        harmonics.Serialize(child);
        return;
    }

    context.Store("value", shape);
    context.StoreClamped("Smoothness", smoothness, 0.0, 1.0);
    if (!context.StoreClamped("EnvelopeDepth", envelopeDepth, 0.0, 1.0))
        envelopeDepth = 0;
    envelope.SerializeChild(context, "Envelope");
    if (auto child = context.Child("Step"))
        steps.Serialize(*child);
    SerializeCustomSample(*this, context);
    YStoreContext child = context.ChildOrEmpty("Operations");
    operations.Serialize(child);
}
