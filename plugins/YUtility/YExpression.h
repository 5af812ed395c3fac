#pragma once

#include "base/text/YString.h"

#include <array>
#include <span>
#include <vector>

/// What an expression can read in one channel, by these names.
struct YExpressionVariables {
    enum { kX, kX1, kX2, kX3, kX4, kY1, kY2, kY3, kY4, kP1, kP2, kSampleRate, kSampleIndex, kCount };
    static constexpr const char* kNames[kCount] = {"x",  "x1", "x2", "x3", "x4", "y1", "y2",
                                                   "y3", "y4", "p1", "p2", "sr", "n"};

    std::array<double, kCount> values{};
};

/// A typed formula, compiled to a flat list of operations in double precision. Names are without case, and an unknown
/// one is 0. Operators of one priority group from the left, `^` too, and a sign binds tighter than any of them.
/// Only compiling allocates. One thread at a time.
class YExpression {
public:
    /// A text may come from any stored state, and every operation runs for every sample.
    static constexpr int kMaxNesting = 100, kMaxTokens = 8192;

    /// Throws YException for a syntax error, which exceeding either limit counts as.
    explicit YExpression(const YString& text);

    /// Follows IEEE arithmetic, so the result need not be finite.
    double Evaluate(const YExpressionVariables& variables);
    /// Replaces each sample by the result for it, within -1..1, and moves the history on. A result that is not finite
    /// counts as 0.
    void Process(YExpressionVariables& variables, std::span<float> samples);

private:
    class Parser;

    /// Operands and result are indices of values; operands beyond the function's arity are 0.
    struct Operation {
        double (*function)(double a, double b, double c);
        std::array<int, 3> operands;
        int result;
    };

    /// The variables, and then the constants and the results of operations.
    std::vector<double> values_ = std::vector<double>(YExpressionVariables::kCount);
    std::vector<Operation> operations_;
    int result_ = 0;
};
