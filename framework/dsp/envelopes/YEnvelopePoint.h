#pragma once

#include <cstdint>
#include <span>

class YStoreContext;
class YString;

/// The curve that joins a point to the next one.
enum class YCurveType : uint8_t {
    Quadratic,
    FourthOrder,
    Exponential,
    Bezier,
    Double,
    SmoothBySegments,
    SmoothByPoints,
    Stairs,
    Pulses,
    Saw,
    Triangles,
    Sines,
};

struct YCurveTypeInfo {
    const char* name; ///< Shown to the user, and the stored form.
    const char* description;
    bool usesCX;
    bool usesC;
    bool handleOnCurve; ///< The curvature handle sits on the curve, in the middle of the segment.
};

/// All curve types, in the order of YCurveType.
std::span<const YCurveTypeInfo> GetCurveTypes();
/// Throws YException for a value that is no curve type.
const YCurveTypeInfo& GetCurveTypeInfo(YCurveType type);

/// How a point's corner is rounded.
enum class YSmoothingType : uint8_t { Tangent, Cubic };

/// The stored and shown names, in the order of YSmoothingType.
std::span<const char* const> GetSmoothingTypeNames();

/// A control point, with the shape of the segment that starts at it.
struct YEnvelopePoint {
    /// These values are stored in presets.
    enum Flag : uint8_t {
        FixedX = 0x01,
        FixedY = 0x02,
        LockSides = 0x04,    ///< The right smoothing amount follows the left one.
        Proportional = 0x08, ///< The nearer neighbour sets the smoothing range on both sides.
        Selected = 0x10,
        Locked = 0x40, ///< Gestures and automation leave the point alone.
    };

    double x = 0, y = 0;
    uint8_t flags = LockSides | Proportional;
    double cx = 0, c = 0;              ///< Horizontal and vertical curvature, -1..1.
    double smoothX1 = 0, smoothX2 = 0; ///< Corner rounding to the left and right, 0..1 of the smoothing range.
    YCurveType type = YCurveType::FourthOrder;
    YSmoothingType smoothingType = YSmoothingType::Tangent;

    /// Makes this a fresh point at the given place.
    void Set(double newX, double newY, double curvature = 0) { *this = {.x = newX, .y = newY, .c = curvature}; }

    /// True when any flag of the mask is set.
    bool Has(unsigned mask) const { return (flags & mask) != 0; }
    void SetFlag(unsigned mask, bool on = true) { flags = static_cast<uint8_t>(on ? flags | mask : flags & ~mask); }

    double GetRightSmoothing() const { return Has(LockSides) ? smoothX1 : smoothX2; }
    /// The number of stairs, pulses, teeth, triangles or waves that the curvature asks for, 1..64.
    int GetRepetitionCount() const;
    /// True when every curvature that the curve type uses is zero.
    bool IsSegmentLinear() const;
    /// The read-out of the curvature: "50%", "16 stairs". Empty for the smooth types.
    YString GetCurvatureText() const;

    void Serialize(YStoreContext& context);

    bool operator==(const YEnvelopePoint&) const = default;
};
