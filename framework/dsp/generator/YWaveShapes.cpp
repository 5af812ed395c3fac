/*
 * Computes the built-in waveforms and step curves and hands out references to them by index. The
 * first request for a shape or a curve builds both sets inside one static object; later requests
 * just read it. Waveforms come from builder functions that write into zeroed cycles, curves from
 * recipes that pair a formula with an argument and an optional flip. An index means a position in
 * these two lists, so reordering them changes existing sounds.
 */
#include "dsp/generator/YWaveShapes.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace YWaveShapes {
namespace {

using Cycle = YWaveTable::Cycle;
constexpr double Pi = std::numbers::pi;

/// Mirrors a first quarter, given over 0..1, into an odd cycle.
template <double (*Quarter)(double)>
void FromQuarter(Cycle& cycle) {
    // With 8192 samples, i runs from 0 to 2048. For the straight quarter, i = 1024 gives 0.5,
    // written to samples 1024 and 3072, and -0.5 for 5120 and 7168.
    for (int i = 0; i <= YWaveTable::Size / 4; ++i) {
        const auto value = static_cast<float>(Quarter(i / (YWaveTable::Size / 4.0)));
        // The remainder sends i = 0 to sample 0 instead of one past the end. The positive values
        // are written second, so both zero crossings hold 0 and not -0.
        cycle[YWaveTable::Size / 2 + i] = cycle[(YWaveTable::Size - i) % YWaveTable::Size] = -value;
        cycle[i] = cycle[YWaveTable::Size / 2 - i] = value;
    }
}

template <int Power>
double Monomial(double x) {
    return std::pow(x, Power);
}

template <int Numerator, int Denominator = 1>
double SinePower(double x) {
    return std::pow(std::sin(x * Pi / 2), static_cast<double>(Numerator) / Denominator);
}

struct Partial {
    double level, frequency;
};

void AddPartials(Cycle& cycle, std::initializer_list<Partial> partials) {
    for (int i = 0; i < YWaveTable::Size; ++i) {
        double sum = cycle[i];
        for (const Partial& partial : partials)
            sum += partial.level * std::sin(partial.frequency * i * (2 * Pi / YWaveTable::Size));
        cycle[i] = static_cast<float>(sum);
    }
}

void Harmonics(Cycle& cycle) {
    AddPartials(cycle, {{0.5, 1}, {0.3, 2}, {0.1, 4}});
}

void MoreHarmonics(Cycle& cycle) {
    Harmonics(cycle);
    AddPartials(cycle, {{0.05, 8}, {0.02, 16}});
}

/// Fades both ends linearly; the outermost samples become zero.
void FadeEnds(std::span<float> samples, size_t length) {
    for (size_t i = 0; i < length; ++i) {
        // Needs a length of at least 2. With 16 the gains are 0, 1/15, 2/15 and so on up to 1.
        const double gain = static_cast<double>(i) / static_cast<double>(length - 1);
        for (float* sample : {&samples[i], &samples[samples.size() - 1 - i]})
            *sample = static_cast<float>(*sample * gain);
    }
}

void Disharmonics(Cycle& cycle) {
    // The fractional frequencies don't complete a whole number of turns, so without the fade the
    // cycle would jump where it repeats.
    AddPartials(cycle, {{0.3, 1}, {0.2, 1.1}, {0.2, 1.2}, {0.2, 1.3}, {0.1, 1.4}});
    FadeEnds(cycle, 1024);
}

void SlopedRectangle(Cycle& cycle) {
    const std::span<float> high = std::span(cycle).first(YWaveTable::Size / 2),
                           low = std::span(cycle).last(YWaveTable::Size / 2);
    std::ranges::fill(high, 1.f);
    std::ranges::fill(low, -1.f);
    // Each half is faded on its own, so the wave passes through zero in the middle as well as at
    // the wrap. Sample 4101 is the sixth of the low half: -5/15, or -1/3.
    FadeEnds(high, 16);
    FadeEnds(low, 16);
}

template <int Drop>
void Saw(Cycle& cycle) {
    for (int i = 0; i < YWaveTable::Size; ++i)
        cycle[i] = 1 - static_cast<float>(Drop * i) / YWaveTable::Size;
}

void Noise(Cycle& cycle) {
    uint32_t state = 0;
    for (float& sample : cycle) {
        // Unsigned arithmetic wraps, and the start is fixed, so the noise is the same each time.
        // The first state, 2531011, gives 38 after the shift, and so 38 * 2 / 32767 - 1.
        state = state * 214013 + 2531011;
        sample = static_cast<float>(((state >> 16) & 0x7FFF) * (2.0 / 32767) - 1);
    }
}

void Mess(Cycle& cycle) {
    uint32_t state = 0;
    for (float& sample : cycle) {
        sample = static_cast<float>(((state ^ 0xCCDD1122) % 1000000) * 2e-6 - 1);
        state += 1111917978;
    }
}

/// Each fills a cycle of zeros.
constexpr void (*ShapeBuilders[kGeneratorShapeCount])(Cycle&) = {
    FromQuarter<Monomial<4>>,
    FromQuarter<Monomial<1>>,
    FromQuarter<SinePower<8>>,
    FromQuarter<SinePower<4>>,
    FromQuarter<SinePower<2>>,
    FromQuarter<SinePower<1>>,
    Harmonics,
    MoreHarmonics,
    Disharmonics,
    FromQuarter<SinePower<1, 2>>,
    FromQuarter<SinePower<1, 5>>, // The fifth root, in spite of its name.
    SlopedRectangle,
    Saw<1>,
    Saw<2>,
    Noise,
    Mess,
};

double Power(double x, double exponent) {
    return std::pow(x, exponent);
}

double RaisedCosine(double x, double halfWaves) {
    // One half wave climbs from 0 to 1; two climb and come back. At x = 1/3 they give 0.25 and
    // 0.75.
    return 0.5 - 0.5 * std::cos(Pi * halfWaves * x);
}

double Bump(double x, double exponent) {
    return std::pow(0.5 * std::sin(Pi * x) + 0.5, exponent);
}

double Edge(double x, double position) {
    return x < position ? 0 : 1;
}

double Tent(double x, double peak) {
    return 1 - std::abs(x / peak - 1);
}

template <int Teeth>
double Wobble(double x, double exponent) {
    // At x = 1 the fmod is 0, so the last value drops to 0. With several teeth, the factor grows
    // from 0.8 to 1 and makes later teeth higher.
    return std::pow(std::fmod(Teeth * x, 1), exponent) * (Teeth > 1 ? 0.8 + 0.2 * x : 1);
}

enum class Turn { None, Mirrored, Inverted };

struct CurveRecipe {
    const char* name;
    double (*function)(double x, double argument);
    double argument;
    Turn turn = Turn::None;
};

constexpr double Late = 1.6, Early = 0.625;

// Some names occur twice, once with each exponent, so a name doesn't identify a curve; the index
// does.
constexpr CurveRecipe CurveRecipes[CurveCount] = {
    {"Default", Power, 0},
    {"Linear up", Power, 1},
    {"Linear down", Power, 1, Turn::Mirrored},
    {"Sqr up", Power, 2},
    {"Sqr down", Power, 2, Turn::Mirrored},
    {"4th up", Power, 4},
    {"4th down", Power, 4, Turn::Mirrored},
    {"SqrRoot up", Power, 0.5},
    {"SqrRoot down", Power, 0.5, Turn::Mirrored},
    {"1/4th up", Power, 0.25},
    {"1/4th down", Power, 0.25, Turn::Mirrored},
    {"Sine up", RaisedCosine, 1},
    {"Sine down", RaisedCosine, 1, Turn::Mirrored},
    {"Step left smooth", Bump, 8},
    {"Step right smooth", Bump, 8, Turn::Mirrored},
    {"Step left", Edge, 0.5},
    {"Step right", Edge, 0.5, Turn::Mirrored},
    {"Saw", Tent, 0.5},
    {"Saw down", Tent, 0.5, Turn::Inverted},
    {"Sine saw", RaisedCosine, 2},
    {"Sine saw down", RaisedCosine, 2, Turn::Inverted},
    {"Wobble 1", Wobble<1>, Late},
    {"Wobble 2", Wobble<2>, Late},
    {"Wobble 3", Wobble<3>, Late},
    {"Wobble 4", Wobble<4>, Late},
    {"Wobble 1", Wobble<1>, Early},
    {"Wobble 2", Wobble<2>, Early},
    {"Wobble 3", Wobble<3>, Early},
    {"Wobble 4", Wobble<4>, Early},
    {"Wobble 1 mirror", Wobble<1>, Late, Turn::Mirrored},
    {"Wobble 2 mirror", Wobble<2>, Late, Turn::Mirrored},
    {"Wobble 3 mirror", Wobble<3>, Late, Turn::Mirrored},
    {"Wobble 4 mirror", Wobble<4>, Late, Turn::Mirrored},
    {"Wobble 1 mirror", Wobble<1>, Early, Turn::Mirrored},
    {"Wobble 2 mirror", Wobble<2>, Early, Turn::Mirrored},
    {"Wobble 3 mirror", Wobble<3>, Early, Turn::Mirrored},
    {"Wobble 4 mirror", Wobble<4>, Early, Turn::Mirrored},
};

void BuildCurve(Curve& curve, const CurveRecipe& recipe) {
    for (int i = 0; i < CurveSize; ++i) {
        const double value = recipe.function(i / (CurveSize - 1.0), recipe.argument);
        curve[i] = static_cast<float>(recipe.turn == Turn::Inverted ? 1 - value : value);
    }
    // Reversing keeps the values and swaps their order: entry 341 of "Sqr down" is what was
    // computed for entry 682, (2/3)^2 = 4/9.
    if (recipe.turn == Turn::Mirrored)
        std::ranges::reverse(curve);
}

/// Built together, so that the first generator pays for all of it and the audio thread for none.
struct Tables {
    // The braces matter: AddPartials adds to the samples it finds, so the cycles must start at
    // zero.
    std::array<Cycle, kGeneratorShapeCount> shapes{};
    std::array<Curve, CurveCount> curves{};

    Tables() {
        for (int i = 0; i < kGeneratorShapeCount; ++i)
            ShapeBuilders[i](shapes[i]);
        for (int i = 0; i < CurveCount; ++i)
            BuildCurve(curves[i], CurveRecipes[i]);
    }
};

const Tables& GetTables() {
    // A local static is initialised once even when several threads arrive together; the others
    // wait until it is done.
    static const Tables tables;
    return tables;
}

} // namespace

const Cycle& GetShape(int index) {
    return GetTables().shapes[std::clamp(index, 0, kGeneratorShapeCount - 1)];
}

const Curve& GetCurve(int index) {
    return GetTables().curves[std::clamp(index, 0, CurveCount - 1)];
}

const char* GetCurveName(int index) {
    return index >= 0 && index < CurveCount ? CurveRecipes[index].name : "";
}

} // namespace YWaveShapes
