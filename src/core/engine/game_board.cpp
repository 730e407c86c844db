/*
 * Sets up the board: premium factors, the 102 template tiles, then empty squares and rack and a
 * full bag. The constructor keeps this order because leeres_feld writes each square's factors into
 * its record and the bag is copied from the finished templates.
 */
#include "engine/game_board.h"

namespace kw {

const char* lage_text(Lage lage) {
  switch (lage) {
    case Lage::eins: return "eins";
    case Lage::senkrecht: return "senkrecht";
    case Lage::waagrecht: return "waagrecht";
    case Lage::ungueltig: break;
  }
  return "ungültig";
}

Spielbrett::Spielbrett() {
  // Squares that no premium list names keep factor 1.
  buchstabenfaktor.fill(1);
  wortfaktor.fill(1);
  for (int i = 1; i <= kSteine; ++i) {
    // Before the first run of originalwerte the template carries "___ A01 M _ _" and no number yet.
    o[static_cast<std::size_t>(i)].satz = TileRecord(std::string("___ ") + std::string(stein_code(i)) + " M _ _    ");
    o[static_cast<std::size_t>(i)].bild = Bild::vorlage(i);
  }
  originalwerte(*this);
  plaetze_zuruecksetzen(*this);
}

void originalwerte(Spielbrett& b) {
  for (const auto& liste : kPraemien) {
    for (int k = 0; k < liste.anzahl; ++k) {
      const auto n = static_cast<std::size_t>(liste.felder[static_cast<std::size_t>(k)]);
      if (liste.art == Praemie::dreifach_wort || liste.art == Praemie::doppelt_wort) {
        b.wortfaktor[n] = liste.faktor;
      } else {
        b.buchstabenfaktor[n] = liste.faktor;
      }
    }
  }
  for (int i = 1; i <= kSteine; ++i) {
    // Appending the number and cutting to 17 characters gives the same record on every later run.
    auto& satz = b.o[static_cast<std::size_t>(i)].satz;
    // Example: tile 14 "___ E01 M _ _    " becomes "___ E01 M _ _ 014"; positions 1..13 stay, so a
    // second run writes the same.
    satz = TileRecord((std::string(satz.teil(1, 13)) + " " + dreistellig(i)));
  }
  for (auto& slot : b.bb) slot = Platz{leerer_tag, Bild::leer()};
}

TileRecord leeres_feld(const Spielbrett& b, int n) {
  const auto i = static_cast<std::size_t>(n);
  // Square 1, a triple-word square, gives "001 ___ M 1 3 ___"; the factors are single digits, so
  // the record is 17 characters.
  return TileRecord(dreistellig(n) + " ___ M " + std::to_string(b.buchstabenfaktor[i]) + " " +
                    std::to_string(b.wortfaktor[i]) + " ___");
}

void plaetze_zuruecksetzen(Spielbrett& b) {
  for (int n = 1; n <= kFelder; ++n) b.a[static_cast<std::size_t>(n)] = Platz{leeres_feld(b, n), Bild::leer()};
  for (auto& slot : b.bb) slot = Platz{leerer_tag, Bild::leer()};
  for (int i = 1; i <= kSteine; ++i) b.s[static_cast<std::size_t>(i)] = b.o[static_cast<std::size_t>(i)];
}

int steine_im_saeckchen(const Spielbrett& b) {
  int n = 0;
  // The blanks' code "_00" counts as a tile; only "___" marks an empty place, so a new bag holds
  // 102.
  for (int i = 1; i <= kSteine; ++i) n += b.s[static_cast<std::size_t>(i)].satz.hat_stein() ? 1 : 0;
  return n;
}

}  // namespace kw
