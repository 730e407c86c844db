#include "windows/word_lists_section.h"

#include <QDir>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QLocale>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QVBoxLayout>
#include <algorithm>
#include <map>

#include "board/qt_dialogs.h"
#include "board/texts.h"
#include "files/file_panel.h"
#include "files/proposal_count.h"
#include "windows/finder_service.h"

namespace kw::ui {
namespace {

const char* art_text(finder::Quellenart art) {
  switch (art) {
    case finder::Quellenart::eigene: return "eigene Liste";
    case finder::Quellenart::system: return "Systemliste";
    case finder::Quellenart::weitere: return "hinzugefügt";
  }
  return "";
}

}  // namespace

WortlistenAbschnitt::WortlistenAbschnitt(FinderDienst& dienst, QWidget* eltern)
    : QGroupBox(QStringLiteral("Wortlisten"), eltern), dienst_(dienst) {
  setObjectName(QStringLiteral("Wortlisten"));
  // The only titled frame of the options window: its title in white above the frame, as the main window's frames.
  setStyleSheet(QStringLiteral("QGroupBox#Wortlisten { color: white; font-weight: bold; margin-top: 1.2em; }"
                               "QGroupBox#Wortlisten::title { subcontrol-origin: margin; left: 8px; padding: 0 3px; }"));
  auto* spalte = new QVBoxLayout(this);
  auto* erklaerung = new QLabel(
      QStringLiteral("Die Zugvorschläge kennen die Wörter dieser Listen. Eine Liste ist eine Textdatei mit einem "
                     "Wort je Zeile. Änderungen hier gelten sofort und werden gleich gespeichert."),
      this);
  erklaerung->setWordWrap(true);
  spalte->addWidget(erklaerung);
  zusammenfassung_ = new QLabel(this);
  zusammenfassung_->setObjectName(QStringLiteral("listen_zusammenfassung"));
  // List names and messages quote file names and contents: shown as they are, never as HTML.
  zusammenfassung_->setTextFormat(Qt::PlainText);
  spalte->addWidget(zusammenfassung_);
  liste_ = new QListWidget(this);
  liste_->setObjectName(QStringLiteral("aktive_listen"));
  spalte->addWidget(liste_, 1);
  meldungen_ = new QLabel(this);
  meldungen_->setObjectName(QStringLiteral("listen_meldungen"));
  meldungen_->setTextFormat(Qt::PlainText);
  meldungen_->setWordWrap(true);
  spalte->addWidget(meldungen_);

  auto* hinzu = new QPushButton(QStringLiteral("Hinzufügen…"), this);
  hinzu->setObjectName(QStringLiteral("Hinzufuegen"));
  entfernen_ = new QPushButton(QStringLiteral("Entfernen"), this);
  entfernen_->setObjectName(QStringLiteral("Entfernen"));
  connect(hinzu, &QPushButton::clicked, this, [this] {
    // Where the latest list came from, else the player's home.
    const auto& weitere = dienst_.weitere();
    const QString ordner = weitere.empty() ? QDir::homePath() : qpfad(weitere.back().parent_path());
    const QString datei = QFileDialog::getOpenFileName(this, QStringLiteral("Wortliste hinzufügen"), ordner,
                                                       QStringLiteral("Textdateien (*.txt *.dic);;Alle Dateien (*)"));
    if (!datei.isEmpty()) hinzufuegen(datei);
  });
  connect(entfernen_, &QPushButton::clicked, this, &WortlistenAbschnitt::entfernen);
  connect(liste_, &QListWidget::currentRowChanged, this, [this] { zeigen(); });
  auto* knoepfe = new QHBoxLayout;
  knoepfe->addWidget(hinzu);
  knoepfe->addWidget(entfernen_);
  knoepfe->addStretch();
  spalte->addLayout(knoepfe);

  auto* anzahl_zeile = new QHBoxLayout;
  auto* anzahl_text = new QLabel(QStringLiteral("Zugvorschläge zeigen:"), this);
  anzahl_ = new QSpinBox(this);
  anzahl_->setObjectName(QStringLiteral("vorschlaege_anzahl"));
  anzahl_->setRange(1, kVorschlaegeHoechstens);
  anzahl_->setKeyboardTracking(false);  // stored once the number is typed, not at every digit
  anzahl_text->setBuddy(anzahl_);
  connect(anzahl_, &QSpinBox::valueChanged, this, [this](int n) { fehler(dienst_.anzahl_setzen(n)); });
  anzahl_zeile->addWidget(anzahl_text);
  anzahl_zeile->addWidget(anzahl_);
  anzahl_zeile->addStretch();
  spalte->addLayout(anzahl_zeile);

  connect(&dienst_, &FinderDienst::geaendert, this, &WortlistenAbschnitt::zeigen);
  setFixedWidth(400);
  zeigen();
}

void WortlistenAbschnitt::hinzufuegen(const QString& datei) {
  auto weitere = dienst_.weitere();
  const auto pfad = fspfad(datei);
  if (std::find(weitere.begin(), weitere.end(), pfad) != weitere.end()) return;
  weitere.push_back(pfad);
  fehler(dienst_.weitere_setzen(std::move(weitere)));
}

void WortlistenAbschnitt::entfernen() {
  const int zeile = liste_->currentRow();
  const auto& quellen = dienst_.quellen();
  if (zeile < 0 || zeile >= static_cast<int>(quellen.size())) return;
  const auto& q = quellen[static_cast<std::size_t>(zeile)];
  if (q.art != finder::Quellenart::weitere) return;
  auto weitere = dienst_.weitere();
  weitere.erase(std::remove(weitere.begin(), weitere.end(), q.datei), weitere.end());
  fehler(dienst_.weitere_setzen(std::move(weitere)));
}

void WortlistenAbschnitt::fehler(const std::optional<std::string>& meldung) {
  if (meldung) warnung(this, QStringLiteral("Wortlisten"), aus_utf8(*meldung));
}

void WortlistenAbschnitt::zeigen() {
  const auto wortschatz = dienst_.wortschatz();
  QString zusammenfassung = wortschatz ? aus_utf8(finder::zusammenfassung(wortschatz->bericht)) : QString();
  if (dienst_.baut()) {
    zusammenfassung = QStringLiteral("Wortschatz wird aufgebaut … %1 %").arg(dienst_.fortschritt());
  }
  zusammenfassung_->setText(zusammenfassung);

  // One line per list: its file, its kind and, once read, its words.
  const int gewaehlt = liste_->currentRow();
  QStringList zeilen;
  const QLocale deutsch(QLocale::German);
  std::map<std::filesystem::path, const finder::Listenbericht*> berichte;
  if (wortschatz) {
    for (const auto& l : wortschatz->bericht.listen) berichte.emplace(l.datei, &l);
  }
  for (const auto& q : dienst_.quellen()) {
    QString zeile = qpfad(q.datei) + QStringLiteral("  (") + aus_utf8(art_text(q.art));
    if (const auto it = berichte.find(q.datei); it != berichte.end()) {
      if (it->second->gelesen) {
        zeile += QStringLiteral(", %1 Wörter").arg(deutsch.toString(static_cast<qulonglong>(it->second->woerter)));
      } else {
        zeile += q.art == finder::Quellenart::eigene ? QStringLiteral(", noch nicht angelegt")
                                                     : QStringLiteral(", nicht gelesen");
      }
    }
    zeilen << zeile + QLatin1Char(')');
  }
  bool anders = liste_->count() != zeilen.size();
  for (int i = 0; !anders && i < zeilen.size(); ++i) anders = liste_->item(i)->text() != zeilen[i];
  if (anders) {
    const QSignalBlocker still(liste_);
    liste_->clear();
    liste_->addItems(zeilen);
    liste_->setCurrentRow(std::min(gewaehlt, static_cast<int>(liste_->count()) - 1));
  }

  QStringList meldungen;
  for (const auto& m : dienst_.meldungen()) meldungen << aus_utf8(m);
  meldungen_->setText(meldungen.join(QLatin1Char('\n')));
  meldungen_->setVisible(!meldungen.isEmpty());

  const int zeile = liste_->currentRow();
  const auto& quellen = dienst_.quellen();
  entfernen_->setEnabled(zeile >= 0 && zeile < static_cast<int>(quellen.size()) &&
                         quellen[static_cast<std::size_t>(zeile)].art == finder::Quellenart::weitere);
  const QSignalBlocker still(anzahl_);
  anzahl_->setValue(dienst_.anzahl());
}

}  // namespace kw::ui
