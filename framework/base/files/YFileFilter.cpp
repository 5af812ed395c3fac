#include "base/files/YFileFilter.h"

#include "base/files/YPath.h"

#include <algorithm>

YFileFilter::YFileFilter(YString text, std::vector<YString> extensions)
    : text_(std::move(text)), extensions_(std::move(extensions)) {
    std::ranges::sort(extensions_, YLessNoCase());
}

bool YFileFilter::Accepts(const YString& path) const {
    return extensions_.empty() || std::ranges::binary_search(extensions_, YFile::GetExtension(path), YLessNoCase());
}

bool YFileFilter::Accepts(std::span<const YFileFilter> filters, const YString& path) {
    return filters.empty() || std::ranges::any_of(filters, [&](const auto& filter) { return filter.Accepts(path); });
}

YString YFileFilter::GetDefaultExtension(std::span<const YFileFilter> filters) {
    for (const YFileFilter& filter : filters)
        if (!filter.extensions_.empty())
            return filter.GetDefaultExtension();
    return {};
}
