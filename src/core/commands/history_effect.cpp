/*
 * Pairs a snapshot taken before a command with the state after it. vorher keeps only the first
 * snapshot. nachher turns it into a Verlauf step, empties the history on neubeginn, or leaves it
 * open while a drag is pending. Undo and redo first close any open step as schritt, then move
 * through Verlauf and realign the cursor.
 */
#include "commands/history_effect.h"

#include <utility>

namespace kw {

void Schritte::vorher(const Spielstand& st) {
  if (!vorher_) vorher_ = verlauf_.vormerken(st);
}

void Schritte::gedrueckt(const Spielstand& st) {
  vorher(st);
  gedrueckt_ = true;
}

void Schritte::nachher(const Spielstand& st, Verlaufswirkung wirkung) {
  switch (wirkung) {
    case Verlaufswirkung::keine:
      // Keeping the press snapshot and gedrueckt_ here lets a drag end as one step at its drop or
      // release.
      if (gedrueckt_) return;
      break;
    case Verlaufswirkung::schritt:
      if (vorher_) verlauf_.eintragen(std::move(*vorher_), st);
      break;
    case Verlaufswirkung::neubeginn: verlauf_.leeren(); break;
  }
  vorher_.reset();
  gedrueckt_ = false;
}

bool Schritte::rueckgaengig(Spielstand& st, Schreibmarke& marke) {
  nachher(st, Verlaufswirkung::schritt);
  if (!verlauf_.rueckgaengig(st)) return false;
  marke_abgleichen(st, marke);
  return true;
}

bool Schritte::wiederholen(Spielstand& st, Schreibmarke& marke) {
  nachher(st, Verlaufswirkung::schritt);
  if (!verlauf_.wiederholen(st)) return false;
  marke_abgleichen(st, marke);
  return true;
}

}  // namespace kw
