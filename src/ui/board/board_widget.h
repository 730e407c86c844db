#pragma once
// The 15 x 15 board with its column labels "1".."15" above and row labels "A".."O" beside; it stays square and
// scales with the window.

#include <QLabel>
#include <QWidget>
#include <array>

#include "board/place_widget.h"

namespace kw::ui {

class BrettWidget : public QWidget {
  Q_OBJECT
 public:
  BrettWidget(const Spielstand& st, const Schreibmarke& marke, PlatzSteuerung& steuerung, QWidget* eltern);

  PlatzWidget* feld(int n) const { return felder_[static_cast<std::size_t>(n)]; }
  void aktualisieren();

  QSize sizeHint() const override { return {16 * 38, 16 * 38}; }
  QSize minimumSizeHint() const override { return {16 * 24, 16 * 24}; }
  bool hasHeightForWidth() const override { return true; }
  int heightForWidth(int w) const override { return w; }

 protected:
  void resizeEvent(QResizeEvent*) override;

 private:
  std::array<PlatzWidget*, kFelder + 1> felder_{};
  std::array<QLabel*, 30> beschriftung_{};  // 0..14 columns, 15..29 rows
};

}  // namespace kw::ui
