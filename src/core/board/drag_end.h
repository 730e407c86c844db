#pragma once
// The end of a drag that started on the board.

#include "board/places.h"
#include "state/game_state.h"

namespace kw {

// Pressing a movable tile takes it out of the move log for the drag. When the drag ends with the tile still on
// its square (dropped outside every place, or refused where it was dropped), the tile goes back into the log and
// the move is rescored, so the points never leave out a tile that lies on the board.
void ziehen_beendet(Spielstand& st, Ort quelle);

}  // namespace kw
