/*
 * Holds the vocabulary of the expression language: a table of operators and functions with their
 * priorities, and a short one of constants. Define wraps a captureless lambda in a plain function
 * of three doubles, so that the evaluator can call them all alike. The parser looks names up here,
 * and its knowledge of whether an operand is due decides between a prefix and an infix operator of
 * the same name.
 */
#include "plugins/YUtility/YExpressionOperators.h"

#include "base/YRandom.h"

#include <cmath>
#include <numbers>

namespace {

using Form = YExpressionOperator::Form;

// Runs from tight to loose, since a lower number binds tighter: x+1<2&&y1>0 groups as
// ((x+1)<2)&&(y1>0).
enum Priority { kTightest, kPower, kProduct, kSum, kComparison, kLogic, kCondition };

// Anything closer to 0 than 1e-50 counts as false. A NaN fails the comparison and so counts as
// true.
bool IsFalse(double value) {
    return std::abs(value) < 1e-50;
}

/// Makes a row from a lambda without captures, whose parameters give the arity.
template <class Function>
constexpr YExpressionOperator Define(const char* name, Form form, Priority priority, Function) {
    // A lambda with two parameters cannot be called with one, so this test tells the arities
    // apart. The wrappers build the lambda anew by Function(), which works only without captures.
    if constexpr (std::is_invocable_v<Function, double>)
        return {name, form, 1, priority, [](double a, double, double) -> double { return Function()(a); }};
    else
        return {name, form, 2, priority, [](double a, double b, double) -> double { return Function()(a, b); }};
}

constexpr YExpressionOperator Prefix(const char* name, auto function) {
    return Define(name, Form::Prefix, kTightest, function);
}

constexpr YExpressionOperator Infix(const char* name, Priority priority, auto function) {
    return Define(name, Form::Infix, priority, function);
}

constexpr YExpressionOperator Call(const char* name, auto function) {
    return Define(name, Form::Function, kTightest, function);
}

// The prefix minus must stand before the infix one, because the search takes the first row that
// fits. The ? is never applied, so its function may be null; the : takes the condition and both
// choices. These two are written out because Define knows only one or two operands. round takes
// halves upwards, so -2.5 gives -2; log has its base second, so log(8,2) is 3; and rand draws a
// new number at each evaluation.
constexpr YExpressionOperator kOperators[] = {
    Prefix("-", [](double a) { return -a; }),
    Prefix("!", [](double a) { return IsFalse(a); }),
    Infix("^", kPower, [](double a, double b) { return std::pow(a, b); }),
    Infix("%", kPower, [](double a, double b) { return std::fmod(a, b); }),
    Infix("*", kProduct, [](double a, double b) { return a * b; }),
    Infix("/", kProduct, [](double a, double b) { return a / b; }),
    Infix("+", kSum, [](double a, double b) { return a + b; }),
    Infix("-", kSum, [](double a, double b) { return a - b; }),
    Infix("==", kComparison, [](double a, double b) { return IsFalse(a - b); }),
    Infix("!=", kComparison, [](double a, double b) { return std::abs(a - b) >= 1e-50; }),
    Infix("<", kComparison, [](double a, double b) { return a < b - 1e-20; }),
    Infix("<=", kComparison, [](double a, double b) { return a <= b + 1e-50; }),
    Infix(">", kComparison, [](double a, double b) { return a - 1e-20 > b; }),
    Infix(">=", kComparison, [](double a, double b) { return a + 1e-50 >= b; }),
    Infix("&&", kLogic, [](double a, double b) { return !IsFalse(a) && !IsFalse(b); }),
    Infix("||", kLogic, [](double a, double b) { return !IsFalse(a) || !IsFalse(b); }),
    Infix("^^", kLogic, [](double a, double b) { return IsFalse(a) != IsFalse(b); }),
    {"?", Form::Infix, 0, kCondition, nullptr},
    {":", Form::Infix, 3, kCondition, [](double a, double b, double c) { return IsFalse(a) ? c : b; }},
    Call("max", [](double a, double b) { return a > b ? a : b; }),
    Call("min", [](double a, double b) { return a < b ? a : b; }),
    Call("log", [](double a, double b) { return std::log(a) / std::log(b); }),
    Call("sqrt", [](double a) { return std::sqrt(a); }),
    Call("sqr", [](double a) { return a * a; }),
    Call("abs", [](double a) { return std::abs(a); }),
    Call("exp", [](double a) { return std::exp(a); }),
    Call("sin", [](double a) { return std::sin(a); }),
    Call("cos", [](double a) { return std::cos(a); }),
    Call("tan", [](double a) { return std::tan(a); }),
    Call("sinh", [](double a) { return std::sinh(a); }),
    Call("cosh", [](double a) { return std::cosh(a); }),
    Call("tanh", [](double a) { return std::tanh(a); }),
    Call("inv", [](double a) { return 1 / a; }),
    Call("asin", [](double a) { return std::asin(a); }),
    Call("acos", [](double a) { return std::acos(a); }),
    Call("atan", [](double a) { return std::atan(a); }),
    Call("ln", [](double a) { return std::log(a); }),
    Call("log10", [](double a) { return std::log10(a); }),
    Call("sgn", [](double a) { return (a > 0) - (a < 0); }),
    Call("floor", [](double a) { return std::floor(a); }),
    Call("ceil", [](double a) { return std::ceil(a); }),
    Call("round", [](double a) { return std::floor(a) + (a - std::floor(a) >= 0.5); }),
    Call("rand", [](double a) { return YRandom::GetGlobal().NextUnit() * a; }),
};

constexpr std::pair<const char*, double> kConstants[] = {
    {"pi", std::numbers::pi}, {"e", std::numbers::e}, {"ln2", std::numbers::ln2}, {"sqrt2", std::numbers::sqrt2}};

} // namespace

// An infix operator is returned even where an operand is due, so the * of *2 is found here and
// fails later for want of an argument.
const YExpressionOperator* FindExpressionOperator(const YString& name, bool operandIsDue) {
    // Only the wanted name is lowered, so the names in the table must be in lower case.
    const std::string wanted = name.ToLower().ToUTF8();
    for (const YExpressionOperator& row : kOperators)
        if (wanted == row.name && (operandIsDue || row.form != Form::Prefix))
            return &row;
    return nullptr;
}

std::optional<double> FindExpressionConstant(const YString& name) {
    for (const auto& [constant, value] : kConstants)
        if (name.EqualsNoCase(constant))
            return value;
    return std::nullopt;
}
