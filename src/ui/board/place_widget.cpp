#include "board/place_widget.h"

#include <QApplication>
#include <QDrag>
#include <QMouseEvent>
#include <QPainter>

#include "board/place_mime.h"
#include "board/tile_painting.h"

namespace kw::ui {
namespace {

QString platzname(Ort ort) {
  switch (ort.art) {
    case Ort::Art::brett: return QStringLiteral("a(%1)").arg(ort.index);
    case Ort::Art::bank: return QStringLiteral("bb(%1)").arg(ort.index);
    case Ort::Art::sack: return QStringLiteral("s(%1)").arg(ort.index);
  }
  return {};
}

// A drag from another program, or anything but a place of this one, is not accepted.
std::optional<Ort> quelle_von(const QDropEvent* e) {
  if (qobject_cast<PlatzWidget*>(e->source()) == nullptr) return std::nullopt;
  return platz_aus_mime(e->mimeData());
}

}  // namespace

PlatzWidget::PlatzWidget(Ort ort, const QColor& grund, const Spielstand& st, PlatzSteuerung& steuerung,
                         QWidget* eltern)
    : QWidget(eltern), ort_(ort), grund_(grund), st_(st), steuerung_(steuerung) {
  setObjectName(platzname(ort));
  setAcceptDrops(true);
  setMouseTracking(true);
  setAttribute(Qt::WA_OpaquePaintEvent);
  gezeigt_ = anblick();
}

PlatzWidget::Anblick PlatzWidget::anblick() const {
  const Platz& p = ort_.art == Ort::Art::brett ? st_.a[static_cast<std::size_t>(ort_.index)]
                   : ort_.art == Ort::Art::bank ? st_.bb[static_cast<std::size_t>(ort_.index)]
                                                : st_.s[static_cast<std::size_t>(ort_.index)];
  const int marke = marke_ != nullptr && marke_->sichtbar && marke_->feld == ort_.index ? (marke_->senkrecht ? 2 : 1) : 0;
  return {p.bild, p.hat_bild() && p.satz.fest(), markiert_, marke};
}

void PlatzWidget::aktualisieren() {
  const Anblick jetzt = anblick();
  if (jetzt == gezeigt_) return;
  gezeigt_ = jetzt;
  update();
}

void PlatzWidget::paintEvent(QPaintEvent*) {
  gezeigt_ = anblick();
  QPainter p(this);
  platz_malen(p, QRectF(rect()), grund_, gezeigt_.bild, gezeigt_.fest);
  if (ort_.art != Ort::Art::brett && gezeigt_.bild.ist_leer()) {
    // An empty slot of rack or bag has the frame's colour; a faint edge shows where a tile can go.
    p.setPen(QPen(QColor(30, 70, 30), 1));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(QRectF(rect()).adjusted(1.5, 1.5, -1.5, -1.5), 3, 3);
  }
  if (gezeigt_.marke != 0) {
    // The cursor: a yellow frame with an arrow pointing the way the word runs. At the board's edge it stays on the
    // last tile typed: there only a thin frame at the border shows it, so the tile stays readable.
    const QRectF r = QRectF(rect()).adjusted(1.5, 1.5, -1.5, -1.5);
    p.setBrush(Qt::NoBrush);
    if (!gezeigt_.bild.ist_leer()) {
      p.setPen(QPen(QColor(255, 215, 0), 2));
      p.drawRect(QRectF(rect()).adjusted(1, 1, -1, -1));
    } else {
      p.setPen(QPen(QColor(255, 215, 0), 3));
      p.drawRect(r);
      const qreal k = r.width() / 2.5;
      const QPointF m = r.center();
      QPolygonF pfeil;
      if (gezeigt_.marke == 1) {
        pfeil << QPointF(m.x() - k / 2, m.y() - k / 2) << QPointF(m.x() + k / 2, m.y()) << QPointF(m.x() - k / 2, m.y() + k / 2);
      } else {
        pfeil << QPointF(m.x() - k / 2, m.y() - k / 2) << QPointF(m.x(), m.y() + k / 2) << QPointF(m.x() + k / 2, m.y() - k / 2);
      }
      p.setPen(QPen(QColor(255, 215, 0), 1.5));
      p.setBrush(QColor(40, 40, 40));
      p.drawPolygon(pfeil);
    }
  }
  if (gezeigt_.markiert) {
    p.setPen(QPen(Qt::white, 2));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(rect()).adjusted(1, 1, -1, -1));
  }
}

