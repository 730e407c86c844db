#pragma once
// Naming a place of the board, the rack or the bag, as drags and drops carry it, and the counts the rules use.

#include "state/game_state.h"

namespace kw {

struct Ort {
  enum class Art { brett, bank, sack };
  Art art;
  int index;  // square 1..225, rack slot 0..7, bag place 1..102

  static Ort brett(int n) { return {Art::brett, n}; }
  static Ort bank(int i) { return {Art::bank, i}; }
  static Ort sack(int i) { return {Art::sack, i}; }
  bool operator==(const Ort&) const = default;
};

Platz& platz(Spielstand& st, Ort ort);

// Tiles in play: movable tiles on the board plus tiles on the rack.
int steine_im_spiel(const Spielstand& st);

// Movable tiles on the board.
int bewegliche_steine(const Spielstand& st);

// First rack slot (0..7) whose record holds no tile, or -1.
int freier_bankplatz(const Spielstand& st);

// The rack record of a tile coming off the board: "___ " + code + " M _ _ " + number; a blank forgets its letter.
TileRecord bankstein(const TileRecord& brettsatz);

// A tile goes back to the first free rack slot showing its plain face; the square keeps its multipliers.
void zurueck_auf_die_bank(Spielstand& st, int n, int slot);

}  // namespace kw
