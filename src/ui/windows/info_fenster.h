#pragma once
// The information window "Info": four labels and a picture of three tiles; a click on the picture closes it.

#include <QWidget>

namespace kw::ui {

class InfoFenster : public QWidget {
 public:
  explicit InfoFenster(QWidget* eltern = nullptr);
  // Shows the window in front of the others.
  void oeffnen();
};

}  // namespace kw::ui
