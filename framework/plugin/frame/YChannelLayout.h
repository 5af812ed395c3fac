#pragma once

#include "base/text/YString.h"

#include <vector>

/// The busses that a plug-in offers, and the names of their channels. There is one output bus.
struct YChannelLayout {
    static constexpr int kMaxInputBusses = 16;

    /// `inputBusCount` counts the main input and the side chains.
    static YChannelLayout BuildChannelNames(int inputBusCount, bool surround);

    int GetInputBusCount() const { return int(inputNames.size()) / channelsPerBus; }
    int GetOutputBusCount() const { return int(outputNames.size()) / channelsPerBus; }

    std::vector<YString> inputNames, outputNames;
    /// 2, or 8 in surround.
    int channelsPerBus = 2;
};
