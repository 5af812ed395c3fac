/*
 * Plays the host for a plug-in under test: it sets the plug-in up, cuts audio into blocks, passes
 * MIDI on, and moves states in and out as XML.
 */
#include "plugin/tests/support/PluginRig.h"

#include "base/YException.h"
#include "base/module/YConfiguration.h"
#include "base/xml/YStoreContext.h"
#include "plugin/parameters/YAutomationAdapter.h"

#include <algorithm>
#include <cmath>

namespace YTest {

YXMLItem ParseXML(std::string xml) {
    std::ranges::replace(xml, '\'', '"');
    YXMLItem item;
    item.LoadFromString(xml);
    return item;
}

PluginRig::PluginRig(YPluginInterfaceFunction effect, const Setup& setup) : channels_(setup.channels) {
    if (setup.channels > 2)
        SetSurroundEnabled(true);
    plugin.Initialize("Test", effect, setup.features);
    plugin.SetSampleRate(setup.sampleRate);
    plugin.SetChannelCounts(setup.channels, setup.channels);
    // Connected last, so that the rig's records hold nothing from the setup.
    plugin.SetAutomationSink(this);
}

int PluginRig::IndexOf(const YString& id) const {
    const int index = plugin.FindParameterIndexExact(id);
    if (index < 0)
        throw YException("No parameter " + id);
    return index;
}

void PluginRig::SetPlain(int recordIndex, double value) {
    const YParameterInfo& record = plugin.GetEffect().Parameter(recordIndex);
    plugin.SetParameter(record.parameter->GetFirstIndex(), record.range.ToPosition(value));
}

Audio PluginRig::Process(const Audio& input, int blockLength) {
    const int length = int(input[0].size());
    // Filled with NaN, so that samples the plug-in fails to write show up in the results.
    Audio output(channels_, Samples(length, NAN));
    for (int done = 0; done < length; done += blockLength) {
        const float* inputs[2 * kMaxChannels] = {};
        float* outputs[kMaxChannels] = {};
        for (int c = 0; c < int(input.size()); ++c)
            inputs[c / channels_ * kMaxChannels + c % channels_] = &input[c][done];
        for (int c = 0; c < channels_; ++c)
            outputs[c] = &output[c][done];
        const int count = std::min(blockLength, length - done);
        // Remembered before the block, so that the new position is computed from the block's start
        // whatever happens to it meanwhile. At tempo 120 and 48000 Hz, 480 samples advance it by
        // 480 * 120 / (60 * 48000) = 0.02.
        const double position = plugin.transport.position;
        plugin.ProcessAudio(inputs, outputs, count);
        if (plugin.transport.transportSeen)
            plugin.transport.position = position + count * plugin.transport.tempo / (60 * plugin.GetSampleRate());
    }
    return output;
}

void PluginRig::SendMIDI(int status, int data1, int data2) {
    const uint8_t bytes[] = {uint8_t(status), uint8_t(data1), uint8_t(data2)};
    plugin.ProcessMIDIEvent(0, bytes);
}

YXMLItem PluginRig::Save() {
    YStoreContext context("settings");
    plugin.Store(context);
    return context.GetItem();
}

void PluginRig::Load(const YXMLItem& state) {
    auto context = YStoreContext::Loading(state);
    plugin.Store(context);
}

} // namespace YTest
