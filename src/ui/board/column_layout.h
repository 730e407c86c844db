#pragma once
// The main window's three columns: the left one (rack, bag or points, the record under the mouse), the board and
// the right one (result list and buttons). The board takes the room that is left once both side columns have
// their share, so it grows with the screen; on a small screen the side columns narrow down to a minimum (their
// places shrink with them), so nothing is ever cut off.

#include <QLayout>
#include <array>
#include <functional>

namespace kw::ui {

struct Aufteilung {
  int spalte = 0;                    // width of each side column
  int brett = 0;                     // edge of the square the board is drawn in
  bool knoepfe_zweispaltig = false;  // the buttons stand in two columns
};

// The widths for a centre area of `flaeche` (inside the margins); `knopfbreite` is the widest button's width.
Aufteilung aufteilen(QSize flaeche, int knopfbreite);

class SpaltenLayout : public QLayout {
 public:
  // `anpassen` is told the widths before the columns take them; `knopfbreite` gives the widest button's width.
  SpaltenLayout(QWidget* eltern, QWidget* links, QWidget* brett, QWidget* rechts,
                std::function<void(const Aufteilung&)> anpassen, std::function<int()> knopfbreite);
  ~SpaltenLayout() override;

  void addItem(QLayoutItem* item) override;
  int count() const override;
  QLayoutItem* itemAt(int i) const override;
  QLayoutItem* takeAt(int i) override;
  QSize sizeHint() const override;
  QSize minimumSize() const override;
  Qt::Orientations expandingDirections() const override { return Qt::Horizontal | Qt::Vertical; }
  void setGeometry(const QRect& r) override;

 private:
  std::array<QLayoutItem*, 3> spalten_{};
  std::function<void(const Aufteilung&)> anpassen_;
  std::function<int()> knopfbreite_;
};

}  // namespace kw::ui
