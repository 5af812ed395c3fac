/*
 * Writes a mix as its two gains in percent, and reads it back from them.
 */
#include "values/YWetDryMix.h"

#include "base/text/YFormatter.h"

YString YWetDryMix::FormatMix(double mix) {
    const auto percent = [](double gain) { return int(std::floor(gain * 100 + 0.5)); };
    return FormatTranslated(u"{0}% wet, {1}% dry"_y, percent(GetWetGain(mix)), percent(GetDryGain(mix)));
}

std::optional<double> YWetDryMix::ParseMix(const YString& text) {
    const double wet = *ParsePercents(text);
    const int comma = text.Find(u", "_y);
    // The dry part restores what the wet gain lost at its limit, with its sign: "-100% wet, 50%
    // dry" is -1 - 0.5 = -1.5.
    return comma < 0 ? wet : wet + std::copysign(1 - *ParsePercents(text.Mid(comma + 2)), wet);
}
