// The object's life, its busses, its state and its controller. YAudioPluginVST3Processing.cpp has the audio thread's
// share.

#include "hosts/vst3/YAudioPluginVST3Adapter.h"

#include "base/text/YNumberText.h"
#include "plugin/parameters/YRecordParameter.h"
#include "values/YValue.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <utility>

using namespace Vst3;

namespace {

// A String128 parameter is really a bare pointer, so the length of 128 has to be supplied when a
// span is made of it.
constexpr size_t kTextLength = std::size(String128{});
/// Far beyond any state of ours; it ends the reading of a stream that never does.
constexpr size_t kLargestState = 256 << 20;

} // namespace

// The base creates the plug-in first, so its parameter count can already size blockEdits_. Room
// for one entry per parameter is reserved in editedInBlock_, so that noting each parameter once
// needs no allocation later.
YAudioPluginVST3Adapter::YAudioPluginVST3Adapter(const YProductDescriptor& product)
    : YAudioPluginAdapter(product, u"VST3"_y), blockEdits_(size_t(GetPlugin().GetParameterCount())) {
    editedInBlock_.reserve(blockEdits_.size());
    GetPlugin().SetChannelCounts(2, 2);
    GetPlugin().SetAutomationSink(this);
}

// This has to happen here and not in the base's destructor, where our members and overrides are
// already gone.
YAudioPluginVST3Adapter::~YAudioPluginVST3Adapter() {
    // A step under way reports to us.
    GetPlugin().StopPresetSteps();
}

Result YAudioPluginVST3Adapter::initialize(FUnknown*) {
    return GuardVst3Entry("YAudioPluginVST3Adapter::initialize", [&] {
        // Only the first call sets stereo. A second one, such as from a host that initializes
        // component and controller separately, must not undo speakers agreed on since. After
        // terminate the next call starts afresh.
        if (!std::exchange(initialized_, true)) {
            inputArrangement_ = outputArrangement_ = kStereo;
            GetPlugin().outputSpeakers = kStereo;
            GetPlugin().SetChannelCounts(2, 2);
        }
        return Result::OK;
    });
}

Result YAudioPluginVST3Adapter::terminate() {
    initialized_ = false;
    // Without a handler the Report functions do nothing, so no report reaches the host after this.
    handler_ = nullptr;
    return Result::OK;
}

Result YAudioPluginVST3Adapter::getState(IBStream* stream) {
    return GuardVst3Entry("YAudioPluginVSTAdapter::getState", [&] {
        if (!stream)
            return Result::InvalidArgument;
        // A preset step may still be changing values; the state is taken once it is done.
        GetPlugin().WaitForPresetStep();
        std::vector<uint8_t> state = GetPlugin().SaveState();
        const auto size = int32_t(state.size());
        // Starting at size makes an untouched count pass as complete. A host that stores 500 where
        // 800 were sent gets False.
        int32_t written = size; // not every host reports it
        return ToResult(stream->write(state.data(), size, &written) == Result::OK && written == size);
    });
}

Result YAudioPluginVST3Adapter::setState(IBStream* stream) {
    return GuardVst3Entry("YAudioPluginVSTAdapter::setState", [&] {
        if (!stream)
            return Result::InvalidArgument;
        std::vector<uint8_t> state;
        // Reads until a piece is empty or fails: 2500 bytes come as 1024, 1024 and 452, and a read
        // of nothing ends it. The limit is tested before each read.
        for (bool more = true; more && state.size() < kLargestState;) {
            uint8_t piece[1024];
            int32_t count = 0;
            // Some hosts call the last, short read a failure, and still deliver it.
            more = stream->read(piece, sizeof piece, &count) == Result::OK && count > 0;
            // Runs for the failed read as well, so its bytes are kept. The clamp stops a negative
            // count, or one above the buffer's size, from leading outside piece.
            state.insert(state.end(), piece, piece + std::clamp<int32_t>(count, 0, sizeof piece));
        }
        GetPlugin().LoadState(state);
        // Comes after the load, because the host answers by reading the values again.
        ReportValuesChanged();
        return Result::OK;
    });
}

int32_t YAudioPluginVST3Adapter::getBusCount(Media media, Direction direction) {
    const YChannelLayout& layout = GetPlugin().GetChannelLayout();
    if (media == Media::Audio)
        return direction == Direction::Input ? layout.GetInputBusCount() : layout.GetOutputBusCount();
    // One event input and no event output; the condition itself is the count, 1 or 0.
    return media == Media::Event && direction == Direction::Input;
}

