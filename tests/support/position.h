#pragma once
// Builds positions for the tests from short strings: words laid or fixed on the board, tiles on the rack, all taken
// from the bag the way the program moves them.

#include <string>
#include <string_view>

#include "state/game_state.h"
#include "engine/board_geometry.h"
#include "engine/cp1252.h"
#include "engine/move_log.h"

namespace kw::test {

// "H8" -> 113.
inline int feld(std::string_view name) {
  return (name[0] - 'A') * 15 + std::stoi(std::string(name.substr(1)));
}

inline std::string cp(std::string_view utf8) { return *cp1252::aus_utf8(utf8); }

// Takes the first tile with this letter out of the bag; a lower-case letter takes a blank. Returns the tile number.
inline int aus_dem_saeckchen(Spielstand& st, char buchstabe) {
  const bool blanko = buchstabe == cp1252::klein(buchstabe) && buchstabe != '_';
  const char gesucht = blanko ? '_' : buchstabe;
  for (int i = 1; i <= kSteine; ++i) {
    auto& platz = st.s[static_cast<std::size_t>(i)];
    if (platz.satz.hat_stein() && platz.satz.buchstabe() == gesucht) {
      platz = Platz{leerer_tag, Bild::leer()};
      return i;
    }
  }
  throw std::runtime_error("kein Stein mehr für " + std::string(1, buchstabe));
}

// Lays the word (UTF-8; lower case = blank standing for that letter) from `start` across ('w') or down ('s').
// Movable tiles are logged in gelegt; fixed ones carry "F 1 1". Squares already holding a tile are skipped.
inline void lege(Spielstand& st, std::string_view start, char richtung, std::string_view wort_utf8, bool fest = false) {
  const std::string wort = cp(wort_utf8);
  int n = feld(start);
  for (char c : wort) {
    auto& platz = st.a[static_cast<std::size_t>(n)];
    if (!platz.satz.hat_stein()) {
      const int stein = aus_dem_saeckchen(st, c);
      const TileRecord vorlage = st.o[static_cast<std::size_t>(stein)].satz;
      platz.satz.uebernimm(vorlage, 5, 7);
      platz.satz.uebernimm(vorlage, 15, 17);
      const bool blanko = c == cp1252::klein(c) && c != '_';
      platz.bild = Bild::vorlage(stein);
      if (blanko) {
        platz.satz.setze(5, c);
        platz.bild = Bild::blanko(blanko_position(c));
      }
      if (fest) {
        platz.satz.setze(9, "F 1 1");
      } else {
        protokollieren(st, '+', platz.satz);
      }
    }
    n += richtung == 'w' ? 1 : 15;
  }
}

inline void fixiere(Spielstand& st, std::string_view start, char richtung, std::string_view wort) {
  lege(st, start, richtung, wort, true);
}

// Moves tiles with these letters from the bag onto the free rack slots, left to right.
inline void auf_die_bank(Spielstand& st, std::string_view buchstaben_utf8) {
  for (char c : cp(buchstaben_utf8)) {
    const int stein = aus_dem_saeckchen(st, c);
    for (auto& slot : st.bb) {
      if (!slot.satz.hat_stein()) {
        slot = st.o[static_cast<std::size_t>(stein)];
        break;
      }
    }
  }
}

// Takes tiles out of the bag, the rare ones at the end of the set first, until only `rest` remain, as if other
// players held them.
inline void saeckchen_leeren_bis(Spielstand& st, int rest) {
  for (int i = kSteine; i >= 1 && steine_im_saeckchen(st) > rest; --i) {
    st.s[static_cast<std::size_t>(i)] = Platz{leerer_tag, Bild::leer()};
  }
}

// A game whose first word HAUS lies fixed on H7..H10, with the rare tiles in other players' hands so that the bag
// holds far fewer than 95 tiles and no later move counts as a first move.
inline Spielstand mit_haus() {
  Spielstand st;
  fixiere(st, "H7", 'w', "HAUS");
  saeckchen_leeren_bis(st, 88);
  return st;
}

// A board in mid-game: six crossing words fixed, 36 tiles.
inline void mitten_im_spiel(Spielstand& st) {
  fixiere(st, "H4", 'w', "KACHELN");
  fixiere(st, "B8", 's', "ZEITUNG");
  fixiere(st, "K2", 'w', "BRETTER");
  fixiere(st, "E11", 's', "SPIELE");
  fixiere(st, "M5", 'w', "WORT");
  fixiere(st, "A1", 'w', "REGEN");
}

// The squares of a word list, "H8 H9 H10".
inline std::string felder(const Wortliste& liste) {
  std::string s;
  for (const auto& e : liste) s += (s.empty() ? "" : " ") + feldname(e.feld());
  return s;
}

}  // namespace kw::test
