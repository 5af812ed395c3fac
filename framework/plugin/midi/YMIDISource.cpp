/*
 * Turns the number of a MIDI source into text for people to read. The four sources above the
 * controller range have fixed texts; any other number is looked up in a table of controller names
 * and shown together with its name, or alone if the table has none. Nothing here keeps state, and
 * no number is rejected.
 */
#include "plugin/midi/YMIDISource.h"

#include "base/text/YNumberText.h"

namespace {

// Only names: a new row gives a controller a text but makes nothing act on it, since
// YMIDIProcessor has its own constants for those it carries out, such as 7, 10 and 64. Numbers may
// be left out, as 3 and 11 are. The rows need no particular order, but of two with the same number
// the first would win.
constexpr std::pair<int, const char*> kControllerNames[] = {{0, "Bank select"},
                                                            {1, "Modulation wheel"},
                                                            {2, "Breath controller"},
                                                            {4, "Foot controller"},
                                                            {5, "Portamento time"},
                                                            {6, "Data entry MSB"},
                                                            {7, "Main volume"},
                                                            {8, "Balance"},
                                                            {10, "Pan"},
                                                            {12, "Effect control 1"},
                                                            {13, "Effect control 2"},
                                                            {16, "General purpose 1"},
                                                            {17, "General purpose 2"},
                                                            {18, "General purpose 3"},
                                                            {19, "General purpose 4"},
                                                            {64, "Damper pedal"},
                                                            {65, "Portamento"},
                                                            {66, "Sostenuto"},
                                                            {67, "Soft pedal"},
                                                            {68, "Legato footswitch"},
                                                            {69, "Hold 2"},
                                                            {70, "Sound variation"},
                                                            {71, "Timbre/harmonic content"},
                                                            {72, "Release time"},
                                                            {73, "Attack time"},
                                                            {74, "Brightness"},
                                                            {80, "General purpose 5"},
                                                            {81, "General purpose 6"},
                                                            {82, "General purpose 7"},
                                                            {83, "General purpose 8"},
                                                            {84, "Portamento control"},
                                                            {91, "Effects 1 depth"},
                                                            {92, "Effects 2 depth"},
                                                            {93, "Effects 3 depth"},
                                                            {94, "Effects 4 depth"},
                                                            {95, "Effects 5 depth"},
                                                            {96, "Data increment"},
                                                            {97, "Data decrement"},
                                                            {121, "Reset controllers"},
                                                            {122, "Local control"},
                                                            {123, "All notes off"},
                                                            {124, "Omni off"},
                                                            {125, "Omni on"},
                                                            {126, "Mono on"},
                                                            {127, "Poly on"}};

} // namespace

YString YMIDISource::GetName(int source) {
    // These start at 128, past the largest controller number, 127, so they cannot clash with a row
    // of the table. They are shown without their number: 129 gives "Pitch-bend". A source added to
    // the header needs a case here, or it would appear as a bare number.
    switch (source) {
    case Aftertouch: return "Aftertouch";
    case PitchBend: return "Pitch-bend";
    case VelocityOnAndOff: return "Velocity (on & off)";
    case VelocityOn: return "Velocity (on)";
    }
    // Goes through the rows from the top and returns at the first match, so 7 gives "7 - Main
    // volume". The number stays in front because it is what identifies the controller to a user
    // whose device labels it differently.
    for (const auto& [number, name] : kControllerNames)
        if (number == source)
            return JoinWithDash(FormatInteger(source), name);
    // Reached by controllers without a row and by numbers outside the known sources: 3 gives "3",
    // and 200 would give "200".
    return FormatInteger(source);
}
