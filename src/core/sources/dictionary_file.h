#pragma once
// The lines of a hunspell .dic file: a count first, then one stem a line, `stem/FLAGS`, perhaps followed by
// morphological fields after a tab or a blank.

#include <optional>
#include <string>
#include <string_view>

namespace kw::sources {

struct Dic_zeile {
  std::string stamm;       // "\/" unescaped to "/", blanks kept; empty on a damaged line ("/XY")
  std::string_view flags;  // as written (single-byte flags)
};

// nullopt for a line that holds no entry (blank, or a comment starting with #).
std::optional<Dic_zeile> dic_zeile(std::string_view zeile);

}  // namespace kw::sources
