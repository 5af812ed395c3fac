/*
 * Keeps a number between two limits and converts it to and from positions, steps and text.
 * Calculations run in Wide and come back through Narrow, which stops at the ends of T, while
 * Constrain applies the value's own limits. Typed text is scanned with the value's format, and a
 * loaded attribute with a bare field. The step and page set how far one movement goes, and a GUI
 * document can replace them along with the limits, default and format.
 */
#include "values/YValueNumber.h"

#include "base/text/YFormatScanner.h"
#include "base/text/YFormatter.h"
#include "base/text/YNumberText.h"
#include "base/xml/YXMLItem.h"

#include <algorithm>
#include <cmath>
#include <limits>

template <class T>
YValueNumber<T>::YValueNumber(YValueCell<T> cell, T minimum, T maximum)
    : cell_(cell), minimum_(minimum), maximum_(maximum) {
    // Clamping comes first so that the default is taken from a number inside the range.
    Clamp();
    default_ = Get();
    step_ = Narrow(double(Wide(maximum) - Wide(minimum)) * 0.001);
    // An integer range of 0 to 100 gives 0.1, which is cut to 0 and would never move; an empty or
    // reversed range has the same problem.
    if (step_ <= 0)
        step_ = 1;
    page_ = Narrow(10 * Wide(step_));
}

template <class T>
void YValueNumber<T>::SetRange(T minimum, T maximum) {
    minimum_ = minimum;
    maximum_ = maximum;
    // Only the current number follows the new limits; the default, step and page stay as they
    // were.
    Clamp();
}

template <class T>
void YValueNumber<T>::SetStepsWithinRange(T step, T page) {
    // No step may exceed a hundredth of the range: for a float from 0 to 10, a step of 1 becomes
    // 0.1 with a page of 1. This uses the present limits, so set the range first.
    const Wide hundredth = (Wide(maximum_) - Wide(minimum_)) * 0.01;
    if (hundredth < step)
        SetSteps(T(hundredth), T(10 * hundredth));
    else
        SetSteps(step, page);
}

template <class T>
YString YValueNumber<T>::GetStoreText() const {
    if constexpr (std::is_integral_v<T>)
        return FormatInteger(Get());
    else
        return FormatFloat(Get(), 6);
}

template <class T>
void YValueNumber<T>::SetStoreText(const YString& text) {
    cell_.SetQuietly(FromText(text));
}

template <class T>
void YValueNumber<T>::Store(YXMLItem& item) const {
    // A double gets 12 decimals here, against 6 in GetStoreText; the other types use that text
    // unchanged.
    item.SetAttribute(GetName(), std::is_same_v<T, double> ? FormatFloat(double(Get()), 12) : GetStoreText());
}

template <class T>
void YValueNumber<T>::Load(const YXMLItem& item) {
    // A missing attribute restores the default, but text that cannot be scanned leaves the number
    // alone.
    const YString* text = item.FindAttribute(GetName());
    if (!text)
        SetDefault();
    else if (const auto number = Scan(u"{0}"_y, *text))
        Set(*number); // stored states are outside input, and a bound variable may be an index
}

template <class T>
void YValueNumber<T>::LoadDefinition(const YXMLItem& item) {
    YValue::LoadDefinition(item);
    // Leaves the number untouched when the attribute is missing, and reports whether it was there.
    const auto read = [&](const YString& key, T& number) {
        const YString* text = item.FindAttribute(key);
        if (text)
            number = FromText(*text);
        return text != nullptr;
    };
    read(u"min"_y, minimum_);
    read(u"max"_y, maximum_);
    const bool hasDefault = read(u"default"_y, default_);
    if (hasDefault)
        cell_.Set(default_);
    if (T number{}; read(u"value"_y, number)) {
        cell_.SetQuietly(number);
        // Without a "default" attribute, the initial value also serves as the default.
        if (!hasDefault)
            default_ = number;
    }
    read(u"inc"_y, step_);
    // The page caps accelerated steps, so one smaller than the step would make them slower than
    // plain ones.
    if (!read(u"maxinc"_y, page_))
        page_ = std::max(page_, step_);
    if (const YString* format = item.FindAttribute(u"format"_y))
        format_ = *format;
}

template <class T>
const YCharFilter::Interface& YValueNumber<T>::GetCharFilter() const {
    return std::is_integral_v<T> ? YCharFilter::IntegerFilter : YCharFilter::FloatFilter;
}

