/*
 * Builds the main window and routes every event into the core. befehl() runs an operation and
 * redraws. ausfuehren() also records the step in the history: it takes a snapshot before the
 * command and stores the command's effect after it. aktualisieren() pushes the whole Spielstand
 * into the widgets, and each setter skips values that are already shown. The finder service's
 * signals trigger a redraw when the vocabulary changes and a status line while it builds.
 */
#include "main/main_window.h"

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QStackedWidget>
#include <QStatusBar>
#include <QTimer>

#include "board/board_widget.h"
#include "board/option_choice.h"
#include "board/place_widget.h"
#include "board/qt_dialogs.h"
#include "board/texts.h"
#include "commands/start.h"
#include "engine/word_breakdown.h"
#include "files/file_panel.h"
#include "finder/unknown_words.h"
#include "lists/text_list.h"
#include "windows/finder_service.h"
#include "windows/proposals_window.h"

namespace kw::ui {
namespace {

// Skipping an equal text leaves the cursor and selection of a field the player may be editing
// untouched.
void setze_text(QLineEdit* f, const QString& text) {
  if (f->text() != text) f->setText(text);
}

// The played-moves list takes plain text lines, one per protocol entry.
std::vector<std::string> protokollzeilen(const std::vector<Eintrag>& eintraege) {
  std::vector<std::string> z;
  z.reserve(eintraege.size());
  for (const auto& e : eintraege) z.emplace_back(e.text());
  return z;
}

}  // namespace

MainWindow::MainWindow(Dialoge* dialoge, QWidget* eltern)
    : QMainWindow(eltern),
      qt_dialoge_(std::make_unique<QtDialoge>(this, [this] { aktualisieren(); })),
      dialoge_(dialoge),
      finder_(new FinderDienst(this)) {
  // Tests pass their own Dialoge; otherwise questions go to the Qt dialogs owned by qt_dialoge_.
  if (dialoge_ == nullptr) dialoge_ = qt_dialoge_.get();
  // A new vocabulary may mark other words of the move as unknown.
  connect(finder_, &FinderDienst::wortschatz_neu, this, &MainWindow::aktualisieren);
  connect(finder_, &FinderDienst::geaendert, this, &MainWindow::aufbau_zeigen);
  // Widgets must exist before aktualisieren() dereferences them.
  aufbauen();
  aktualisieren();
}

MainWindow::~MainWindow() = default;

void MainWindow::starten(const std::filesystem::path& spiele) {
  orte_ = datenorte(spiele);
  // The notes are copied into the lambda, because it may run only after starten() has returned.
  const auto hinweise = spiel_starten(st_, woerterbuch_, orte_);
  finder_->starten(orte_.spiele);
  aktualisieren();
  // Start-up runs before the window is shown; its notes come once the window is there to own them.
  const auto zeigen = [this, hinweise] {
    for (const auto& h : hinweise) dialoge_->meldung(h);
  };
  if (isVisible()) {
    zeigen();
  } else {
    // A zero timeout runs once the event loop is running, by which time the window is shown.
    QTimer::singleShot(0, this, zeigen);
  }
}

void MainWindow::befehl(const std::function<void()>& f) {
  f();
  aktualisieren();
}

void MainWindow::ausfuehren(const std::function<Verlaufswirkung()>& f) {
  // vorher() must see the state before f changes it; f() is evaluated as nachher()'s argument, so
  // the command runs between the two.
  schritte_.vorher(st_);
  schritte_.nachher(st_, f());
  aktualisieren();
}

void MainWindow::rueckgaengig_click() {
  // The write mark is passed along so that undo and redo can set it as well.
  befehl([&] { schritte_.rueckgaengig(st_, marke_); });
}

void MainWindow::wiederholen_click() {
  befehl([&] { schritte_.wiederholen(st_, marke_); });
}

void MainWindow::aufbau_zeigen() {
  // Only while the graph is built: the line would otherwise take a row from the board on a small screen.
  const bool baut = finder_->baut();
  if (baut) {
    statusBar()->showMessage(
        QStringLiteral("Der Wortschatz für die Zugvorschläge wird aus den Wortlisten aufgebaut … %1 %")
            .arg(finder_->fortschritt()));
  } else {
    statusBar()->clearMessage();
  }
  // Hiding the bar when nothing is built gives its row back to the board.
  statusBar()->setVisible(baut);
}

PlatzWidget* MainWindow::platz_widget(Ort ort) const {
  switch (ort.art) {
    case Ort::Art::brett: return brett_->feld(ort.index);
    case Ort::Art::bank: return bank_[static_cast<std::size_t>(ort.index)];
    case Ort::Art::sack: return sack_[static_cast<std::size_t>(ort.index)];
  }
  // Reached only for a value of art outside the three cases.
  return nullptr;
}

void MainWindow::aktualisieren() {
  brett_->aktualisieren();
  for (auto* p : bank_) p->aktualisieren();
  if (st_.saeckchen_offen) {
    // sack_ has kSteine + 1 slots, and only 1 to kSteine are places; they are refreshed only while
    // the bag is open.
    for (int i = 1; i <= kSteine; ++i) sack_[static_cast<std::size_t>(i)]->aktualisieren();
  }

  setze_text(punkte_, QString::number(st_.punkte));
  {
    QStringList zeilen;
    if (!st_.spielsituation_sichtbar) {
      const auto wortschatz = finder_->wortschatz();
      // Without a built vocabulary the check runs with a null graph.
      for (const auto& z : finder::wortpunkte_zeilen_geprueft(st_, wortschatz ? &wortschatz->graph : nullptr)) {
        zeilen << aus_utf8(z.text);
      }
    }
    // The sum, the last line of a scored move, stands apart where no scrolling can hide it.
    QString summe;
    // The sum is split off only when the move has no rejection reason: for three lines, two go to
    // the list label and the last to the sum label.
    if (!zeilen.isEmpty() && !ablehnungsgrund(st_)) summe = zeilen.takeLast();
    const QString text = zeilen.join(QLatin1Char('\n'));
    if (wortpunkte_->text() != text) wortpunkte_->setText(text);
    if (wortpunkte_summe_->text() != summe) wortpunkte_summe_->setText(summe);
    wortpunkte_summe_->setVisible(!summe.isEmpty());
  }
  setze_text(top_5_, aus_cp1252(st_.Top_5));
  setze_text(top_10_, aus_cp1252(st_.Top_10));
  setze_text(top_20_, aus_cp1252(st_.Top_20));
  setze_text(text2_, aus_cp1252(st_.Text2));
  ergebnis_->zeigen(st_.ergebnis_sortiert, st_.auswahl);
  {
    // Blocking the signal keeps the state-driven check from running the checkbox's own handler.
    const QSignalBlocker still(check1_);
    check1_->setChecked(st_.gelegt_sichtbar);
  }
  gelegt_->setVisible(st_.gelegt_sichtbar);
  // The played-moves list is rebuilt only while it is visible.
  if (st_.gelegt_sichtbar) gelegt_->zeigen(protokollzeilen(st_.gelegt));

  stapel_->setCurrentWidget(st_.saeckchen_offen ? static_cast<QWidget*>(saeckchen_rahmen_) : punkte_seite_);
  spielsituation_->setVisible(st_.spielsituation_sichtbar);
  command2_->setText(st_.saeckchen_offen ? QStringLiteral("Säckchen verbergen") : QStringLiteral("Säckchen zeigen"));
  command9_->setVisible(ziehen_sichtbar(st_));
  command2_->setVisible(saeckchen_knopf_sichtbar(st_));
  mnu_sos_->setChecked(st_.sos_markiert);
  command12_->setEnabled(spiel_speichern_aktiv(st_));
  mnu_rueckgaengig_->setEnabled(verlauf().kann_rueckgaengig());
  mnu_wiederholen_->setEnabled(verlauf().kann_wiederholen());
  // Both panels, save and load, show their slot of the files state.
  for (int i : {kSpeicherpanel, kLadepanel}) panels_[static_cast<std::size_t>(i)]->zeigen(st_.dateien.panel[static_cast<std::size_t>(i)]);
  const QString titel = aus_utf8(st_.titel);
  if (windowTitle() != titel) setWindowTitle(titel);
  // The proposals window exists only after its first opening and is told of every redraw.
  if (zugvorschlaege_ != nullptr) zugvorschlaege_->brett_geaendert();
}

}  // namespace kw::ui
