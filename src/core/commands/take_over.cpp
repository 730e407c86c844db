/*
 * Writes and parses result-list lines (points padded to four characters, the word, then first
 * square " - " last square). It picks which of the engine's two word lists stands for the move on
 * the board, and adds that word to the list.
 */
#include "commands/take_over.h"

#include <algorithm>

#include "board/blank_letter.h"
#include "engine/board_geometry.h"
#include "lists/result_list.h"

namespace kw {
namespace {

bool ziffer(char c) { return c >= '0' && c <= '9'; }

// "H8", "A15" at the front of `rest`, which is advanced past it; nullopt unless it names a square of the board.
std::optional<int> feld_lesen(std::string_view& rest) {
  if (rest.empty() || rest[0] < 'A' || rest[0] > 'O') return std::nullopt;
  std::size_t n = 1;
  int spalte = 0;
  while (n < rest.size() && n <= 2 && ziffer(rest[n])) spalte = spalte * 10 + (rest[n++] - '0');
  if (spalte < 1 || spalte > 15) return std::nullopt;
  // Rows are the letters A to O, 15 squares each: "H8" gives 7 * 15 + 8 = 113.
  const int feld = (rest[0] - 'A') * 15 + spalte;
  rest.remove_prefix(n);
  return feld;
}

}  // namespace

const Wortliste& wort_des_zuges(const Spielbrett& b) {
  // With one tile laid, the word may run either way; protokoll[1] is chosen when list 0 is no
  // longer than it.
  if (b.gelegt.size() == 1 && b.protokoll[0].size() <= b.protokoll[1].size()) return b.protokoll[1];
  return b.protokoll[0];
}

std::string ergebnis_eintrag(Punkte punkte, std::string_view wort, int erstes_feld, int letztes_feld) {
  std::string eintrag = std::to_string(punkte) + " ";
  // Pads the points to at least four characters including the blank: 7 gives "  7 ", 45 gives " 45
  // ", 1000 stays "1000 ".
  if (eintrag.size() < 4) eintrag.insert(0, 4 - eintrag.size(), ' ');
  eintrag += wort;
  eintrag += " " + feldname(erstes_feld) + " - " + feldname(letztes_feld);
  return eintrag;
}

std::optional<Ergebnis> eintrag_lesen(std::string_view zeile) {
  Ergebnis e;
  // The points: blanks, at most four digits, one blank. Read whole, so that 1000 points and more read right too.
  std::size_t i = zeile.find_first_not_of(' ');
  const std::size_t ziffern_anfang = i;
  // A fifth digit stops the loop and then fails the blank check, so such a line is rejected.
  while (i < zeile.size() && ziffer(zeile[i]) && i - ziffern_anfang < 4) {
    e.punkte = e.punkte * 10 + (zeile[i++] - '0');
  }
  if (i == ziffern_anfang || i >= zeile.size() || zeile[i] != ' ') return std::nullopt;
  const std::size_t wort_anfang = i + 1;
  const std::size_t wort_ende = zeile.find(' ', wort_anfang);
  if (wort_ende == std::string_view::npos || wort_ende == wort_anfang) return std::nullopt;
  e.wort = zeile.substr(wort_anfang, wort_ende - wort_anfang);

  std::string_view rest = zeile.substr(wort_ende + 1);
  const auto erstes = feld_lesen(rest);
  if (!erstes || !rest.starts_with(" - ")) return std::nullopt;
  rest.remove_prefix(3);
  const auto letztes = feld_lesen(rest);
  if (!letztes || !rest.empty()) return std::nullopt;
  e.erstes_feld = *erstes;
  e.letztes_feld = *letztes;
  return e;
}

void wort_uebernehmen(Spielstand& st, Dialoge& dialoge) {
  // Nothing is taken over while the move scores zero or the engine found no word.
  if (st.punkte == 0 || st.protokoll[0].empty()) return;
  const Wortliste& wort = wort_des_zuges(st);
  std::string buchstaben;
  for (const Eintrag& e : wort) {
    // Only the entry learns the letter; the blank on the board keeps "_".
    buchstaben += e.buchstabe() == '_' ? blankcode_erfragen(dialoge)[0] : e.buchstabe();
  }
  const std::string eintrag = ergebnis_eintrag(st.punkte, buchstaben, wort.front().feld(), wort.back().feld());
  // An identical line is not added twice, but the list is refreshed either way.
  if (std::find(st.Ergebnisliste.begin(), st.Ergebnisliste.end(), eintrag) == st.Ergebnisliste.end()) {
    ergebnis_aufnehmen(st, eintrag);
  }
  liste_aktualisieren(st);
}

void auswahl_setzen(Spielstand& st, int zeile) {
  // Any index outside the sorted list clears the selection to -1.
  st.auswahl = zeile >= 0 && zeile < static_cast<int>(st.ergebnis_sortiert.size()) ? zeile : -1;
}

// Left gives the word menu, right gives the list menu, any other button gives none.
Kontextmenue kontextmenue(Maustaste taste) {
  switch (taste) {
    case Maustaste::links: return Kontextmenue::wort;
    case Maustaste::rechts: return Kontextmenue::liste;
    case Maustaste::andere: break;
  }
  return Kontextmenue::keins;
}

}  // namespace kw
