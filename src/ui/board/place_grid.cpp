/*
 * Lays out square place widgets in rows of spalten_ cells with abstand_ pixels between them, and
 * tells Qt's layout, through height-for-width, the height the cells need at a given width.
 * hinzufuegen fills the grid in reading order; resizeEvent works out one edge for all cells and
 * positions each.
 */
#include "board/place_grid.h"

#include <algorithm>

namespace kw::ui {

PlatzGitter::PlatzGitter(int spalten, int abstand, int kleinste, int groesste, QWidget* eltern)
    : QWidget(eltern), spalten_(spalten), abstand_(abstand), kleinste_(kleinste), groesste_(groesste) {
  QSizePolicy politik(QSizePolicy::Preferred, QSizePolicy::Preferred);
  politik.setHeightForWidth(true);
  setSizePolicy(politik);
}

void PlatzGitter::hinzufuegen(QWidget* platz) {
  platz->setParent(this);
  plaetze_.push_back(platz);
}

void PlatzGitter::groesste_setzen(int kante) {
  kante = std::max(kante, kleinste_);
  if (kante == groesste_) return;
  groesste_ = kante;
  updateGeometry();
  // Called directly (it ignores its argument), so the cells take the new bound at once instead of
  // waiting for a resize.
  resizeEvent(nullptr);
}

// Rounds up: 9 places in 4 columns give (9 + 3) / 4 = 3 rows.
int PlatzGitter::zeilen() const { return (static_cast<int>(plaetze_.size()) + spalten_ - 1) / spalten_; }

int PlatzGitter::kante_fuer_breite(int breite) const {
  // Example: width 200, 4 columns, gap 4: (200 − 12) / 4 = 47, then clamped between the smallest
  // and largest edge.
  return std::clamp((breite - (spalten_ - 1) * abstand_) / spalten_, kleinste_, groesste_);
}

QSize PlatzGitter::sizeHint() const {
  const int k = (kleinste_ + groesste_) / 2;
  return {ausdehnung(spalten_, k), ausdehnung(zeilen(), k)};
}

QSize PlatzGitter::minimumSizeHint() const {
  return {ausdehnung(spalten_, kleinste_), ausdehnung(zeilen(), kleinste_)};
}

int PlatzGitter::heightForWidth(int breite) const { return ausdehnung(zeilen(), kante_fuer_breite(breite)); }

void PlatzGitter::resizeEvent(QResizeEvent*) {
  // The largest cells that fit both ways, never below the smallest: the layout gives at least the minimum.
  const int nach_breite = (width() - (spalten_ - 1) * abstand_) / spalten_;
  const int nach_hoehe = (height() - (zeilen() - 1) * abstand_) / std::max(1, zeilen());
  const int k = std::clamp(std::min(nach_breite, nach_hoehe), 1, groesste_);
  for (std::size_t i = 0; i < plaetze_.size(); ++i) {
    const int zeile = static_cast<int>(i) / spalten_;
    const int spalte = static_cast<int>(i) % spalten_;
    plaetze_[i]->setGeometry(spalte * (k + abstand_), zeile * (k + abstand_), k, k);
  }
}

}  // namespace kw::ui
