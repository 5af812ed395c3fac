#pragma once

#include "dsp/generator/YWaveTable.h"
#include "values/YShapeNames.h"

/// The generator's built-in waveforms and step curves. The tables are built on first use, and never change.
namespace YWaveShapes {

/// Shape values of the classic waveforms.
constexpr double Triangle = 1, Sine = 5, Rectangle = 11;

/// In the order of kGeneratorShapeNames. The index is clamped.
const YWaveTable::Cycle& GetShape(int index);

constexpr int CurveCount = 37;
constexpr int CurveSize = 1024;
using Curve = std::array<float, CurveSize>;

/// Values are 0..1. The index is clamped.
const Curve& GetCurve(int index);
/// Empty for an index without a curve.
const char* GetCurveName(int index);

} // namespace YWaveShapes
