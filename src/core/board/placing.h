#pragma once
// Laying tiles on the board: pressing, dropping and double-clicking board squares.

#include "state/dialogs.h"
#include "board/places.h"
#include "state/game_state.h"

namespace kw {

// Mouse pressed on square n. A movable tile is lifted: it leaves the move log and the move is rescored. Returns
// whether a drag starts (empty squares and fixed tiles cannot be dragged).
bool brett_druecken(Spielstand& st, int n);

// Mouse released over square n, or a dragged tile passing over it: the rack total is refreshed.
void brett_loslassen(Spielstand& st, int n);

// Click on square n: releases it when "Buchstabe vom Brett wieder lösen" is armed.
void brett_klick(Spielstand& st, Dialoge& dialoge, int n);

// A tile from `quelle` dropped on square n. Refused silently in the wrong mode or over the limit, with one beep on a
// fixed tile, with two on a movable one; a placed blank asks for its letter. A source that holds no tile changes
// nothing.
void auf_brett_fallen(Spielstand& st, Dialoge& dialoge, int n, Ort quelle);

// Double click on square n: a movable tile goes back to the first free rack slot; the move is rescored.
void brett_doppelklick(Spielstand& st, int n);

// "gelegt sichtbar".
void gelegt_sichtbar_setzen(Spielstand& st, bool sichtbar);

}  // namespace kw
