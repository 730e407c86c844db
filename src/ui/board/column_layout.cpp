#include "board/column_layout.h"

#include <QWidget>
#include <algorithm>

namespace kw::ui {
namespace {

constexpr int kAbstand = 10;
constexpr int kSpalteMin = 250;  // eight rack slots of 25 px, ten bag places of 21 px, in their frames
constexpr int kSpalteMax = 440;
constexpr int kTafelMin = 340;  // a proposal's position, word, points and rest side by side
constexpr int kTafelMax = 520;
constexpr int kBrettMin = 16 * 20;  // a label row and fifteen squares of 20 px

}  // namespace

Aufteilung aufteilen(QSize flaeche, int knopfbreite, bool tafel) {
  const int rechts_min = tafel ? kTafelMin : kSpalteMin;
  const int rechts_max = tafel ? kTafelMax : kSpalteMax;
  Aufteilung a;
  const int frei_fuer_brett = flaeche.width() - kSpalteMin - rechts_min - 2 * kAbstand;
  a.brett = std::max(kBrettMin, std::min(flaeche.height(), frei_fuer_brett));
  // What the board leaves goes to the columns in the ratio of their smallest widths, each within its bounds.
  const int rest = flaeche.width() - a.brett - 2 * kAbstand;
  a.links = std::clamp(rest * kSpalteMin / (kSpalteMin + rechts_min), kSpalteMin, kSpalteMax);
  a.rechts = std::clamp(rest - a.links, rechts_min, rechts_max);
  a.links = std::clamp(rest - a.rechts, kSpalteMin, kSpalteMax);
  a.knoepfe_zweispaltig = 2 * knopfbreite + 4 <= a.rechts;
  return a;
}

SpaltenLayout::SpaltenLayout(QWidget* eltern, QWidget* links, QWidget* brett, QWidget* rechts,
                             std::function<void(const Aufteilung&)> anpassen, std::function<int()> knopfbreite)
    : QLayout(eltern), anpassen_(std::move(anpassen)), knopfbreite_(std::move(knopfbreite)) {
  int i = 0;
  for (QWidget* w : {links, brett, rechts}) {
    addChildWidget(w);
    spalten_[static_cast<std::size_t>(i++)] = new QWidgetItem(w);
  }
}

SpaltenLayout::~SpaltenLayout() {
  for (QLayoutItem* s : spalten_) delete s;
}

void SpaltenLayout::tafel_setzen(QWidget* tafel) {
  tafel_ = tafel;
  invalidate();
}

bool SpaltenLayout::tafel_gezeigt() const {
  return tafel_ && !tafel_->isWindow() && !tafel_->isHidden();
}

void SpaltenLayout::addItem(QLayoutItem* item) { delete item; }  // the three columns are fixed

int SpaltenLayout::count() const { return static_cast<int>(spalten_.size()); }

QLayoutItem* SpaltenLayout::itemAt(int i) const {
  return i >= 0 && i < count() ? spalten_[static_cast<std::size_t>(i)] : nullptr;
}

QLayoutItem* SpaltenLayout::takeAt(int) { return nullptr; }

QSize SpaltenLayout::sizeHint() const {
  const QMargins m = contentsMargins();
  return QSize(2 * 300 + 2 * kAbstand + 16 * 44, 16 * 44) + QSize(m.left() + m.right(), m.top() + m.bottom());
}

QSize SpaltenLayout::minimumSize() const {
  // The side columns at their narrowest; their height is what their contents need at that width.
  int hoehe = kBrettMin;
  for (const std::size_t s : {0u, 2u}) hoehe = std::max(hoehe, spalten_[s]->widget()->minimumSizeHint().height());
  if (tafel_gezeigt()) hoehe = std::max(hoehe, tafel_->minimumSizeHint().height());
  const QMargins m = contentsMargins();
  const int rechts = tafel_gezeigt() ? kTafelMin : kSpalteMin;
  return {kSpalteMin + rechts + 2 * kAbstand + kBrettMin + m.left() + m.right(), hoehe + m.top() + m.bottom()};
}

void SpaltenLayout::setGeometry(const QRect& r) {
  QLayout::setGeometry(r);
  const QRect innen = r.marginsRemoved(contentsMargins());
  const bool tafel = tafel_gezeigt();
  const Aufteilung a = aufteilen(innen.size(), knopfbreite_ ? knopfbreite_() : 0, tafel);
  if (anpassen_) anpassen_(a);
  const int brett_breite = innen.width() - a.links - a.rechts - 2 * kAbstand;
  spalten_[0]->widget()->setGeometry(innen.x(), innen.y(), a.links, innen.height());
  spalten_[1]->widget()->setGeometry(innen.x() + a.links + kAbstand, innen.y(), brett_breite, innen.height());
  const QRect rechts(innen.right() + 1 - a.rechts, innen.y(), a.rechts, innen.height());
  spalten_[2]->widget()->setGeometry(rechts);
  if (tafel) tafel_->setGeometry(rechts);
}

}  // namespace kw::ui
