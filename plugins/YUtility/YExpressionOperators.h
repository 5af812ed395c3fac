#pragma once

#include "base/text/YString.h"

#include <optional>

/// An operator or function of the expression language.
struct YExpressionOperator {
    enum class Form { Prefix, Infix, Function };

    const char* name;
    Form form;
    /// 0 for the "?", which only closes the condition; the ":" then takes all three operands.
    int arity;
    /// The lower, the tighter it binds.
    int priority;
    /// Ignores the operands beyond its arity.
    double (*function)(double a, double b, double c);
};

/// Null when there is none. A prefix operator is found only where an operand is due.
const YExpressionOperator* FindExpressionOperator(const YString& name, bool operandIsDue);
std::optional<double> FindExpressionConstant(const YString& name);
