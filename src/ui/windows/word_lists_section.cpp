/*
 * Builds the options window's word-list section and keeps it in step with FinderDienst. Each
 * change the player makes (adding or removing an added list, switching a source, the generated
 * forms or the filter, the proposal count) goes to one of the service's setters. Any failure
 * message is shown as a warning by fehler. The service's geaendert signal calls zeigen, which
 * redraws the summary, the rows of read lists, the notes, the source switches and the spin box
 * from the service's current state. The widgets keep no state of their own beyond the selected
 * row, and redraws block signals where filling a widget would otherwise look like a player's
 * change.
 */
#include "windows/word_lists_section.h"

#include <QDir>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QLocale>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QVBoxLayout>
#include <algorithm>
#include <map>

#include "board/qt_dialogs.h"
#include "board/texts.h"
#include "files/file_panel.h"
#include "files/proposal_settings.h"
#include "windows/finder_service.h"

namespace kw::ui {
namespace {

// Short label for a list's kind, shown in parentheses after its file; the final return gives a
// value for an enumerator outside the four cases.
const char* art_text(finder::Quellenart art) {
  switch (art) {
    case finder::Quellenart::eigene: return "eigene Liste";
    case finder::Quellenart::system: return "Systemliste";
    case finder::Quellenart::weitere: return "hinzugefügt";
    case finder::Quellenart::paket: return "Wortquelle";
  }
  return "";
}

// The rows of the sources' list after the installed sources.
constexpr int kZeileErzeugt = finder::kPakete;
// The constructor creates kZeileFilter + 1 rows, so the package rows are always 0 to kPakete - 1,
// however many packages the plan names, and the two fixed rows keep their places.
constexpr int kZeileFilter = finder::kPakete + 1;

// Groups digits the German way, so 12345 is shown as "12.345".
QString anzahl_text(std::size_t n) { return QLocale(QLocale::German).toString(static_cast<qulonglong>(n)); }

// "319 Großbuchstaben, 82 Abkürzung, ...": what the filter dropped of a source's words.
QString entfernt_text(const finder::Listenbericht& l) {
  QStringList teile;
  // Starts at rule 1, so index 0 of entfernt is never reported. Rules that dropped nothing are
  // left out, so a source the filter did not touch gives an empty string, and callers then add no
  // tooltip or text.
  for (int r = 1; r < finder::kFilterregeln; ++r) {
    const auto n = l.entfernt[static_cast<std::size_t>(r)];
    if (n > 0) {
      teile << anzahl_text(n) + QLatin1Char(' ') + aus_utf8(finder::regelname(static_cast<finder::Filterregel>(r)));
    }
  }
  return teile.join(QStringLiteral(", "));
}

}  // namespace

// Builds the widgets from top to bottom, connects them, and draws once at the end, so the section
// is filled before the service first signals a change.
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
  quellen_ = new QListWidget(this);
  quellen_->setObjectName(QStringLiteral("wortquellen"));
  // Every source row is created here, once, all checked. quellen_zeigen only rewrites their text,
  // state and flags later, and quelle_umgeschaltet maps a row back by its index.
  for (int i = 0; i <= kZeileFilter; ++i) {
    auto* eintrag = new QListWidgetItem(quellen_);
    eintrag->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
    eintrag->setCheckState(Qt::Checked);
  }
  // Caps the height at all rows plus the frame, assuming every row is as tall as row 0: with rows
  // 20 pixels tall, six rows and a frame width of 1, the cap is 20 * 6 + 2 = 122.
  quellen_->setMaximumHeight(quellen_->sizeHintForRow(0) * (kZeileFilter + 1) + 2 * quellen_->frameWidth());
  connect(quellen_, &QListWidget::itemChanged, this, &WortlistenAbschnitt::quelle_umgeschaltet);
  spalte->addWidget(quellen_);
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
    // back() is the list added last, because hinzufuegen appends.
    const QString ordner = weitere.empty() ? QDir::homePath() : qpfad(weitere.back().parent_path());
    const QString datei = QFileDialog::getOpenFileName(this, QStringLiteral("Wortliste hinzufügen"), ordner,
                                                       QStringLiteral("Textdateien (*.txt *.dic);;Alle Dateien (*)"));
    // A cancelled dialog returns an empty name, and nothing is added.
    if (!datei.isEmpty()) hinzufuegen(datei);
  });
  connect(entfernen_, &QPushButton::clicked, this, &WortlistenAbschnitt::entfernen);
  // Any change of the selected row redraws, so the Entfernen button follows the kind of the list
  // now selected.
  connect(liste_, &QListWidget::currentRowChanged, this, [this] { zeigen(); });
  auto* details = new QPushButton(QStringLiteral("Details…"), this);
  details->setObjectName(QStringLiteral("Wortquellen_Details"));
  connect(details, &QPushButton::clicked, this, &WortlistenAbschnitt::details);
  auto* knoepfe = new QHBoxLayout;
  knoepfe->addWidget(hinzu);
  knoepfe->addWidget(entfernen_);
  knoepfe->addStretch();
  knoepfe->addWidget(details);
  spalte->addLayout(knoepfe);

  auto* anzahl_zeile = new QHBoxLayout;
  auto* anzahl_text = new QLabel(QStringLiteral("Zugvorschläge zeigen:"), this);
  anzahl_ = new QSpinBox(this);
  anzahl_->setObjectName(QStringLiteral("vorschlaege_anzahl"));
  anzahl_->setRange(1, kVorschlaegeHoechstens);
  anzahl_->setKeyboardTracking(false);  // stored once the number is typed, not at every digit
  anzahl_text->setBuddy(anzahl_);
  // The new count goes to the service at once; a count it refuses comes back as a warning.
  connect(anzahl_, &QSpinBox::valueChanged, this, [this](int n) { fehler(dienst_.anzahl_setzen(n)); });
  anzahl_zeile->addWidget(anzahl_text);
  anzahl_zeile->addWidget(anzahl_);
  anzahl_zeile->addStretch();
  spalte->addLayout(anzahl_zeile);

  // Every change in the service, including those this section caused itself, redraws the whole
  // section.
  connect(&dienst_, &FinderDienst::geaendert, this, &WortlistenAbschnitt::zeigen);
  setFixedWidth(400);
  zeigen();
}

