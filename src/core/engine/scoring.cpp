#include "engine/scoring.h"

#include <limits>

#include "engine/word_search.h"

namespace kw {
namespace {

inline constexpr int kRestNachErstemZug = kSteine - 7;

// The largest word a record read from a file can make (its premiums are 1..3, its value two digits): fifteen
// letters of value 99 on letter premiums 3 under fifteen word premiums 3. Eight such words and the bonus fit.
constexpr Punkte kHoechstesWort = 15 * 99 * 3 * Punkte{14348907};  // 3^15
static_assert(kHoechstesWort <= (std::numeric_limits<Punkte>::max() - kBonusSieben) / 8);

Punkte wort_zaehlen(const Wortliste& wort) {
  if (wort.size() < 2) return 0;
  Punkte summe = 0;
  Punkte faktor = 1;
  for (const Eintrag& e : wort) {
    summe += e.wert() * e.bfaktor();
    faktor *= e.wfaktor();
  }
  return summe * faktor;
}

}  // namespace

bool luecke(const Spielbrett& b) {
  const int schritt = b.lage == Lage::senkrecht ? 15 : 1;
  const auto& wort = b.protokoll[0];
  for (std::size_t k = 1; k < wort.size(); ++k) {
    if (wort[k].feld() - wort[k - 1].feld() != schritt) return true;
  }
  return false;
}

void rechnen(Spielbrett& b) {
  for (auto& liste : b.protokoll) liste.leeren();
  b.wortpunkte.fill(0);
  b.anschluss = false;
  b.punkte = 0;
  b.lage = lage_bestimmen(b);
  // The word lists hold one cross word per laid tile; a longer log (a game situation, a file) is no move.
  if (b.gelegt.size() > kMaxGelegt) return;

  woerter_sammeln(b);
  if ((b.lage == Lage::waagrecht || b.lage == Lage::senkrecht) && luecke(b)) return;

  Punkte summe = 0;
  for (std::size_t k = 0; k < b.protokoll.size(); ++k) {
    b.wortpunkte[k] = wort_zaehlen(b.protokoll[k]);
    summe += b.wortpunkte[k];
  }

  // The first move of the game is the one made with 95 tiles left in the bag; it needs no fixed neighbour.
  if (!b.anschluss && steine_im_saeckchen(b) == kRestNachErstemZug) b.anschluss = true;
  if (!b.anschluss) return;

  b.punkte = summe;
  if (b.gelegt.size() == 7) b.punkte += kBonusSieben;
  if (!b.a[kMitte].hat_bild()) b.punkte = 0;
}

void bb_summe(Spielbrett& b) {
  int summe = 0;
  for (const auto& slot : b.bb) summe += slot.satz.wert();
  b.Text1 = summe;
}

}  // namespace kw
