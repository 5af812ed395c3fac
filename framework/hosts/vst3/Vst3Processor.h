/*
 * Describes how a host sets up and runs the audio. IComponent tells of the busses and switches the
 * plug-in on; IAudioProcessor agrees on the speakers, the sample rate and the longest block, and
 * then gets a ProcessData for each block. That holds the buffers, the notes and the parameter
 * changes, all timed by an offset in frames from the start of the block. The asserts hold the
 * structures to the layout that the host was compiled with.
 */
#pragma once

#include "hosts/vst3/Vst3Base.h"

#include <cstddef>

// The audio half of the contract.
namespace Vst3 {

enum class Media : int32_t { Audio, Event };
enum class Direction : int32_t { Input, Output };
enum class BusType : int32_t { Main, Auxiliary };
// A bus without this bit stays off until the host calls activateBus for it.
constexpr uint32_t kBusActiveByDefault = 1;

struct BusInfo {
    Media media;
    Direction direction;
    int32_t channelCount;
    String128 name;
    BusType type;
    uint32_t flags;
};
// Three integers, a text of 256 bytes and two more integers: 12 + 256 + 8.
static_assert(sizeof(BusInfo) == 276);

/// One bit for each speaker.
using Arrangement = uint64_t;
// The number of set bits is the number of channels: 1, 2, and for 0x737 3 + 2 + 3 = 8.
constexpr Arrangement kMono = 1 << 19, kStereo = 3, kEightChannels = 0x737;

constexpr int32_t kSinglePrecision = 0;
/// ProcessSetup::mode: a deadline waits on each block, or, for a render, none does.
constexpr int32_t kRealtimeProcessing = 0, kOfflineProcessing = 2;
// The largest count stands for a tail that never ends, so it is not to be added to other lengths.
constexpr uint32_t kInfiniteTail = 0xFFFFFFFF;

struct ProcessSetup {
    int32_t mode, sampleSize, longestBlock;
    double sampleRate;
};
// The three integers take 12 bytes, and 4 of padding bring the double to 16.
static_assert(sizeof(ProcessSetup) == 24);

// Buffers are separate for each channel: channels[c][i] is frame i of channel c. Bit c of
// silentChannels marks channel c as silent.
struct BusBuffers {
    int32_t channelCount;
    uint64_t silentChannels;
    float** channels;
};
static_assert(sizeof(BusBuffers) == 24 && offsetof(BusBuffers, channels) == 16);

// A field of ProcessContext means something only when its Valid bit is set in state; kPlaying and
// kCycleActive are states themselves.
enum ContextFlag : uint32_t {
    kPlaying = 2,
    kCycleActive = 4,
    kPositionValid = 0x200,
    kTempoValid = 0x400,
    kBarValid = 0x800,
    kCycleValid = 0x1000,
    kSignatureValid = 0x2000,
};

/// Musical positions are in quarter notes.
struct ProcessContext {
    uint32_t state;
    double sampleRate;
    int64_t sample, systemTime, continuousSample;
    double position, barStart, cycleStart, cycleEnd, tempo;
    int32_t numerator, denominator;
    int32_t unused[5];
};
// Padding after state puts sampleRate at 8. Three 64-bit counts follow from 16 and five doubles
// from 40, so tempo is at 72; the end is padded from 108 to 112.
static_assert(sizeof(ProcessContext) == 112 && offsetof(ProcessContext, tempo) == 72);

struct Event {
    enum class Type : uint16_t { NoteOn, NoteOff, Data };
    struct NoteOn {
        int16_t channel, pitch;
        float tuning, velocity;
        int32_t length, noteId;
    };
    struct NoteOff {
        int16_t channel, pitch;
        float velocity;
        int32_t noteId;
        float tuning;
    };
    // Holds a pointer and not the bytes, which belong to the sender of the event.
    struct Data {
        uint32_t size, type;
        const uint8_t* bytes;
    };

