/*
 * Compiles a typed formula into a list of operations over one array of doubles, and runs that list
 * for each sample. Variables, constants and intermediate results each have a slot in the array,
 * and an operation is appended only once the slots of its operands are known, so one pass from
 * front to back evaluates the formula. For 1+2*3 the constants take slots 13 to 15, the product 16
 * and the sum 17. Past inputs and outputs stay in the caller's variables, so one expression can
 * serve several channels in turn.
 */
#include "plugins/YUtility/YExpression.h"

#include "base/YException.h"
#include "base/text/YCharacter.h"
#include "base/text/YFormatter.h"
#include "plugins/YUtility/YExpressionOperators.h"

#include <algorithm>
#include <cmath>

using YCharacter::IsDigit;
using YCharacter::IsLetter;

/// Dijkstra's shunting yard, with a yard of its own for each pair of parentheses and each argument.
class YExpression::Parser {
public:
    // Spaces vanish before anything is read, so 1 2 is the number 12.
    Parser(YExpression& expression, YString text)
        : expression_(expression), text_(std::move(text.RemoveWhitespace())) {}

    int Parse() {
        const Subexpression whole = ParseSubexpression(0);
        if (whole.delimited)
            Fail("Expression '{0}' terminated before ending.");
        return whole.value;
    }

private:
    using Form = YExpressionOperator::Form;

    struct Subexpression {
        int value;
        /// It ended at ")" or ",", not at the end of the text.
        bool delimited;
    };

    struct Yard {
        std::vector<int> operands;
        std::vector<const YExpressionOperator*> operators;
        bool afterOperator = false;

        void PushOperand(int value) {
            operands.push_back(value);
            afterOperator = false;
        }
    };

    static constexpr const char* kNotParsed = "Expression '{0}' could not be completely parsed.";

    // Reads up to its delimiter, which it consumes, or to the end of the text, and returns the
    // slot of the result. Only Parse looks at whether a delimiter was met, so (1+2 compiles
    // without its closing parenthesis, while 1+2) throws.
    Subexpression ParseSubexpression(int nesting) {
        Yard yard;
        bool delimited = false;
        while (!AtEnd() && !delimited) {
            if (nesting > kMaxNesting || ++tokenCount_ > kMaxTokens)
                Fail(kNotParsed);
            if (Accept(u'('))
                yard.PushOperand(ParseSubexpression(nesting + 1).value);
            else if (Accept(u')') || Accept(u','))
                delimited = true;
            else if (IsDigit(text_[position_]))
                yard.PushOperand(AddValue(ReadNumber()));
            else
                ParseName(yard, nesting);
        }
        ReduceOperators(yard, INT_MAX);
        // Two values without an operator between them, as in 2x, leave two operands and fail here.
        if (yard.operands.size() != 1)
            Fail(yard.operands.empty() ? "Expression '{0}' is empty." : kNotParsed);
        return {yard.operands[0], delimited};
    }

    void ParseName(Yard& yard, int nesting) {
        const YString name = ReadName();
        // A minus is a sign at the start of a yard or after an operator, as in 2*-3, and a
        // subtraction elsewhere.
        const YExpressionOperator* found = FindExpressionOperator(name, yard.afterOperator || yard.operands.empty());
        if (!found)
            return yard.PushOperand(LookUp(name));

        if (found->form == Form::Function) {
            if (!Accept(u'('))
                Fail("Invalid function in '{0}'.");
            for (int i = 0; i < found->arity; ++i)
                yard.PushOperand(ParseSubexpression(nesting + 1).value);
            return Apply(yard, *found);
        }
        // A prefix operator has nothing on its left to complete.
        if (found->form == Form::Infix)
            ReduceOperators(yard, found->priority);
        // The ? has arity 0 and is not kept: it has just completed the condition on its left, and
        // that value waits among the operands for the : to collect.
        if (found->arity > 0)
            yard.operators.push_back(found);
        yard.afterOperator = true;
    }

    /// Applies the waiting operators that bind at least as tightly as `priority`.
    void ReduceOperators(Yard& yard, int priority) {
        // Equal priority is applied at once, which groups from the left: 2^3^2 is 64. A sign has
        // the lowest number, so -2^2 is 4.
        for (; !yard.operators.empty() && yard.operators.back()->priority <= priority; yard.operators.pop_back())
            Apply(yard, *yard.operators.back());
    }

