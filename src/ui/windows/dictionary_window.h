#pragma once
// The window "Mein Wörterbuch": the player's own word list, read at the first opening in a run, extended with the
// words of the result list, filtered by length and first letter, and saved whole. Not modal; closing only hides
// it, so the list survives with its unsaved changes until the program ends.

#include <QWidget>
#include <filesystem>

#include "state/game_state.h"
#include "files/personal_dictionary.h"

class QLineEdit;
class QPushButton;
class QRadioButton;

namespace kw::ui {

class Textliste;

class WoerterbuchFenster : public QWidget {
 public:
  // `st` gives the result list whose words are taken in; `wb` is the list shown, which outlives the window.
  WoerterbuchFenster(const Spielstand& st, Woerterbuch& wb, QWidget* eltern = nullptr);
  // A window with a list of its own, kept in mein_wörterbuch.txt of the directory `spiele`.
  WoerterbuchFenster(const Spielstand& st, const std::filesystem::path& spiele, QWidget* eltern = nullptr);

  // Shows the window; the first time in a run it reads the file.
  void oeffnen();
  // Shows the list as it is now.
  void zeigen();
  // The load panel opened: "gelegte Wörter aufnehmen" may be used again.
  void aufnehmen_freigeben();

  const Woerterbuch& woerterbuch() const { return wb_; }

 private:
  void aufnehmen();
  void speichern();

  const Spielstand& st_;
  Woerterbuch eigenes_;
  Woerterbuch& wb_;

  Textliste* list1_;
  QRadioButton* alle_;
  QRadioButton* nur_;
  QLineEdit* text1_;
  QLineEdit* text2_;
  QPushButton* command1_;
  QPushButton* command2_;
};

}  // namespace kw::ui
