#pragma once
// The mouse let go over a board square after a press there without a drag: one operation of the player's, whose
// rule steps run here in their order.

#include "state/dialogs.h"
#include "commands/keyboard_laying.h"
#include "state/game_state.h"

namespace kw {

// Released on square n. `gedrueckt_ziehbar`: the press lifted a movable tile, which, released without moving, is
// dropped back onto its own square (and so returns to the move log). Then the rack total is refreshed, the cursor
// answers the click and an armed "Buchstabe vom Brett wieder lösen" releases the square.
void brett_losgelassen(Spielstand& st, Dialoge& dialoge, Schreibmarke& marke, int n, bool gedrueckt_ziehbar);

}  // namespace kw
