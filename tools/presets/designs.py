"""The factory presets of each plug-in: a name, and the read-outs of the parameters that differ from the defaults,
by the parameters' indices in the host's list. See factory_presets.py."""

_SHAPES = ["Exponencial", "Triangle", "Sine power 8", "Sine power 4", "Sine square", "Sine", "Harmonics",
           "More harmonics", "Disharmonics", "Sine square root", "Sine 4-root", "Rectangle", "Saw", "Full saw", "Noise",
           "Mess"]


def shape(name):
    """The position of a pure shape of a modulation or oscillator shape, which blends between its neighbours."""
    return f"@{_SHAPES.index(name) / (len(_SHAPES) - 1)}"


def _band(number, **settings):
    """The settings of an equalizer band, which starts enabled."""
    first = 3 + 7 * (number - 1)
    offsets = {"enabled": 0, "frequency": 1, "gain": 2, "q": 3, "type": 4}
    design = {first: "On"}
    design.update({first + offsets[key]: value for key, value in settings.items()})
    return design


def _bands(*bands, gain=None):
    design = {}
    for band in bands:
        design.update(band)
    if gain is not None:
        design[1] = gain
    return design


DESIGNS = {
    "YAutopan": [
        ("Gentle drift", {0: 35, 1: 0.3}),
        ("Slow stereo sweep", {0: 70, 1: 0.5}),
        ("Classic auto-pan", {0: 80, 1: 2}),
        ("Ping-pong quarters", {3: "On", 4: "1 / 4", 0: 100, 7: shape("Rectangle")}),
        ("Eighth-note bounce", {3: "On", 4: "1 / 8", 0: 90, 7: shape("Triangle")}),
        ("Dotted swirl", {3: "On", 4: "1 / 8", 5: "Dotted", 0: 75}),
        ("Helicopter", {0: 100, 1: 14, 7: shape("Triangle")}),
        ("Random wander", {0: 60, 1: 0.8, 7: shape("Noise")}),
    ],
    "YAutoPitch": [
        ("Natural correction", {0: 40, 1: 35}),
        ("Tight vocal", {0: 60, 1: 55}),
        ("Hard tune effect", {0: 100, 1: 100}),
        ("C major, tight", {0: 90, 1: 80, 8: "Off", 10: "Off", 13: "Off", 15: "Off", 17: "Off"}),
        ("A minor pentatonic", {0: 90, 1: 70, 8: "Off", 10: "Off", 12: "Off", 13: "Off", 15: "Off", 17: "Off",
                                18: "Off"}),
        ("Wide doubler", {0: 30, 1: 40, 4: 12}),
        ("Bright formants", {6: 3}),
        ("Deep voice", {6: -4, 2: -30}),
    ],
    "YBandPass": [
        ("Telephone", {2: "On", 3: 300, 5: "HP 24", 6: "On", 7: 3400, 9: "LP 24"}),
        ("Old radio", {2: "On", 3: 500, 4: 1.5, 6: "On", 7: 2500, 8: 1.5, 9: "LP 36"}),
        ("Rumble cut", {2: "On", 3: 80, 5: "HP 24"}),
        ("Warm top", {6: "On", 7: 8000}),
        ("Bass only", {6: "On", 7: 150, 9: "LP 48"}),
        ("Air only", {2: "On", 3: 6000, 5: "HP 36"}),
        ("Resonant mid band", {2: "On", 3: 800, 4: 4, 6: "On", 7: 1200, 8: 4}),
        ("Megaphone", {2: "On", 3: 600, 5: "HP 48", 6: "On", 7: 3000, 9: "LP 48", 1: 6}),
    ],
    "YCompressor": [
        ("Gentle glue", {5: -18, 6: 1.5, 2: 30, 3: 200, 7: "Soft", 8: 50, 1: 2}),
        ("Vocal leveller", {5: -20, 6: 3, 2: 10, 3: 120, 7: "Soft", 1: 4}),
        ("Punchy drums", {5: -15, 6: 4, 2: 25, 3: 80, 1: 3}),
        ("Bass tamer", {5: -16, 6: 5, 2: 15, 3: 150, 7: "Soft"}),
        ("Mix bus", {5: -10, 6: 2, 2: 30, 3: 300, 7: "Linear", 1: 1}),
        ("Hard limit", {5: -6, 6: 20, 2: 1, 3: 50}),
        ("Heavy squash", {5: -30, 6: 10, 2: 5, 3: 60, 1: 6}),
        ("Acoustic guitar", {5: -22, 6: 2.5, 2: 20, 3: 180, 7: "Soft", 1: 3}),
    ],
    "YEqualizer": [
        ("Vocal presence", _bands(_band(1, type="High-pass (12 dB/oct)", frequency=90),
                                  _band(3, frequency=300, gain=-2, q=1),
                                  _band(5, frequency=3500, gain=4, q=0.9),
                                  _band(6, frequency=10000, gain=2))),
        ("Warm bass", _bands(_band(1, frequency=100, gain=4), _band(3, frequency=800, gain=-2, q=1.2),
                             _band(6, frequency=6000, gain=-2), gain=-2)),
        ("Kick punch", _bands(_band(1, type="Peak", frequency=60, gain=5, q=1.4),
                              _band(3, frequency=350, gain=-4, q=1.5), _band(5, frequency=3500, gain=3, q=1.2),
                              gain=-2)),
        ("Snare crack", _bands(_band(2, frequency=200, gain=3, q=1), _band(3, frequency=900, gain=-3),
                               _band(5, frequency=5000, gain=4, q=1))),
        ("Bright acoustic", _bands(_band(1, type="High-pass (12 dB/oct)", frequency=80),
                                   _band(3, frequency=250, gain=-3, q=1), _band(6, frequency=8000, gain=4))),
        ("Clear the mud", _bands(_band(3, frequency=350, gain=-5, q=1.4), _band(5, frequency=2500, gain=1))),
        ("Air lift", _bands(_band(6, frequency=12000, gain=5), _band(5, frequency=5000, gain=1))),
        ("Lo-fi phone", _bands(_band(1, type="High-pass (12 dB/oct)", frequency=400),
                               _band(6, type="Low-pass (12 dB/oct)", frequency=3000),
                               _band(4, frequency=1500, gain=6, q=0.8), gain=-4)),
    ],
    "YFlanger": [
        ("Classic jet flange", {3: 0.15, 2: 2, 4: 60}),
        ("Subtle shimmer", {3: 0.4, 2: 0.6, 5: 90}),
        ("Metallic resonance", {4: 85, 2: 0.5, 3: 0.1}),
        ("Hollow sweep", {4: -70, 3: 0.25}),
        ("Tape flange", {0: "Tape", 3: 0.2, 2: 3}),
        ("Synced sweep", {12: "On", 13: "1", 4: 50}),
        ("Wide stereo flange", {5: 180, 3: 0.3, 4: 40}),
        ("Saturated tape jet", {0: "Tape 2", 11: 40, 4: 50, 9: 50}),
    ],
    "YFreqShifter": [
        ("Subtle detune", {1: 2, 0: 50}),
        ("Endless rise", {1: 5, 3: 70}),
        ("Endless fall", {1: -5, 3: 70}),
        ("Metallic shift", {1: 150}),
        ("Alien voice", {1: -300, 5: "Rough"}),
        ("Gentle width", {1: 1, 0: 40}),
        ("Spiral delay", {1: 20, 3: 60, 4: 250}),
        ("Ugly grit", {1: 50, 5: "Ugly", 0: 60}),
    ],
    "YLimiter": [
        ("Transparent ceiling", {3: -1}),
        ("Loud master", {0: 6, 3: -1, 5: "Soft 2"}),
        ("Warm tape", {0: 3, 5: "Soft 3", 4: 70}),
        ("Drum clipper", {0: 4, 5: "Clip 1"}),
        ("Crunchy clip", {0: 8, 5: "Clip 3", 2: 70}),
        ("Gentle saturation", {0: 2, 5: "Soft 4", 6: "On", 8: 20}),
        ("Bright exciter", {6: "On", 9: 30, 11: 15, 2: 50}),
        ("Safety limiter", {3: -3, 1: -0.5}),
    ],
    "YNoiseGenerator": [
        ("White noise", {1: -12}),
        ("Pink noise", {2: "Pink noise", 1: -12}),
        ("Vinyl crackle", {2: "Clicks & pops", 3: 2, 1: -18, 0: 0}),
        ("Dusty record", {2: "Clicks & pops", 3: 10, 1: -24, 0: 0}),
        ("Stair steps", {2: "Stairs", 3: 30, 1: -18}),
        ("Hiss underneath", {1: -36, 0: 0}),
        ("Pink bed", {2: "Pink noise", 1: -24, 0: 0}),
        ("Glitch steps", {2: "Stairs", 3: 80, 1: -12}),
    ],
    "YOscillator": [
        ("Sine 440 Hz", {7: 440, 8: shape("Sine"), 1: -12}),
        ("Sub drone", {7: 55, 8: shape("Sine"), 1: -12}),
        ("Square lead", {7: 220, 8: shape("Rectangle"), 1: -18}),
        ("Saw bass", {7: 110, 8: shape("Saw"), 1: -18}),
        ("Triangle flute", {7: 660, 8: shape("Triangle"), 1: -15}),
        ("Detuned saw pad", {7: 220, 8: shape("Saw"), 6: 0.15, 1: -20}),
        ("Organ", {7: 262, 8: shape("Harmonics"), 1: -15}),
        ("Noise texture", {7: 100, 8: shape("Noise"), 1: -20}),
    ],
    "YPhaser": [
        ("Slow swirl", {3: 0.2, 5: 6, 0: 50}),
        ("Classic four stages", {5: 4, 3: 0.8}),
        ("Deep resonant sweep", {4: -1, 5: 12, 3: 0.3}),
        ("Quarter-note phaser", {7: "On", 8: "1 / 4"}),
        ("Narrow stereo phaser", {6: 90, 3: 1}),
        ("Vocal shimmer", {1: 800, 2: 5000, 3: 1.5, 0: 30}),
        ("Bass phaser", {1: 100, 2: 800, 3: 0.5}),
        ("Saturated jet", {35: 50, 4: -3, 3: 0.1, 36: "On"}),
    ],
    "YRingModulator": [
        ("Bell tone", {3: 440, 2: 60}),
        ("Robot voice", {3: 50}),
        ("Metallic clang", {3: 1200, 5: "On", 7: 1730}),
        ("Growling ring", {3: 25}),
        ("Square ring", {3: 300, 9: shape("Rectangle")}),
        ("Dual detuned", {3: 200, 5: "On", 7: 203}),
        ("Subtle sidebands", {3: 90, 2: 25}),
        ("Frequency chaos", {0: "On", 3: 400, 5: "On", 7: 130}),
    ],
    "YStereoExpander": [
        ("Subtle width", {0: 15}),
        ("Wide mix", {0: 50}),
        ("Extra wide", {0: 80}),
        ("Narrower", {0: -50}),
        ("Wide highs only", {1: 2000, 0: 60}),
        ("Short delay widening", {4: 8, 5: 50}),
        ("Resonant width", {3: 50, 0: 40}),
        ("Wide without bass", {1: 300, 2: 16000, 0: 45}),
    ],
    "YTremolo": [
        ("Gentle pulse", {0: 30, 1: 3}),
        ("Amp tremolo", {0: 60, 1: 5.5}),
        ("Deep throb", {0: 90, 1: 2}),
        ("Eighth-note stutter", {4: "On", 5: "1 / 8", 8: shape("Rectangle"), 0: 100}),
        ("Sixteenth chop", {4: "On", 5: "1 / 16", 8: shape("Rectangle"), 0: 100}),
        ("Stereo swirl", {2: 180, 0: 60, 1: 1.5}),
        ("Fast shimmer", {8: shape("Sine square"), 0: 50, 1: 7}),
        ("Slow swell", {0: 70, 1: 0.4, 8: shape("Triangle")}),
    ],
    "YUtility": [
        ("Quieter by 6 dB", {1: -6}),
        ("Louder by 6 dB", {1: 6}),
        ("Mono fold-down", {26: "On", 27: "Left+Right -> Mono"}),
        ("Mid and side", {26: "On", 27: "Left+Right -> Mono+Stere"}),
        ("Swap channels", {5: "On"}),
        ("Flip polarity", {3: "On", 4: "On"}),
        ("Pan half left", {2: "@0.25"}),
        ("Delay by 10 ms", {9: "On", 11: 10}),
    ],
    "YVibrato": [
        ("Gentle vibrato", {0: 20, 1: 5}),
        ("Singer's vibrato", {0: 35, 1: 5.5, 6: "On"}),
        ("Wobbly tape", {0: 25, 1: 0.8, 11: shape("Triangle")}),
        ("Seasick", {0: 80, 1: 0.5}),
        ("Fast warble", {0: 40, 1: 9}),
        ("Stereo drift", {2: 90, 0: 30, 1: 1.2}),
        ("Vibrato and tremolo", {3: 40, 0: 35, 1: 6}),
        ("Synced wobble", {7: "On", 8: "1 / 8", 0: 50}),
    ],
    "YWaveShaper": [
        ("Soft warmth", {10: 30, 0: 40, 1: 3, 3: "Squared"}),
        ("Tube drive", {10: 60, 6: 20, 1: 9, 2: -6, 3: "Cubic", 0: 100}),
        ("Fuzz", {10: 90, 9: 80, 1: 18, 2: -12, 3: "Logarithmic", 283: "On", 0: 100}),
        ("Gentle glue", {10: 15, 0: 25, 1: 2}),
        ("Half-wave grit", {10: 50, 283: "On", 284: "On", 1: 6, 0: 70}),
        ("Crushed", {9: 50, 10: 70, 1: 12, 0: 100}),
        ("Bright edge", {10: -40, 0: 60}),
        ("Levelled drive", {24: "On", 10: 70, 1: 12, 3: "Cubic", 0: 100}),
    ],
}
