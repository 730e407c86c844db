/*
 * Runs the release steps in order: the lifted tile is dropped back and its drag ended, then rack
 * total, cursor and armed release.
 */
#include "commands/board_release.h"

#include "board/drag_end.h"
#include "board/placing.h"

namespace kw {

void brett_losgelassen(Spielstand& st, Dialoge& dialoge, Schreibmarke& marke, int n, bool gedrueckt_ziehbar) {
  const Ort feld = Ort::brett(n);
  if (gedrueckt_ziehbar) {
    auf_brett_fallen(st, dialoge, n, feld);
    ziehen_beendet(st, feld);
  }
  brett_loslassen(st, n);
  marke_klicken(st, marke, n);
  brett_klick(st, dialoge, n);
}

}  // namespace kw
