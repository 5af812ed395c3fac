/*
 * Builds an array of parameters from a constant table, then resets and stores them. Records and
 * rows are walked in step, so a record's index is that of its row.
 */
#include "modulators/YLFORecords.h"

#include "base/xml/YStoreContext.h"

YLFORecords::YLFORecords(std::span<const YLFORecordSpec> table)
    : table_(table), records_(std::make_unique<YParameterInfo[]>(table.size())) {
    for (YParameterInfo* record = begin(); const YLFORecordSpec& row : table)
        record++->Define({.id = row.key,
                          .name = row.name,
                          .range = row.range,
                          .readout = row.readout,
                          .format = row.format,
                          .flags = YParameterFlag::NotRandomized,
                          .sourceKey = row.sourceKey});
}

void YLFORecords::Reset() {
    for (YParameterInfo& record : *this)
        record.Set(record.range.defaultValue);
}

void YLFORecords::Store(const YStoreContext& context) {
    for (YParameterInfo* record = begin(); const YLFORecordSpec& row : table_) {
        // A row with an empty key is not stored, but its record must still be stepped over.
        if (*row.key)
            record->StoreAs(context, row.key, row.whenAbsent.value_or(row.range.defaultValue));
        ++record;
    }
}
