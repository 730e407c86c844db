/*
 * Asks up to which move an imported game is replayed. It lists one line before the first move and
 * one line per move, so row k means "replay the first k moves", with the last row preselected.
 * Double-click or OK accepts, and Cancel rejects. fragen() runs the dialog modally and turns a
 * rejection into nullopt and an acceptance into the current row.
 */
#include "files/move_choice_dialog.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

#include "board/texts.h"
#include "gcg/gcg_replay.h"
#include "lists/list_font.h"

namespace kw::ui {

ZugAuswahlDialog::ZugAuswahlDialog(const gcg::Partie& partie, QWidget* eltern) : QDialog(eltern) {
  setObjectName(QStringLiteral("ZugAuswahl"));
  setWindowTitle(QStringLiteral("Partie importieren"));
  setModal(true);

  auto* frage = new QLabel(QStringLiteral("Bis zu welchem Zug?"), this);
  liste_ = new QListWidget(this);
  liste_->setObjectName(QStringLiteral("Zuege"));
  liste_->setFont(listenschrift());
  // Line k stands for "the first k moves".
  liste_->addItem(aus_utf8(gcg::zeile_vor_dem_ersten_zug(partie)));
  const int n = static_cast<int>(partie.zuege.size());
  for (int k = 0; k < n; ++k) liste_->addItem(aus_utf8(gcg::zug_zeile(partie, k)));
  // Row n is the last move's line, so by default the whole game is replayed; with 12 moves the
  // list has 13 rows and row 12 is current.
  liste_->setCurrentRow(n);
  // A double-click has already made the clicked line current, so accepting replays up to that
  // line.
  connect(liste_, &QListWidget::itemDoubleClicked, this, &QDialog::accept);

  auto* knoepfe = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  knoepfe->button(QDialogButtonBox::Ok)->setText(QStringLiteral("OK"));
  knoepfe->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("Abbrechen"));
  connect(knoepfe, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(knoepfe, &QDialogButtonBox::rejected, this, &QDialog::reject);

  auto* spalte = new QVBoxLayout(this);
  spalte->addWidget(frage);
  spalte->addWidget(liste_);
  spalte->addWidget(knoepfe);
  resize(420, 460);
}

// currentRow() is -1 when no row is current; max turns that into 0, which replays nothing.
int ZugAuswahlDialog::zuege() const { return std::max(0, liste_->currentRow()); }

std::optional<int> ZugAuswahlDialog::fragen(const gcg::Partie& partie, QWidget* eltern) {
  ZugAuswahlDialog d(partie, eltern);
  // Every ending but Accepted (the Cancel button, Escape, closing the window) gives nullopt.
  if (d.exec() != QDialog::Accepted) return std::nullopt;
  return d.zuege();
}

}  // namespace kw::ui
