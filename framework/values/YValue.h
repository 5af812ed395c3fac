#pragma once

#include "base/text/YCharFilter.h"
#include "values/YStorable.h"

#include <functional>

class YValue;

/// Replaces a value's own read-out and its reading of typed text. Either half may be left empty.
struct YValueTextHook {
    std::function<YString(const YValue&)> format;
    std::function<void(YValue&, const YString&)> parse;
};

/// A quantity that a user can see, type, step, drag or automate. Its position runs from 0 to 1 over its range.
/// Every writing operation keeps it inside that range and returns whether it changed.
class YValue : public YStorable {
public:
    /// Reads the value's description in a GUI document, starting with its name ("id").
    virtual void LoadDefinition(const YXMLItem& item);
    virtual const YCharFilter::Interface& GetCharFilter() const { return YCharFilter::AllFilter; }

    YString GetText() const { return hook_.format ? hook_.format(*this) : FormatText(); }
    bool SetText(const YString& text);
    void SetTextHook(YValueTextHook hook) { hook_ = std::move(hook); }
    /// The read-outs that the value would have elsewhere; it does not move.
    virtual YString GetTextAt(double position) const = 0;
    virtual YString GetTextOfIndex(int index) const { return GetTextAt(PositionOfIndex(index)); }

    virtual double GetPosition() const = 0;
    virtual bool SetPosition(double position) = 0;
    virtual bool Step(int steps) = 0;
    /// Each level doubles the size of a step, up to a page.
    virtual bool StepAccelerated(int steps, int level) = 0;
    /// For after the owner has written the bound variable itself.
    virtual void Clamp() = 0;

    /// The number of discrete values; 0 for a continuous one.
    virtual int GetCount() const = 0;
    int GetStepIndex() const;
    virtual bool SetIndex(int index) { return SetPosition(PositionOfIndex(index)); }

protected:
    virtual YString FormatText() const = 0;
    /// Text that does not fit changes nothing.
    virtual bool ParseText(const YString& text) = 0;

    /// A step of the values whose travel is not linear: a thousandth of it.
    bool StepPosition(int steps) { return SetPosition(GetPosition() + steps * 0.001); }

private:
    double PositionOfIndex(int index) const;

    YValueTextHook hook_;
};

/// Limits a position to 0..1, taking NaN as 0.
constexpr double ClampPosition(double position) {
    return position > 0 ? (position < 1 ? position : 1) : 0;
}
