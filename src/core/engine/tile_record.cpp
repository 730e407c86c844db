/*
 * Checks the shape of tile records and log entries field by field, and writes three-digit numbers.
 */
#include "engine/tile_record.h"

#include "engine/tile_set.h"

namespace kw {
namespace {

bool ziffern(std::string_view s) {
  return std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}

bool nummer_oder_leer(std::string_view s, int hoechstens) {
  // Accepts "___" or digits naming 1..hoechstens; "000" and a number that is too large fail.
  if (s == "___") return true;
  if (!ziffern(s)) return false;
  const int n = zahl_aus(s);
  return n >= 1 && n <= hoechstens;
}

bool faktor(char c) { return c == '_' || (c >= '1' && c <= '3'); }

bool stein_code(std::string_view s) {
  if (s == "___") return true;
  if (!ziffern(s.substr(1))) return false;
  const char b = s[0];
  // A blank, plain or standing for a letter, must carry value "00"; a set letter may carry any two
  // digits.
  if (b == '_' || ist_blanko_buchstabe(b)) return s.substr(1) == "00";
  return ist_stein_buchstabe(b);
}

}  // namespace

std::string dreistellig(int n) {
  std::string s(3, '0');
  // Fills from the right, so only the last three digits of n remain: 1234 gives "234".
  for (int i = 2; i >= 0; --i, n /= 10) s[static_cast<std::size_t>(i)] = static_cast<char>('0' + n % 10);
  return s;
}

bool ist_satz(std::string_view t) {
  if (t.size() != kSatzLaenge) return false;
  // These are 0-based; counted from 1, the blanks stand at 4, 8, 10, 12 and 14.
  for (std::size_t luecke : {3u, 7u, 9u, 11u, 13u}) {
    if (t[luecke] != ' ') return false;
  }
  const TileRecord r(t);
  return nummer_oder_leer(r.feld_nr(), 225) && stein_code(r.stein()) && (r.status() == 'F' || r.status() == 'M') &&
         faktor(r.bfaktor()) && faktor(r.wfaktor()) && nummer_oder_leer(r.stein_nr(), kSteine) &&
         r.hat_stein() == (r.stein_nr() != "___");
}

bool ist_eintrag(std::string_view t) {
  // feld() reads "___" as 0, so an entry without a square number is refused.
  return t.size() == kSatzLaenge + 1 && (t[0] == '+' || t[0] == '-') && ist_satz(t.substr(1)) &&
         TileRecord(t.substr(1)).feld() >= 1;
}

}  // namespace kw
