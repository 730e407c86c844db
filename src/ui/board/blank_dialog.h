#pragma once
// "Blanko-Ersatz": asks which letter a blank stands for. The core checks the answer and asks again when it is none.

#include <QDialog>
#include <QLineEdit>

namespace kw::ui {

class BlankoDialog : public QDialog {
  Q_OBJECT
 public:
  explicit BlankoDialog(QWidget* eltern);
  QString eingabe() const { return feld_->text(); }

 private:
  QLineEdit* feld_;
};

}  // namespace kw::ui
