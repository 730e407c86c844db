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
  box.setDefaultButton(QMessageBox::Yes);
  return box.exec() == QMessageBox::Yes;
}

static std::optional<std::string> blanko_antwort(BlankoDialog& d) {
  if (d.exec() != QDialog::Accepted) return std::nullopt;
  return nach_utf8(d.eingabe());
}

std::optional<std::string> QtDialoge::blankoersatz() {
  BlankoDialog dialog(fenster_);
  return blanko_antwort(dialog);
}

void QtDialoge::piep(int mal) {
  for (int i = 0; i < mal; ++i) QApplication::beep();
}

void QtDialoge::meldung(const std::string& titel, const std::string& text) {
  QMessageBox::warning(fenster_, aus_utf8(titel), aus_utf8(text));
}

}  // namespace kw::ui
