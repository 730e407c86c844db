#include "board/placing.h"

#include "board/bag_rack.h"
#include "board/blank_letter.h"
#include "board/fixing.h"
#include "engine/move_log.h"
#include "engine/scoring.h"

namespace kw {
namespace {

constexpr int kGrenze = 7;

void nachrechnen(Spielstand& st) {
  if (st.zugmodus) protokoll_reinigen(st);
  if (!st.spielsituation_sichtbar) rechnen(st);
  bb_summe(st);
}

// A blank without a letter has just been laid on square n: the player names the letter.
void blanko_benennen(Spielstand& st, Dialoge& dialoge, int n) {
  const std::string code = blankcode_erfragen(dialoge);
  auto& feld = st.a[static_cast<std::size_t>(n)];
  feld.bild = Bild::blanko(zahl_aus(std::string_view(code).substr(1)));
  feld.satz.setze(5, code[0]);
}

}  // namespace

bool brett_druecken(Spielstand& st, int n) {
  fokus_erhalten(st, Ort::Art::brett);
  const auto& satz = st.a[static_cast<std::size_t>(n)].satz;
  if (!satz.hat_stein() || satz.status() != 'M') return false;
  st.startfeld = n;
  protokollieren(st, '-', satz);
  protokoll_reinigen(st);
  if (!st.spielsituation_sichtbar) rechnen(st);
  bb_summe(st);
  return true;
}

void brett_loslassen(Spielstand& st, int /*n*/) { bb_summe(st); }

void brett_klick(Spielstand& st, Dialoge& dialoge, int n) {
  if (st.sos_markiert) loesen(st, dialoge, n);
}

void auf_brett_fallen(Spielstand& st, Dialoge& dialoge, int n, Ort quelle) {
  // An empty bag place can be dragged too; dropping it must not make a tile out of nothing.
  if (const auto& herkunft = platz(st, quelle); !herkunft.hat_bild() || !herkunft.satz.hat_stein()) return;
  st.brett_gesichert = false;
  if (steine_im_spiel(st) > kGrenze && !st.spielsituation_sichtbar) return;
  // While the bag is open for drawing, tiles only go to the rack.
  if (!st.situationsmodus && !st.zugmodus) return;
  auto& feld = st.a[static_cast<std::size_t>(n)];
  if (feld.satz.fest()) {
    dialoge.piep(1);
    return;
  }
  if (quelle.art == Ort::Art::brett && st.startfeld == n) {
    protokollieren(st, '+', feld.satz);  // dropped back where its drag started
  } else if (feld.hat_bild()) {
    dialoge.piep(2);
  } else {
    auto& q = platz(st, quelle);
    feld.bild = q.bild;
    feld.satz.uebernimm(q.satz, 5, 7);
    feld.satz.uebernimm(q.satz, 15, 17);
    q.bild = Bild::leer();  // saeckchen() below gives the source its empty record
    if (feld.satz.buchstabe() == '_') blanko_benennen(st, dialoge, n);
    protokollieren(st, '+', feld.satz);
    saeckchen(st);
    bb_summe(st);
    dialoge.piep(1);
  }
  nachrechnen(st);
}

void brett_doppelklick(Spielstand& st, int n) {
  fokus_erhalten(st, Ort::Art::brett);
  const auto& satz = st.a[static_cast<std::size_t>(n)].satz;
  const int slot = freier_bankplatz(st);
  if (satz.hat_stein() && satz.status() == 'M' && slot >= 0) {
    protokollieren(st, '-', satz);
    zurueck_auf_die_bank(st, n, slot);
  }
  protokoll_reinigen(st);
  rechnen(st);
}

void gelegt_sichtbar_setzen(Spielstand& st, bool sichtbar) { st.gelegt_sichtbar = sichtbar; }

}  // namespace kw
