/*
 * Copies the input to the output and feeds it to the meters while they are open; with none open, a
 * block costs little more than the copy. Mode and offset have no part in the measuring: they are
 * stored here and applied when values are shown.
 */
#include "plugins/YLoudnessAnalyzer/YLoudnessAnalyzerAudioEffectPlugin.h"

#include "base/xml/YStoreContext.h"

#include <algorithm>

void YLoudnessAnalyzerAudioEffectPlugin::Meters::Prepare(double sampleRate, int channelCount) {
    peaks.Prepare(sampleRate);
    for (YLoudnessMeter* meter : {&momentary, &shortTerm, &integrated})
        meter->Prepare(sampleRate, channelCount);
    range.Prepare(sampleRate, channelCount);
}

void YLoudnessAnalyzerAudioEffectPlugin::Meters::Reset() {
    peaks.samplePeak.Reset();
    peaks.truePeak.Reset();
    for (YLoudnessMeter* meter : {&momentary, &shortTerm, &integrated})
        meter->Reset();
    range.Reset();
}

void YLoudnessAnalyzerAudioEffectPlugin::Process(const YTransport&, const float* const* inputs, float* const* outputs,
                                                 int count) {
    CopyInputToOutput(inputs, outputs, count);
    Meters* open = meters.Get();
    if (!open)
        return;
    // Peaks and loudness take one channel at a time, while the range computer takes all channels
    // of the block in one call.
    for (int c = 0; c < ChannelCount(); ++c) {
        open->peaks.ProcessBlock(c, inputs[c], count);
        for (YLoudnessMeter* meter : {&open->momentary, &open->shortTerm, &open->integrated})
            meter->ProcessBlock(c, inputs[c], count);
    }
    open->range.Feed(inputs, count);
}

void YLoudnessAnalyzerAudioEffectPlugin::ProcessSilence(int count) {
    if (Meters* open = meters.Get())
        for (int c = 0; c < ChannelCount(); ++c)
            open->peaks.ProcessSilence(c, count);
}

void YLoudnessAnalyzerAudioEffectPlugin::StoreCustom(YStoreContext& context) {
    context.Store("Mode", mode, kEBU18);
    context.Store("Offset", offset, 0.0);
    // Only loading can bring in values out of range: a stored mode of 7 becomes 2, an offset of 55
    // becomes 40.
    if (context.IsLoading()) {
        mode = std::clamp<int>(mode, kEBU9, kEBU27);
        offset = std::clamp<double>(offset, -kLargestOffset, kLargestOffset);
    }
}
