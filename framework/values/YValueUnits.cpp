/*
 * Gives particular numbers their steps, rounding, travel and text by overriding the hooks of
 * YValueNumber. The constructors choose steps and formats. Afterwards a position passes through
 * NumberAt and then Constrain before it is stored, and the text is made by FormatNumber from the
 * stored number.
 */
#include "values/YValueUnits.h"

#include "base/text/YFormatter.h"
#include "base/xml/YXMLItem.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <numbers>

YValueStepDouble::YValueStepDouble(double quantum, YValueCell<double> cell, double minimum, double maximum)
    : YValueNumber(cell, minimum, maximum), quantum_(quantum) {
    SetStepsWithinRange(quantum, 10 * quantum);
}

void YValueStepDouble::LoadDefinition(const YXMLItem& item) {
    YValueNumber::LoadDefinition(item);
    if (const YString* quantum = item.FindAttribute(u"step"_y))
        quantum_ = quantum->ToDouble();
}

double YValueStepDouble::Constrain(double number) const {
    // Rounds to the nearest multiple, halves upwards, before the base applies its own constraint.
    // With a quantum of 0.25, 1.4 is 5.6 quanta, which becomes 6 and so 1.5. A quantum of 0 or
    // less turns the rounding off.
    return YValueNumber::Constrain(quantum_ > 0 ? quantum_ * std::floor(number / quantum_ + 0.5) : number);
}

YValueFrequency::YValueFrequency(YValueCell<double> cell, double minimum, double maximum)
    : YValueFrequencyLinear(cell, minimum, maximum) {
    SetStepsWithinRange(1, 100);
}

double YValueFrequency::GetPosition() const {
    // Equal limits would make the division below 0 / 0.
    if (GetMinimum() == GetMaximum())
        return 1;
    // The inverse of NumberAt: from 20 to 20000, 632.4555 is 1.5 of 3 decades, so 0.5.
    return ClampPosition(std::log(Get() / GetMinimum()) / std::log(GetMaximum() / GetMinimum()));
}

double YValueFrequency::NumberAt(double position) const {
    return GetMinimum() * std::pow(GetMaximum() / GetMinimum(), position);
}

YValueGain::YValueGain(YValueCell<double> cell, double minimum, double maximum) : YValueNumber(cell, minimum, maximum) {
    SetFormat(u"{+0.2} dB"_y);
}

YValueVolume::YValueVolume(YValueCell<double> cell, double minimum, double maximum)
    : YValueUnitT(cell, minimum, maximum) {
    SetStepsWithinRange(0.0004f, 0.1f);
}

YValuePan::YValuePan(YValueCell<double> cell, double minimum, double maximum) : YValueUnitT(cell, minimum, maximum) {
    SetStepsWithinRange(0.01f, 0.1f);
}

YValuePitch::YValuePitch(YValueCell<double> cell, double minimum, double maximum)
    : YValueNumber(cell, minimum, maximum) {
    SetFormat(u"{0;+.02}"_y);
    SetStepsWithinRange(0.1f, 1);
}

YString YValue2Pow::FormatNumber(int exponent) const {
    // The clamp keeps the shift defined and the result positive in 64 bits.
    const int64_t power = int64_t(1) << std::clamp(exponent, 0, 62);
    return GetFormat().IsEmpty() ? FormatInteger(power) : Format(GetFormat(), power);
}

std::optional<int> YValue2Pow::ParseNumber(const YString& text) const {
    // Rounds down to a power of two: 1024 has 11 bits and gives 10, while 1000 has 10 and gives 9.
    // Anything below 1 counts as 1 and gives 0.
    return int(std::bit_width(uint64_t(std::max<int64_t>(text.ToInteger(), 1)))) - 1;
}

YValueQ::YValueQ(YValueCell<double> width, std::function<bool()> showsPercent)
    : YValueNumber(width, 0, 1), showsPercent_(std::move(showsPercent)) {
    // The stored number is a width, so the default Q of about 0.71 has to be converted.
    SetDefaultNumber(QToWidth(std::numbers::sqrt2 / 2));
}

const YTextCallback& YValueQ::GetUnit() const {
    // Asked again for each text, so the unit follows the band's type. Without a callback it is Q.
    return showsPercent_ && showsPercent_() ? PercentTextCallback : QTextCallback;
}
