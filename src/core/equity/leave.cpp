/*
 * Converts between rack tiles and kind numbers and between a leave and its text. The set's tile
 * count and value for each kind come from a table that is built once, on first use, from the tile
 * codes.
 */
#include "equity/leave.h"

#include "engine/cp1252.h"
#include "engine/tile_set.h"
#include "finder/letters.h"

namespace kw::equity {
namespace {

struct Satz {
  std::array<int, kArten> anzahl{};
  std::array<int, kArten> wert{};
  // Each tile code gives its kind by its first character and its value by the two decimal digits
  // after it, so a kind's count is the number of codes that share that first character.
  Satz() {
    for (int i = 1; i <= kSteine; ++i) {
      const auto code = stein_code(i);
      const int art = art_von(code[0]);
      ++anzahl[static_cast<std::size_t>(art)];
      wert[static_cast<std::size_t>(art)] = (code[1] - '0') * 10 + (code[2] - '0');
    }
  }
};

const Satz& satz() {
  static const Satz s;
  return s;
}

}  // namespace

const std::array<int, kArten>& anzahl_im_satz() { return satz().anzahl; }
const std::array<int, kArten>& wert_im_satz() { return satz().wert; }

int art_von(char stein) {
  if (stein == '_') return kBlanko;
  const int k = finder::buchstaben_code(stein);
  // A character counts only if it is exactly what finder::gross_buchstabe returns for its code;
  // any other character, or one whose code is 0, gives -1.
  return k != 0 && stein == finder::gross_buchstabe(k) ? k : -1;
}

char stein_von(int art) { return art == kBlanko ? '_' : finder::gross_buchstabe(art); }

bool ist_vokal(int art) {
  switch (art) {
    case 1: case 5: case 9: case 15: case 21: case 27: case 28: case 29: return true;  // A E I O U Ä Ö Ü
    default: return false;
  }
}

int steine(const Rest& r) {
  int n = 0;
  for (const auto c : r) n += c;
  return n;
}

std::optional<Rest> rest_aus_text(std::string_view utf8) {
  std::string text;
  for (const char c : utf8) text += c == '?' ? '_' : c;
  const auto cp = cp1252::aus_utf8(text);
  if (!cp) return std::nullopt;
  Rest r{};
  for (const char c : *cp) {
    const int art = art_von(c);
    if (art < 0) return std::nullopt;
    auto& n = r[static_cast<std::size_t>(art)];
    // Each kind is capped at the set's count for it, and the whole leave below at six tiles; "ER?"
    // becomes one E, one R and one blank.
    if (++n > anzahl_im_satz()[static_cast<std::size_t>(art)]) return std::nullopt;
  }
  if (steine(r) > kLaengsterRest) return std::nullopt;
  return r;
}

std::string rest_text(const Rest& r) {
  std::string text;
  for (int art = 1; art < kArten; ++art) text.append(r[static_cast<std::size_t>(art)], stein_von(art));
  std::string utf8 = cp1252::nach_utf8(text);
  utf8.append(r[kBlanko], '?');
  return utf8;
}

}  // namespace kw::equity
