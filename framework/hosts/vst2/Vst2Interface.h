#pragma once

#include <cstddef>
#include <cstdint>

/// The binary contract of a VST 2.4 effect, as far as we use it. All calls are cdecl.
namespace Vst2 {

struct Effect;

/// What a host asks of an effect.
enum class Request : int32_t {
    Open = 0,
    Close = 1,
    GetParameterUnit = 6,
    GetParameterText = 7,
    GetParameterName = 8,
    SetSampleRate = 10,
    SetBlockSize = 11,
    SetActive = 12,
    GetEditorRect = 13,
    OpenEditor = 14,
    CloseEditor = 15,
    IdleEditor = 19,
    GetChunk = 23,
    SetChunk = 24,
    ProcessEvents = 25,
    CanBeAutomated = 26,
    GetInputPin = 33,
    GetOutputPin = 34,
    GetCategory = 35,
    SetSpeakers = 42,
    GetEffectName = 45,
    GetVendorName = 47,
    GetProductName = 48,
    GetVendorVersion = 49,
    CanDo = 51,
    GetInterfaceVersion = 58,
    KeyDown = 59,
    KeyUp = 60,
};

/// What an effect asks of its host.
enum class HostRequest : int32_t {
    Automate = 0,
    GetVersion = 1,
    WantMIDI = 6,
    GetTransport = 7,
    ProcessEvents = 8,
    LatencyChanged = 13,
    ResizeEditor = 15,
    GetSampleRate = 16,
    GetBlockSize = 17,
    GetProcessLevel = 23,
    /// Many parameters have changed at once.
    UpdateDisplay = 42,
    /// Around the automate requests of one user's edit.
    BeginEdit = 43,
    EndEdit = 44,
};

/// What HostRequest::GetProcessLevel answers on the audio thread, and while the host renders without a deadline.
constexpr intptr_t kRealtimeProcessLevel = 2, kOfflineProcessLevel = 4;

using HostCallback = intptr_t (*)(Effect*, HostRequest, int32_t index, intptr_t value, void* pointer, float option);
using EntryPoint = Effect* (*)(HostCallback);

constexpr int32_t kMagic = 0x56737450; // "VstP"
constexpr int kInterfaceVersion = 2400;

enum EffectFlag : int32_t { kHasEditor = 1, kCanReplace = 16, kStateIsChunk = 32, kIsSynth = 256 };
enum Category : int32_t { kCategoryEffect = 1, kCategorySynth = 2 };

struct Effect {
    int32_t magic;
    intptr_t (*dispatch)(Effect*, Request, int32_t index, intptr_t value, void* pointer, float option);
    void (*processAdding)(Effect*, float** inputs, float** outputs, int32_t frames);
    void (*setParameter)(Effect*, int32_t index, float position);
    float (*getParameter)(Effect*, int32_t index);
    int32_t programCount, parameterCount, inputCount, outputCount, flags;
    intptr_t reserved[2];
    int32_t latency, unused[2];
    float ioRatio;
    void* object;
    void* hostData;
    int32_t tag, version;
    void (*processReplacing)(Effect*, float** inputs, float** outputs, int32_t frames);
    void (*processDoubles)(Effect*, double** inputs, double** outputs, int32_t frames);
    char future[56];
};
static_assert(sizeof(Effect) == (sizeof(void*) == 8 ? 192 : 144));

enum TransportFlag : int32_t {
    kTransportChanged = 1,
    kPlaying = 2,
    kCycleActive = 4,
    kAutomationWriting = 0x40,
    kAutomationReading = 0x80,
    kPositionValid = 0x200,
    kTempoValid = 0x400,
    kBarValid = 0x800,
    kCycleValid = 0x1000,
    kSignatureValid = 0x2000,
};

/// Musical positions are in quarter notes.
struct Transport {
    double sample, sampleRate, nanoseconds, position, tempo, barStart, cycleStart, cycleEnd;
    int32_t numerator, denominator, timeCode, timeCodeRate, samplesToClock, flags;
};
static_assert(sizeof(Transport) == 88);

constexpr int32_t kMIDIEventType = 1;

/// Events of other types share only the first four members.
struct MIDIEvent {
    int32_t type = kMIDIEventType, size = 32, offset = 0, flags = 0, noteLength = 0, noteOffset = 0;
    uint8_t bytes[4] = {};
    int8_t detune = 0, releaseVelocity = 0, reserved[2] = {};
};
static_assert(sizeof(MIDIEvent) == 32);

/// The list is as long as its count says.
template <size_t Capacity>
struct EventList {
    int32_t count = 0;
    intptr_t reserved = 0;
    MIDIEvent* events[Capacity] = {};
};

/// The events of a list of any length.
inline MIDIEvent* const* EventsOf(const void* list) {
    return reinterpret_cast<MIDIEvent* const*>(static_cast<const char*>(list) + offsetof(EventList<1>, events));
}

enum PinFlag : int32_t { kPinActive = 1, kPinStereo = 2, kPinUsesSpeakers = 4 };
enum Arrangement : int32_t { kMono = 0, kStereo = 1, kEightChannels = 25 };

struct Pin {
    char label[64];
    int32_t flags, arrangement;
    char shortLabel[8], future[48];
};
static_assert(sizeof(Pin) == 128);

/// A description of each speaker follows, which we do not read.
struct Speakers {
    int32_t arrangement, channelCount;
};

struct Rect {
    int16_t top, left, bottom, right;
};

} // namespace Vst2