// Works on a copy of the added lists. A path already present, compared exactly after fspfad, is
// ignored, so choosing the same file twice adds it once. Otherwise the file goes last, and the
// whole list is handed to the service.
void WortlistenAbschnitt::hinzufuegen(const QString& datei) {
  auto weitere = dienst_.weitere();
  const auto pfad = fspfad(datei);
  if (std::find(weitere.begin(), weitere.end(), pfad) != weitere.end()) return;
  weitere.push_back(pfad);
  fehler(dienst_.weitere_setzen(std::move(weitere)));
}

// Gives indices into dienst_.quellen() in their order, leaving out the system list while the plan
// has packages. Example: sources eigene, system, weitere with packages present give {0, 2}, so row
// 1 of liste_ is the weitere list. zeigen, entfernen and the Entfernen button all map rows through
// this vector.
std::vector<std::size_t> WortlistenAbschnitt::gezeigte_listen() const {
  std::vector<std::size_t> i;
  const bool mit_quellen = !dienst_.plan().pakete.empty();
  for (std::size_t k = 0; k < dienst_.quellen().size(); ++k) {
    if (!(mit_quellen && dienst_.quellen()[k].art == finder::Quellenart::system)) i.push_back(k);
  }
  return i;
}

// Without a selection (row -1), or with a row past the shown lists, nothing happens. Only a list
// of kind weitere can be removed: every entry with its file is erased from a copy, and the
// shortened list goes to the service.
void WortlistenAbschnitt::entfernen() {
  const int zeile = liste_->currentRow();
  const auto gezeigt = gezeigte_listen();
  if (zeile < 0 || zeile >= static_cast<int>(gezeigt.size())) return;
  const auto& q = dienst_.quellen()[gezeigt[static_cast<std::size_t>(zeile)]];
  if (q.art != finder::Quellenart::weitere) return;
  auto weitere = dienst_.weitere();
  weitere.erase(std::remove(weitere.begin(), weitere.end(), q.datei), weitere.end());
  fehler(dienst_.weitere_setzen(std::move(weitere)));
}

// An empty optional means the service accepted the change, and nothing is shown.
void WortlistenAbschnitt::fehler(const std::optional<std::string>& meldung) {
  if (meldung) warnung(this, QStringLiteral("Wortlisten"), aus_utf8(*meldung));
}

