/*
 * Builds the modal "Blanko-Ersatz" dialog, which asks for the letter a blank stands for, in the
 * window's frame colours. The caller reads the typed text through eingabe() after the dialog
 * returns.
 */
#include "board/blank_dialog.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "board/colours.h"

namespace kw::ui {

BlankoDialog::BlankoDialog(QWidget* eltern) : QDialog(eltern) {
  setObjectName(QStringLiteral("Blankoersatz"));
  setWindowTitle(QStringLiteral("Blanko-Ersatz"));
  setModal(true);
  setAutoFillBackground(true);
  QPalette pal = palette();
  pal.setColor(QPalette::Window, farbe::rahmen);
  pal.setColor(QPalette::WindowText, farbe::schrift);
  setPalette(pal);

  auto* frage = new QLabel(QStringLiteral("Welchen Buchstabe soll der Blanko ersetzen?"), this);
  feld_ = new QLineEdit(this);
  feld_->setObjectName(QStringLiteral("Text1(0)"));
  // The field takes at most four characters, and the core checks what was typed.
  feld_->setMaxLength(4);
  auto* ok = new QPushButton(QStringLiteral("ok"), this);
  ok->setObjectName(QStringLiteral("ok"));
  // Being the default button, "ok" is also pressed by Enter in the field; Escape or closing the
  // window rejects the dialog instead.
  ok->setDefault(true);
  connect(ok, &QPushButton::clicked, this, &QDialog::accept);

  auto* spalte = new QVBoxLayout(this);
  spalte->addWidget(frage);
  spalte->addWidget(feld_);
  spalte->addWidget(ok, 0, Qt::AlignRight);
}

}  // namespace kw::ui
