#pragma once
// The window "Zugvorschläge": the best moves for the tiles in play on the board as it is, best first: position, word
// (a blank's letter small), points, equity (points and the value of the tiles kept) and the tiles left. Ordered by
// equity, or by points when the player chooses so; the best exchanges stand among the moves as rows of their own,
// which cannot be laid. It follows the board: after every change the proposals are
// computed again on a worker thread, and while that takes noticeably long the list is shown as out of date. "Legen"
// or a double click lays the chosen move as one step of the player's; taking it into the result list is the main
// window's own command. Not modal; the main window decides where it stands (its own window beside the main window,
// or a panel inside it). Notes about the word lists take at most two lines, the rest is in a details view.

#include <QWidget>
#include <atomic>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "board/proposal_laying.h"
#include "equity/ranking.h"
#include "state/game_state.h"
#include "finder/proposal.h"
#include "finder/proposal_choice.h"
#include "finder/snapshot.h"
#include "finder/vocabulary.h"

class QCheckBox;
class QGridLayout;
class QLabel;
class QProgressBar;
class QPushButton;
class QTableWidget;
class QTimer;
template <typename T>
class QFutureWatcher;

namespace kw::ui {

class FinderDienst;

class ZugvorschlaegeFenster : public QWidget {
  Q_OBJECT
 public:
  using Zug = std::vector<ZuLegen>;
  // `legen` lays the tiles as one step; `uebernehmen` is "Wort in Top-Liste übernehmen" with the chosen proposal.
  ZugvorschlaegeFenster(const Spielstand& st, FinderDienst& dienst, std::function<void(const Zug&)> legen,
                        std::function<void(const std::optional<Zug>&)> uebernehmen, QWidget* eltern = nullptr);
  // Stops a computation still running, so closing the program need not wait for it.
  ~ZugvorschlaegeFenster() override;

  // The board may have changed: the proposals are computed again when the position is not the one shown.
  void brett_geaendert();
  // The tiles of the chosen proposal; nullopt when none is chosen or the list is out of date.
  std::optional<Zug> gewaehlt() const;
  // Opens the details of the word lists: every note, each list's lines.
  void details_zeigen();

  // What the list shows, and whether it belongs to the board as it is.
  const std::vector<equity::Bewertet>& vorschlaege() const { return vorschlaege_; }
  bool aktuell() const { return !laufend_ && !gewuenscht_; }

 signals:
  // Closed by its button, Esc or the window system.
  void geschlossen();

 protected:
  void showEvent(QShowEvent* e) override;
  void closeEvent(QCloseEvent* e) override;
  void resizeEvent(QResizeEvent* e) override;

 private:
  struct Auftrag {
    finder::Stellung stellung;
    std::shared_ptr<const finder::Wortschatz> wortschatz;
    finder::Vorschlagswahl wahl;
    std::shared_ptr<const equity::Restwerte> werte;  // null: by points
    bool operator==(const Auftrag& b) const;
  };

  // A computation runs on a worker thread with its own copies; a window closed meanwhile drops its result.
  void starten(Auftrag a);
  void fertig();
  void zeigen(std::vector<equity::Bewertet> v);
  void zustand_zeigen();
  void meldungen_zeigen();
  void legen_click();
  // The row the player chose; nullptr when none is.
  const equity::Bewertet* gewaehlter_eintrag() const;

  const Spielstand& st_;
  FinderDienst& dienst_;
  std::function<void(const Zug&)> legen_;

  std::vector<equity::Bewertet> vorschlaege_;
  std::optional<Auftrag> gezeigt_;     // what the list shows
  std::optional<Auftrag> laufend_;     // being computed
  std::optional<Auftrag> gewuenscht_;  // the board changed again meanwhile: next
  bool veraltet_ = false;              // the list waits noticeably long for its new proposals
  bool fokus_wartet_ = false;          // the list had the keyboard when it was greyed

  QLabel* listen_;
  QPushButton* details_;
  QLabel* meldungen_;
  QCheckBox* einmal_;
  QProgressBar* fortschritt_;
  QLabel* hinweis_;
  QCheckBox* nach_punkten_;
  QTableWidget* tabelle_;
  QPushButton* legen_knopf_;
  QPushButton* schliessen_;
  QGridLayout* knoepfe_;
  QTimer* geduld_;
  QFutureWatcher<std::vector<equity::Bewertet>>* wache_;
  std::shared_ptr<std::atomic<bool>> abbrechen_;  // of the computation running
};

}  // namespace kw::ui