Result YAudioPluginVST3Adapter::getBusInfo(Media media, Direction direction, int32_t index, BusInfo& info) {
    if (!HasBus(media, direction, index))
        return Result::InvalidArgument;
    // The first bus is the main one and any further one a side chain, which starts inactive. It
    // reports the same channel count as the main input, since there is one arrangement for each
    // direction.
    const bool input = direction == Direction::Input, sideChain = index > 0;
    info = {.media = media,
            .direction = direction,
            .channelCount = media == Media::Event ? YMIDIProcessor::kChannelCount
                                                  : std::popcount(input ? inputArrangement_ : outputArrangement_),
            .type = sideChain ? BusType::Auxiliary : BusType::Main,
            .flags = sideChain ? 0 : kBusActiveByDefault};
    // Has to follow the assignment to info, which clears the name.
    CopyToHost(media == Media::Event ? u"Midi In"_y
               : sideChain           ? u"Sidechain"_y
               : input               ? u"Stereo In"_y
                                     : u"Stereo Out"_y,
               info.name);
    return Result::OK;
}

Result YAudioPluginVST3Adapter::activateBus(Media media, Direction direction, int32_t index, uint8_t) {
    // Each block says which busses have buffers.
    return HasBus(media, direction, index) ? Result::OK : Result::InvalidArgument;
}

Result YAudioPluginVST3Adapter::getBusArrangement(Direction direction, int32_t index, Arrangement& arrangement) {
    if (!HasBus(Media::Audio, direction, index))
        return Result::InvalidArgument;
    arrangement = direction == Direction::Input ? inputArrangement_ : outputArrangement_;
    return Result::OK;
}

// Returns False when the wish is not met exactly, yet keeps the nearest arrangement, and
// getBusArrangement then reports that. With two channels per bus, a request for 0x737 leaves
// kStereo and gives False. Without any busses the current arrangement stays and the answer may
// still be OK.
Result YAudioPluginVST3Adapter::setBusArrangements(Arrangement* inputs, int32_t inputCount, Arrangement* outputs,
                                                   int32_t outputCount) {
    if (inputCount < 0 || outputCount < 0 || (inputCount > 0 && !inputs) || (outputCount > 0 && !outputs))
        return Result::InvalidArgument;

    // Takes the nearest that we can do, which a refused host then reads back.
    const int width = GetPlugin().GetChannelLayout().channelsPerBus;
    // An empty or zero first entry leaves current alone. Inputs of {3, 0} fit a stereo plug-in
    // with a side chain; {3, kMono} do not, as the side chain differs from the main input.
    const auto adopt = [&](Arrangement& current, std::span<const Arrangement> wanted, Direction direction) {
        if (!wanted.empty() && wanted[0] != 0)
            current = std::popcount(wanted[0]) <= width ? wanted[0] : width == 2 ? kStereo : kEightChannels;
        // A side chain has the main input's channels, or none when the host does not connect it.
        return std::ssize(wanted) <= getBusCount(Media::Audio, direction) && (wanted.empty() || wanted[0] == current) &&
               std::ranges::all_of(wanted, [&](Arrangement bus) { return bus == current || bus == 0; });
    };
    // Both directions are worked out before the results are joined, so refused inputs do not keep
    // the outputs from being adopted.
    const bool inputsFit = adopt(inputArrangement_, {inputs, size_t(inputCount)}, Direction::Input);
    const bool outputsFit = adopt(outputArrangement_, {outputs, size_t(outputCount)}, Direction::Output);

    // For the names that the surround window gives the channels.
    GetPlugin().outputSpeakers = outputArrangement_;
    return GuardVst3Entry("YAudioPluginVSTAdapter::setBusArrangements", [&] {
        // Done even when the answer is False, so that the plug-in has the channels that
        // getBusArrangement reports.
        GetPlugin().SetChannelCounts(std::popcount(inputArrangement_), std::popcount(outputArrangement_));
        return ToResult(inputsFit && outputsFit);
    });
}

Result YAudioPluginVST3Adapter::canProcessSampleSize(int32_t sampleSize) {
    return ToResult(sampleSize == kSinglePrecision);
}

// Block length and sample rate are passed on first, because setActive then prepares the processing
// with them.
Result YAudioPluginVST3Adapter::setupProcessing(ProcessSetup& setup) {
    if (setup.sampleSize != kSinglePrecision)
        return Result::False;
    offline_ = setup.mode == kOfflineProcessing;
    GetPlugin().SetMaximumBlockLength(setup.longestBlock);
    // A rate of 100 or less is ignored and the previous one stays. Others are rounded to whole
    // numbers: 44099.6 becomes 44100.
    if (setup.sampleRate > 100)
        GetPlugin().SetSampleRate(std::floor(setup.sampleRate + 0.5));
    return setActive(true);
}

Result YAudioPluginVST3Adapter::setActive(uint8_t active) {
    // Switching off needs no work; each switching on prepares the processing anew.
    if (!active)
        return Result::OK;
    // InitProcessing may report a latency. While this is set, ReportLatency keeps quiet, so the
    // host is not asked for a restart in the middle of activating us.
    activating_ = true;
    const Result result = GuardVst3Entry("YAudioPluginVST3Adapter::setActive", [&] {
        GetPlugin().InitProcessing();
        return Result::OK;
    });
    activating_ = false;
    return result;
}

