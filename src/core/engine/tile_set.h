#pragma once
// The 102 tiles of the German set, numbered 1..102 in letter order with the two blanks last, and the alphabet of
// the letters a blank can stand for.

#include <string>
#include <string_view>

namespace kw {

inline constexpr int kSteine = 102;

// "abcdefghijklmnopqrstuvwxyzäöü_" in Windows-1252: position j (1-based) is the letter the blank picture j shows.
inline constexpr std::string_view kBlankoAlphabet = "abcdefghijklmnopqrstuvwxyz\xE4\xF6\xFC_";

// Tile code of tile i (1..102): letter and two-digit value, "A01" .. "_00".
std::string_view stein_code(int i);

// "A".."Z", "Ä", "Ö", "Ü": a letter some tile of the set carries.
bool ist_stein_buchstabe(char c);
// "a".."z", "ä", "ö", "ü": a letter a blank laid on the board can stand for.
bool ist_blanko_buchstabe(char c);
// Position 1..30 of c in kBlankoAlphabet, 0 when it is not there.
int blanko_position(char c);

}  // namespace kw
