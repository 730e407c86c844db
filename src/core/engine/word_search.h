#pragma once
// Classification of the laid tiles and the four searches that collect the main word and the cross words.

#include "engine/game_board.h"

namespace kw {

// Direction of the move from the first two log entries.
Lage lage_bestimmen(const Spielbrett& b);

// Along the row of laid tile i into protokoll(i).
void w_suchen(Spielbrett& b, int i);
// Along the column of laid tile i into protokoll(i).
void s_suchen(Spielbrett& b, int i);
// Row of tile i into protokoll(i + 1), its column into protokoll(0).
void waagrecht_suchen(Spielbrett& b, int i);
// Column of tile i into protokoll(i + 1), its row into protokoll(0).
void senkrecht_suchen(Spielbrett& b, int i);

// Empties the word lists and fills them for the classified move; needs at most seven log entries.
void woerter_sammeln(Spielbrett& b);

}  // namespace kw
