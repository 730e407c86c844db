#pragma once
// What undo brings back: the game as the player changed it (records and pictures of board, rack and bag, the move
// log, the word lists and points, the result lists, the flags of the window). Not in it: the options, the random
// generator, the caption, the record under the mouse, the saved flag, and the templates and premium tables that
// never change during a game.

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "state/game_state.h"

namespace kw {

// The result lists, shared between consecutive snapshots while they stay the same.
struct Listenstand {
  std::vector<std::string> Ergebnisliste;
  std::vector<std::string> ergebnis_sortiert;
  std::string Top_5, Top_10, Top_20;
};

struct Schnappschuss {
  std::array<Platz, kFelder + 1> a;
  std::array<Platz, 8> bb;
  std::array<Platz, kSteine + 1> s;
  std::vector<Eintrag> gelegt;
  std::vector<Eintrag> woerter;              // the word lists one after another
  std::array<std::uint8_t, 8> wortlaengen;  // entries of each list
  std::array<Punkte, 8> wortpunkte;
  Lage lage;
  bool anschluss;
  Punkte punkte;
  int Text1;
  std::shared_ptr<const Listenstand> listen;
  int auswahl;
  bool zugmodus, situationsmodus, spielsituation_sichtbar, saeckchen_offen, sos_markiert, gelegt_sichtbar;
  bool ohne_nachfrage;
  Fokus fokus;
  int startfeld;
};

// The snapshot of st. `vorgaenger`, when given, lends its result lists if they are still the same.
Schnappschuss erfassen(const Spielstand& st, const Schnappschuss* vorgaenger = nullptr);

// Puts the snapshot back into st; everything outside it stays.
void zurueckspielen(const Schnappschuss& schnappschuss, Spielstand& st);

// Does st still hold what the snapshot holds? Where the focus, the drag's start square and the list selection
// stand is no change of its own: a click that only moves them is no step.
bool unveraendert(const Schnappschuss& schnappschuss, const Spielstand& st);

// Bytes a snapshot occupies without its result lists, and bytes of the lists.
std::size_t speicher(const Schnappschuss& schnappschuss);
std::size_t speicher(const Listenstand& listen);

}  // namespace kw
