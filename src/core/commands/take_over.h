#pragma once
// Taking the move on the board into the result list, the text of a result entry and the selection of a line of the
// list view.

#include <optional>
#include <string>
#include <string_view>

#include "state/dialogs.h"
#include "state/game_state.h"

namespace kw {

// The word an entry is made of: for a single laid tile the longer of its vertical (list 0) and horizontal (list 1)
// word, the horizontal one on a tie; otherwise the word along the line of the move (list 0).
const Wortliste& wort_des_zuges(const Spielbrett& b);

// " 23 HAUS H8 - H11": the points right-aligned in four characters ending with a blank, the word, its first and
// last square.
std::string ergebnis_eintrag(Punkte punkte, std::string_view wort, int erstes_feld, int letztes_feld);

// A result entry read back. Squares lie on the board; the word is the text between the points and the squares.
struct Ergebnis {
  int punkte = 0;
  std::string wort;
  int erstes_feld = 0;
  int letztes_feld = 0;
};

// nullopt for a separator line and for any text that is not a complete entry.
std::optional<Ergebnis> eintrag_lesen(std::string_view zeile);

// "Wort in Top-Liste übernehmen": the scored move on the board becomes an entry of the result list (once). A move
// scored 0 is ignored; a blank without a letter is named by the player for the entry, the board keeps "_".
void wort_uebernehmen(Spielstand& st, Dialoge& dialoge);

// Mouse pressed on line `zeile` of ergebnis_sortiert: it becomes the selection (-1 when the press hit no line).
void auswahl_setzen(Spielstand& st, int zeile);

// The context menu a mouse button opens on the list: "Wort legen"/"Wort in die Zwischenablage"/"Wort löschen" for
// the left button, the list's exports and "Liste löschen" for the right one, none for the others.
enum class Kontextmenue { keins, wort, liste };
enum class Maustaste { links, rechts, andere };
Kontextmenue kontextmenue(Maustaste taste);

}  // namespace kw
