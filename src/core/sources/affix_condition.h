#pragma once
// The condition of one affix rule: which letters the stem must have at the end (suffixes) or at the start
// (prefixes) for the rule to apply. A condition is a row of places, each a letter, `.` (any letter), `[...]` (one
// of these) or `[^...]` (none of these).

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kw::sources {

class Affixbedingung {
 public:
  // nullopt with `fehler` (German) when the text is no condition (an unclosed or empty bracket).
  static std::optional<Affixbedingung> lesen(std::u32string_view text, std::string& fehler);

  // The condition's places match the last (first) letters of the word; a word shorter than the condition never
  // matches.
  bool passt_am_ende(std::u32string_view wort) const;
  bool passt_am_anfang(std::u32string_view wort) const;
  std::size_t laenge() const { return stellen_.size(); }

 private:
  struct Stelle {
    bool beliebig = false;     // `.`
    bool verneint = false;     // `[^...]`
    std::u32string zeichen;    // the letter, or the letters of the brackets
    bool passt(char32_t c) const;
  };
  std::vector<Stelle> stellen_;
};

}  // namespace kw::sources
