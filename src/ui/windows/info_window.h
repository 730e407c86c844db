#pragma once
// The information window "Info": four labels, beside them where the player's files are, and a picture of three
// tiles; a click on the picture, "Schließen" or Esc closes it.

#include <QWidget>
#include <filesystem>

namespace kw::ui {

class InfoFenster : public QWidget {
 public:
  // `spiele`: the Spiele directory chosen at start-up (empty: none).
  explicit InfoFenster(const std::filesystem::path& spiele, QWidget* eltern = nullptr);
  // Shows the window in front of the others.
  void oeffnen();
};

}  // namespace kw::ui
