/*
 * Carries one block between the host and the plug-in. The process method first takes in the host's
 * parameter changes, then its transport, then its events, because a note's time is worked out from
 * the transport position. It then renders the audio, marks silent outputs, and hands back the
 * notes and parameter edits that the plug-in produced. Edits may be reported from another thread
 * as well, so they wait in a small locked store until a block can send them.
 */
#include "hosts/vst3/YAudioPluginVST3Adapter.h"

#include "base/threads/YRealtimeScope.h"
#include "values/YValue.h"

#include <algorithm>
#include <cmath>
#include <mutex>

using namespace Vst3;

// A failure inside the body is answered with False by the guard, so no exception reaches the host.
// Changes and events are taken in before the sample size is checked, so they count even in a call
// that ends with InvalidArgument.
Result YAudioPluginVST3Adapter::process(ProcessData& data) {
    return GuardVst3Entry("YAudioPluginVST3Adapter::process", [&] {
        const YRealtimeScope deadline(!offline_);
        const BlockScope block(*this);
        // A call without samples is how a host delivers changes while it is not playing audio.
        if (data.inputChanges)
            ApplyParameterChanges(*data.inputChanges);
        if (data.context && data.frames > 0)
            FollowTransport(*data.context);
        if (data.inputEvents)
            PassEvents(*data.inputEvents);
        // Such a call renders nothing, but edits still have to go out here, or they would wait
        // until audio runs again. The sample size is not looked at, as there are no samples to
        // misread.
        if (data.frames <= 0 || (data.inputCount <= 0 && data.outputCount <= 0)) {
            SendBlockEdits(data.outputChanges);
            return Result::OK;
        }
        if (data.sampleSize != kSinglePrecision)
            return Result::InvalidArgument;

        const YChannelLayout& layout = GetPlugin().GetChannelLayout();
        // Busses that the host passes beyond the plug-in's layout are left out, and those it does
        // not pass stay null. The two regrouped arrays are temporaries that last until the end of
        // this statement, so their pointers must not be kept after the call.
        GetPlugin().ProcessAudio(Regroup(data.inputs, std::min(data.inputCount, layout.GetInputBusCount())).data(),
                                 Regroup(data.outputs, std::min(data.outputCount, layout.GetOutputBusCount())).data(),
                                 data.frames);
        MarkSilence(data.outputs, data.outputCount, data.frames);
        SendMIDIOutput(data.outputEvents);
        SendBlockEdits(data.outputChanges);
        return Result::OK;
    });
}

// Keeps one value per parameter, the latest. Reports of 3 at 0.2, 5 at 0.7 and 3 at 0.4 leave the
// list as 3, 5 and the value of 3 as 0.4. A negative index turns into a huge size_t and is dropped
// by the same test as one that is too large.
void YAudioPluginVST3Adapter::ReportBlockEdit(int index, double value) {
    if (size_t(index) >= blockEdits_.size())
        return;
    const std::scoped_lock lock(blockEditsLock_);
    if (std::ranges::find(editedInBlock_, index) == editedInBlock_.end()) {
        // Adding to a full vector would allocate memory while the lock is held, possibly within an
        // audio block, so a further parameter is dropped instead. Those already listed still get
        // new values.
        if (editedInBlock_.size() == editedInBlock_.capacity())
            return;
        editedInBlock_.push_back(index);
    }
    blockEdits_[size_t(index)] = value;
}

void YAudioPluginVST3Adapter::SendBlockEdits(IParameterChanges* changes) {
    // What a worker is adding goes with the next block.
    const std::unique_lock lock(blockEditsLock_, std::try_to_lock);
    // The audio thread does not wait for the lock. The list stays as it is, and a later call sends
    // it.
    if (!lock.owns_lock())
        return;
    for (const int index : editedInBlock_) {
        int32_t queueIndex = 0, pointIndex = 0;
        // Without a change list, or when the host gives no queue, the edit is not sent and is
        // forgotten with the rest below. Each point sits at offset 0, the block's start, since no
        // offset is stored with an edit.
        if (IParamValueQueue* queue = changes ? changes->addParameterData(ParameterId(index), queueIndex) : nullptr)
            queue->addPoint(0, blockEdits_[size_t(index)], pointIndex);
    }
    // Clearing keeps the vector's capacity, which ReportBlockEdit needs in order to add without
    // allocating.
    editedInBlock_.clear();
}

