/*
 * Computes one modulation value per call of Process and applies it to the targets. Oscillate reads
 * the wave at the current phase and then advances it; ComputeValue blends that with the follower,
 * envelope, randomizer or pitch detector, as the mode says; the result is mapped from -1..1 to
 * 0..1, recorded if automation is being written, and applied. When automation is only read, its
 * value goes to the targets directly and the oscillator stands still. Edits that could collide
 * with the audio take the plugin's state lock.
 */
#include "modulators/YLFO.h"

#include "plugin/YAudioPlugin.h"

#include <cmath>

namespace {

using namespace YParameters;

constexpr double kHighSpeedFactor = 10;

std::optional<double> ParsePositiveFrequency(const YString& text) {
    const auto hertz = ParseFrequency(text);
    // An empty optional compares less than any number, so text that does not parse is turned away
    // by the same test as zero and negative frequencies.
    return hertz > 0 ? hertz : std::nullopt;
}

constexpr YLFORecordSpec kLFORecords[] = {
    {"Frequency", "Frequency", Continuous(0.001, 1, 0.1), 0, {FormatFrequency, ParsePositiveFrequency}},
    {"SideChain", "Side-chain", Switch(false), 61},
    {"", "Automated value", Continuous(0, 1, 0.5), 76, PercentTextCallback},
};

constexpr YParameterSpec ForModulator(YParameterSpec sync) {
    sync.flags = NotRandomized;
    sync.sourceKey = 75;
    return sync;
}

} // namespace

YLFO::YLFO(YAudioPlugin& plugin, int index, std::shared_ptr<YWaveBuilder> shapeBuilder)
    : enabled({.name = "Enabled", .range = Switch(false), .flags = NotRandomized}), records(kLFORecords),
      targets(plugin), shape(std::move(shapeBuilder)), syncEnabled(YAudioPluginHostSync::kGroup),
      syncLength(ForModulator(YAudioPluginHostSync::kLength)), syncType(ForModulator(YAudioPluginHostSync::kType)),
      syncPhase(ForModulator(YAudioPluginHostSync::kPhase)),
      presets("YModulator", YPresetOwner::Of([this](YXMLItem& preset) { SaveSettings(preset, Targets::Excluded); },
                                             [this](const YXMLItem& preset) {
                                                 // A preset carries the index that was current when it was saved.
                                                 const int current = presets.GetCurrentPresetIndex();
                                                 LoadSettings(preset, Targets::Excluded);
                                                 presets.SetCurrentPresetIndex(current);
                                             })),
      plugin_(plugin), index_(index) {
    // These parts share the lock that SetMode and ApplyFollowerSettings take, so one lock guards
    // the whole modulator.
    shape.SetLock(&plugin.StateLock());
    envelope.adsr.SetLock(&plugin.StateLock());
    follower.sideChain.equalizer.lock = &plugin.StateLock();
}

void YLFO::Reset() {
    enabled.Set(false);
    records.Reset();
    targets.Reset();
    restoreWhenDisabled = automationRead = automationWrite = highSpeed = wasEnabled_ = false;
    phaseSyncGroup = 0;
    phase_ = 0;
    mode_ = Mode::Normal;
    follower.Reset();
    envelope.Reset();
    randomizer.Reset();
    pitch.Reset();
}

void YLFO::SetMode(Mode mode) {
    // Made before the lock is taken, for which the audio may be waiting.
    auto detector = mode == Mode::Pitch ? std::make_unique<YPitchDetectorFFT>() : nullptr;
    // `detector` is declared before the locker and so destroyed after it: whatever AdoptDetector
    // leaves in it is freed once the lock is released.
    YMutexLocker locker(plugin_.StateLock());
    if (detector)
        pitch.AdoptDetector(detector);
    mode_ = mode;
}

void YLFO::ApplyFollowerSettings() {
    YMutexLocker locker(plugin_.StateLock());
    follower.ApplySettings();
}

void YLFO::InitProcessing(double sampleRate) {
    // Has to be stored before Restart, which passes it on to the pitch detector.
    sampleRate_ = sampleRate;
    follower.SetSampleRate(sampleRate);
    envelope.SetSampleRate(sampleRate);
    // Forgets the state before the restart, so that the first BeginBlock cannot take a disabled
    // modulator for one just switched off.
    wasEnabled_ = false;
    Restart();
}

void YLFO::Restart() {
    follower.Restart();
    envelope.Restart();
    randomizer.Restart();
    pitch.Restart(sampleRate_);
}

