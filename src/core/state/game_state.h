#pragma once
// The whole state of a running game: the places and the move (Spielbrett), the result lists, the flags and texts
// of the main window, and the options.

#include <cstdint>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "state/panel_state.h"
#include "engine/game_board.h"
#include "state/options.h"

namespace kw {

// The area whose place last got the input focus.
enum class Fokus { keiner, brett, saeckchen, baenkchen };

// "Kachelwort-Vavavizoza  V 2.5.1" padded to 66 characters.
std::string grundtitel();
inline constexpr std::size_t kTitelKern = 41;

// Random draws: seeded from the clock at every draw, unless a test fixed the seed.
struct Zufall {
  std::optional<std::uint32_t> saat;
  std::mt19937 generator;
};

struct Spielstand : Spielbrett {
  // Result lists: every trial taken over, sorted, and the view of it best first with separators.
  std::vector<std::string> Ergebnisliste;
  std::vector<std::string> ergebnis_sortiert;
  std::string Top_5, Top_10, Top_20;
  int auswahl = -1;  // selected line of ergebnis_sortiert

  std::string titel = grundtitel();  // the window caption (UTF-8)
  std::string Text2;                 // record of the place under the mouse

  bool zugmodus = false;
  bool situationsmodus = false;
  bool spielsituation_sichtbar = false;  // the label "Eine  Spielsituation darf  gelegt werden"
  bool saeckchen_offen = false;          // bag frame shown, score panel hidden
  bool sos_markiert = false;             // check mark of "Buchstabe vom Brett wieder lösen"
  bool gelegt_sichtbar = false;          // "gelegt sichtbar"
  bool brett_gesichert = true;
  bool ohne_nachfrage = false;
  Fokus fokus = Fokus::keiner;
  int startfeld = 0;

  Dateipanels dateien;  // the save and load panels and the current game
  Optionen optionen;
  Zufall zufall;
};

}  // namespace kw