    int32_t bus, offset;
    double position;
    uint16_t flags;
    Type type;
    // Only the member that type names may be read.
    union {
        NoteOn noteOn;
        NoteOff noteOff;
        Data data;
    };
};
// With 64-bit pointers the union is aligned to 8: it starts at 24 and takes 24. With 32-bit
// pointers it starts at 20 and takes 20.
static_assert(sizeof(Event) == (sizeof(void*) == 8 ? 48 : 40));

struct IEventList : FUnknown {
    static constexpr Id kId{0x3A2C4214, 0x346349FE, 0xB2C4F397, 0xB9695A44};
    virtual int32_t VST3_CALL getEventCount() = 0;
    virtual Result VST3_CALL getEvent(int32_t index, Event& event) = 0;
    virtual Result VST3_CALL addEvent(Event& event) = 0;
};

using ParameterId = uint32_t;

// The points of one parameter in one block, each with an offset in frames and a value from 0 to 1.
struct IParamValueQueue : FUnknown {
    static constexpr Id kId{0x01263A18, 0xED074F6F, 0x98C9D356, 0x4686F9BA};
    virtual ParameterId VST3_CALL getParameterId() = 0;
    virtual int32_t VST3_CALL getPointCount() = 0;
    virtual Result VST3_CALL getPoint(int32_t index, int32_t& offset, double& value) = 0;
    virtual Result VST3_CALL addPoint(int32_t offset, double value, int32_t& index) = 0;
};

// Holds a queue for each parameter that changes in the block; the index counts these queues and is
// not the parameter's id.
struct IParameterChanges : FUnknown {
    static constexpr Id kId{0xA4779663, 0x0BB64A56, 0xB44384A8, 0x466FEB9D};
    virtual int32_t VST3_CALL getParameterCount() = 0;
    virtual IParamValueQueue* VST3_CALL getParameterData(int32_t index) = 0;
    virtual IParamValueQueue* VST3_CALL addParameterData(const ParameterId& id, int32_t& index) = 0;
};

struct ProcessData {
    int32_t mode, sampleSize, frames, inputCount, outputCount;
    BusBuffers *inputs, *outputs;
    IParameterChanges *inputChanges, *outputChanges;
    IEventList *inputEvents, *outputEvents;
    ProcessContext* context;
};
// Five integers and seven pointers: 20 + 4 of padding + 56, or 20 + 28 with 32-bit pointers.
static_assert(sizeof(ProcessData) == (sizeof(void*) == 8 ? 80 : 48));

struct IComponent : IPluginBase {
    static constexpr Id kId{0xE831FF31, 0xF2D54301, 0x928EBBEE, 0x25697802};
    virtual Result VST3_CALL getControllerClassId(char* id) = 0;
    virtual Result VST3_CALL setIoMode(int32_t mode) = 0;
    virtual int32_t VST3_CALL getBusCount(Media media, Direction direction) = 0;
    virtual Result VST3_CALL getBusInfo(Media media, Direction direction, int32_t index, BusInfo& info) = 0;
    virtual Result VST3_CALL getRoutingInfo(void* input, void* output) = 0;
    virtual Result VST3_CALL activateBus(Media media, Direction direction, int32_t index, uint8_t active) = 0;
    virtual Result VST3_CALL setActive(uint8_t active) = 0;
    virtual Result VST3_CALL setState(IBStream* stream) = 0;
    virtual Result VST3_CALL getState(IBStream* stream) = 0;
};

// The setup comes before the audio: setBusArrangements and setupProcessing are called while the
// component is inactive, then setActive and setProcessing, then process for each block.
struct IAudioProcessor : FUnknown {
    static constexpr Id kId{0x42043F99, 0xB7DA453C, 0xA569E79D, 0x9AAEC33D};
    virtual Result VST3_CALL setBusArrangements(Arrangement* inputs, int32_t inputCount, Arrangement* outputs,
                                                int32_t outputCount) = 0;
    virtual Result VST3_CALL getBusArrangement(Direction direction, int32_t index, Arrangement& arrangement) = 0;
    virtual Result VST3_CALL canProcessSampleSize(int32_t sampleSize) = 0;
    virtual uint32_t VST3_CALL getLatencySamples() = 0;
    virtual Result VST3_CALL setupProcessing(ProcessSetup& setup) = 0;
    virtual Result VST3_CALL setProcessing(uint8_t processing) = 0;
    virtual Result VST3_CALL process(ProcessData& data) = 0;
    virtual uint32_t VST3_CALL getTailSamples() = 0;
};

/// The parts of the process context that a plug-in needs; a host may leave out the others.
enum ContextRequirement : uint32_t {
    kNeedsMusicalPosition = 4,
    kNeedsBarPosition = 8,
    kNeedsCycle = 16,
    kNeedsTempo = 64,
    kNeedsTimeSignature = 128,
    // These bits are not those of ContextFlag: 1024 asks for the transport state here but is
    // kTempoValid there.
    kNeedsTransportState = 1024,
};

struct IProcessContextRequirements : FUnknown {
    static constexpr Id kId{0x2A654303, 0xEF764E3D, 0x95B5FE83, 0x730EF6D0};
    virtual uint32_t VST3_CALL getProcessContextRequirements() = 0;
};

} // namespace Vst3
