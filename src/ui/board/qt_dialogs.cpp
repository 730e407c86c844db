#include "board/qt_dialogs.h"

#include <QApplication>
#include <QMessageBox>

#include "board/blank_dialog.h"
#include "board/texts.h"

namespace kw::ui {

void fokus_zurueck(QWidget* fenster) {
  if (fenster == nullptr || !fenster->isVisible()) return;
  fenster->activateWindow();
  fenster->setFocus(Qt::OtherFocusReason);
}

void QtDialoge::vorher() {
  if (zeigen_) zeigen_();
}

bool QtDialoge::frage(const std::string& titel, const std::string& text, Symbol symbol) {
  vorher();
  QMessageBox box(fenster_);
  box.setWindowTitle(aus_utf8(titel));
  box.setTextFormat(Qt::PlainText);
  box.setText(aus_utf8(text));
  box.setIcon(symbol == Symbol::frage ? QMessageBox::Question
              : symbol == Symbol::stopp ? QMessageBox::Critical
                                        : QMessageBox::NoIcon);
  box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
  box.setDefaultButton(QMessageBox::Yes);
  const bool ja = box.exec() == QMessageBox::Yes;
  fokus_zurueck(fenster_);
  return ja;
}

std::optional<std::string> QtDialoge::blankoersatz() {
  vorher();
  std::optional<std::string> eingabe;
  {
    BlankoDialog dialog(fenster_);
    if (dialog.exec() == QDialog::Accepted) eingabe = nach_utf8(dialog.eingabe());
  }
  fokus_zurueck(fenster_);
  return eingabe;
}

void QtDialoge::piep(int mal) {
  for (int i = 0; i < mal; ++i) QApplication::beep();
}

void QtDialoge::meldung(const std::string& text) {
  vorher();
  warnung(fenster_, QStringLiteral("Kachelwort-Vavavizoza"), aus_utf8(text));
  fokus_zurueck(fenster_);
}

void warnung(QWidget* eltern, const QString& titel, const QString& text) {
  QMessageBox box(QMessageBox::Warning, titel, QString(), QMessageBox::Ok, eltern);
  box.setTextFormat(Qt::PlainText);
  box.setText(text);
  box.exec();
}

}  // namespace kw::ui
