#pragma once

#include <optional>

struct YMIDIState;

/// What a host has said of its musical time, in either interface. Positions are in quarter notes.
struct YHostTime {
    struct Signature {
        int numerator, denominator;
    };

    std::optional<double> position, tempo, barStart;
    std::optional<Signature> signature;
    /// No cycle unless the end is after the start.
    double cycleStart = 0, cycleEnd = 0;
    bool playing = false;
};

/// Carries a host's time into a plug-in's transport. What the host leaves out, or gives as no finite number, stays.
class YTransportFollower {
public:
    /// Only position, tempo, signature and bar: for MIDI that arrives ahead of its block.
    static void UpdatePosition(const YHostTime& time, YMIDIState& transport);
    /// Once for each block. Also notices starts, stops and jumps.
    void Update(const YHostTime& time, YMIDIState& transport);

private:
    double lastPosition_ = 0;
};
