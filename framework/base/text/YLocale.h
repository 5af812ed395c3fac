#pragma once

#include "base/text/YEnumNames.h"

/// Languages and countries are numbered by the positions of their names.
namespace YLocale {

enum class Language { Default };
enum class Country { Default };

extern const YEnumNames<Language> kLanguages;
extern const YEnumNames<Country> kCountries;

} // namespace YLocale
