#pragma once
// The text of hunspell's files: ISO-8859-1 or UTF-8 as the affix file's SET says, worked on as Unicode letters
// and handed on as UTF-8.

#include <optional>
#include <string>
#include <string_view>

namespace kw::sources {

// The letters of one piece of a file's text; nullopt when `utf8` and the bytes are no UTF-8.
std::optional<std::u32string> hunspell_text(std::string_view bytes, bool utf8);

// Appends the letters as UTF-8.
void utf8_anhaengen(std::u32string_view text, std::string& ziel);

}  // namespace kw::sources
