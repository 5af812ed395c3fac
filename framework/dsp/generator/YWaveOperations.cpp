/*
 * Sets up the curves of the waveform operations, switches the operations off, and passes their
 * values to a store context by name, with amounts and harmonic phases limited to -1..1. The names
 * make up the stored format, so renaming one loses contact with existing documents.
 */
#include "dsp/generator/YWaveOperations.h"

#include "base/xml/YStoreContext.h"

YWaveOperations::YWaveOperations() {
    transform.AddEndPoints(0, 1);
    amplitudeTransform.minX = amplitudeTransform.minY = -1;
    amplitudeTransform.AddEndPoints(-1, 1);
}

void YWaveOperations::Reset() {
    phase = skew = fullSkew = halve = 0;
    harmonicLevels = harmonicPhases = {};
    transformEnable = amplitudeTransformEnable = false;
}

void YWaveOperations::Serialize(YStoreContext& context) {
    const auto store = [&](const YString& name, double& amount) { context.StoreClamped(name, amount, 0.0, -1.0, 1.0); };
    store("Phase", phase);
    store("Skew", skew);
    store("FullSkew", fullSkew);
    store("Halve", halve);
    for (int i = 0; i < HarmonicCount; ++i) {
        // The name carries the harmonic's number, not its index: index 0 is Harmonic2 and index 6
        // is Harmonic8.
        const YString number = YString::FromInteger(i + 2);
        store("Harmonic" + number, harmonicLevels[i]);
        store("HarmonicPhase" + number, harmonicPhases[i]);
    }
    context.Store("TransformEnable", transformEnable, false);
    context.Store("AmplitudeTransformEnable", amplitudeTransformEnable, false);
    transform.SerializeChild(context, "Transform");
    amplitudeTransform.SerializeChild(context, "AmplitudeTransform");
}
