#pragma once
// The options window "Optionen": six frames, each with a pair of option buttons. A choice takes effect at once
// through the core; "speichern" writes optionen.ini and hides the window, "abbrechen" only hides it. Not modal.

#include <QWidget>
#include <array>
#include <filesystem>
#include <functional>

#include "board/spielstand.h"

class QButtonGroup;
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

 private:
  void waehlen(int k);
  void speichern();

  Spielstand& st_;
  std::filesystem::path ini_;
  std::function<void()> geaendert_;
  std::array<QRadioButton*, Optionen::kAnzahl> knopf_{};
  std::array<QButtonGroup*, Optionen::kAnzahl / 2> paar_{};
};

}  // namespace kw::ui
