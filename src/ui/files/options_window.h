#pragma once
// The options window "Optionen": six frames, each with a pair of option buttons. A choice takes effect at once
// through the core; "speichern" writes optionen.ini and hides the window, "abbrechen" only hides it. Not modal.

#include <QWidget>
#include <array>
#include <filesystem>
#include <functional>

#include "state/game_state.h"

class QButtonGroup;
class QHBoxLayout;
class QRadioButton;

namespace kw::ui {

class OptionenFenster : public QWidget {
 public:
  // `geaendert` runs after every choice, so that the main window shows its effect.
  OptionenFenster(Spielstand& st, std::filesystem::path ini, std::function<void()> geaendert,
                  QWidget* eltern = nullptr);

  // Shows the window with the options as they are now.
  void oeffnen();
  // Sets the buttons from the options.
  void zeigen();
  // A section beside the six frames (the word lists of the move finder); the window grows to the right for it.
  void abschnitt_anfuegen(QWidget* abschnitt);

 private:
  void waehlen(int k);
  void speichern();

  Spielstand& st_;
  std::filesystem::path ini_;
  std::function<void()> geaendert_;
  QHBoxLayout* seiten_ = nullptr;  // the specified column, then any further section
  std::array<QRadioButton*, Optionen::kAnzahl> knopf_{};
  std::array<QButtonGroup*, Optionen::kAnzahl / 2> paar_{};
};

}  // namespace kw::ui
