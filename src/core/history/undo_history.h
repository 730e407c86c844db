#pragma once
// Undo and redo. The game is recorded before every step the player takes (a drag, a double click, a button, a menu
// command, a typed letter; each command says whether it is one, see Schritte); undo brings back the game before the
// latest step, redo the one after it. Loading a game and "Neues Spiel" empty the history; saving is no step.

#include <cstddef>
#include <deque>

#include "state/game_state.h"
#include "history/snapshot.h"

namespace kw {

class Verlauf {
 public:
  static constexpr std::size_t kSchritte = 500;

  explicit Verlauf(std::size_t schritte = kSchritte) : grenze_(schritte) {}

  // Before a step: remembers the game as it is now. The oldest step is forgotten beyond the limit; whatever could
  // be redone is gone.
  void aufzeichnen(const Spielstand& st);
  // After the step: a step that changed nothing (a refused drop, a beep) is no step and leaves no trace.
  void abschliessen(const Spielstand& st);
  // The same in two halves, for a caller that learns only afterwards whether it was a step: the game as it is now,
  // and, after the step, recording that game as aufzeichnen and abschliessen would.
  Schnappschuss vormerken(const Spielstand& st) const;
  void eintragen(Schnappschuss vorher, const Spielstand& st);

  // "Rückgängig" / "Wiederholen": false when there is nothing to do. Both leave the board unsaved.
  bool rueckgaengig(Spielstand& st);
  bool wiederholen(Spielstand& st);
  bool kann_rueckgaengig() const { return !zurueck_.empty(); }
  bool kann_wiederholen() const { return !vor_.empty(); }

  void leeren();

  std::size_t schritte_zurueck() const { return zurueck_.size(); }
  // Bytes held by the history, lists shared between steps counted once.
  std::size_t speicherbedarf() const;

 private:
  std::size_t grenze_;
  std::deque<Schnappschuss> zurueck_;
  std::deque<Schnappschuss> vor_;
};

}  // namespace kw
