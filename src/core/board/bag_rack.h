#pragma once
// Filling the rack from the bag and putting tiles back: double clicks, drops on rack slots and bag places, random
// draws, opening and closing the bag, and tidying the records of empty places.

#include <cstdint>

#include "state/dialogs.h"
#include "board/places.h"
#include "state/game_state.h"

namespace kw {

// A place of the area got the input focus (a press on a place gives it the focus, too).
void fokus_erhalten(Spielstand& st, Ort::Art bereich);

enum class Zeiger { pfeil, stein };

// The pointer moves over a place: its record into Text2; the tile pointer over a movable tile.
Zeiger zeigen(Spielstand& st, Ort ort);

// Mouse pressed on a bag place: it can be dragged, empty or not.
bool sack_druecken(Spielstand& st, int i);
// Mouse pressed on a rack slot: only a slot with a tile can be dragged.
bool bank_druecken(Spielstand& st, int i);

// Double click on bag place i: its tile goes to the first free rack slot, unless seven tiles are in play.
void sack_doppelklick(Spielstand& st, int i);
// Drop on rack slot i.
void auf_bank_fallen(Spielstand& st, Dialoge& dialoge, int i, Ort quelle);
// Double click on rack slot i: the tile moves to the rightmost free slot.
void bank_doppelklick(Spielstand& st, int i);
// Drop on bag place i: the tile returns to the bag place of its own number.
void auf_sack_fallen(Spielstand& st, Dialoge& dialoge, int i, Ort quelle);

// "Buchstaben ziehen": random tiles from the bag until seven are in play or the bag is empty. With the bag closed
// the board is then in move mode.
void buchstaben_ziehen(Spielstand& st);
// Draws with a fixed seed from now on (tests); without it every draw is seeded from the clock.
void zufall_festlegen(Spielstand& st, std::uint32_t saat);

// "Säckchen zeigen" / "Säckchen verbergen". Closing after a game situation fixes the laid tiles, after the question
// unless the options say to fix at once.
void saeckchen_umschalten(Spielstand& st, Dialoge& dialoge);

// Every empty place gets its empty record back (board squares keep their current multipliers).
void saeckchen(Spielstand& st);

}  // namespace kw
