/*
 * Maps an Ort to its Platz, counts the tiles the seven-tile limit uses and builds rack records for
 * tiles leaving the board. The counts look at pictures, while freier_bankplatz looks at records.
 */
#include "board/places.h"

namespace kw {

Platz& platz(Spielstand& st, Ort ort) {
  const auto i = static_cast<std::size_t>(ort.index);
  switch (ort.art) {
    case Ort::Art::brett: return st.a[i];
    case Ort::Art::bank: return st.bb[i];
    case Ort::Art::sack: break;
  }
  // Bag places fall through to st.s.
  return st.s[i];
}

int bewegliche_steine(const Spielstand& st) {
  int n = 0;
  for (int q = 1; q <= kFelder; ++q) {
    const auto& p = st.a[static_cast<std::size_t>(q)];
    // The bool adds 0 or 1.
    n += p.hat_bild() && p.satz.status() == 'M';
  }
  return n;
}

int steine_im_spiel(const Spielstand& st) {
  int n = bewegliche_steine(st);
  for (const auto& slot : st.bb) n += slot.hat_bild();
  return n;
}

int freier_bankplatz(const Spielstand& st) {
  for (std::size_t k = 0; k < st.bb.size(); ++k) {
    // A slot is free by its record, even if it shows a picture.
    if (!st.bb[k].satz.hat_stein()) return static_cast<int>(k);
  }
  return -1;
}

TileRecord bankstein(const TileRecord& brettsatz) {
  TileRecord r(std::string("___ ") + std::string(brettsatz.teil(5, 10)) + "_ _ " + std::string(brettsatz.stein_nr()));
  // A blank ("00") forgets its letter.
  if (r.wert_text() == "00") r.setze(5, '_');
  return r;
}

void zurueck_auf_die_bank(Spielstand& st, int n, int slot) {
  auto& feld = st.a[static_cast<std::size_t>(n)];
  auto& bank = st.bb[static_cast<std::size_t>(slot)];
  bank.bild = Bild::vorlage(feld.satz.stein_nummer());
  bank.satz = bankstein(feld.satz);
  feld.bild = Bild::leer();
  // The square keeps characters 1–4 and 11–13, so its multipliers stay.
  feld.satz = TileRecord(std::string(feld.satz.teil(1, 4)) + "___ M " + std::string(feld.satz.teil(11, 13)) + " ___");
}

}  // namespace kw