    void Apply(Yard& yard, const YExpressionOperator& applied) {
        if (std::ssize(yard.operands) < applied.arity)
            throw YException(Format("Not enough arguments for '{0}' in '{1}'.", applied.name, text_));
        // Operands beyond the arity stay at index 0, which can be read and which the function
        // ignores.
        Operation operation{applied.function, {}, AddValue(0)};
        const auto first = yard.operands.end() - applied.arity;
        std::copy(first, yard.operands.end(), operation.operands.begin());
        yard.operands.erase(first, yard.operands.end());
        yard.operands.push_back(operation.result);
        expression_.operations_.push_back(operation);
    }

    // The position in kNames is also the slot, because Evaluate copies the variables to the front
    // of the values.
    int LookUp(const YString& name) {
        for (int i = 0; i < YExpressionVariables::kCount; ++i)
            if (name.EqualsNoCase(YExpressionVariables::kNames[i]))
                return i;
        return AddValue(FindExpressionConstant(name).value_or(0));
    }

    int AddValue(double value) {
        expression_.values_.push_back(value);
        return int(expression_.values_.size()) - 1;
    }

    double ReadNumber() {
        const int start = position_;
        SkipWhile([](char16_t c) { return IsDigit(c) || c == u'.'; });
        // An exponent must have a sign: 1e-3 is read, 1e3 throws.
        if (Accept(u'e') || Accept(u'E')) {
            if (!Accept(u'+') && !Accept(u'-'))
                throw YException("Invalid floating point number.");
            SkipWhile(IsDigit);
        }
        return text_.Mid(start, position_ - start).ToDouble();
    }

    /// Letters and digits, or a run of signs up to whatever can begin an operand or another argument.
    YString ReadName() {
        // The first character is taken whatever it is, so the position always advances. A run of
        // signs then stops before an opening parenthesis, a minus, an exclamation mark or a comma,
        // which splits *- into two operators but keeps != whole.
        const int start = position_++;
        const auto isAlphanumeric = [](char16_t c) { return IsLetter(c) || IsDigit(c); };
        if (IsLetter(text_[start]))
            SkipWhile(isAlphanumeric);
        else
            SkipWhile([&](char16_t c) { return !isAlphanumeric(c) && u"(-!,"_y.Find(c) < 0; });
        return text_.Mid(start, position_ - start);
    }

    void SkipWhile(auto belongs) {
        while (!AtEnd() && belongs(text_[position_]))
            ++position_;
    }

    bool Accept(char16_t wanted) {
        const bool found = !AtEnd() && text_[position_] == wanted;
        position_ += found;
        return found;
    }

    bool AtEnd() const { return position_ == text_.GetLength(); }
    [[noreturn]] void Fail(const char* message) const { throw YException(Format(message, text_)); }

    YExpression& expression_;
    const YString text_;
    int position_ = 0, tokenCount_ = 0;
};

YExpression::YExpression(const YString& text) {
    result_ = Parser(*this, text).Parse();
}

double YExpression::Evaluate(const YExpressionVariables& variables) {
    double* values = values_.data();
    std::ranges::copy(variables.values, values);
    for (const auto& [function, operands, result] : operations_)
        values[result] = function(values[operands[0]], values[operands[1]], values[operands[2]]);
    return values[result_];
}

void YExpression::Process(YExpressionVariables& variables, std::span<float> samples) {
    using Variables = YExpressionVariables;
    auto& values = variables.values;
    for (float& sample : samples) {
        values[Variables::kX] = sample;
        const double raw = Evaluate(variables), result = std::isfinite(raw) ? raw : 0;
        // The output is limited but the history is not: a result of 1.5 leaves as 1 and comes back
        // as y1 = 1.5.
        sample = float(std::clamp(result, -1.0, 1.0));
        // Goes downwards so that each value moves on before it is overwritten. y1 takes the new
        // result instead of x4, which drops out.
        for (int i = Variables::kY4; i > Variables::kX; --i)
            values[i] = i == Variables::kY1 ? result : values[i - 1];
        ++values[Variables::kSampleIndex];
    }
}
