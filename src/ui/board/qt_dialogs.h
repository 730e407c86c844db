#pragma once
// The core's questions answered by the player: Yes/No boxes, the blank dialog and the system's beep.

#include <QWidget>
#include <functional>

#include "state/dialogs.h"

namespace kw::ui {

class QtDialoge : public Dialoge {
 public:
  // `zeigen` brings the window up to date before a dialog opens: the core asks in the middle of an operation, and
  // the player answers looking at the state as it is then (a dropped blank already off the rack, on its square).
  explicit QtDialoge(QWidget* fenster, std::function<void()> zeigen = {})
      : fenster_(fenster), zeigen_(std::move(zeigen)) {}
  bool frage(const std::string& titel, const std::string& text, Symbol symbol) override;
  Antwort frage_mit_abbruch(const std::string& titel, const std::string& text, Symbol symbol) override;
  std::optional<std::string> blankoersatz() override;
  void piep(int mal) override;
  void meldung(const std::string& text) override;

 private:
  void vorher();

  QWidget* fenster_;
  std::function<void()> zeigen_;
};

// A warning box showing the text as it is: file names and contents quoted in a message are never read as HTML.
void warnung(QWidget* eltern, const QString& titel, const QString& text);

// After a dialog of `fenster` has closed: the window is active and has the keyboard again, so typing and its
// shortcuts (Ctrl+Z) work at once. Without a window manager nobody else gives the focus back.
void fokus_zurueck(QWidget* fenster);

}  // namespace kw::ui
