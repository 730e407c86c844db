#pragma once
// The move log `gelegt`: "+" entries for tiles laid in this move, a pending "-" entry for a tile being taken off.

#include "engine/game_board.h"

namespace kw {

// Adds an entry at its sorted place.
void protokollieren(Spielbrett& b, char vorzeichen, const TileRecord& satz);

// A tile laid and taken back leaves no trace: a trailing "-" entry removes itself and its "+" twin.
void protokoll_reinigen(Spielbrett& b);

}  // namespace kw
