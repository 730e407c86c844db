#pragma once
// The letters of the German set as small numbers, the form in which the word graph, the cross-checks and the rack
// counts work: 1..26 for A..Z, 27 Ä, 28 Ö, 29 Ü; 0 is no letter. A set of letters is a 32-bit mask, bit k for
// letter k.

#include <cstdint>

namespace kw::finder {

inline constexpr int kBuchstaben = 29;

using Buchstabenmenge = std::uint32_t;
inline constexpr Buchstabenmenge kAlleBuchstaben =
    ((Buchstabenmenge{1} << (kBuchstaben + 1)) - 1) & ~Buchstabenmenge{1};

// Windows-1252 letter, capital or small (a blank's letter), to its number; 0 for anything else.
constexpr int buchstaben_code(char c) {
  const auto b = static_cast<unsigned char>(c);
  if (b >= 'A' && b <= 'Z') return b - 'A' + 1;
  if (b >= 'a' && b <= 'z') return b - 'a' + 1;
  switch (b) {
    case 0xC4:
    case 0xE4: return 27;  // Ä ä
    case 0xD6:
    case 0xF6: return 28;  // Ö ö
    case 0xDC:
    case 0xFC: return 29;  // Ü ü
    default: return 0;
  }
}

// The capital of letter k (1..29) in Windows-1252.
constexpr char gross_buchstabe(int k) {
  if (k <= 26) return static_cast<char>('A' + k - 1);
  return k == 27 ? '\xC4' : (k == 28 ? '\xD6' : '\xDC');
}

// The small letter, which a blank standing for letter k shows.
constexpr char klein_buchstabe(int k) {
  if (k <= 26) return static_cast<char>('a' + k - 1);
  return k == 27 ? '\xE4' : (k == 28 ? '\xF6' : '\xFC');
}

}  // namespace kw::finder