// While a build runs, its progress text replaces the summary of the last vocabulary; without a
// vocabulary and without a build the summary is empty.
void WortlistenAbschnitt::zeigen() {
  const auto wortschatz = dienst_.wortschatz();
  QString zusammenfassung = wortschatz ? aus_utf8(finder::zusammenfassung(wortschatz->bericht)) : QString();
  if (dienst_.baut()) {
    zusammenfassung = QStringLiteral("Wortschatz wird aufgebaut … %1 %").arg(dienst_.fortschritt());
  }
  zusammenfassung_->setText(zusammenfassung);

  // One line per list: its file, its kind and, once read, its lines with words and the lines skipped.
  const int gewaehlt = liste_->currentRow();
  QStringList zeilen;
  // Reports of own, system and added lists are keyed by file; package reports are found by name in
  // quellen_zeigen instead. If two reports share a file, emplace keeps the first.
  std::map<std::filesystem::path, const finder::Listenbericht*> berichte;
  if (wortschatz) {
    for (const auto& l : wortschatz->bericht.listen) {
      if (l.art != finder::Quellenart::paket) berichte.emplace(l.datei, &l);
    }
  }
  // The system list stands among the sources once there are any.
  const auto gezeigt = gezeigte_listen();
  for (const auto k : gezeigt) {
    const auto& q = dienst_.quellen()[k];
    QString zeile = qpfad(q.datei) + QStringLiteral("  (") + aus_utf8(art_text(q.art));
    // A list without a report (no vocabulary yet, or not part of it) shows only its file and kind.
    // An own list that was not read is one not yet created.
    if (const auto it = berichte.find(q.datei); it != berichte.end()) {
      if (it->second->gelesen) {
        zeile += QStringLiteral(", ") + aus_utf8(finder::zeilenbericht(*it->second));
      } else {
        zeile += q.art == finder::Quellenart::eigene ? QStringLiteral(", noch nicht angelegt")
                                                     : QStringLiteral(", nicht gelesen");
      }
    }
    zeilen << zeile + QLatin1Char(')');
  }
  // Rows are replaced only when their texts differ, so a redraw that changes nothing keeps the
  // selection and the scroll position. Signals are blocked so that clearing does not call zeigen
  // again through currentRowChanged.
  bool anders = liste_->count() != zeilen.size();
  for (int i = 0; !anders && i < zeilen.size(); ++i) anders = liste_->item(i)->text() != zeilen[i];
  if (anders) {
    const QSignalBlocker still(liste_);
    liste_->clear();
    liste_->addItems(zeilen);
    // Keeps the former row where it still exists: row 5 with three rows left selects row 2. A
    // former -1, or an empty list, gives -1, that is, no selection.
    liste_->setCurrentRow(std::min(gewaehlt, static_cast<int>(liste_->count()) - 1));
  }

  QStringList meldungen;
  for (const auto& m : dienst_.meldungen()) meldungen << aus_utf8(m);
  meldungen_->setText(meldungen.join(QLatin1Char('\n')));
  // The notes label takes no space while there is nothing to say.
  meldungen_->setVisible(!meldungen.isEmpty());

  // Read after a possible rebuild, so the button follows the row that is selected now.
  const int zeile = liste_->currentRow();
  entfernen_->setEnabled(zeile >= 0 && zeile < static_cast<int>(gezeigt.size()) &&
                         dienst_.quellen()[gezeigt[static_cast<std::size_t>(zeile)]].art ==
                             finder::Quellenart::weitere);
  quellen_zeigen();
  // Blocked so that showing the stored count does not store it again.
  const QSignalBlocker still(anzahl_);
  anzahl_->setValue(dienst_.anzahl());
}

void WortlistenAbschnitt::quellen_zeigen() {
  const auto& plan = dienst_.plan();
  quellen_->setVisible(!plan.pakete.empty());
  const auto wortschatz = dienst_.wortschatz();
  // Finds a package's report by name. It returns nullptr without a vocabulary or when no report of
  // kind paket has that name.
  const auto bericht = [&](std::string_view name) -> const finder::Listenbericht* {
    if (!wortschatz) return nullptr;
    for (const auto& l : wortschatz->bericht.listen) {
      if (l.art == finder::Quellenart::paket && l.name == name) return &l;
    }
    return nullptr;
  };
  const QSignalBlocker still(quellen_);
  for (int i = 0; i < static_cast<int>(plan.pakete.size()) && i < finder::kPakete; ++i) {
    const auto& p = plan.pakete[static_cast<std::size_t>(i)];
    auto* eintrag = quellen_->item(i);
    QString text = aus_utf8(p.name);
    QString tipp;
    // The first matching case decides the suffix: not installed, then switched off, then, once
    // read, the word count and a tooltip listing what the filter dropped.
    if (!p.installiert) {
      text += QStringLiteral(" – Paket %1 nicht installiert").arg(aus_utf8(p.debian));
    } else if (!plan.wahl.an(p.paket)) {
      text += QStringLiteral(" – ausgeschaltet");
    } else if (const auto* l = bericht(p.name); l != nullptr && l->gelesen) {
      // The name lists give no words of their own; they tell the filter which capitalised words are names.
      if (!finder::namenszeuge(p.paket)) text += QStringLiteral(" – %1 Wörter").arg(anzahl_text(l->woerter));
      if (const auto e = entfernt_text(*l); !e.isEmpty()) tipp = QStringLiteral("Vom Filter entfernt: ") + e;
    }
    eintrag->setText(text);
    eintrag->setToolTip(tipp);
    // A package that is not installed is shown unchecked and without flags, so the player cannot
    // switch it on; the blocker above keeps these writes from reaching quelle_umgeschaltet.
    eintrag->setCheckState(p.installiert && plan.wahl.an(p.paket) ? Qt::Checked : Qt::Unchecked);
    eintrag->setFlags(p.installiert ? Qt::ItemIsEnabled | Qt::ItemIsUserCheckable : Qt::NoItemFlags);
  }
  auto* erzeugt = quellen_->item(kZeileErzeugt);
  QString text = aus_utf8(std::string(finder::kErzeugteFormen));
  // The word count appears only while generation is on and the vocabulary holds a report for the
  // generated forms.
  if (const auto* l = bericht(finder::kErzeugteFormen); l != nullptr && plan.wahl.erzeugen) {
    text += QStringLiteral(" – %1 Wörter").arg(anzahl_text(l->woerter));
  }
  erzeugt->setText(text);
  erzeugt->setToolTip(QStringLiteral("Befehlsform, regelmäßige Verbformen, Genitiv auf -s und Dativ Plural auf -n, "
                                     "gebildet aus den Grundformen der Wörterbücher"));
  erzeugt->setCheckState(plan.wahl.erzeugen ? Qt::Checked : Qt::Unchecked);
  auto* filter = quellen_->item(kZeileFilter);
  filter->setText(QStringLiteral("Abkürzungen und Namen entfernen"));
  filter->setToolTip(QStringLiteral("Entfernt aus den Wortquellen (nie aus den eigenen Listen) Abkürzungen, Wörter "
                                    "in Großbuchstaben und Eigennamen"));
  filter->setCheckState(plan.wahl.filtern ? Qt::Checked : Qt::Unchecked);
}