template <class T>
double YValueNumber<T>::GetPosition() const {
    // Equal limits would lead to a division by zero.
    if (minimum_ == maximum_)
        return 0;
    return ClampPosition(double((Wide(Get()) - Wide(minimum_)) / (Wide(maximum_) - Wide(minimum_))));
}

// For integers, 10 units make 2 steps, and 1 to 3 units still make one, so that a short drag is
// not lost.
template <class T>
bool YValueNumber<T>::Step(int steps) {
    // Four units of a drag make one step of an integer.
    if (std::is_integral_v<T> && steps != 0)
        steps = steps > 0 ? std::max(steps / 4, 1) : std::min(steps / 4, -1);
    return Add(Wide(steps) * Wide(step_));
}

template <class T>
bool YValueNumber<T>::StepAccelerated(int steps, int level) {
    // Level 3 means 8 steps in one. With a step of 1 and a page of 10, level 4 would be 16 and is
    // held at 10. The cap applies before multiplying by the number of steps.
    double factor = std::ldexp(1.0, level);
    if (std::is_integral_v<T>)
        factor = std::trunc(factor);
    return Add(Wide(steps) * std::min(factor * Wide(step_), Wide(page_)));
}

template <class T>
void YValueNumber<T>::Clamp() {
    if (const T number = Constrain(Get()); number != Get())
        cell_.Set(number);
}

template <class T>
int YValueNumber<T>::GetCount() const {
    // Both limits count, so 0 to 127 has 128 values; reversed limits give 0, and huge ranges stop
    // at the largest int.
    if constexpr (std::is_integral_v<T>)
        return int(std::clamp<Wide>(Wide(maximum_) - Wide(minimum_) + 1, 0, std::numeric_limits<int>::max()));
    else
        return 0;
}

template <class T>
YString YValueNumber<T>::FormatNumber(T number) const {
    return Format(format_, number);
}

template <class T>
std::optional<T> YValueNumber<T>::ParseNumber(const YString& text) const {
    return Scan(format_, text);
}

template <class T>
T YValueNumber<T>::NumberAt(double position) const {
    // The offset from the minimum is rounded, not the number itself, so truncation works for
    // negative ranges too: in -3 to 3, position 0.4 is 2.4, rounded to 2, hence -1.
    const double offset = double(Wide(maximum_) - Wide(minimum_)) * position;
    return Narrow(Wide(minimum_) + (std::is_integral_v<T> ? std::trunc(offset + 0.5) : offset));
}

template <class T>
T YValueNumber<T>::Constrain(T number) const {
    // In this order NaN, and any number between limits that cross, becomes the minimum.
    return std::max(minimum_, std::min(number, maximum_));
}

template <class T>
bool YValueNumber<T>::ParseText(const YString& text) {
    const auto number = ParseNumber(text);
    return number && Set(*number);
}

template <class T>
bool YValueNumber<T>::Add(Wide amount) {
    // Narrowing before Set keeps the sum from wrapping: an int16_t at 32760 plus 100 arrives as
    // 32767.
    return Set(Narrow(Wide(Get()) + amount));
}

template <class T>
T YValueNumber<T>::Narrow(Wide number) {
    // The limits come before the cast, because casting a floating-point number that T cannot hold
    // is undefined.
    return T(std::clamp<Wide>(number, std::numeric_limits<T>::lowest(), std::numeric_limits<T>::max()));
}

template <class T>
T YValueNumber<T>::FromText(const YString& text) {
    return Narrow(std::is_integral_v<T> ? Wide(text.ToInteger()) : Wide(text.ToDouble()));
}

template <class T>
std::optional<T> YValueNumber<T>::Scan(const YString& format, const YString& text) {
    YFormatScanner scanner(format, text);
    // Anything but exactly one field is refused, and the callers then change nothing.
    if (scanner.GetFieldCount() != 1)
        return std::nullopt;
    // Reading into the larger type first lets 40000 end at 32767 for an int16_t.
    std::conditional_t<std::is_integral_v<T>, int64_t, double> number = 0;
    scanner >> number;
    return Narrow(Wide(number));
}

// The templates are defined in this source file, so a further number type needs its own line here
// to link.
template class YValueNumber<double>;
template class YValueNumber<float>;
template class YValueNumber<int16_t>;
template class YValueNumber<int>;
template class YValueNumber<int64_t>;
