#pragma once
// "Wort prüfen…": a small window beside the game where the player types a word and sees at once whether the
// proposals' vocabulary knows it, from which sources, by which rule, or which filter rule drops it. The answer comes
// from the word judge of the core; the sources' details are read in the background each time it opens.

#include <QDialog>
#include <QFutureWatcher>
#include <atomic>
#include <memory>

#include "finder/source_words.h"

class QLabel;
class QLineEdit;

namespace kw::ui {

class FinderDienst;

class WortPruefenFenster : public QDialog {
  Q_OBJECT
 public:
  WortPruefenFenster(FinderDienst& dienst, QWidget* eltern = nullptr);
  ~WortPruefenFenster() override;

  // Shows the window in front, the field ready for typing.
  void oeffnen();
  // The answer shown now, as the player reads it.
  QString antwort() const;
  // Has the vocabulary's detail been read (the answers name sources and rules)?
  bool bereit() const { return bestand_ != nullptr; }

 protected:
  void hideEvent(QHideEvent* e) override;

 private:
  void lesen();
  void antworten();

  FinderDienst& dienst_;
  QLineEdit* eingabe_;
  QLabel* antwort_;
  std::shared_ptr<const finder::Wortbestand> bestand_;
  QFutureWatcher<std::shared_ptr<const finder::Wortbestand>>* leser_;
  std::shared_ptr<std::atomic<bool>> abbrechen_;
};

}  // namespace kw::ui
