#pragma once
// Abbreviations, units and brands that the spelling lists write as plain words, without dot, capitals or any other
// mark, and that no dictionary knows: no rule over the sources can tell them from words, so the program names them
// itself. The list stays short on purpose; a dictionary that one day knows such a word as a word outweighs it.

#include <optional>
#include <string_view>

#include "finder/word_filter.h"

namespace kw::finder {

// The rule that drops the word (Windows-1252 capitals): abkuerzung for GALV or MMOL, eigenname for ALDI; nullopt
// for every other word.
std::optional<Filterregel> ungekennzeichnet(std::string_view wort);

}  // namespace kw::finder
