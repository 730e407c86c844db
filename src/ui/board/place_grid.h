#pragma once
// Places (rack slots, bag places) in a grid of square cells that grow and shrink with the width the grid is given,
// between a smallest and a largest edge, as the board does with its squares.

#include <QWidget>
#include <vector>

namespace kw::ui {

class PlatzGitter : public QWidget {
 public:
  PlatzGitter(int spalten, int abstand, int kleinste, int groesste, QWidget* eltern);

  // Adds the next place in reading order; the grid positions and sizes it.
  void hinzufuegen(QWidget* platz);
  // The largest edge a place may take, so that the places grow with the board (never below the smallest edge).
  void groesste_setzen(int kante);

  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;
  bool hasHeightForWidth() const override { return true; }
  int heightForWidth(int breite) const override;

 protected:
  void resizeEvent(QResizeEvent* e) override;

 private:
  int zeilen() const;
  int ausdehnung(int anzahl, int kante) const { return anzahl * kante + (anzahl - 1) * abstand_; }
  int kante_fuer_breite(int breite) const;

  std::vector<QWidget*> plaetze_;
  int spalten_;
  int abstand_;
  int kleinste_;
  int groesste_;
};

}  // namespace kw::ui
