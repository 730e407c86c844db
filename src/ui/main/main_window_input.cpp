// What the player does on the places, the result list and the keyboard, passed on to the core.

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QTimer>

#include "board/bag_rack.h"
#include "board/drag_end.h"
#include "main/main_window.h"
#include "board/placing.h"
#include "board/texts.h"
#include "commands/board_release.h"
#include "commands/game_commands.h"
#include "commands/take_over.h"

namespace kw::ui {

// ---- the places' events ----

bool MainWindow::druecken(Ort ort) {
  // schritte_ hears of the press before the core changes st_. The matching nachher call comes in
  // loslassen or ziehen_beendet, so the two calls bracket one player action.
  schritte_.gedrueckt(st_);
  bool ziehbar = false;
  // The core says whether the pressed place can be dragged, and that answer goes back to the
  // caller.
  befehl([&] { ziehbar = kw::druecken(st_, ort); });
  return ziehbar;
}

void MainWindow::loslassen(Ort ort, bool gedrueckt_ziehbar) {
  // Only a release on the board reaches the core. A release on the bench or the bag only closes
  // the step and redraws.
  if (ort.art == Ort::Art::brett) {
    setFocus();  // typed letters go to the board
    brett_losgelassen(st_, *dialoge_, marke_, ort.index, gedrueckt_ziehbar);
  }
  schritte_.nachher(st_, Verlaufswirkung::schritt);
  aktualisieren();
}

void MainWindow::doppelklick(Ort ort) {
  ausfuehren([&] { return kw::doppelklick(st_, ort); });
}

Zeiger MainWindow::zeigen(Ort ort) {
  const Zeiger z = kw::zeigen(st_, ort);
  // Text2 is kept in cp1252 and converted here. setText runs only when the text really changed, so
  // a mouse move over the same place leaves the line untouched.
  const QString satz = aus_cp1252(st_.Text2);
  if (text2_->text() != satz) text2_->setText(satz);
  return z;
}

void MainWindow::ueberziehen(Ort ort) {
  // Dragging over a board place calls the core's board release for that place.
  if (ort.art == Ort::Art::brett) brett_loslassen(st_, ort.index);
}

void MainWindow::ziehen_beginnt(Ort) {
  ziehen_laeuft_ = true;
  // A drop left over from an earlier drag is cleared, so it cannot be carried out at the end of
  // this one.
  abwurf_.reset();
}

void MainWindow::abgelegt(Ort ziel, Ort quelle) {
  // When this window started the drag, the drop is only stored. ziehen_beendet then carries it out
  // when the drag ends.
  abwurf_ = Abwurf{ziel, quelle};
  // A drop that did not come from a drag this window started is carried out as soon as the event has returned.
  if (!ziehen_laeuft_) QTimer::singleShot(0, this, [this, quelle] { ziehen_beendet(quelle); });
}

void MainWindow::ziehen_beendet(Ort quelle) {
  ziehen_laeuft_ = false;
  // The drop is taken out of abwurf_ before it is carried out, so a second ziehen_beendet finds
  // none and cannot repeat it.
  const auto abwurf = abwurf_;
  abwurf_.reset();
  // A drag that ended outside any place has no drop. Then only the core's ziehen_beendet runs.
  if (abwurf) fallen(abwurf->ziel, abwurf->quelle);
  kw::ziehen_beendet(st_, quelle);
  schritte_.nachher(st_, Verlaufswirkung::schritt);
  aktualisieren();
}

void MainWindow::fallen(Ort ziel, Ort quelle) {
  // The target's kind picks the core function, and each receives the target index and the source
  // place.
  switch (ziel.art) {
    case Ort::Art::brett: auf_brett_fallen(st_, *dialoge_, ziel.index, quelle); break;
    case Ort::Art::bank: auf_bank_fallen(st_, *dialoge_, ziel.index, quelle); break;
    case Ort::Art::sack: auf_sack_fallen(st_, *dialoge_, ziel.index, quelle); break;
  }
}

// ---- the result list ----

void MainWindow::liste_gedrueckt(int zeile, Qt::MouseButton taste, QPoint wo) {
  // The row is selected first, so the popup's commands act on the row that was clicked.
  befehl([&] { auswahl_setzen(st_, zeile); });
  // Any button other than left or right, such as the middle one, becomes Maustaste::andere.
  const Maustaste t = taste == Qt::LeftButton    ? Maustaste::links
                      : taste == Qt::RightButton ? Maustaste::rechts
                                                 : Maustaste::andere;
  // The core decides from the button which popup, if any, opens at the mouse position.
  switch (kontextmenue(t)) {
    case Kontextmenue::wort: popup1_->popup(wo); break;
    case Kontextmenue::liste: popup2_->popup(wo); break;
    case Kontextmenue::keins: break;
  }
}

void MainWindow::in_zwischenablage(const std::string& text) {
  QApplication::clipboard()->setText(aus_cp1252(text));
}

// ---- the keyboard ----

void MainWindow::keyPressEvent(QKeyEvent* e) {
  // Return and Enter both map to eingabe. Keys not listed give nullopt and are then tried as typed
  // text.
  const auto taste = [&]() -> std::optional<Taste> {
    switch (e->key()) {
      case Qt::Key_Left: return Taste::links;
      case Qt::Key_Right: return Taste::rechts;
      case Qt::Key_Up: return Taste::hoch;
      case Qt::Key_Down: return Taste::runter;
      case Qt::Key_Space: return Taste::drehen;
      case Qt::Key_Backspace: return Taste::rueckschritt;
      case Qt::Key_Return:
      case Qt::Key_Enter: return Taste::eingabe;
      case Qt::Key_Escape: return Taste::abbrechen;
      default: return std::nullopt;
    }
  }();
  if (taste) {
    ausfuehren([&] { return taste_druecken(st_, *dialoge_, marke_, *taste); });
    // A mapped key always counts as handled, whatever the core did with it.
    return e->accept();
  }
  const QString text = e->text();
  // Only single-character text without Ctrl or Alt is offered to the core as a typed letter.
  if (text.size() == 1 && (e->modifiers() & (Qt::ControlModifier | Qt::AltModifier)) == 0) {
    bool gelegt = false;
    ausfuehren([&] {
      const Getippt g = zeichen_tippen(st_, *dialoge_, marke_, nach_utf8(text));
      gelegt = g.verwendet;
      return g.wirkung;
    });
    // A character the core did not use falls through to QMainWindow, like any other unhandled key.
    if (gelegt) return e->accept();
  }
  QMainWindow::keyPressEvent(e);
}

}  // namespace kw::ui
