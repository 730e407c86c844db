#pragma once
// Scoring the move on the board and totalling the rack.

#include "engine/spielbrett.h"

namespace kw {

// Classifies the laid tiles, collects the words, applies the gap, connection and centre rules and writes the
// points of the move. A rule that fails leaves `punkte` at 0.
void rechnen(Spielbrett& b);

// Total value of the tiles on the rack into Text1.
void bb_summe(Spielbrett& b);

}  // namespace kw
