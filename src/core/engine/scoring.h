#pragma once
// Scoring the move on the board and totalling the rack.

#include "engine/game_board.h"

namespace kw {

// Points added for a move that lays seven tiles.
inline constexpr int kBonusSieben = 50;

// A log of more entries is no move (a game situation, a file): the word lists hold one cross word per laid tile.
inline constexpr std::size_t kMaxGelegt = 7;

// Classifies the laid tiles, collects the words, applies the gap, connection and centre rules and writes the
// points of the move. A rule that fails leaves `punkte` at 0.
void rechnen(Spielbrett& b);

// The main word of a move along a line (across or down) steps over a square: the move scores nothing. Reads the
// word lists rechnen has just filled.
bool luecke(const Spielbrett& b);

// Total value of the tiles on the rack into Text1.
void bb_summe(Spielbrett& b);

}  // namespace kw
