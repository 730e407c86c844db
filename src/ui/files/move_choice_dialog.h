#pragma once
// "Partie importieren": up to which move a recorded game is replayed. Lists the moves with player, word and score,
// the last one chosen; the first line replays nothing.

#include <QDialog>
#include <optional>

#include "gcg/gcg_record.h"

class QListWidget;

namespace kw::ui {

class ZugAuswahlDialog : public QDialog {
 public:
  explicit ZugAuswahlDialog(const gcg::Partie& partie, QWidget* eltern = nullptr);

  // The number of moves to replay, 0 .. number of moves, as chosen in the list.
  int zuege() const;

  // Asks modally; nullopt when the player cancelled.
  static std::optional<int> fragen(const gcg::Partie& partie, QWidget* eltern);

 private:
  QListWidget* liste_;
};

}  // namespace kw::ui
