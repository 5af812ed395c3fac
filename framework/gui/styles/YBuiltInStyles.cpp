/*
 * Reads the embedded container of styles: the entry ids serve as names, and opening one loads its
 * stored bytes as a container of its own. Each call loads the outer container anew, so the
 * functions share no state.
 */
#include "gui/styles/YBuiltInStyles.h"

#include "base/module/YResourceContainer.h"
#include "embedded/BuiltInStyles.h"

// The embedded block is a container whose entries are style containers.

std::vector<YString> YBuiltInStyles::GetNames() {
    YResourceContainer styles;
    styles.LoadFromMemory(BuiltInStyles());
    std::vector<YString> names;
    for (const YResourceEntry& entry : styles.GetEntries())
        names.push_back(entry.GetId());
    return names;
}

std::unique_ptr<YResourceContainer> YBuiltInStyles::Open(const YString& name) {
    YResourceContainer styles;
    styles.LoadFromMemory(BuiltInStyles());
    const YResourceEntry* entry = styles.FindResource(name);
    if (!entry)
        return nullptr;
    auto style = std::make_unique<YResourceContainer>();
    // The outer container ends with this call; the style relies on the embedded bytes, not on it.
    style->LoadFromMemory(entry->GetStoredBytes());
    return style;
}
