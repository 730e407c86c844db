/*
 * Parses a condition text place by place into `Stelle` entries. It then matches those places
 * against the tail or head of a word, one place per character.
 */
#include "sources/affix_condition.h"

namespace kw::sources {

bool Affixbedingung::Stelle::passt(char32_t c) const {
  if (beliebig) return true;
  // Comparing with `verneint` flips the membership test: for "[^aeiou]" any consonant matches and
  // a vowel fails.
  return (zeichen.find(c) != std::u32string::npos) != verneint;
}

std::optional<Affixbedingung> Affixbedingung::lesen(std::u32string_view text, std::string& fehler) {
  Affixbedingung b;
  for (std::size_t i = 0; i < text.size(); ++i) {
    Stelle s;
    if (text[i] == U'.') {
      s.beliebig = true;
    } else if (text[i] == U'[') {
      // A bracket runs to the first closing bracket after it; "[a[b]" gives one place holding 'a',
      // '[' and 'b'.
      const auto zu = text.find(U']', i + 1);
      if (zu == std::u32string_view::npos) {
        fehler = "Bedingung mit offener Klammer";
        return std::nullopt;
      }
      auto innen = text.substr(i + 1, zu - i - 1);
      if (!innen.empty() && innen.front() == U'^') {
        s.verneint = true;
        innen.remove_prefix(1);
      }
      if (innen.empty()) {
        fehler = "Bedingung mit leerer Klammer";
        return std::nullopt;
      }
      s.zeichen = innen;
      // Jumping to the bracket lets the loop's increment continue after it, so "[ae]x" gives two
      // places.
      i = zu;
    } else if (text[i] == U']') {
      fehler = "Bedingung mit schließender Klammer ohne öffnende";
      return std::nullopt;
    } else {
      s.zeichen = text[i];
    }
    b.stellen_.push_back(std::move(s));
  }
  return b;
}

bool Affixbedingung::passt_am_ende(std::u32string_view wort) const {
  if (wort.size() < stellen_.size()) return false;
  // For "Haus" and "[^s]s", `ab` is 2, so 'u' is tested against [^s] and 's' against 's'.
  const std::size_t ab = wort.size() - stellen_.size();
  for (std::size_t k = 0; k < stellen_.size(); ++k) {
    if (!stellen_[k].passt(wort[ab + k])) return false;
  }
  return true;
}

bool Affixbedingung::passt_am_anfang(std::u32string_view wort) const {
  if (wort.size() < stellen_.size()) return false;
  for (std::size_t k = 0; k < stellen_.size(); ++k) {
    if (!stellen_[k].passt(wort[k])) return false;
  }
  return true;
}

}  // namespace kw::sources
