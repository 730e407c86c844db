/*
 * Answers the core's Dialoge calls with modal Qt boxes. Each question, the blank dialog and each
 * message first run vorher, which calls the zeigen_ callback so the window shows the current
 * state, then open the box and give the keyboard back to the window through fokus_zurueck once it
 * closes. The helper fragen builds both the Yes/No and the Yes/No/Cancel box, and all texts are
 * shown as plain text.
 */
#include "board/qt_dialogs.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>

#include "board/blank_dialog.h"
#include "board/texts.h"

namespace kw::ui {

void fokus_zurueck(QWidget* fenster) {
  if (fenster == nullptr || !fenster->isVisible()) return;
  fenster->activateWindow();
  fenster->setFocus(Qt::OtherFocusReason);
}

void QtDialoge::vorher() {
  // zeigen_ defaults to an empty function, so the check keeps a window without a callback from
  // calling it.
  if (zeigen_) zeigen_();
}

namespace {

QMessageBox::StandardButton fragen(QWidget* fenster, const std::string& titel, const std::string& text, Symbol symbol,
                                   QMessageBox::StandardButtons knoepfe) {
  QMessageBox box(fenster);
  box.setWindowTitle(aus_utf8(titel));
  box.setTextFormat(Qt::PlainText);
  box.setText(aus_utf8(text));
  box.setIcon(symbol == Symbol::frage ? QMessageBox::Question
              : symbol == Symbol::stopp ? QMessageBox::Critical
                                        : QMessageBox::NoIcon);
  box.setStandardButtons(knoepfe);
  box.setDefaultButton(QMessageBox::Yes);
  // The Cancel button only exists in the three-button box; button() returns null otherwise, and
  // the label is then left alone.
  if (auto* abbrechen = box.button(QMessageBox::Cancel)) abbrechen->setText(QStringLiteral("Abbrechen"));
  const auto antwort = static_cast<QMessageBox::StandardButton>(box.exec());
  fokus_zurueck(fenster);
  return antwort;
}

}  // namespace

bool QtDialoge::frage(const std::string& titel, const std::string& text, Symbol symbol) {
  vorher();
  return fragen(fenster_, titel, text, symbol, QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes;
}

Antwort QtDialoge::frage_mit_abbruch(const std::string& titel, const std::string& text, Symbol symbol) {
  vorher();
  // Esc and the close box mean "Abbrechen".
  switch (fragen(fenster_, titel, text, symbol, QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel)) {
    case QMessageBox::Yes: return Antwort::ja;
    case QMessageBox::No: return Antwort::nein;
    // Cancel and any other result of exec end here as abbrechen.
    default: return Antwort::abbrechen;
  }
}

std::optional<std::string> QtDialoge::blankoersatz() {
  vorher();
  std::optional<std::string> eingabe;
  {
    // The inner scope destroys the dialog before fokus_zurueck runs, so the focus goes to the main
    // window and not to a dialog that is closing.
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
  // The text is set after setTextFormat so that it is never taken as rich text.
  QMessageBox box(QMessageBox::Warning, titel, QString(), QMessageBox::Ok, eltern);
  box.setTextFormat(Qt::PlainText);
  box.setText(text);
  box.exec();
}

}  // namespace kw::ui
