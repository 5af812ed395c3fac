/*
 * Builds the channel names bus by bus, so that channel c of bus b lies at `b * channelsPerBus +
 * c`; only the main bus adds output names.
 */
#include "plugin/frame/YChannelLayout.h"

#include "base/text/YFormatter.h"
#include "plugin/effect/YBlockState.h"

#include <algorithm>

YChannelLayout YChannelLayout::BuildChannelNames(int inputBusCount, bool surround) {
    inputBusCount = std::clamp(inputBusCount, 1, kMaxInputBusses);
    YChannelLayout layout;
    layout.channelsPerBus = surround ? kMaxChannels : 2;
    for (int bus = 0; bus < inputBusCount; ++bus) {
        for (int c = 0; c < layout.channelsPerBus; ++c) {
            const YString channel = surround ? YString::FromInteger(c) : c == 0 ? u"L"_y : u"R"_y;
            if (bus == 0) {
                layout.inputNames.push_back(u"In "_y + channel);
                layout.outputNames.push_back(u"Out "_y + channel);
            } else if (inputBusCount == 2) {
                layout.inputNames.push_back(u"Sidechain "_y + channel);
            } else {
                // With three busses, the left channel of bus 2 becomes "Sidechain L 2" in stereo,
                // while its channel 5 in surround becomes "Sidechain 2 5".
                layout.inputNames.push_back(Format(surround ? "Sidechain {0} {1}" : "Sidechain {1} {0}", bus, channel));
            }
        }
    }
    return layout;
}
