/*
 * Pins down the expression language through its results and error texts, including its departures
 * from C. Each text is compiled and evaluated once, and a syntax error arrives as a YException.
 */
#include "plugins/YUtility/YExpression.h"

#include "base/YException.h"

#include <gtest/gtest.h>

namespace {

// Uses fresh variables on each call, so no case sees another's history; x is 3 throughout.
double Evaluate(const std::string& text) {
    YExpressionVariables variables;
    variables.values[YExpressionVariables::kX] = 3;
    return YExpression(text).Evaluate(variables);
}

// A text that is wrongly accepted yields its value, which then shows up in the failed comparison.
std::string GetError(const std::string& text) {
    try {
        return "accepted as " + std::to_string(Evaluate(text));
    } catch (const YException& error) {
        return error.what();
    }
}

// Unary minus binds before ^, so -2^2 is 4, and % before /, so 8/4%3 is 8/1. Equal operators group
// from the left, even ?: (1?0:5?6:7 is 0?6:7, hence 7). Unknown names count as 0, and a missing
// closing bracket is accepted.
TEST(YExpression, FollowsItsPrioritiesAndGroupsFromTheLeft) {
    const std::pair<const char*, double> cases[] = {
        {"2^3^2", 64},
        {"-2^2", 4},
        {"8/4%3", 8},
        {"10-x-2", 5},
        {"1+2*x", 7},
        {"2^-1", 0.5},
        {"-7%4", -3},
        {"1e+5 + 2E-1", 100000.2},
        {" ( 1 + X", 4},
        {"q+1", 1},
        {"sin x", 0},
        {"1+-sqr(x)", -8},
        {"1+--x", 4},
        {"1-!-x", 1},
        {"-sqr(x)^2", 81},
        {"1?2:3", 2},
        {"x<2?2:x+1", 4},
        {"1?0:5?6:7", 7},
        {"x-1==2", 1},
        {"x!=3", 0},
        {"x<=3&&x>=3", 1},
        {"x>3||0", 0},
        {"1||0&&0", 0},
        {"1^^x", 0},
        {"log(8,2)", 3},
        {"max(1,min(x,2))*2", 4},
        {"round(-2.5)+round(0.5)", -1},
        {"floor(-0.5)+ceil(1.1)*sgn(-x)", -3},
        {"ln(E)+exp(ln2)+log10(100)+inv(4)+abs(-sqrt2)/sqrt(2)", 6.25},
        {"asin(sin(0.5))+acos(cos(Pi))/pi+atan(tan(0.25))", 1.75},
        {"cosh(1)*tanh(1)/sinh(1)", 1},
        {"rand(2)<=2", 1},
    };
    for (const auto& [text, expected] : cases)
        EXPECT_NEAR(Evaluate(text), expected, 1e-9) << text;
}

TEST(YExpression, NamesEachSyntaxError) {
    const std::pair<const char*, const char*> cases[] = {
        {"1e5", "Invalid floating point number."},
        {"sin-1", "Invalid function in 'sin-1'."},
        {"x *", "Not enough arguments for '*' in 'x*'."},
        {".5", "Expression '.5' could not be completely parsed."},
        {"2x", "Expression '2x' could not be completely parsed."},
        {"max(x)", "Expression 'max(x)' is empty."},
        {"  ", "Expression '' is empty."},
        {"x)", "Expression 'x)' terminated before ending."},
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(GetError(text), expected);
}

// Each piece repeated before an x is a valid text, so only its size can be the reason for refusal:
// 50 repeats must pass, 100000 must throw instead of exhausting the stack.
TEST(YExpression, RefusesEndlessNestingAndLength) {
    for (const char* piece : {"(", "-", "sin(", "x+"}) {
        std::string text;
        for (int i = 1; i <= 100000; ++i) {
            text += piece;
            if (i == 50) {
                EXPECT_NO_THROW(Evaluate(text + "x")) << piece;
            }
        }
        EXPECT_THROW(Evaluate(text + "x"), YException) << piece;
    }
}

} // namespace