uint32_t YAudioPluginVST3Adapter::getTailSamples() {
    const int tail = GetPlugin().GetTailSamples();
    // Any negative tail means an endless one.
    return tail < 0 ? kInfiniteTail : uint32_t(tail);
}

int32_t YAudioPluginVST3Adapter::getParameterCount() {
    // The plug-in's own parameters come first, then the bypass switch, then one for each MIDI
    // controller. With 200 of its own that makes 331.
    return GetPlugin().GetParameterCount() + 1 + kControllerCount;
}

Result YAudioPluginVST3Adapter::getParameterInfo(int32_t index, ParameterInfo& info) {
    if (index < 0 || index >= getParameterCount())
        return Result::InvalidArgument;
    return GuardVst3Entry("YAudioPluginVST3Adapter::getParameterInfo", [&] {
        const auto& plugin = GetPlugin();
        // Negative for everything before the controllers. With 200 plug-in parameters, index 200
        // gives -1, the bypass, and 201 gives controller 0. Past the plug-in's own, index and id
        // part ways.
        const int controller = index - plugin.GetParameterCount() - 1;
        if (index < plugin.GetParameterCount()) {
            // Null for a parameter that is not kept in a record; the plug-in is then asked for the
            // default.
            const YParameterRange* range = FindRange(ParameterId(index));
            const bool isList = plugin.GetParameterType(index) == YParameterType::Enumeration;
            // The record's own default, where a switch's parameter would say 0.5.
            const double defaultValue =
                range ? range->ToPosition(range->defaultValue) : plugin.GetParameterDefaultValue(index);
            // The default goes through normalizedParamToPlain so that it lies on a step, like the
            // values the host will see later. The texts are copied afterwards, since this
            // assignment clears them.
            info = {.id = ParameterId(index),
                    .stepCount = plugin.GetParameterStepCount(index),
                    .defaultValue = normalizedParamToPlain(ParameterId(index), defaultValue),
                    .flags = kCanAutomate | (isList ? kIsList : 0)};
            CopyToHost(plugin.GetParameterTitle(index), info.title);
            CopyToHost(plugin.GetParameterUnitsName(index), info.unit);
        } else if (controller < 0) {
            // One step makes it a switch with two positions; the default is left at 0, which is
            // off.
            info = {.id = kBypassId, .stepCount = 1, .flags = kCanAutomate | kIsBypass};
            CopyToHost(u"Bypass"_y, info.title);
        } else {
            // Without kCanAutomate the host does not offer these for automation. The titles count
            // from 1, so controller 0 is "Controller 1".
            info = {.id = kFirstControllerId + controller};
            CopyToHost(u"Controller "_y + FormatInteger(controller + 1), info.title);
        }
        return Result::OK;
    });
}

Result YAudioPluginVST3Adapter::getParamStringByValue(ParameterId id, double value, String128 text) {
    if (!text || !Exists(id))
        return Result::InvalidArgument;
    return GuardVst3Entry("YAudioPluginVST3Adapter::getParamStringByValue", [&] {
        // A bypass of exactly 0.5 is still off, as in normalizedParamToPlain. Controllers show
        // their MIDI value: 0.5 * 127 = 63.5 is rounded to 64.
        CopyToHost(IsPluginParameter(id) ? GetPlugin().GetParameterValueNameFrom01(int(id), value)
                   : id == kBypassId     ? (value > 0.5 ? u"On"_y : u"Off"_y)
                                         : FormatInteger(std::lround(ClampPosition(value) * 127)),
                   std::span(text, kTextLength));
        return Result::OK;
    });
}

Result YAudioPluginVST3Adapter::getParamValueByString(ParameterId id, char16_t* text, double& value) {
    if (!text || !Exists(id))
        return Result::InvalidArgument;
    return GuardVst3Entry("YAudioPluginVST3Adapter::getParamValueByString", [&] {
        const YString typed(text);
        // The reverse of getParamStringByValue: "64" for a controller gives 64 / 127, which is
        // shown as 64 again, and "200" is held at 1. The bypass takes "on" in any case, or a
        // number above 0.5; all else is off.
        value = IsPluginParameter(id) ? GetPlugin().ParseParameterValueName(int(id), typed)
                : id == kBypassId     ? typed.EqualsNoCase(u"On"_y) || typed.ToDouble() > 0.5
                                      : ClampPosition(typed.ToDouble() / 127);
        return Result::OK;
    });
}

