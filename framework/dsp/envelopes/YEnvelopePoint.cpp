/*
 * Describes the curve types and handles what a single point knows by itself: its repetition count,
 * curvature text and stored form. One table of curve types supplies the lookup, the list of types
 * and the names used for storing. The methods ask it which curvatures a type uses, and an invalid
 * type ends in an exception.
 */
#include "dsp/envelopes/YEnvelopePoint.h"

#include "base/YException.h"
#include "base/text/YFormatter.h"
#include "base/xml/YStoreContext.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace {

constexpr const char* SmoothDescription =
    "Fast, no curvature, provides smooth connection between neighboring segments.";

// The rows must stay in the order of YCurveType, since GetCurveTypeInfo uses the enum value as the
// index. Serialize takes its type names from here too, so a new name also changes what it stores
// and recognises.
constexpr YCurveTypeInfo CurveTypes[] = {
    {"Mode 1", "Fastest, minimal curvature freedom.", false, true, true},
    {"Mode 2", "Fast, average curvature freedom.", false, true, true},
    {"Mode 3", "Very slow, very high curvature freedom.", false, true, true},
    {"Free 1", "Normal speed, curvature adjustable in both axes.", true, true, false},
    {"Double 1", "Double curved shape.", false, true, true},
    {"Smooth 1", SmoothDescription, false, false, true},
    {"Smooth 2", SmoothDescription, false, false, true},
    {"Stairs", "Stairs-like image, curvature controls number of stairs.", false, true, false},
    {"Pulses", "Pulses, curvature controls number of pulses.", false, true, false},
    {"Saw", "Saw, curvature controls number of saw teeth.", false, true, false},
    {"Triangles", "Triangles, curvature controls number of triangles.", false, true, false},
    {"Sines", "Sines, curvature controls number of waves.", false, true, false},
};

// Built from the table at compile time, so the two cannot drift apart.
constexpr auto CurveTypeNames = [] {
    std::array<const char*, std::size(CurveTypes)> names{};
    std::ranges::transform(CurveTypes, names.begin(), &YCurveTypeInfo::name);
    return names;
}();

constexpr const char* SmoothingTypeNames[] = {"Mode 1", "Mode 2"};

} // namespace

std::span<const YCurveTypeInfo> GetCurveTypes() {
    return CurveTypes;
}

const YCurveTypeInfo& GetCurveTypeInfo(YCurveType type) {
    // A negative value turns into a huge index, so the one comparison below catches it too.
    // YEnvelopeComputer::Compute relies on the exception to check its points.
    const auto index = static_cast<size_t>(type);
    if (index >= std::size(CurveTypes))
        throw YException("Invalid control point type.");
    return CurveTypes[index];
}

std::span<const char* const> GetSmoothingTypeNames() {
    return SmoothingTypeNames;
}

// The square ignores the sign and gives finer control at small counts: c of 0.5 or -0.5 gives 16,
// 1 gives 64, and 0 still gives 1.
int YEnvelopePoint::GetRepetitionCount() const {
    return std::max(1, static_cast<int>(std::lround(64 * c * c)));
}

// A curvature that the type does not use is ignored, whatever value it still has.
bool YEnvelopePoint::IsSegmentLinear() const {
    const YCurveTypeInfo& info = GetCurveTypeInfo(type);
    return (!info.usesCX || std::abs(cx) < 1e-20) && (!info.usesC || std::abs(c) < 1e-20);
}

YString YEnvelopePoint::GetCurvatureText() const {
    // Halves round upwards for both signs: 0.125 shows as 13 and -0.125 as -12.
    const auto percent = [](double curvature) { return static_cast<int>(std::floor(curvature * 100 + 0.5)); };
    const auto counted = [count = GetRepetitionCount()](const char* one, const char* several) {
        return count < 2 ? TranslateString(one) : YString::FromInteger(count) + TranslateString(several);
    };
    switch (type) {
    case YCurveType::Bezier: return FormatTranslated("{0}% x {1}%", percent(cx), percent(c));
    case YCurveType::SmoothBySegments:
    case YCurveType::SmoothByPoints: return {};
    case YCurveType::Stairs: return counted("1 stair", " stairs");
    case YCurveType::Pulses: return counted("1 pulse", " pulses");
    case YCurveType::Saw: return counted("1 tooth", " teeth");
    case YCurveType::Triangles: return counted("1 triangle", " triangles");
    case YCurveType::Sines: return counted("1 wave", " waves");
    default: return YString::FromInteger(percent(c)) + u'%';
    }
}

void YEnvelopePoint::Serialize(YStoreContext& context) {
    context.Store("x", x, 0.0);
    context.Store("y", y, 0.0);
    context.StoreClamped("c", c, 0.0, -1.0, 1.0);
    context.StoreClamped("cx", cx, 0.0, -1.0, 1.0);
    // The curvature must be read first, because the default type depends on it: a point without a
    // stored type is FourthOrder if its c is zero, and Exponential otherwise.
    context.StoreEnum("Type", type, YEnumNames<YCurveType>(CurveTypeNames),
                      std::abs(c) <= 1e-50 ? YCurveType::FourthOrder : YCurveType::Exponential);

    if (!context.Store("Flags", flags)) {
        // Older documents knew only whether a point is fixed.
        context.Store("fixed", flags, 0);
        SetFlag(LockSides | Proportional);
    }

    context.StoreEnum("SmoothingType", smoothingType, YEnumNames<YSmoothingType>(SmoothingTypeNames),
                      YSmoothingType::Tangent);
    context.StoreClamped("SmoothX1", smoothX1, 0.0, 0.0, 1.0);
    // Needs the flags from above. Locked sides store one value only, and a load copies it to the
    // right side so that the two agree.
    if (!Has(LockSides))
        context.StoreClamped("SmoothX2", smoothX2, 0.0, 0.0, 1.0);
    else if (context.IsLoading())
        smoothX2 = smoothX1;
}
