/*
 * Builds and lays out the board: one PlatzWidget per square, plus 30 fixed labels for the column
 * numbers and row letters. resizeEvent places every child by hand on a 16 × 16 grid of equal
 * cells. The labels take cell 0 of each row and column. aktualisieren refreshes only the squares,
 * since the labels never change.
 */
#include "board/board_widget.h"

#include <QFont>

#include "board/colours.h"

namespace kw::ui {

BrettWidget::BrettWidget(const Spielstand& st, const Schreibmarke& marke, PlatzSteuerung& steuerung, QWidget* eltern)
    : QWidget(eltern) {
  setObjectName(QStringLiteral("Brett"));
  // Squares are numbered from 1, so slot 0 of felder_ stays null.
  for (int n = 1; n <= kFelder; ++n) {
    auto* feld = new PlatzWidget(Ort::brett(n), farbe::feld(praemie(n)), st, steuerung, this);
    feld->marke_zeigen(&marke);
    felder_[static_cast<std::size_t>(n)] = feld;
  }
  for (int k = 0; k < 30; ++k) {
    // k = 0..14 gives "1".."15"; k = 15 gives 'A' and k = 29 gives 'O'.
    const QString text = k < 15 ? QString::number(k + 1) : QString(QChar(u'A' + (k - 15)));
    auto* l = new QLabel(text, this);
    l->setObjectName(QStringLiteral("Label1(%1)").arg(k));
    l->setAlignment(Qt::AlignCenter);
    l->setAutoFillBackground(true);
    QPalette pal = l->palette();
    pal.setColor(QPalette::Window, farbe::rahmen);
    pal.setColor(QPalette::WindowText, farbe::schrift);
    l->setPalette(pal);
    beschriftung_[static_cast<std::size_t>(k)] = l;
  }
  setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

void BrettWidget::aktualisieren() {
  for (int n = 1; n <= kFelder; ++n) felder_[static_cast<std::size_t>(n)]->aktualisieren();
}

void BrettWidget::resizeEvent(QResizeEvent*) {
  // One label row and column plus 15 squares; a thin gap between squares shows the grid.
  const int zelle = std::max(8, std::min(width(), height()) / 16);
  const int links = (width() - 16 * zelle) / 2;
  const int oben = (height() - 16 * zelle) / 2;
  const int luecke = zelle >= 30 ? 2 : 1;
  QFont f = font();
  f.setPixelSize(std::max(8, zelle * 4 / 10));
  f.setBold(true);
  for (int k = 0; k < 15; ++k) {
    auto* spalte = beschriftung_[static_cast<std::size_t>(k)];
    spalte->setFont(f);
    spalte->setGeometry(links + (k + 1) * zelle, oben, zelle - luecke, zelle - luecke);
    auto* zeile = beschriftung_[static_cast<std::size_t>(15 + k)];
    zeile->setFont(f);
    zeile->setGeometry(links, oben + (k + 1) * zelle, zelle - luecke, zelle - luecke);
  }
  for (int n = 1; n <= kFelder; ++n) {
    // Each square is shifted by spalte(n) and reihe(n) whole cells from the grid's corner, and is
    // drawn one gap smaller than its cell.
    felder_[static_cast<std::size_t>(n)]->setGeometry(links + spalte(n) * zelle, oben + reihe(n) * zelle,
                                                      zelle - luecke, zelle - luecke);
  }
}

}  // namespace kw::ui