uint32_t YAudioPluginVST3Adapter::getProcessContextRequirements() {
    if (!GetPlugin().FollowsHostTransport())
        return 0;
    // These must cover the fields that FollowTransport reads, since a host may leave out what is
    // not asked for. A new field there needs its flag here.
    return kNeedsMusicalPosition | kNeedsBarPosition | kNeedsCycle | kNeedsTempo | kNeedsTimeSignature |
           kNeedsTransportState;
}

// Expects at least one frame, which process has made sure of; with none, each channel would pass
// as silent. The mask has 64 bits, hence the limit on channels. If only the second of two channels
// is silent, the mask is 2.
void YAudioPluginVST3Adapter::MarkSilence(BusBuffers* busses, int busCount, int frames) {
    // Far below the last bit of 24-bit audio; the effects' guard against denormal numbers leaves about 1e-15.
    constexpr float kSilence = 1e-9f;
    for (int bus = 0; busses && bus < busCount; ++bus) {
        uint64_t silent = 0;
        for (int channel = 0; busses[bus].channels && channel < std::min(busses[bus].channelCount, 64); ++channel) {
            float* samples = busses[bus].channels[channel];
            // A NaN fails the comparison, so a channel that contains one is not marked silent. A
            // missing channel is not marked either.
            if (!samples || !std::all_of(samples, samples + frames, [](float s) { return std::abs(s) <= kSilence; }))
                continue;
            // The flag says that the channel holds zeros, which a host may take without reading it.
            std::fill_n(samples, frames, 0.0f);
            silent |= uint64_t(1) << channel;
        }
        busses[bus].silentChannels = silent;
    }
}

void YAudioPluginVST3Adapter::ApplyParameterChanges(IParameterChanges& changes) {
    // Only the last point counts: the plug-in glides to it over the block.
    for (int32_t index = 0, count = changes.getParameterCount(); index < count; ++index) {
        IParamValueQueue* queue = changes.getParameterData(index);
        const int32_t points = queue ? queue->getPointCount() : 0;
        int32_t offset = 0;
        double value = 0;
        // With points of 0.2 at offset 0 and 0.8 at offset 63, only 0.8 is set. The offset is
        // fetched because the call requires it, and then ignored. A NaN is dropped here, before it
        // can reach the plug-in.
        if (points > 0 && queue->getPoint(points - 1, offset, value) == Result::OK && !std::isnan(value))
            SetParameterFromHost(queue->getParameterId(), ClampPosition(value));
    }
}

// Takes a normalized value and sorts it by id: the bypass, a MIDI controller, or one of the
// plug-in's own parameters. Another id is ignored if AcceptsFromHost refuses it.
void YAudioPluginVST3Adapter::SetParameterFromHost(ParameterId id, double value) {
    auto& plugin = GetPlugin();
    if (id == kBypassId) {
        plugin.options.bypass = value > 0.5;
    } else if (IsController(id)) {
        controllerValues_[id - kFirstControllerId] = value;
        const std::scoped_lock lock(plugin.StateLock());
        const YMIDIStamp stamp{.time = plugin.transport.position};
        // The controller's number is its distance from the first controller id, so 10001 is
        // controller 1. Pitch bend is centred, so 0 to 1 becomes -1 to 1: 0.5 gives 0 and 0.25
        // gives -0.5.
        if (const int controller = int(id - kFirstControllerId); controller == kPitchBend)
            plugin.ProcessPitchBend(stamp, value * 2 - 1);
        else
            plugin.ProcessMIDIController(stamp, controller, value);
    } else if (AcceptsFromHost(id)) {
        plugin.SetParameterIfChanged(int(id), value);
    }
}

