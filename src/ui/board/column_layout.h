#pragma once
// The main window's three columns: the left one (rack, bag or points, the record under the mouse), the board and
// the right one (result list and buttons). The board takes the room that is left once both side columns have
// their share, so it grows with the screen; on a small screen the side columns narrow down to a minimum (their
// places shrink with them), so nothing is ever cut off. A panel may take the right column's place while it is
// shown (wider than the column, so its table fits): the board then narrows, and is never covered.

#include <QLayout>
#include <QPointer>
#include <array>
#include <functional>

namespace kw::ui {

struct Aufteilung {
  int links = 0;                     // width of the left column
  int rechts = 0;                    // width of the right column, or of the panel in its place
  int brett = 0;                     // edge of the square the board is drawn in
  bool knoepfe_zweispaltig = false;  // the buttons stand in two columns
};

// The widths for a centre area of `flaeche` (inside the margins); `knopfbreite` is the widest button's width;
// `tafel`: a panel stands in the right column's place.
Aufteilung aufteilen(QSize flaeche, int knopfbreite, bool tafel = false);

class SpaltenLayout : public QLayout {
 public:
  // `anpassen` is told the widths before the columns take them; `knopfbreite` gives the widest button's width.
  SpaltenLayout(QWidget* eltern, QWidget* links, QWidget* brett, QWidget* rechts,
                std::function<void(const Aufteilung&)> anpassen, std::function<int()> knopfbreite);
  ~SpaltenLayout() override;

  // The panel that stands in the right column's place while it is shown (nullptr: none); the right column is
  // hidden meanwhile.
  void tafel_setzen(QWidget* tafel);
  bool tafel_gezeigt() const;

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
  QPointer<QWidget> tafel_;
  std::function<void(const Aufteilung&)> anpassen_;
  std::function<int()> knopfbreite_;
};

}  // namespace kw::ui
