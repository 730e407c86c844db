#include "engine/word_breakdown.h"

#include "engine/board_geometry.h"
#include "engine/cp1252.h"
#include "engine/scoring.h"

namespace kw {
namespace {

constexpr const char* kMal = " \xC3\x97 ";  // " × "

// The letters, the squares and the sum with its factors as the word list is scored: letter value times letter
// premium for every square, the sum times every word premium.
std::string wortzeile(const Wortliste& wort) {
  std::string buchstaben;
  std::string summanden;
  std::string faktoren;
  int summe = 0;
  int faktor = 1;
  for (const Eintrag& e : wort) {
    buchstaben += e.buchstabe();
    if (!summanden.empty()) summanden += " + ";
    summanden += std::to_string(e.wert());
    if (e.bfaktor() != 1) summanden += kMal + std::to_string(e.bfaktor());
    summe += e.wert() * e.bfaktor();
    if (e.wfaktor() != 1) faktoren += kMal + std::to_string(e.wfaktor());
    faktor *= e.wfaktor();
  }
  const std::string rechnung = faktoren.empty() ? summanden : "(" + summanden + ")" + faktoren;
  return cp1252::nach_utf8(buchstaben) + "  " + feldname(wort.front().feld()) + " - " + feldname(wort.back().feld()) +
         "  " + rechnung + " = " + std::to_string(summe * faktor);
}

}  // namespace

std::string grund_erster_zug(int im_saeckchen) {
  const int rest = kSteine - 7;
  const std::string noch = "noch " + std::to_string(im_saeckchen);
  if (im_saeckchen > rest) return "erster Zug: erst sieben Steine ziehen (" + noch + " im Säckchen)";
  return "erster Zug: nur mit genau sieben gezogenen Steinen (" + noch + " statt " + std::to_string(rest) +
         " im Säckchen)";
}

std::optional<std::string> ablehnungsgrund(const Spielbrett& b) {
  if (b.gelegt.empty()) return std::nullopt;
  if (b.gelegt.size() > kMaxGelegt) return kGrundZuViele;
  // Tiles off one line find no words; the first move's seven-tile bonus alone can still score (rechnen counts
  // the log only), and then nothing was refused.
  if (b.lage == Lage::ungueltig) {
    if (b.punkte == 0) return kGrundNichtInReihe;
    return std::nullopt;
  }
  if ((b.lage == Lage::waagrecht || b.lage == Lage::senkrecht) && luecke(b)) return kGrundLuecke;
  if (!b.anschluss) {
    // Without a fixed tile there is nothing to connect to: the move was refused as a first move.
    for (int n = 1; n <= kFelder; ++n) {
      if (b.a[static_cast<std::size_t>(n)].satz.fest()) return kGrundOhneAnschluss;
    }
    return grund_erster_zug(steine_im_saeckchen(b));
  }
  if (!b.a[kMitte].hat_bild()) return kGrundMitteLeer;
  return std::nullopt;
}

std::vector<std::string> wortpunkte_zeilen(const Spielbrett& b) {
  if (b.gelegt.empty()) return {};
  if (auto grund = ablehnungsgrund(b)) return {*grund};
  std::vector<std::string> zeilen;
  for (const Wortliste& wort : b.protokoll) {
    if (wort.size() >= 2) zeilen.push_back(wortzeile(wort));
  }
  if (b.gelegt.size() == kMaxGelegt) zeilen.push_back("Bonus für sieben Steine  " + std::to_string(kBonusSieben));
  zeilen.push_back("Summe  " + std::to_string(b.punkte));
  return zeilen;
}

}  // namespace kw
