/*
 * Writes a shape position as one shape name or as a weighted pair of neighbours, and reads either
 * form back.
 */
#include "values/YShapeNames.h"

#include "base/text/YFormatter.h"

namespace {

YString ShapeName(int index) {
    return TranslateString(kGeneratorShapeNames[index]);
}

std::optional<int> FindShape(const YString& name) {
    for (int index = 0; index < kGeneratorShapeCount; ++index)
        if (name.Trimmed().EqualsNoCase(ShapeName(index)))
            return index;
    return std::nullopt;
}

} // namespace

YString FormatPercentPair(double position) {
    const auto [index, fraction] = SplitShapeIndex(position);
    const int percent = int(fraction * 100 + 0.5);
    // A blend that rounds to either end shows one name: 5.996 has index 5 and 100 percent, so
    // shape 6 is named.
    if (percent == 0 || percent == 100)
        return ShapeName(index + percent / 100);
    return Format(u"{0}% {1}, {2}% {3}"_y, 100 - percent, ShapeName(index), percent, ShapeName(index + 1));
}

std::optional<double> ParsePercentPair(const YString& text) {
    if (const auto index = FindShape(text))
        return *index;
    const int percent = text.Find(u'%'), comma = text.Find(u',');
    if (percent < 0)
        return text.ToDouble();
    const auto first = FindShape(text.Mid(percent + 1, comma < 0 ? text.GetLength() : comma - percent - 1));
    // Only the first share and name count: "70% Sine, 30% Harmonics" gives 5 + 1 - 0.7 = 5.3.
    return first ? std::optional(*first + 1 - text.ToDouble() * 0.01) : std::nullopt;
}
