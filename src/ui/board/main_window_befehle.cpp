// The buttons and menu commands, the file commands, the other windows and closing the program.

#include <QApplication>
#include <QCloseEvent>
#include <QFileDialog>

#include "board/bag_rack.h"
#include "files/file_panels.h"
#include "board/fixing.h"
#include "board/main_window.h"
#include "files/new_game.h"
#include "board/qt_dialoge.h"
#include "board/texte.h"
#include "files/datei_panel.h"
#include "files/options.h"
#include "files/optionen_fenster.h"
#include "files/save_load.h"
#include "files/start_exit.h"
#include "files/wortlisten_abschnitt.h"
#include "files/zug_auswahl_dialog.h"
#include "gcg/gcg_record.h"
#include "gcg/gcg_replay.h"
#include "commands/relay.h"
#include "commands/take_over.h"
#include "windows/drucken.h"
#include "windows/hilfe_fenster.h"
#include "windows/info_fenster.h"
#include "windows/woerterbuch_fenster.h"
#include "windows/zugvorschlaege_fenster.h"

namespace kw::ui {

// ---- buttons ----

void MainWindow::neu_click() {
  // "Neues Spiel" as neu_Click runs it; a new game (not the save panel opened instead) starts a new history.
  befehl([&] {
    // When speichern_nachfragen answers Weiter::halt nothing else runs, so the board, the history
    // and the typing cursor stay as they were.
    if (speichern_nachfragen(st_, *dialoge_) == Weiter::halt) return;
    neues_spiel_aufbauen(st_);
    // The history and the cursor are reset only after the new board is built, so neither still
    // points at squares of the old game.
    verlauf_.leeren();
    marke_ = Schreibmarke{};
  });
}
// Each button hands its core call to schritt as a lambda that captures by reference; it runs
// against st_ and, where the core may ask the player, against *dialoge_.
void MainWindow::buchstaben_ziehen_click() { schritt([&] { buchstaben_ziehen(st_); }); }
void MainWindow::saeckchen_click() { schritt([&] { saeckchen_umschalten(st_, *dialoge_); }); }
void MainWindow::spielsituation_click() { schritt([&] { spielsituation_legen(st_); }); }
void MainWindow::fixieren_click() { schritt([&] { fixieren(st_); }); }
void MainWindow::aufraeumen_click() { schritt([&] { aufraeumen(st_); }); }
void MainWindow::uebernehmen_click() { schritt([&] { wort_uebernehmen(st_, *dialoge_); }); }
void MainWindow::bereinigen_click() { schritt([&] { liste_bereinigen(st_, *dialoge_); }); }
void MainWindow::spiel_speichern_click() {
  // The error is kept until befehl has returned, so the message box opens outside the wrapped
  // command; an empty optional shows nothing.
  std::optional<Dateifehler> fehler;
  befehl([&] { fehler = Command12_Click(st_); });
  if (fehler) dialoge_->meldung(fehler->meldung);
}

void MainWindow::speichern_unter_click() { befehl([&] { speichern_vorbereiten(st_.dateien); }); }

void MainWindow::laden_click() {
  // w starts at halt, so the dictionary window is touched only when the load answered Weiter::ja;
  // a dictionary window that was never opened (null) is skipped.
  Weiter w = Weiter::halt;
  befehl([&] { w = l_Command_Click(st_, *dialoge_); });
  if (w == Weiter::ja && woerterbuch_ != nullptr) woerterbuch_->aufnehmen_freigeben();
}

void MainWindow::hardcopy_click() {
  // fokus_zurueck gives the keyboard back to the main window once the printing dialogs have
  // closed.
  hardcopy(*this, *dialoge_);
  fokus_zurueck(this);
}

void MainWindow::optionen_click() {
  // The window is built on the first click only and kept as a child of this window; later clicks
  // just reopen it. Its callback makes each change of options refresh the main window through
  // aktualisieren, and the word-list section shares finder_.
  if (optionen_ == nullptr) {
    optionen_ = new OptionenFenster(st_, optionen_datei(st_.dateien.spiele), [this] { aktualisieren(); }, this);
    optionen_->abschnitt_anfuegen(new WortlistenAbschnitt(*finder_, optionen_));
  }
  optionen_->oeffnen();
}

void MainWindow::woerterbuch_click() {
  // The same lazy pattern as the options: one dictionary, help and info window each, created on
  // first use and reopened afterwards.
  if (woerterbuch_ == nullptr) woerterbuch_ = new WoerterbuchFenster(st_, st_.dateien.spiele, this);
  woerterbuch_->oeffnen();
}

void MainWindow::hilfe_click() {
  if (hilfe_ == nullptr) hilfe_ = new HilfeFenster(this);
  hilfe_->oeffnen();
}

void MainWindow::info_click() {
  if (info_ == nullptr) info_ = new InfoFenster(st_.dateien.spiele, this);
  info_->oeffnen();
}

void MainWindow::zugvorschlaege_click() {
  if (zugvorschlaege_ == nullptr) {
    // Laying a suggestion goes through vorschlag_legen below, and taking one over takes the same
    // path as the button, uebernehmen_click.
    zugvorschlaege_ = new ZugvorschlaegeFenster(
        st_, *finder_, [this](const std::vector<ZuLegen>& steine) { vorschlag_legen(steine); },
        [this] { uebernehmen_click(); }, this);
  }
  zugvorschlaege_->oeffnen();
}

void MainWindow::vorschlag_legen(const std::vector<ZuLegen>& steine) {
  std::optional<std::string> grund;
  // The kw:: prefix calls the core function, not this member of the same name; a returned reason
  // means the tiles were not laid and is shown after schritt returns.
  schritt([&] { grund = kw::vorschlag_legen(st_, *dialoge_, steine); });
  if (grund) dialoge_->meldung(*grund);
}

void MainWindow::gcg_importieren_click() {
  // A game on the board that was never saved is offered for saving first, as before loading.
  const bool vorher_gesichert = st_.brett_gesichert;
  Weiter w = Weiter::ja;
  befehl([&] { w = speichern_nachfragen(st_, *dialoge_); });
  if (w == Weiter::halt) return;
  // Cancelling the file dialog gives an empty name, and the || then skips partie_importieren. The
  // dialog starts in the games folder.
  const QString datei = QFileDialog::getOpenFileName(this, QStringLiteral("Partie importieren"), qpfad(st_.dateien.spiele),
                                                     QStringLiteral("GCG-Partien (*.gcg);;Alle Dateien (*)"));
  // "Nein" to the question and then no game imported: the board on screen stays as unsaved as it was.
  if (datei.isEmpty() || !partie_importieren(fspfad(datei))) befehl([&] { st_.brett_gesichert = vorher_gesichert; });
  fokus_zurueck(this);
}

bool MainWindow::partie_importieren(const std::filesystem::path& datei) {
  // gcg_datei_lesen returns either a Dateifehler or a gcg::Partie; on an error the message is
  // shown and false makes the caller restore the saved flag.
  const auto gelesen = gcg::gcg_datei_lesen(datei);
  if (const auto* fehler = std::get_if<Dateifehler>(&gelesen)) {
    dialoge_->meldung(fehler->meldung);
    return false;
  }
  const auto& partie = std::get<gcg::Partie>(gelesen);
  // bis, the dialog's choice, goes on to gcg_nachspielen and bank_hinweis; with no value nothing
  // is replayed.
  const auto bis = ZugAuswahlDialog::fragen(partie, this);
  if (!bis) return false;
  std::optional<std::string> fehler;
  befehl([&] {
    fehler = gcg::gcg_nachspielen(st_, partie, *bis, gcg::partie_name(partie));
    // The history and the cursor are reset inside the same befehl, and only when the replay
    // reported no error.
    if (!fehler) {
      verlauf_.leeren();
      marke_ = Schreibmarke{};
    }
  });
  if (fehler) {
    dialoge_->meldung(*fehler);
    return false;
  }
  // The hint is shown only after a successful replay and does not change the result.
  if (const auto hinweis = gcg::bank_hinweis(st_, partie, *bis)) dialoge_->meldung(*hinweis);
  return true;
}

void MainWindow::panel_ausfuehren(int i) {
  std::string meldung;
  befehl([&] {
    // kSpeicherpanel saves; any other index loads. Messages are collected and shown after befehl
    // has returned.
    if (i == kSpeicherpanel) {
      const Gespeichert g = speichern_Click(st_, *dialoge_);
      if (g.art == Gespeichert::Art::fehler) meldung = g.meldung;
    } else {
      const Laden l = kw::laden_Click(st_);
      if (l.art == Laden::Art::fehler) meldung = l.meldung;
      // Only an actual load clears the history; a failed load or any other outcome keeps it.
      if (l.art == Laden::Art::geladen) {
        verlauf_.leeren();
        marke_ = Schreibmarke{};
      }
    }
  });
  if (!meldung.empty()) dialoge_->meldung(meldung);
}

void MainWindow::ende_click() {
  // Once the flag is true, close() leads to closeEvent, which then skips the second question from
  // form_schliessen.
  befehl([&] { schliessen_erlaubt_ = Command7_Click(st_, *dialoge_) == Weiter::ja; });
  if (schliessen_erlaubt_) close();
}

void MainWindow::closeEvent(QCloseEvent* e) {
  // A close from the window's close box arrives with the flag still false, so form_schliessen is
  // asked there. A refusal ignores the event and refreshes the window.
  if (!schliessen_erlaubt_) schliessen_erlaubt_ = form_schliessen(st_, *dialoge_) == Schliessen::beenden;
  if (!schliessen_erlaubt_) {
    e->ignore();
    aktualisieren();
    return;
  }
  // The other windows go with the main window.
  for (QWidget* w : QApplication::topLevelWidgets()) {
    // Only visible top-level windows other than this one are closed, before the main window's own
    // close is accepted.
    if (w != this && w->isVisible()) w->close();
  }
  e->accept();
}

}  // namespace kw::ui