void YAudioPluginVST3Adapter::FollowTransport(const ProcessContext& context) {
    YMIDIState& transport = GetPlugin().transport;
    // Set even for a plug-in that does not follow the transport, hence before the test.
    transport.transportSeen = true;
    if (!GetPlugin().FollowsHostTransport())
        return;
    // A field whose flag is missing may hold anything, so it is passed on as empty. With the tempo
    // flag alone, position, bar start and signature are empty, and the cycle runs from 0 to 0,
    // which also stands for a cycle that is switched off.
    const auto ifValid = [&](ContextFlag flag, auto value) {
        return context.state & flag ? std::optional(value) : std::nullopt;
    };
    transportFollower_.Update(
        {.position = ifValid(kPositionValid, context.position),
         .tempo = ifValid(kTempoValid, context.tempo),
         .barStart = ifValid(kBarValid, context.barStart),
         .signature = ifValid(kSignatureValid, YHostTime::Signature{context.numerator, context.denominator}),
         .cycleStart = ifValid(kCycleActive, context.cycleStart).value_or(0),
         .cycleEnd = ifValid(kCycleActive, context.cycleEnd).value_or(0),
         .playing = (context.state & kPlaying) != 0},
        transport);
}

// Events go on in the list's order. One that cannot be fetched is skipped without ending the loop,
// and types other than notes and data are ignored.
void YAudioPluginVST3Adapter::PassEvents(IEventList& events) {
    for (int32_t index = 0, count = events.getEventCount(); index < count; ++index) {
        Event event{};
        if (events.getEvent(index, event) != Result::OK)
            continue;
        if (event.type == Event::Type::NoteOn)
            PassNote(event.offset, event.noteOn.channel, event.noteOn.pitch, event.noteOn.velocity, true);
        else if (event.type == Event::Type::NoteOff)
            PassNote(event.offset, event.noteOff.channel, event.noteOff.pitch, event.noteOff.velocity, false);
        else if (event.type == Event::Type::Data && event.data.bytes && event.data.size > 0)
            GetPlugin().ProcessMIDIEvent(event.offset, {event.data.bytes, event.data.size});
    }
}

void YAudioPluginVST3Adapter::PassNote(int offset, int channel, int pitch, float velocity, bool on) {
    auto& plugin = GetPlugin();
    // Turns the offset in samples into beats: at 120 beats per minute and 48000 Hz, offset 24000
    // is 24000 * 120 / (48000 * 60) = 1 beat past the block's position. Without a followed
    // transport the note gets time 0.
    const double time = plugin.transport.position + offset * plugin.transport.tempo / (plugin.GetSampleRate() * 60);
    // The plug-in drops a note whose channel or pitch is not one of MIDI's.
    plugin.ProcessNotePerform(
        {{offset, plugin.FollowsHostTransport() ? time : 0, channel}, pitch, ClampPosition(velocity), on});
}

// Lays the busses out in one flat array with kMaxChannels slots for each, so channel c of bus b is
// at b * kMaxChannels + c. Unfilled slots stay null: a mono bus does not shift the channels of the
// next one. Channels and busses beyond the array's room are dropped.
YAudioPluginAdapter::ChannelPointers YAudioPluginVST3Adapter::Regroup(const BusBuffers* busses, int busCount) {
    ChannelPointers channels{};
    for (int bus = 0; busses && bus < std::min(busCount, int(channels.size()) / kMaxChannels); ++bus)
        if (busses[bus].channels)
            std::copy_n(busses[bus].channels, std::min(busses[bus].channelCount, kMaxChannels),
                        channels.begin() + bus * kMaxChannels);
    return channels;
}

void YAudioPluginVST3Adapter::SendMIDIOutput(IEventList* events) {
    constexpr int kNoteOff = 0x80, kNoteOn = 0x90;
    // The output is taken even when the host gives no event list, so the test for one stands
    // inside the loop.
    for (const auto& [offset, bytes] : TakeMIDIOutput()) {
        // The high half of the first byte is the message and the low half the channel: 0x93 is a
        // note-on for channel 3, counted from 0. Messages other than notes are not sent.
        const int status = bytes[0] & 0xF0;
        if (!events || (status != kNoteOn && status != kNoteOff))
            continue;
        const int16_t channel = bytes[0] & 0x0F, pitch = bytes[1];
        const float velocity = bytes[2] / 127.f;
        // A noteId of -1 means that the note has no id, so the host pairs its on and off by
        // channel and pitch.
        Event event{.offset = offset, .type = status == kNoteOn ? Event::Type::NoteOn : Event::Type::NoteOff};
        if (status == kNoteOn)
            event.noteOn = {.channel = channel, .pitch = pitch, .velocity = velocity, .noteId = -1};
        else
            event.noteOff = {.channel = channel, .pitch = pitch, .velocity = velocity, .noteId = -1};
        events->addEvent(event);
    }
}
