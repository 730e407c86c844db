#pragma once
// A proposed move: the tiles to lay, where the main word lies, what it scores and what stays on the rack; and the
// order in which proposals are shown.

#include <cstddef>
#include <string>
#include <vector>

#include "engine/game_board.h"

namespace kw::finder {

struct GelegterStein {
  int feld = 0;        // 1..225
  char buchstabe = 0;  // Windows-1252 capital; small: a blank standing for that letter
  bool operator==(const GelegterStein&) const = default;
};

struct Vorschlag {
  std::vector<GelegterStein> steine;  // the tiles to lay, in reading order
  bool waagrecht = true;              // direction of the main word (a single tile: across when it forms a word across)
  int start = 0;                      // first square of the main word
  std::string wort;                   // the main word, Windows-1252, blanks' letters small (laid now or earlier)
  Punkte punkte = 0;                  // exactly what the move scores when laid by hand
  std::string rest;                   // tiles left on the rack in rack order, Windows-1252, '_' for a blank

  bool operator==(const Vorschlag&) const = default;
};

// "H8 waagrecht", "B5 senkrecht".
std::string position_text(const Vorschlag& v);
// The word in UTF-8 for the window and the console, blanks in small letters: "HAuS".
std::string wort_utf8(const Vorschlag& v);
// The rest of the rack in UTF-8, a blank as "?".
std::string rest_utf8(const Vorschlag& v);

// Best first: more points first, then the earlier start square, across before down, then the word and the tiles
// by their bytes, so equal points always come in the same order.
bool besser(const Vorschlag& a, const Vorschlag& b);

// Sorts best first and keeps the first `anzahl` (0 keeps all).
void ordnen(std::vector<Vorschlag>& vorschlaege, std::size_t anzahl);

}  // namespace kw::finder
