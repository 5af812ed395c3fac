#pragma once

/// The host's musical time at the start of a block. A field that the host does not supply is -1.
struct YTransport {
    /// Beats per minute.
    double tempo = -1;
    /// Quarter notes.
    double position = -1, barStart = -1;
    int numerator = -1, denominator = -1;
};
