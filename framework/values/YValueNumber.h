#pragma once

#include "values/YValue.h"
#include "values/YValueCell.h"

#include <optional>
#include <type_traits>

/// A number between two limits, shown through a format with the one placeholder {0}. Integers are discrete.
/// `T` is double, float, int16_t, int or int64_t. The number at construction is the default.
template <class T>
class YValueNumber : public YValue {
public:
    YValueNumber(YValueCell<T> cell, T minimum, T maximum);

    T Get() const { return cell_.Get(); }
    bool Set(T number) { return cell_.Set(Constrain(number)); }
    YValueCell<T>& GetCell() { return cell_; }

    T GetMinimum() const { return minimum_; }
    T GetMaximum() const { return maximum_; }
    /// Leaves the steps and the default as they are.
    void SetRange(T minimum, T maximum);
    T GetDefault() const { return default_; }
    void SetDefaultNumber(T number) { default_ = number; }
    T GetStep() const { return step_; }
    T GetPageStep() const { return page_; }
    void SetSteps(T step, T page) { step_ = step, page_ = page; }
    const YString& GetFormat() const { return format_; }
    void SetFormat(const YString& format) { format_ = format; }

    YString GetStoreText() const override;
    void SetStoreText(const YString& text) override;
    bool SetDefault() override { return Set(default_); }
    void Store(YXMLItem& item) const override;
    void Load(const YXMLItem& item) override;
    /// Reads "min", "max", "default", "value", "inc", "maxinc" and "format".
    void LoadDefinition(const YXMLItem& item) override;
    const YCharFilter::Interface& GetCharFilter() const override;

    YString GetTextAt(double position) const override { return FormatNumber(NumberAt(ClampPosition(position))); }
    double GetPosition() const override;
    bool SetPosition(double position) override { return Set(NumberAt(ClampPosition(position))); }
    bool Step(int steps) override;
    bool StepAccelerated(int steps, int level) override;
    void Clamp() override;
    int GetCount() const override;

protected:
    // What a kind of number overrides.
    virtual YString FormatNumber(T number) const;
    virtual std::optional<T> ParseNumber(const YString& text) const;
    virtual T NumberAt(double position) const;
    virtual T Constrain(T number) const;

    /// Sets the steps, unless the range is too narrow for a hundred of them.
    void SetStepsWithinRange(T step, T page);

private:
    /// Holds every T exactly, and sums that leave its range.
    using Wide = std::conditional_t<std::is_integral_v<T>, long double, double>;

    YString FormatText() const final { return FormatNumber(Get()); }
    bool ParseText(const YString& text) final;
    bool Add(Wide amount);
    static T Narrow(Wide number);
    static T FromText(const YString& text);
    static std::optional<T> Scan(const YString& format, const YString& text);

    YValueCell<T> cell_;
    T minimum_, maximum_, default_, step_, page_;
    YString format_ = u"{0}"_y;
};

extern template class YValueNumber<double>;
extern template class YValueNumber<float>;
extern template class YValueNumber<int16_t>;
extern template class YValueNumber<int>;
extern template class YValueNumber<int64_t>;
