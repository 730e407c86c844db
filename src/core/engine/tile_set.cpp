/*
 * Builds the code of each of the 102 tiles at compile time from a table of letter kinds with value
 * and count. It also classifies letters of tiles and of blanks.
 */
#include "engine/tile_set.h"

#include <array>

namespace kw {
namespace {

struct Sorte {
  char buchstabe;
  int wert;
  int anzahl;
};

// Tiles are numbered by walking this table in order: A takes 1..5, B 6..7, and so on, the two
// blanks 101 and 102.
constexpr std::array<Sorte, 30> kSorten = {{
    {'A', 1, 5},  {'B', 3, 2},  {'C', 4, 2},  {'D', 1, 4},   {'E', 1, 15}, {'F', 4, 2},  {'G', 2, 3},
    {'H', 2, 4},  {'I', 1, 6},  {'J', 6, 1},  {'K', 4, 2},   {'L', 2, 3},  {'M', 3, 4},  {'N', 1, 9},
    {'O', 2, 3},  {'P', 4, 1},  {'Q', 10, 1}, {'R', 1, 6},   {'S', 1, 7},  {'T', 1, 6},  {'U', 1, 6},
    {'V', 6, 1},  {'W', 3, 1},  {'X', 8, 1},  {'Y', 10, 1},  {'Z', 3, 1},  {'\xC4', 6, 1}, {'\xD6', 8, 1},
    {'\xDC', 6, 1}, {'_', 0, 2},
}};

struct Codes {
  std::array<std::array<char, 3>, kSteine + 1> code{};
  constexpr Codes() {
    int i = 1;
    for (const Sorte& s : kSorten) {
      for (int k = 0; k < s.anzahl; ++k, ++i) {
        code[static_cast<std::size_t>(i)] = {s.buchstabe, static_cast<char>('0' + s.wert / 10),
                                             static_cast<char>('0' + s.wert % 10)};
      }
    }
  }
};

constexpr Codes kCodes{};
// Spot checks of the numbering: tile 14 is the first E (13 tiles before it), tile 67 is Q with
// value 10.
static_assert(kCodes.code[kSteine][0] == '_' && kCodes.code[1][0] == 'A' && kCodes.code[14][0] == 'E' &&
              kCodes.code[67][1] == '1' && kCodes.code[100][0] == '\xDC');

}  // namespace

std::string_view stein_code(int i) { return {kCodes.code[static_cast<std::size_t>(i)].data(), 3}; }

bool ist_stein_buchstabe(char c) {
  return (c >= 'A' && c <= 'Z') || c == '\xC4' || c == '\xD6' || c == '\xDC';
}

bool ist_blanko_buchstabe(char c) {
  const int j = blanko_position(c);
  // Position 30, the '_' itself, and 0 for a letter outside the alphabet are no blank letters.
  return j >= 1 && j <= 29;
}

int blanko_position(char c) {
  const auto pos = kBlankoAlphabet.find(c);
  return pos == std::string_view::npos ? 0 : static_cast<int>(pos) + 1;
}

}  // namespace kw
