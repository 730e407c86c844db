#pragma once
// The core's questions answered by the player: Yes/No boxes, the blank dialog and the system's beep.

#include <QWidget>

#include "board/dialoge.h"

namespace kw::ui {

class QtDialoge : public Dialoge {
 public:
  explicit QtDialoge(QWidget* fenster) : fenster_(fenster) {}
  bool frage(const std::string& titel, const std::string& text, Symbol symbol) override;
  std::optional<std::string> blankoersatz() override;
  void piep(int mal) override;
  void meldung(const std::string& text) override;

 private:
  QWidget* fenster_;
};

}  // namespace kw::ui
