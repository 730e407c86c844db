#pragma once
// The help window "Hilfe": the help text and the keys in one list, "ok" and "Drucken"; Esc closes it. Not modal;
// the list is filled afresh every time the window is shown.

#include <QWidget>
#include <string>
#include <vector>

class QListWidget;

namespace kw::ui {

// The lines of the help list: the help text, then the keys under their heading "Tastatur".
std::vector<std::string> hilfe_zeilen();
// The same lines as the printout indents them.
std::vector<std::string> hilfe_druckliste();

class HilfeFenster : public QWidget {
 public:
  explicit HilfeFenster(QWidget* eltern = nullptr);

  // Shows the window (filled afresh) in front of the others.
  void oeffnen();
  QListWidget* liste() const { return liste_; }

 protected:
  void showEvent(QShowEvent* e) override;

 private:
  void fuellen();

  QListWidget* liste_;
};

}  // namespace kw::ui
