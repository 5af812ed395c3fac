#pragma once

#include "base/text/YString.h"

#include <span>
#include <vector>

/// One kind of file: a description and its extensions, without dots. With no extensions it accepts every file.
class YFileFilter {
public:
    explicit YFileFilter(YString text, std::vector<YString> extensions = {});

    const YString& GetText() const { return text_; }
    /// In alphabetical order.
    const std::vector<YString>& GetExtensions() const { return extensions_; }
    /// The first extension; empty without any.
    YString GetDefaultExtension() const { return extensions_.empty() ? YString() : extensions_.front(); }
    /// Ignores letter case.
    bool Accepts(const YString& path) const;

    /// Whether any of the filters accepts the file, or there are none.
    static bool Accepts(std::span<const YFileFilter> filters, const YString& path);
    /// That of the first filter which has one.
    static YString GetDefaultExtension(std::span<const YFileFilter> filters);

private:
    YString text_;
    std::vector<YString> extensions_;
};
