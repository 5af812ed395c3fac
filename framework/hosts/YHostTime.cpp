/*
 * Translates the host's time into the transport that the plug-in reads. Each Update first takes
 * over the usable values, then compares the position with the last one seen while playing to tell
 * a jump from ordinary progress.
 */
#include "hosts/YHostTime.h"

#include "plugin/midi/YMIDIProcessor.h"

#include <algorithm>
#include <cmath>

namespace {

/// In quarter notes.
constexpr double kJumpDistance = 2;

bool IsUsable(std::optional<double> number) {
    return number && std::isfinite(*number);
}

} // namespace

void YTransportFollower::UpdatePosition(const YHostTime& time, YMIDIState& transport) {
    if (IsUsable(time.position))
        transport.position = *time.position;
    if (IsUsable(time.tempo))
        transport.tempo = *time.tempo;
    if (time.signature && time.signature->numerator > 0 && time.signature->denominator > 0) {
        transport.numerator = time.signature->numerator;
        transport.denominator = time.signature->denominator;
    }
    if (IsUsable(time.barStart)) {
        // Hosts compute it from samples; a bar starts on a whole beat.
        const int beatsPerQuarter = std::max(transport.denominator / 4, 1);
        // In 6/8 there are 2 beats per quarter, so 3.4998 becomes floor(7.4996) / 2 = 3.5.
        transport.barStart = std::floor(*time.barStart * beatsPerQuarter + 0.5) / beatsPerQuarter;
    }
}

void YTransportFollower::Update(const YHostTime& time, YMIDIState& transport) {
    UpdatePosition(time, transport);
    transport.transportSeen = true;

    const bool cycles = time.cycleEnd > time.cycleStart;
    transport.cycleStart = cycles ? time.cycleStart : -1;
    transport.cycleEnd = cycles ? time.cycleEnd : -1;

    const bool wasPlaying = transport.playing;
    transport.jump = time.playing && std::abs(transport.position - lastPosition_) > kJumpDistance;
    // A jump leaves playing as it was for this block. If playback starts at 10 after last being
    // seen at 0, this block reports the jump and the next one the start.
    if (!transport.jump)
        transport.playing = time.playing;
    transport.playingChanged = transport.playing != wasPlaying;
    if (time.playing)
        lastPosition_ = transport.position;
}
