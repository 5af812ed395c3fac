/*
 * Copies the input to the output and feeds the same input to a spectrum analyzer and, while an
 * editor has them open, to the peak and loudness meters. Update carries the parameters into the
 * analyzer's settings, but a new averaging length only raises a flag there. Dispatch sees the flag
 * at the next ProcessUpdate command and calls RestartAnalyzer, which applies the settings under
 * the effect's lock. Preparing, loading settings and opening the meters restart the analyzer
 * directly.
 */
#include "plugins/YAnalyzer/YAnalyzerAudioEffectPlugin.h"

namespace {

using namespace YParameters;

// The order must match the enumeration in the class, group included, because Value takes those
// constants.
constexpr YParameterSpec kParameters[] = {
    {.name = "Basic settings", .range = Group(), .flags = Collapsible},
    {.id = "average",
     .name = "Average length",
     .range = Continuous(0, 5, 0.1),
     .readout = MillisecondsTextCallback,
     .help = "<name>Averaging</name> makes the analyser show mean values over a specified period of time, which makes "
             "the values \"jump\" less and display more user-friendly value, which is however not so accurate in the "
             "time-domain."},
    {.id = "smooth",
     .name = "Smoothness",
     .range = Continuous(0, 0.2, 0.01),
     .readout = PercentTextCallback,
     .help = "<name>Smoothness</name> makes the analyser smooth out the curve, so it contains less buming. It "
             "approximates energy in each frequency and resulting graph may be easier to understand."},
};

} // namespace

void YAnalyzerAudioEffectPlugin::Meters::Prepare(double sampleRate, int channelCount) {
    peak.SetRate(sampleRate);
    peak.ResetBallistics();
    loudness.Prepare(sampleRate, channelCount);
}

YAnalyzerAudioEffectPlugin::YAnalyzerAudioEffectPlugin() : YAudioEffectPlugin(kParameters, {.panelFills = true}) {}

intptr_t YAnalyzerAudioEffectPlugin::Dispatch(int32_t code, const YPluginCallData& data) {
    // Tested before the base handles the command, so that the restart comes first.
    if (YEffectCommand(code) == YEffectCommand::ProcessUpdate && restartPending_)
        RestartAnalyzer();
    return YAudioEffectPlugin::Dispatch(code, data);
}

void YAnalyzerAudioEffectPlugin::InitProcessing() {
    analyzer_.SetSettingsLock(&Lock());
    RestartAnalyzer();
    meters_.Prepare();
}

void YAnalyzerAudioEffectPlugin::Update() {
    // Compared before the assignment below, which would hide the change.
    if (analyzer_.settings.averageLength != Value(kAverage))
        restartPending_ = true;
    analyzer_.settings.averageLength = Value(kAverage);
    analyzer_.settings.smoothness = Value(kSmoothness);
}

void YAnalyzerAudioEffectPlugin::RestartAnalyzer() {
    const YMutexLocker locker(Lock());
    Update();
    // Cleared after Update, which may just have raised it: the call below applies that change too.
    restartPending_ = false;
    analyzer_.ApplySettings(SampleRate(), true);
    analyzer_.ResetResults();
}

YAnalyzerAudioEffectPlugin::Meters& YAnalyzerAudioEffectPlugin::OpenMeters() {
    RestartAnalyzer();
    return meters_.Open();
}

void YAnalyzerAudioEffectPlugin::Process(const YTransport&, const float* const* inputs, float* const* outputs,
                                         int count) {
    CopyInputToOutput(inputs, outputs, count);
    // With no display active the analysis is skipped, unless the analyzer is set to run hidden.
    if (BlockState().displaysActive || analyzer_.IsEnabledWhenHidden())
        analyzer_.Process(inputs, ChannelCount(), count);
    // Null while the meters are closed. Fetched once, so the whole block uses the same object.
    if (Meters* meters = meters_.Get()) {
        for (int c = 0; c < ChannelCount(); ++c) {
            meters->peak.AddBlock(c, inputs[c], count);
            meters->loudness.ProcessBlock(c, inputs[c], count);
        }
    }
}

void YAnalyzerAudioEffectPlugin::ProcessSilence(int count) {
    // Silence still takes time: analyzer and meters are given `count` samples of it, so that they
    // move on as they would with a block of zeros.
    analyzer_.ProcessSilence(count);
    if (Meters* meters = meters_.Get()) {
        for (int c = 0; c < ChannelCount(); ++c) {
            meters->peak.AddValue(c, 0, count);
            meters->loudness.ProcessSilence(c, count);
        }
    }
}
