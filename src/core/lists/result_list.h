#pragma once
// The result list: every trial taken over, kept sorted (`Ergebnisliste`), its view best first with separator lines
// (`ergebnis_sortiert`) and the top totals.

#include <string>
#include <string_view>
#include <vector>

#include "state/game_state.h"

namespace kw {

inline constexpr std::string_view kTrennlinie = "    ---------------";

// The view of a sorted result list: reversed, cut to ten entries when asked, separators after the 5th, 10th and
// 20th entry.
std::vector<std::string> sortierte_ansicht(const std::vector<std::string>& ergebnisliste, bool maximal_10);

// Rebuilds ergebnis_sortiert from Ergebnisliste and the top totals.
void liste_aktualisieren(Spielstand& st);

// Top_5, Top_10, Top_20 from ergebnis_sortiert; a field whose entries are missing stays empty.
void tops(Spielstand& st);

// Clears the move (points, log, word lists) and both result lists with their totals.
void listen_loeschen(Spielstand& st);

// Adds an entry at its sorted place in Ergebnisliste.
void ergebnis_aufnehmen(Spielstand& st, const std::string& eintrag);

}  // namespace kw
