#pragma once
// The tiles a move leaves on the rack, counted by kind: kind 0 is the blank, 1..29 the letters as the finder
// numbers them (A..Z, Ä, Ö, Ü). A leave holds at most six tiles; the set's counts and values per kind are here too.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace kw::equity {

inline constexpr int kArten = 30;
inline constexpr int kBlanko = 0;
inline constexpr int kLaengsterRest = 6;

using Rest = std::array<std::uint8_t, kArten>;

// How many tiles of each kind the set holds and what one is worth.
const std::array<int, kArten>& anzahl_im_satz();
const std::array<int, kArten>& wert_im_satz();

// The kind of a rack tile (Windows-1252 capital, '_' blank); -1 for anything else.
int art_von(char stein);
// The tile of a kind as the rack writes it: capital, '_' for the blank.
char stein_von(int art);

bool ist_vokal(int art);

int steine(const Rest& r);

// "ER?" (UTF-8, '?' a blank) to a leave; nullopt when a character is no tile or there are too many of a kind.
std::optional<Rest> rest_aus_text(std::string_view utf8);
// The leave in UTF-8, kinds in the finder's letter order and blanks last: "EER?".
std::string rest_text(const Rest& r);

}  // namespace kw::equity