// Maps the toggled row to a copy of the choice. The two fixed rows switch generation and
// filtering; a package row sets its entry in wahl.aus to the opposite of the check state. Rows
// without a package change nothing. An unchanged choice is not sent, so no needless store or
// rebuild follows.
void WortlistenAbschnitt::quelle_umgeschaltet(QListWidgetItem* eintrag) {
  auto wahl = dienst_.wahl();
  const int zeile = quellen_->row(eintrag);
  const bool an = eintrag->checkState() == Qt::Checked;
  if (zeile == kZeileErzeugt) {
    wahl.erzeugen = an;
  } else if (zeile == kZeileFilter) {
    wahl.filtern = an;
  } else if (zeile >= 0 && zeile < static_cast<int>(dienst_.plan().pakete.size())) {
    wahl.aus[static_cast<std::size_t>(dienst_.plan().pakete[static_cast<std::size_t>(zeile)].paket)] = !an;
  }
  if (wahl == dienst_.wahl()) return;
  fehler(dienst_.wahl_setzen(wahl));
}

// Without a vocabulary the detailed text stays empty and only the summary shows. Reports are
// listed in the vocabulary's order.
void WortlistenAbschnitt::details() {
  // Every list and source with its words, skipped lines, what the filter dropped and its notes.
  QStringList zeilen;
  if (const auto wortschatz = dienst_.wortschatz()) {
    for (const auto& l : wortschatz->bericht.listen) {
      // A report without a name is shown by its path.
      QString zeile = l.name.empty() ? qpfad(l.datei) : aus_utf8(l.name);
      // A package that was not used shows its note, or "ausgeschaltet" when it has none, instead
      // of counts.
      if (l.art == finder::Quellenart::paket && !l.benutzt) {
        zeile += l.meldung.empty() ? QStringLiteral(": ausgeschaltet") : QStringLiteral(": ") + aus_utf8(l.meldung);
        zeilen << zeile;
        continue;
      }
      zeile += QStringLiteral(": %1 Wörter").arg(anzahl_text(l.woerter));
      if (l.uebergangen > 0) zeile += QStringLiteral(", %1 Zeilen übergangen").arg(anzahl_text(l.uebergangen));
      if (const auto e = entfernt_text(l); !e.isEmpty()) zeile += QStringLiteral("; vom Filter entfernt: ") + e;
      if (!l.meldung.empty()) zeile += QStringLiteral("\n    ") + aus_utf8(l.meldung);
      zeilen << zeile;
    }
  }
  // The dialog's main text is the summary as currently shown, including a build's progress.
  QMessageBox box(QMessageBox::Information, QStringLiteral("Wortlisten und Wortquellen"), zusammenfassung_->text(),
                  QMessageBox::Close, this);
  box.setObjectName(QStringLiteral("Wortquellen_Details_Fenster"));
  box.setTextFormat(Qt::PlainText);
  box.setDetailedText(zeilen.join(QLatin1Char('\n')));
  box.exec();
}

}  // namespace kw::ui
