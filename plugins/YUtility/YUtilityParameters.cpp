/*
 * Describes the utility's controls as one constant table, a row per parameter, with value range,
 * default, display callback, layout and help text. Rows have no index field: a row is found by its
 * position, which has to match the enumerator of the same position in YUtilityParameters. The
 * table is built at compile time, and GetTable hands out a view of it, so no setup call is needed
 * and no state changes here. Rows come in runs: a group row opens a panel, and the rows after it,
 * up to the next group, are that panel's controls.
 */
#include "plugins/YUtility/YUtilityParameters.h"

// The index a caller uses with Parameter(index) is the row's position in this table, so kVolume
// (1) has to find the row with the id "Volume" right after the "Basic" group at 0. The using
// directive below stays inside the function and supplies range builders such as Continuous and
// Switch, flags and readout callbacks, which keeps those short names out of the rest of the
// program's global scope.
std::span<const YParameterSpec> YUtilityParameters::GetTable() {
    using namespace YParameters;
    // The position of a name is the value of the parameter, counted from 0, and the slope grows by
    // 6 dB per step: value i reads as 6 * (i + 1) dB per octave, so 0 is -6dB, 3 is -24dB and 5 is
    // -36dB. Inserting or reordering names would give an existing value another label, while the
    // code that reads the number would go on treating it as before. New, steeper slopes therefore
    // belong at the end.
    static constexpr const char* kAttenuationNames[] = {"-6dB / octave",  "-12dB / octave", "-18dB / octave",
                                                        "-24dB / octave", "-30dB / octave", "-36dB / octave"};
    // Value 0 is base 2, which is also the default, 1 is e and 2 is 10. The one choice serves both
    // the Exp and the Log row, so the two cannot run with different bases at the same time. As
    // with the slopes, the position is what counts: the text is only a label and is not parsed for
    // the number.
    static constexpr const char* kBaseNames[] = {"2", "e", "10"};
    // Values 0 and 1 are opposite directions, left/right to mid/side and back; values 2 and 3 name
    // a single result instead of a pair. The default is 0, so switching the Coder panel on without
    // touching the mode encodes. Code that branches on the mode relies on this order, so a new
    // mode goes last and needs its own branch there.
    static constexpr const char* kCoderNames[] = {"Left+Right -> Mono+Stereo", "Mono+Stereo -> Left+Right",
                                                  "Left+Right -> Mono", "Left+Right -> Stereo"};

    // The ids are what settings are stored under: an attribute is "parameter" plus the id, as in
    // parameterDelaySamples='5'. Renaming an id thus loses the value in existing settings, while
    // the name and help can change freely. Times are in seconds, even where the label says
    // milliseconds: DelayMilliseconds runs from 0 to 10 s, and 0.001 at 48000 Hz gives int(48.5) =
    // 48 samples, to which DelaySamples is added. The defaults leave the switched panels,
    // inversions and swap off, volume at 1, gain at 0 dB, and the left and right panoramas at
    // their own sides, -1 and 1.
    static constexpr YParameterSpec kTable[] = {
        {.name = "Basic",
         .range = Group(),
         .columns = {1, 3, 3},
         .help = "<name>Basic panel</name> contains basic audio processing features."},
        {.id = "Volume",
         .name = "Volume",
         .range = Continuous(0, 1, 1),
         .readout = SquareRootGainTextCallback,
         .help = "<name>Volume</name> defines input volume adjustment, which is basically only alternative to gain "
                 "with different range."},
        {.id = "Gain",
         .name = "Gain",
         .range = Continuous(-24, 24, 0),
         .format = kDecibelFormat,
         .flags = NotRandomized | OutputLevel,
         .help = "<name>Gain</name> defines input gain."},
        {.id = "panorama",
         .name = "Panorama",
         .range = Continuous(-1, 1, 0),
         .readout = PanTextCallback,
         .help = "<name>Panorama</name> defines panorama applied on the input."},
        {.id = "panoramaleft",
         .name = "Panorama left",
         .range = Continuous(-1, 1, -1),
         .readout = PanTextCallback,
         .sourceKey = 62,
         .help = "<name>Panorama left</name> defines panorama applied on the left channel only."},
        {.id = "panoramaright",
         .name = "Panorama right",
         .range = Continuous(-1, 1, 1),
         .readout = PanTextCallback,
         .sourceKey = 62,
         .help = "<name>Panorama right</name> defines panorama applied on the right channel only."},
        {.id = "InvertLeft",
         .name = "Invert left channel",
         .range = Switch(false),
         .help = "<name>Invert left channel</name> inverts sign of all samples in left channel. It is useful when "
                 "processing recordings, that are out-of-phase. It should not be used as a form of stereo-expansion."},
        {.id = "InvertRight",
         .name = "Invert right channel",
         .range = Switch(false),
         .help = "<name>Invert right channel</name> inverts sign of all samples in right channel. It is useful when "
                 "processing recordings, that are out-of-phase. It should not be used as a form of stereo-expansion."},
        {.id = "SwapLeftRight",
         .name = "Swap left and right",
         .range = Switch(false),
         .help = "<name>Swap left and right</name> swaps samples between left and right channels."},

        {.id = "DCBlocker",
         .name = "DC blocker",
         .range = SwitchedGroup(false),
         .columns = {1, 1, 1},
         .help =
             "<name>DC blocker</name> activates a DC blocking filter. DC is a zero-frequency usually caused by analog "
             "to digital converters, tube simulations etc. and you can imagine it by simply moving the waveform up or "
             "down. It can be considered an artifact, because, although it cannot be heard, it lowers available "
             "bitspace, so it may be needed to remove it. However since it is a filter and you should minimize "
             "filtering of the audio, you should use it only when needed, not as a general precaution."},
        {.id = "DCBlockerQuality",
         .name = "Quality",
         .range = Continuous(0, 1, 0.5),
         .readout = PercentTextCallback,
         .help = "<name>Quality</name> defines cut-off frequency of the DC blocker filter. There is no difference in "
                 "CPU requirements, however higher quality causes longer filter tail. This means, that after the audio "
                 "signal finishes, the filter will decay for longer time, which may be perceived as post-ringing."},
        {.id = "DCBlockerAttenuation",
         .name = "Attenuation",
         .range = Enumeration(kAttenuationNames, 0),
         .help = "<name>Attenuation</name> defines attenuation for the DC component. Higher attenuation causes longer "
                 "filter tail, higher affection of the frequencies above DC and higher CPU cost."},

        {.id = "DelayEnabled",
         .name = "Delay",
         .range = SwitchedGroup(false),
         .flags = JoinsRow,
         .help = "<name>Delay panel</name> contains multiple ways of delaying the input signal. You may use it to fix "
                 "phase problems, compensate for latency etc."},
        {.id = "DelaySamples",
         .name = "Samples",
         .range = Integer(0, 10000, 0),
         .help = "<name>Samples</name> defines number of samples to delay the signal."},
        {.id = "DelayMilliseconds",
         .name = "Milliseconds",
         .range = Continuous(0, 10, 0, FourthPower),
         .readout = MillisecondsTextCallback,
         .flags = NotRandomized,
         .help = "<name>Milliseconds</name> defines time to delay the signal."},

        {.id = "RMSEnabled",
         .name = "RMS",
         .range = SwitchedGroup(false),
         .help = "<name>RMS panel</name> contains RMS (root-mean-square) detection parameters. RMS is usually used as "
                 "input for envelope detector for dynamic processors."},
        {.id = "RMSLength",
         .name = "Length",
         .range = Continuous(0, 1, 0.01, Square),
         .readout = MillisecondsTextCallback,
         .help = "<name>Length</name> defines length of the RMS. Higher value provides smoother results, but slower "
                 "response to transients."},
        {.id = "RMSHold",
         .name = "Hold",
         .range = Continuous(0, 1, 0, FourthPower),
         .readout = MillisecondsTextCallback,
         .help = "<name>RMS hold</name> defines the time that signal RMS level holds its maximum."},

        {.id = "EnvelopeEnabled",
         .name = "Envelope",
         .range = SwitchedGroup(false),
         .flags = JoinsRow,
         .help = "<name>Envelope panel</name> provides a simplified envelope detector. It doesn't make sense on its "
                 "own, but you can use it to prepare secondary input for a side-chain compressor for example."},
        {.id = "Attack",
         .name = "Attack",
         .range = Continuous(0, 1, 0.01, FourthPower),
         .readout = MillisecondsTextCallback,
         .help = "<name>Attack</name> defines speed the envelope level can rise. The lower the value is, the faster "
                 "the level can increase."},
        {.id = "Release",
         .name = "Release",
         .range = Continuous(0, 1, 0.1, FourthPower),
         .readout = MillisecondsTextCallback,
         .help = "<name>Release</name> defines speed the envelope level can fall. The lower the value is, the faster "
                 "the level can decrease."},

        {.id = "MathEnabled",
         .name = "Math",
         .range = SwitchedGroup(false),
         .help = "<name>Math panel</name> contains mathematical operations which may come handy for some audio "
                 "processing."},
        {.id = "Add",
         .name = "Add",
         .range = Continuous(-1, 1, 0),
         .help =
             "<name>Add</name> increases every sample by specified value. Note that this basically adds DC component."},
        {.id = "Exp",
         .name = "Exp",
         .range = Continuous(0, 1, 0),
         .readout = PercentTextCallback,
         .help = "<name>Exp</name> makes every sample y = x ^ base and mixes it with the original value. This "
                 "operation inverts logarithm, however note that these operations can be completely inverted only for "
                 "positive input values."},
        {.id = "Log",
         .name = "Log",
         .range = Continuous(0, 1, 0),
         .readout = PercentTextCallback,
         .help = "<name>Log</name> makes every sample y = log_base(x) and mixes it with the original value. This "
                 "operation inverts exponential, however note that these operations can be completely inverted only "
                 "for positive input values. Logarithm returns correct values for samples above zero only. For samples "
                 "lower than or equal to 1E-20, it returns the same value as for 1E-20."},
        {.id = "Base",
         .name = "Base",
         .range = Enumeration(kBaseNames, 0),
         .help = "<name>Base</name> defines base for the logarithm and exponential functions."},

        {.id = "ExpressionEnabled",
         .name = "Expression",
         .range = SwitchedGroup(false),
         .flags = JoinsRow,
         .columns = {1, 1, 1},
         .help = "<name>Expression panel</name> lets you perform processing based on mathematical expressions. Note "
                 "that this processing is much slower than using standard components and also the audio quality may be "
                 "worse. However it may server for specific purposes or testing new ideas."},
        {.id = "Expression",
         .name = "Expression",
         .range = Text(),
         .help =
             "<name>Expression</name> defines the mathematical expression to use. The expression is calculated on "
             "every sample and the output is limited to -1..1 to avoid problems with invalid formulas. Some hosts do "
             "not let keyboard events pass in which case you may need to edit the formula in some text editor and then "
             "copy&paste it into the plugin. Following variables are provided: <p><value>x</value> equals current "
             "input sample.<p><value>x1,x2,x3,x4</value> are previous input samples.<p><value>y1,y2,y3,y4</value> are "
             "previous output samples.<p><value>p1,p2</value> equal parameter values.<p><value>sr</value> equals "
             "current sampling rate.<p><value>n</value> equals index of current sample from the "
             "initialization.<p><p><example>Example 1: following expression implements a special case of a biquad "
             "filter:<p>0.3*x + 0.2*x1 - 0.3*x2 - 0.1*y1 + 0.4*y2</example><p><p><example>Example 2: following "
             "expression implements a 1000Hz sine wave generator:<p>sin(1000 * 2 * pi * n / "
             "sr)</example><p><p>Expressions use traditional C/C++ style formating providing arithmetic, logical and "
             "conditional operators. Following terms are supported:<p>Unary operators:<i>- (negative sign), ! (logical "
             "negation)</i><p>Binary arithmetic operators: <i>+, -, *, /, ^, %, max, min</i><p>Binary logical "
             "operators: <i>==, !=, &lt;, &lt;=, &gt;, &gt;=, &amp;&amp;, ||, ^^</i><p>Unary functions:<i>log, sqrt, "
             "sqr, abs, exp, sin, cos, tan, sinh, cosh, tanh, inv, asin, acos, atan, ln, log10, sgn, floor, ceil, "
             "round, rand</i><p>Ternary logical operator:<i>a ? b : c</i><p>Constants: <i>pi, e, sqrt2, ln2</i>"},
        {.id = "Param1",
         .name = "Parameter 1",
         .range = Continuous(0, 1, 0),
         .readout = PercentTextCallback,
         .columns = {0, 2, 2},
         .help = "<name>Parameter 1</name> defines variable <value>p1</value> (0..1), which may be used in the "
                 "expression."},
        {.id = "Param2",
         .name = "Parameter 2",
         .range = Continuous(0, 1, 0),
         .readout = PercentTextCallback,
         .help = "<name>Parameter 2</name> defines variable <value>p2</value> (0..1), which may be used in the "
                 "expression."},

        {.id = "Coder",
         .name = "Coder",
         .range = SwitchedGroup(false),
         .help = "<name>Coder panel</name> contains operations for encoding and decoding the audio signal between "
                 "different representations."},
        {.id = "CoderMode",
         .name = "Mode",
         .range = Enumeration(kCoderNames, 0),
         .help = "<name>Mode</name> defines type of the encoding to perform."},
    };
    // Catches a row added without an enumerator, or the reverse: kCoderMode is 31, so the table
    // must have 32 rows. It compares counts only. Two swapped rows still compile, and each index
    // then reads the other's parameter, so check the order by hand when moving anything. After
    // appending a parameter behind kCoderMode, name the new last enumerator here; otherwise the 33
    // rows are compared with 32 and the build stops.
    static_assert(std::size(kTable) == kCoderMode + 1);
    // The array converts to a span that carries its length, 32. That view stays valid after the
    // return only because kTable is static; a plain local array would be gone by then. Callers
    // share the same constant rows and own nothing.
    return kTable;
}
