#pragma once

#include "dsp/dynamics/YMeterBallistics.h"

/// The meters beside a plug-in's editor. They show the channels that the effect is given, and are fed only while an
/// editor is open.
class YPluginMeters {
public:
    /// Empties the bars.
    void SetUp(double sampleRate) {
        for (YMeterBallistics* meter : {&input, &sideChain, &output, &gainReduction}) {
            meter->SetRate(sampleRate);
            meter->ResetBallistics();
        }
    }

    YMeterBallistics input, sideChain, output;
    YMeterBallistics gainReduction{YMeterBallistics::Kind::GainReduction};
};
