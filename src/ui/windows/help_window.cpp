/*
 * Builds the help window's list from the help text followed by the keyboard lines, with section
 * headings in bold, and supplies the same lines for printing with the keyboard lines indented. The
 * list is filled in showEvent each time the window appears. oeffnen also refills it when the
 * window is already visible, because show() on a visible window sends no show event. "ok" and Esc
 * close the window, and "Drucken" prints through a print dialog.
 */
#include "windows/help_window.h"

#include <QHBoxLayout>
#include <QKeySequence>
#include <QListWidget>
#include <QPushButton>
#include <QShortcut>
#include <QVBoxLayout>
#include <algorithm>

#include "commands/keyboard_laying.h"
#include "board/texts.h"
#include "files/help_text.h"
#include "windows/printing.h"

namespace kw::ui {
namespace {

const char* const kStil = R"(
QWidget#Hilfe { background: rgb(0, 75, 53); }
QListWidget#List1 { background: rgb(51, 102, 51); color: white; border: 1px solid rgb(30, 70, 30); }
)";

}  // namespace

std::vector<std::string> hilfe_zeilen() {
  std::vector<std::string> zeilen = hilfetext();
  const auto tasten = tastatur_hilfe();
  zeilen.insert(zeilen.end(), tasten.begin(), tasten.end());
  return zeilen;
}

std::vector<std::string> hilfe_druckliste() {
  std::vector<std::string> zeilen = hilfe_druckzeilen();
  // Each keyboard line gets kHilfeEinzug leading blanks, which hilfe_malen turns into an
  // indentation that wrapped continuation lines keep too.
  for (const auto& taste : tastatur_hilfe()) zeilen.push_back(std::string(kHilfeEinzug, ' ') + taste);
  return zeilen;
}

HilfeFenster::HilfeFenster(QWidget* eltern) : QWidget(eltern, Qt::Window) {
  setObjectName(QStringLiteral("Hilfe"));
  setWindowTitle(QStringLiteral("Hilfe"));
  setAttribute(Qt::WA_StyledBackground);
  setStyleSheet(QString::fromLatin1(kStil));

  liste_ = new QListWidget(this);
  liste_->setObjectName(QStringLiteral("List1"));
  liste_->setWordWrap(true);
  // The list only displays text: rows cannot be selected and it takes no keyboard focus, so Esc
  // reaches the window's shortcut.
  liste_->setSelectionMode(QAbstractItemView::NoSelection);
  liste_->setFocusPolicy(Qt::NoFocus);

  auto* ok = new QPushButton(QStringLiteral("ok"), this);
  ok->setObjectName(QStringLiteral("ok"));
  ok->setDefault(true);
  auto* drucken = new QPushButton(QStringLiteral("Drucken"), this);
  drucken->setObjectName(QStringLiteral("Drucken"));
  connect(ok, &QPushButton::clicked, this, &QWidget::close);
  connect(new QShortcut(QKeySequence(Qt::Key_Escape), this), &QShortcut::activated, this, &QWidget::close);
  connect(drucken, &QPushButton::clicked, this, [this] { hilfe_drucken_mit_dialog(hilfe_druckliste(), this); });

  auto* knoepfe = new QHBoxLayout;
  knoepfe->addStretch();
  knoepfe->addWidget(ok);
  knoepfe->addWidget(drucken);
  auto* spalte = new QVBoxLayout(this);
  spalte->addWidget(liste_);
  spalte->addLayout(knoepfe);
  resize(620, 520);
}

void HilfeFenster::oeffnen() {
  if (isVisible()) fuellen();
  show();
  raise();
  activateWindow();
}

void HilfeFenster::showEvent(QShowEvent* e) {
  fuellen();
  QWidget::showEvent(e);
}

void HilfeFenster::fuellen() {
  liste_->clear();
  // Headings are the kHilfeAbschnitte entries plus the first keyboard line, which requires
  // tastatur_hilfe to return at least one line. A line is bolded on exact text equality, so any
  // text line identical to a heading is bolded too.
  std::vector<std::string> koepfe(std::begin(kHilfeAbschnitte), std::end(kHilfeAbschnitte));
  koepfe.push_back(tastatur_hilfe().front());
  for (const auto& zeile : hilfe_zeilen()) {
    auto* eintrag = new QListWidgetItem(aus_utf8(zeile), liste_);
    // The headings of the sections stand out from their lines.
    if (std::find(koepfe.begin(), koepfe.end(), zeile) != koepfe.end()) {
      QFont f = eintrag->font();
      f.setBold(true);
      eintrag->setFont(f);
    }
  }
}

}  // namespace kw::ui
