#pragma once

#include "editors/parameters/YParameterBinding.h"

#include <span>
#include <vector>

class YLayout;
class YLayoutGrid;

/// Fills a container with the controls of a parameter table, in the groups, rows and grids that its records ask for.
class YParameterPanelBuilder {
public:
    struct Options {
        YEditorMode mode;
        /// Lists the parameters of the "Advanced settings" window in place of the main ones.
        bool advanced = false;
        bool collapsibleGroups = false;
    };
    /// By record; null for one that is not listed.
    using Bindings = std::vector<std::unique_ptr<YParameterBinding>>;

    static Bindings BuildControls(YControl& container, std::span<YParameterInfo> records, YLock& textLock,
                                  const Options& options);

private:
    YParameterPanelBuilder(YControl& container, YLock& textLock, const Options& options)
        : main_(container), textLock_(textLock), options_(options) {}

    std::vector<YParameterInfo*> Order(std::span<YParameterInfo> records) const;
    bool IsListed(const YParameterInfo& record) const;
    int GetColumns(const YParameterInfo& record) const;
    void Begin(std::span<YParameterInfo* const> ordered);
    std::unique_ptr<YParameterBinding> Add(YParameterInfo& record, int position);
    YControl& OpenGroup(const YParameterInfo& record, int position);
    void StartGrid(int columns);
    /// Ends the controls that began with the last grid or its last new row.
    void FinishRun();
    void FinishGrid();
    void Place(const YParameterInfo& record, const YParameterBinding& binding);

    YControl& main_;
    YLock& textLock_;
    Options options_;
    /// Where the next control goes.
    YControl* current_ = &main_;
    YControl* captionedGroup_ = nullptr;
    YLayout* row_ = nullptr;
    /// Made for its first control.
    YLayoutGrid* grid_ = nullptr;
    /// The controls of the current run, without their labels.
    std::vector<YControl*> placed_;
    /// In parameters, each of which takes two cells.
    int columns_ = 1, defaultColumns_ = 1;
};