void PlatzWidget::mousePressEvent(QMouseEvent* e) {
  gedrueckt_ = true;
  druckpunkt_ = e->position().toPoint();
  ziehbar_ = steuerung_.druecken(ort_);
  setCursor(ziehbar_ ? steinzeiger() : QCursor(Qt::ArrowCursor));
}

void PlatzWidget::mouseMoveEvent(QMouseEvent* e) {
  if (gedrueckt_ && ziehbar_ && (e->buttons() != Qt::NoButton) &&
      (e->position().toPoint() - druckpunkt_).manhattanLength() >= QApplication::startDragDistance()) {
    ziehen();
    return;
  }
  if (!gedrueckt_) setCursor(steuerung_.zeigen(ort_) == Zeiger::stein ? steinzeiger() : QCursor(Qt::ArrowCursor));
}

// The drag path, in order: the press lifted the tile (druecken); ziehen_beginnt marks a running drag; while
// exec runs, the target's dropEvent only records the drop (abgelegt); once exec returns, ziehen_beendet carries
// the recorded drop out (fallen), so no dialog opens inside a running drag, and a tile dropped nowhere goes back.
// A press and release without moving takes the other way, loslassen.
void PlatzWidget::ziehen() {
  gedrueckt_ = false;
  auto* drag = new QDrag(this);
  drag->setMimeData(platz_mime(ort_));
  const qreal dpr = devicePixelRatioF();
  QPixmap bild(size() * dpr);
  bild.setDevicePixelRatio(dpr);
  bild.fill(Qt::transparent);
  {
    QPainter p(&bild);
    platz_malen(p, QRectF(rect()), Qt::transparent, gezeigt_.bild, false);
  }
  drag->setPixmap(bild);
  drag->setHotSpot(druckpunkt_);
  steuerung_.ziehen_beginnt(ort_);
  drag->exec(Qt::MoveAction);
  steuerung_.ziehen_beendet(ort_);
}

void PlatzWidget::mouseReleaseEvent(QMouseEvent*) {
  if (!gedrueckt_) return;
  gedrueckt_ = false;
  steuerung_.loslassen(ort_, ziehbar_);
}

void PlatzWidget::mouseDoubleClickEvent(QMouseEvent* e) {
  // Qt delivers press, release, double click, release: the double click stands in for the second press.
  gedrueckt_ = true;
  ziehbar_ = false;
  druckpunkt_ = e->position().toPoint();
  steuerung_.doppelklick(ort_);
}

void PlatzWidget::dragEnterEvent(QDragEnterEvent* e) {
  if (!quelle_von(e)) return e->ignore();
  e->acceptProposedAction();
  markiert_ = true;
  aktualisieren();
}

void PlatzWidget::dragMoveEvent(QDragMoveEvent* e) {
  if (!quelle_von(e)) return e->ignore();
  e->acceptProposedAction();
  steuerung_.ueberziehen(ort_);
}

void PlatzWidget::dragLeaveEvent(QDragLeaveEvent*) {
  markiert_ = false;
  aktualisieren();
}

void PlatzWidget::dropEvent(QDropEvent* e) {
  markiert_ = false;
  aktualisieren();
  const auto quelle = quelle_von(e);
  if (!quelle) return e->ignore();
  e->acceptProposedAction();
  steuerung_.abgelegt(ort_, *quelle);
}

}  // namespace kw::ui
