/*
 * Wraps a YValue and changes just its relation to position: text, storage, defaults, limits and
 * indices are handed to the inner value. A position coming in is raised to the exponent by
 * InnerPosition, and GetPosition takes the root on the way back. The scale keeps no number of its
 * own, so a change made directly to the inner value shows here at once.
 */
#pragma once

#include "values/YValue.h"

#include <memory>

/// Bends only the travel of another value, so that a control spends more of it near the minimum:
/// the inner position is this one raised to a power.
class YValueScale : public YValue {
public:
    YValueScale(std::unique_ptr<YValue> inner, int exponent);
    /// Does not own the value, which must outlive the scale.
    YValueScale(YValue& inner, int exponent) : inner_(inner), exponent_(exponent) {}

    YValue& GetInner() const { return inner_; }

    YString GetTextAt(double position) const override { return inner_.GetTextAt(InnerPosition(position)); }
    double GetPosition() const override;
    bool SetPosition(double position) override { return inner_.SetPosition(InnerPosition(position)); }
    // Moves along the bent travel, not in the inner value's own steps: with exponent 2, going from
    // 0.1 to 0.2 here takes the inner position from 0.01 to 0.04.
    bool Step(int steps) override { return StepPosition(steps); }

    YString GetStoreText() const override { return inner_.GetStoreText(); }
    void SetStoreText(const YString& text) override { inner_.SetStoreText(text); }
    bool SetDefault() override { return inner_.SetDefault(); }
    void Store(YXMLItem& item) const override { inner_.Store(item); }
    void Load(const YXMLItem& item) override { inner_.Load(item); }
    void LoadDefinition(const YXMLItem& item) override { inner_.LoadDefinition(item); }
    const YCharFilter::Interface& GetCharFilter() const override { return inner_.GetCharFilter(); }
    YString GetTextOfIndex(int index) const override { return inner_.GetTextOfIndex(index); }
    bool StepAccelerated(int steps, int level) override { return inner_.StepAccelerated(steps, level); }
    void Clamp() override { inner_.Clamp(); }
    int GetCount() const override { return inner_.GetCount(); }
    bool SetIndex(int index) override { return inner_.SetIndex(index); }

private:
    YString FormatText() const override { return inner_.GetText(); }
    bool ParseText(const YString& text) override { return inner_.SetText(text); }
    double InnerPosition(double position) const;

    // Null when the value is owned elsewhere. Must stay declared before `inner_`: members are
    // initialized in this order, and the owning constructor binds `inner_` to `*owned_`.
    std::unique_ptr<YValue> owned_;
    YValue& inner_;
    int exponent_;
};

template <int Exponent>
class YValueScalePower : public YValueScale {
public:
    explicit YValueScalePower(std::unique_ptr<YValue> inner) : YValueScale(std::move(inner), Exponent) {}
    explicit YValueScalePower(YValue& inner) : YValueScale(inner, Exponent) {}
};

using YValueScaleSqr = YValueScalePower<2>;
