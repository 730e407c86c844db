#pragma once
// What a command of the player's does to the undo history. Each command says it itself; the shell only runs it
// between vorher() and nachher() and asks for undo and redo.

#include <optional>

#include "commands/keyboard_laying.h"
#include "state/game_state.h"
#include "history/undo_history.h"

namespace kw {

enum class Verlaufswirkung {
  keine,      // nothing to undo (saving, a panel opened, the save question answered "Ja")
  schritt,    // one step, undone as a whole
  neubeginn,  // another game lies on the board now; nothing before it can be undone
};

// The history of the game in play as the commands run.
class Schritte {
 public:
  // Before a command: the game is taken as it is, unless a drag's step is open.
  void vorher(const Spielstand& st);
  // After it, by its effect: a step is recorded unless it changed nothing, a new beginning empties the history;
  // neither forgets the game taken before, except while a drag's step is open.
  void nachher(const Spielstand& st, Verlaufswirkung wirkung);
  // The press that may start a drag: a step from the press to the drop or the release, which ends it as a step.
  void gedrueckt(const Spielstand& st);

  // "Rückgängig" / "Wiederholen" (an open drag's step is closed first); the cursor follows the typed tiles.
  bool rueckgaengig(Spielstand& st, Schreibmarke& marke);
  bool wiederholen(Spielstand& st, Schreibmarke& marke);

  const Verlauf& verlauf() const { return verlauf_; }

 private:
  Verlauf verlauf_;
  std::optional<Schnappschuss> vorher_;
  bool gedrueckt_ = false;
};

}  // namespace kw
