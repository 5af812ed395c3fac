#pragma once

#include "base/text/YString.h"

#include <span>

/// Finds a stored identifier among a plug-in's present ones.
namespace YParameterLookup {

/// Also tries the identifier as one of the first band. -1 when there is no match, and 0 for the empty identifier.
int FindExact(std::span<const YString> ids, const YString& id);
/// Tries the spellings of older versions, then takes the most similar identifier. -1 only when there are none.
int FindSimilar(std::span<const YString> ids, const YString& id);

} // namespace YParameterLookup
