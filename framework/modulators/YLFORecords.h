#pragma once

#include "plugin/parameters/YParameterInfo.h"

#include <memory>
#include <optional>

/// One row of a modulator's tables. The identifier is the stored key.
struct YLFORecordSpec {
    const char *key, *name;
    YParameterRange range;
    /// See `YParameterSpec::sourceKey`.
    int sourceKey;
    YTextCallback readout{};
    const char* format = "";
    /// What an absent key stands for, where that is not the default.
    std::optional<double> whenAbsent{};
};

/// The records of one table, which must outlive them.
class YLFORecords {
public:
    explicit YLFORecords(std::span<const YLFORecordSpec> table);

    YParameterInfo& operator[](int index) const { return records_[index]; }
    YParameterInfo* begin() const { return records_.get(); }
    YParameterInfo* end() const { return begin() + table_.size(); }

    void Reset();
    /// All but those without a key.
    void Store(const YStoreContext& context);

private:
    std::span<const YLFORecordSpec> table_;
    std::unique_ptr<YParameterInfo[]> records_;
};
