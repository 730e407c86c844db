/*
 * Puts a board tile that a drag lifted but left on its square back into the move log and rescores.
 */
#include "board/drag_end.h"

#include <algorithm>

#include "engine/move_log.h"
#include "engine/scoring.h"

namespace kw {

void ziehen_beendet(Spielstand& st, Ort quelle) {
  if (quelle.art != Ort::Art::brett) return;
  const auto& feld = st.a[static_cast<std::size_t>(quelle.index)];
  if (!feld.hat_bild() || feld.satz.fest()) return;
  const Eintrag gelegt_eintrag('+', feld.satz);
  // The drop may already have logged it.
  if (std::find(st.gelegt.begin(), st.gelegt.end(), gelegt_eintrag) != st.gelegt.end()) return;
  protokollieren(st, '+', feld.satz);
  if (st.zugmodus) protokoll_reinigen(st);
  if (!st.spielsituation_sichtbar) rechnen(st);
  bb_summe(st);
}

}  // namespace kw