void YLFO::BeginBlock() {
    const bool on = enabled.IsOn();
    // The exchange comes first so that it runs in every block. The targets are restored once, in
    // the block where the switch goes from on to off, and not in those that follow.
    if (std::exchange(wasEnabled_, on) && !on && restoreWhenDisabled)
        RestoreTargets();
}

void YLFO::Process(const YTransport& transport, std::span<YPhaseSyncGroup> syncGroups, const float* const* inputs,
                   int count, int channelCount) {
    const bool writes = automationWrite;
    if (automationRead && !writes)
        return targets.Apply(records[AutomatedValue].Value());

    YLFOInput input{.channelCount = channelCount, .count = count};
    // The side-chain channels follow the main ones in the pointer array, from `kMaxChannels` on.
    std::copy_n(records[SideChain].IsOn() ? inputs + kMaxChannels : inputs, channelCount, input.channels.begin());
    // From -1..1 to 0..1: a value of 0.5 becomes 0.75.
    const double position = (ComputeValue(Oscillate(transport, syncGroups, count), transport, input) + 1) / 2;
    if (writes)
        WriteAutomation(position);
    targets.Apply(position);
}

double YLFO::Oscillate(const YTransport& transport, std::span<YPhaseSyncGroup> syncGroups, int count) {
    double step = records[Frequency].Value() / sampleRate_ * (highSpeed ? kHighSpeedFactor : 1);
    // Groups count from 1, and 0 means none. Joining comes before the host sync, which therefore
    // has the last word on the step.
    if (const int group = phaseSyncGroup; group > 0)
        syncGroups[group - 1].Join(phase_, step, count);
    // Where notes set the phase, the host gives only the rate.
    double ignoredPhase = phase_;
    // Both choices are variables, so the call works on the selected one itself: either the real
    // phase, or a copy that is then dropped.
    sync_.Synchronize(transport, notes_.enabled ? ignoredPhase : phase_, step, sampleRate_);

    shape.UpdateIfChanged();
    const double value = shape.LookupWave(phase_);
    phase_ += count * step;
    // Written as a negation so that NaN gets in here too; NaN and infinity restart the phase at 0,
    // where they would otherwise stay for good. A phase of 1.15 wraps to 0.15.
    if (!(phase_ < 1))
        phase_ = std::isfinite(phase_) ? std::fmod(phase_, 1) : 0;
    return value;
}

double YLFO::ComputeValue(double lfo, const YTransport& transport, const YLFOInput& input) {
    const auto mix = [lfo](const auto& source, double swing) {
        // The record is the LFO's share: 0 leaves the source alone, 1 the LFO alone. A source at
        // 0.2 and an LFO at 1 with a share of 0.25 give 0.2 + 0.8 * 0.25 = 0.4.
        return swing + (lfo - swing) * source.records[source.LFOModulation].Value();
    };
    const auto project = [&](const auto& source, double value) {
        return mix(source, source.projection.Apply(value, shape));
    };
    switch (GetMode()) {
    case Mode::Normal: break;
    case Mode::Follower: {
        // The follower acts one sub-block after what it hears.
        const double value = project(follower, follower.GetValue());
        follower.Process(input);
        return value;
    }
    case Mode::Envelope: return project(envelope, envelope.Process(input));
    case Mode::Random: return project(randomizer, randomizer.Process(transport, input.count / sampleRate_));
    case Mode::Pitch: return mix(pitch, pitch.Process(input));
    }
    return lfo;
}

void YLFO::WriteAutomation(double position) {
    YParameterInfo& record = records[AutomatedValue];
    // The value is kept in the record even without a sink, so that reading the automation later
    // can apply it.
    record.Set(position);
    // Straight to the host: this is no gesture of the user's, which a link list that is learning would pick up.
    if (YAutomationSink* host = plugin_.GetAutomationSink(); host && record.parameter)
        host->SendAutomation(record.parameter->GetFirstIndex(), record.GetPosition());
}

void YLFO::NoteListener::ProcessNote(const YNoteEvent& event) {
    YMIDIResetProcessor::ProcessNote(event);
    // In the other modes notes reach only the base class, which handles the restart of the phase.
    if (owner_.mode_ == Mode::Envelope)
        owner_.envelope.ProcessNote(event);
}

void YLFO::NoteListener::Reset() {
    // While the modulator is off, a restart leaves the phase where it was.
    if (owner_.enabled.IsOn())
        owner_.phase_ = phase;
}
