/*
 * Answers the core's Dialoge calls with modal Qt boxes parented to fenster_: a Yes/No question,
 * the blank dialog returning its text as UTF-8, repeated beeps and a warning message.
 */
#include "board/qt_dialoge.h"

#include <QApplication>
#include <QMessageBox>

#include "board/blanko_dialog.h"
#include "board/texte.h"

namespace kw::ui {

bool QtDialoge::frage(const std::string& titel, const std::string& text, Symbol symbol) {
  QMessageBox box(fenster_);
  box.setWindowTitle(aus_utf8(titel));
  box.setText(aus_utf8(text));
  box.setIcon(symbol == Symbol::frage ? QMessageBox::Question
              : symbol == Symbol::stopp ? QMessageBox::Critical
                                        : QMessageBox::NoIcon);
  box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
  // Yes is the default button, so Enter answers Yes; any other result of exec returns false.
  box.setDefaultButton(QMessageBox::Yes);
  return box.exec() == QMessageBox::Yes;
}

std::optional<std::string> QtDialoge::blankoersatz() {
  BlankoDialog dialog(fenster_);
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  return nach_utf8(dialog.eingabe());
}

void QtDialoge::piep(int mal) {
  for (int i = 0; i < mal; ++i) QApplication::beep();
}

void QtDialoge::meldung(const std::string& text) {
  QMessageBox::warning(fenster_, QStringLiteral("Kachelwort-Vavavizoza"), aus_utf8(text));
}

}  // namespace kw::ui
