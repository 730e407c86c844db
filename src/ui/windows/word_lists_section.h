#pragma once
// The section "Wortlisten" of the options window, beside the specified frames: the lists the move finder reads, with
// what came of each, the notes, "Hinzufügen…" and "Entfernen" for the lists the player added, the installed word
// sources, the generated forms and the filter each with its switch (what the filter dropped in "Details…"), and how
// many proposals are shown. A change is stored at once in its own file (not optionen.ini) and the vocabulary is built
// again in the background.

#include <QGroupBox>
#include <optional>
#include <string>
#include <vector>

class QListWidget;
class QListWidgetItem;
class QLabel;
class QPushButton;
class QSpinBox;

namespace kw::ui {

class FinderDienst;

class WortlistenAbschnitt : public QGroupBox {
  Q_OBJECT
 public:
  explicit WortlistenAbschnitt(FinderDienst& dienst, QWidget* eltern = nullptr);

  // Adds a list file as if chosen in the file dialog.
  void hinzufuegen(const QString& datei);

 private:
  void zeigen();
  void quellen_zeigen();
  void quelle_umgeschaltet(QListWidgetItem* eintrag);
  void details();
  void entfernen();
  // The entries of dienst_.quellen() the list shows (the system list stands among the sources).
  std::vector<std::size_t> gezeigte_listen() const;
  void fehler(const std::optional<std::string>& meldung);

  FinderDienst& dienst_;
  QLabel* zusammenfassung_;
  QListWidget* liste_;
  QListWidget* quellen_;  // the installed sources, the generated forms and the filter, each with its switch
  QLabel* meldungen_;
  QPushButton* entfernen_;
  QSpinBox* anzahl_;
};

}  // namespace kw::ui
