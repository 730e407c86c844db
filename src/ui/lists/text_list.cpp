/*
 * Keeps a copy of the lines last shown, so the widget is cleared and refilled only when the core's
 * lines differ. Mouse presses are reported as a row and button instead of being handled by the
 * list.
 */
#include "lists/text_list.h"

#include <QMouseEvent>

#include "board/texts.h"

namespace kw::ui {

void Textliste::zeigen(const std::vector<std::string>& zeilen, int auswahl) {
  if (zeilen != gezeigt_) {
    gezeigt_ = zeilen;
    QStringList texte;
    texte.reserve(static_cast<qsizetype>(zeilen.size()));
    for (const auto& z : zeilen) texte.append(aus_cp1252(z));
    clear();
    addItems(texte);
  }
  // An auswahl of -1 clears the current row.
  if (currentRow() != auswahl) setCurrentRow(auswahl);
}

void Textliste::mousePressEvent(QMouseEvent* e) {
  // QListWidget's own press handling is not called, so a press does not by itself move the
  // selection; the row shown comes from zeigen().
  const QModelIndex i = indexAt(e->position().toPoint());
  emit gedrueckt(i.isValid() ? i.row() : -1, e->button(), e->globalPosition().toPoint());
}

}  // namespace kw::ui