/// Plain values run from 0 to 1 as well. Hosts keep their own copy of a value and show its plain form, which for a
/// parameter with steps must be the step that the plug-in has taken and will store.
double YAudioPluginVST3Adapter::normalizedParamToPlain(ParameterId id, double value) {
    if (id == kBypassId)
        return value > 0.5;
    if (!IsPluginParameter(id))
        return value;
    value = ClampPosition(value);
    // Parameters with a record know their own steps, so these decide before the even spacing below
    // is tried.
    if (const auto* parameter = dynamic_cast<const YRecordParameter*>(GetPlugin().Parameters().Find(int(id)).adapter))
        return parameter->SnapPosition(value);
    const int steps = GetPlugin().GetParameterStepCount(int(id));
    // Rounds to the nearest of evenly spaced steps: with 4 steps, 0.6 gives floor(2.9) / 4 = 0.5.
    // Without steps the value stays.
    return steps > 0 ? std::floor(value * steps + 0.5) / steps : value;
}

const YParameterRange* YAudioPluginVST3Adapter::FindRange(ParameterId id) const {
    // The cast gives null for another kind of adapter and for none at all. The result points into
    // the parameter, so it is not to be kept beyond the parameter's life.
    const auto* parameter = dynamic_cast<const YRecordParameter*>(GetPlugin().Parameters().Find(int(id)).adapter);
    return parameter ? &parameter->GetRecord().range : nullptr;
}

double YAudioPluginVST3Adapter::getParamNormalized(ParameterId id) {
    // Each kind of parameter lives elsewhere: the bypass in the plug-in's options, controllers in
    // our own array, the rest in the plug-in. An unknown id reads as 0.
    if (id == kBypassId)
        return GetPlugin().options.bypass ? 1 : 0;
    if (IsController(id))
        return controllerValues_[id - kFirstControllerId];
    return IsPluginParameter(id) ? GetPlugin().GetParameter(int(id)) : 0;
}

/// Hosts set values here while no block runs, and save the state then: the value is taken at once. One that the block
/// brings as well changes nothing a second time.
Result YAudioPluginVST3Adapter::setParamNormalized(ParameterId id, double value) {
    // NaN is refused before clamping, as it compares neither below 0 nor above 1.
    if (!Exists(id) || std::isnan(value))
        return Result::InvalidArgument;
    value = ClampPosition(value);
    // The value is stored so that getParamNormalized can return it; the plug-in is not told here.
    if (IsController(id))
        // A controller is a MIDI message, which plays with the block that brings it.
        controllerValues_[id - kFirstControllerId] = value;
    else
        return GuardVst3Entry("YAudioPluginVST3Adapter::setParamNormalized", [&] {
            SetParameterFromHost(id, value);
            return Result::OK;
        });
    return Result::OK;
}

// Bus and channel are ignored, so a controller has the same parameter on every channel. The ids
// match those from getParameterInfo: kPitchBend, 129, is the last.
Result YAudioPluginVST3Adapter::getMidiControllerAssignment(int32_t, int16_t, int16_t controller, ParameterId& id) {
    if (controller < 0 || controller >= kControllerCount)
        return Result::False;
    id = kFirstControllerId + controller;
    return Result::OK;
}

Result YAudioPluginVST3Adapter::setComponentHandler(IComponentHandler* handler) {
    // Null is accepted and turns the reports off.
    handler_ = handler;
    return Result::OK;
}

void YAudioPluginVST3Adapter::ReportEdit(int index, double value) {
    // The pointer is read once, so the one tested is also the one called, even if handler_ changes
    // in between.
    if (IComponentHandler* handler = handler_)
        handler->performEdit(ParameterId(index), value);
}

void YAudioPluginVST3Adapter::ReportGesture(int index, bool begin) {
    if (IComponentHandler* handler = handler_)
        begin ? handler->beginEdit(ParameterId(index)) : handler->endEdit(ParameterId(index));
}

void YAudioPluginVST3Adapter::SendBypassAutomation(bool bypassed) {
    // Calls to the host's handler do not belong in the middle of a block.
    if (InBlock())
        return;
    GuardEntry("YAudioPluginVSTAdapter::SendBypassAutomation", [&] {
        // The switch changes in one go, so the whole gesture is sent at once: begin, the value 1
        // or 0, end.
        ReportGesture(kBypassId, true);
        ReportEdit(kBypassId, bypassed);
        ReportGesture(kBypassId, false);
    });
}

void YAudioPluginVST3Adapter::ReportValuesChanged() {
    // A block sends its values with it.
    if (IComponentHandler* handler = handler_; handler && !InBlock())
        handler->restartComponent(kValuesChanged);
}

void YAudioPluginVST3Adapter::ReportLatency() {
    // Left out while activating_ is set, as the host is only just starting us and a restart
    // request would come from within its own call.
    if (IComponentHandler* handler = handler_; handler && !activating_)
        handler->restartComponent(kLatencyChanged);
}
