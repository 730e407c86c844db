#pragma once
// One board square, rack slot or bag place: draws what the state holds there and passes the mouse on.

#include <QPoint>
#include <QWidget>

#include "commands/keyboard_laying.h"
#include "board/place_events.h"
#include "state/game_state.h"

namespace kw::ui {

class PlatzWidget : public QWidget {
  Q_OBJECT
 public:
  PlatzWidget(Ort ort, const QColor& grund, const Spielstand& st, PlatzSteuerung& steuerung, QWidget* eltern);

  Ort ort() const { return ort_; }
  // A board square shows the typing cursor when it stands there.
  void marke_zeigen(const Schreibmarke* marke) { marke_ = marke; }
  // Repaints when what the state holds here differs from what is shown.
  void aktualisieren();
  // The picture shown since the last aktualisieren() or paint.
  Bild gezeigtes_bild() const { return gezeigt_.bild; }

  QSize sizeHint() const override { return {36, 36}; }
  QSize minimumSizeHint() const override { return {18, 18}; }

 protected:
  void paintEvent(QPaintEvent*) override;
  void mousePressEvent(QMouseEvent* e) override;
  void mouseMoveEvent(QMouseEvent* e) override;
  void mouseReleaseEvent(QMouseEvent* e) override;
  void mouseDoubleClickEvent(QMouseEvent* e) override;
  void dragEnterEvent(QDragEnterEvent* e) override;
  void dragMoveEvent(QDragMoveEvent* e) override;
  void dragLeaveEvent(QDragLeaveEvent* e) override;
  void dropEvent(QDropEvent* e) override;

 private:
  struct Anblick {
    Bild bild;
    bool fest = false;
    bool markiert = false;
    int marke = 0;  // 0 no cursor, 1 across, 2 down
    bool operator==(const Anblick&) const = default;
  };
  Anblick anblick() const;
  void ziehen();

  Ort ort_;
  QColor grund_;
  const Spielstand& st_;
  PlatzSteuerung& steuerung_;
  const Schreibmarke* marke_ = nullptr;
  Anblick gezeigt_;
  bool markiert_ = false;  // a drag hovers here
  bool gedrueckt_ = false;
  bool ziehbar_ = false;
  QPoint druckpunkt_;
};

}  // namespace kw::ui
