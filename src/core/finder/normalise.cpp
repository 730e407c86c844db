// Turning a line of a word list into a word of the lists: the one rule every list is read by.
#include <cstdint>

#include "engine/cp1252.h"
#include "finder/word_lists.h"

namespace kw::finder {
namespace {

// Base letters of U+0100..U+017F (Latin Extended-A), mostly in pairs of capital and small; '*' marks the two
// ligatures IJ and OE.
constexpr std::string_view kErweitert =
    "AAAAAACCCCCCCCDDDDEEEEEEEEEEGGGGGGGGHHHHIIIIIIIIII**JJKKKLLLLLLLLLLNNNNNNNNNOOOOOO**RRRRRRSSSSSSSSTTTTTTUUUUUU"
    "UUUUUUWWYYYZZZZZZS";
static_assert(kErweitert.size() == 0x80);

// Appends the capitals (Windows-1252) of one character of a word; false when it cannot be part of one.
bool anhaengen(char32_t cp, std::string& wort) {
  if (cp >= 'a' && cp <= 'z') cp -= 0x20;
  if (cp >= 'A' && cp <= 'Z') {
    wort += static_cast<char>(cp);
    return true;
  }
  if (cp >= 0xE0 && cp <= 0xFE && cp != 0xF7) cp -= 0x20;  // Latin-1 small letters to capitals
  switch (cp) {
    case 0xC4: wort += cp1252::AE; return true;
    case 0xD6: wort += cp1252::OE; return true;
    case 0xDC: wort += cp1252::UE; return true;
    case 0xDF: case 0x1E9E: wort += "SS"; return true;  // ß and ẞ
    case 0xC6: wort += "AE"; return true;
    case 0xFF: wort += 'Y'; return true;
    default: break;
  }
  if (cp >= 0xC0 && cp <= 0xDE) {
    constexpr std::string_view kLatin1 = "AAAAAA-CEEEEIIIIDNOOOOO-OUUUUY-";
    const char c = kLatin1[cp - 0xC0];
    if (c == '-') return false;
    wort += c;
    return true;
  }
  if (cp >= 0x100 && cp <= 0x17F) {
    const char c = kErweitert[cp - 0x100];
    if (c == '*') {
      wort += cp < 0x140 ? "IJ" : "OE";
      return true;
    }
    wort += c;
    return true;
  }
  return false;
}

// A combining mark (U+0300..U+036F) after a letter, as text in decomposed form writes accents: the diaeresis makes
// A, O, U into Ä, Ö, Ü, any other mark is folded away as the accent of a precomposed letter is. False when there is
// no letter before it.
bool kombinieren(char32_t cp, std::string& wort) {
  if (wort.empty()) return false;
  if (cp == 0x308) {
    switch (wort.back()) {
      case 'A': wort.back() = cp1252::AE; break;
      case 'O': wort.back() = cp1252::OE; break;
      case 'U': wort.back() = cp1252::UE; break;
      default: break;
    }
  }
  return true;
}

bool ist_kombinierend(char32_t cp) { return cp >= 0x300 && cp <= 0x36F; }

std::string_view ohne_rand(std::string_view zeile) {
  const auto anfang = zeile.find_first_not_of(" \t\r");
  if (anfang == std::string_view::npos) return {};
  return zeile.substr(anfang, zeile.find_last_not_of(" \t\r") - anfang + 1);
}

bool gueltig_utf8(std::string_view s) {
  for (std::size_t i = 0; i < s.size();) {
    if (!cp1252::utf8_zeichen(s, i)) return false;
  }
  return true;
}

}  // namespace

std::optional<std::string> wort_normalisieren(std::string_view zeile, bool utf8) {
  zeile = ohne_rand(zeile);
  if (zeile.size() > 4 * kLaengstesWort) return std::nullopt;
  std::string unicode;
  if (!utf8) {
    unicode = cp1252::nach_utf8(zeile);
    zeile = unicode;
  }
  std::string wort;
  for (std::size_t i = 0; i < zeile.size();) {
    const auto cp = cp1252::utf8_zeichen(zeile, i);
    if (!cp || !(ist_kombinierend(*cp) ? kombinieren(*cp, wort) : anhaengen(*cp, wort))) return std::nullopt;
  }
  // Every letter of the German set is one byte in Windows-1252.
  if (wort.size() < kKuerzestesWort || wort.size() > kLaengstesWort) return std::nullopt;
  return wort;
}

std::optional<std::string> wort_normalisieren(std::string_view zeile) {
  // A line that is no UTF-8 is Windows-1252.
  return wort_normalisieren(zeile, gueltig_utf8(ohne_rand(zeile)));
}

}  // namespace kw::finder
