#pragma once

#include "base/text/YEnumNames.h"
#include "values/YValue.h"
#include "values/YValueCell.h"

class YStringList;

/// The index of one of a fixed number of texts. It is stored by that text, so items may be reordered between versions.
/// The index at construction is the default.
class YValueList : public YValue {
public:
    /// The items are not copied and must outlive the value.
    YValueList(YValueCell<int> cell, std::span<const char* const> items);
    YValueList(YValueCell<int> cell, const YStringList& items);
    YValueList(YValueCell<int> cell, YStringList&& items) = delete;
    YValueList(YValueCell<int> cell, int count, std::function<YString(int index)> item);

    int GetIndex() const { return cell_.Get(); }
    YValueCell<int>& GetCell() { return cell_; }
    void SetDefaultIndex(int index) { default_ = index; }

    YString GetStoreText() const override { return GetText(); }
    void SetStoreText(const YString& text) override { ParseText(text); }
    bool SetDefault() override { return SetIndex(default_); }

    YString GetTextAt(double position) const override { return GetTextOfIndex(IndexAt(position)); }
    /// Empty for an index outside the list.
    YString GetTextOfIndex(int index) const override;
    double GetPosition() const override;
    bool SetPosition(double position) override { return SetIndex(IndexAt(position)); }
    bool Step(int steps) override;
    bool StepAccelerated(int steps, int) override { return Step(steps); }
    void Clamp() final;
    int GetCount() const override { return count_; }
    bool SetIndex(int index) final { return cell_.Set(Constrain(index)); }

protected:
    YString FormatText() const override { return GetTextOfIndex(GetIndex()); }
    bool ParseText(const YString& text) override;
    /// Without regard to case and accents.
    std::optional<int> Find(const YString& text) const;

private:
    int IndexAt(double position) const;
    int Constrain(int64_t index) const;

    YValueCell<int> cell_;
    int count_, default_;
    std::function<YString(int)> item_;
};
