// The buttons and menu commands, the file commands, the other windows and closing the program.

#include <QApplication>
#include <QCloseEvent>
#include <QFileDialog>

#include "files/file_panels.h"
#include "main/main_window.h"
#include "board/qt_dialogs.h"
#include "board/texts.h"
#include "files/file_panel.h"
#include "files/options_window.h"
#include "files/start_exit.h"
#include "windows/word_lists_section.h"
#include "files/move_choice_dialog.h"
#include "windows/printing.h"
#include "windows/help_window.h"
#include "windows/info_window.h"
#include "windows/dictionary_window.h"
#include "windows/proposals_window.h"

namespace kw::ui {

// ---- buttons ----

void MainWindow::neu_click() { ausfuehren([&] { return neues_spiel(st_, *dialoge_, marke_); }); }
// Each single-action button comes through here with its Befehl value, so the handlers below differ
// only in that value. The menu's sos entry and the result list's popup entries also call this
// method.
void MainWindow::knopf_click(Befehl b) { ausfuehren([&] { return befehl_ausfuehren(st_, *dialoge_, b); }); }
void MainWindow::buchstaben_ziehen_click() { knopf_click(Befehl::buchstaben_ziehen); }
void MainWindow::saeckchen_click() { knopf_click(Befehl::saeckchen); }
void MainWindow::spielsituation_click() { knopf_click(Befehl::spielsituation); }
void MainWindow::fixieren_click() { knopf_click(Befehl::fixieren); }
void MainWindow::aufraeumen_click() { knopf_click(Befehl::aufraeumen); }
void MainWindow::uebernehmen_click() { knopf_click(Befehl::uebernehmen); }
void MainWindow::bereinigen_click() { knopf_click(Befehl::bereinigen); }
// Saving goes through ausfuehren like the other game commands, because the lambda returns
// spiel_speichern's result to it.
void MainWindow::spiel_speichern_click() { ausfuehren([&] { return spiel_speichern(st_, *dialoge_); }); }

// Unlike the game commands, this uses befehl with a lambda that returns nothing. It only works on
// st_.dateien, the file-panel part of the state.
void MainWindow::speichern_unter_click() { befehl([&] { speichern_vorbereiten(st_.dateien); }); }

void MainWindow::laden_click() {
  // The dictionary is passed in as well, so loading works on the same dictionary object the
  // dictionary window shows.
  ausfuehren([&] { return ladepanel_oeffnen(st_, *dialoge_, woerterbuch_); });
  // The dictionary window exists only after woerterbuch_click has created it. Its zeigen copies
  // the dictionary's current contents into the window's widgets after the load.
  if (woerterbuch_fenster_ != nullptr) woerterbuch_fenster_->zeigen();
}

void MainWindow::hardcopy_click() {
  hardcopy(*this, *dialoge_);
  fokus_zurueck(this);
}

void MainWindow::optionen_click() {
  // The options window is created on the first click and kept, so later clicks reopen the same
  // instance with its state. The callback redraws the main window whenever the options change.
  if (optionen_ == nullptr) {
    optionen_ = new OptionenFenster(st_, orte_.optionen, [this] { aktualisieren(); }, this);
    // The word-list section is added only when the window is created, so repeated clicks never add
    // it twice.
    optionen_->abschnitt_anfuegen(new WortlistenAbschnitt(*finder_, optionen_));
  }
  optionen_->oeffnen();
}

void MainWindow::woerterbuch_click() {
  // Created on first use and then reused. It is handed the same dictionary object that loading
  // works on.
  if (woerterbuch_fenster_ == nullptr) woerterbuch_fenster_ = new WoerterbuchFenster(st_, woerterbuch_, this);
  woerterbuch_fenster_->oeffnen();
}

void MainWindow::hilfe_click() {
  if (hilfe_ == nullptr) hilfe_ = new HilfeFenster(this);
  hilfe_->oeffnen();
}

void MainWindow::info_click() {
  if (info_ == nullptr) info_ = new InfoFenster(orte_.spiele, this);
  info_->oeffnen();
}

void MainWindow::zugvorschlaege_click() {
  if (zugvorschlaege_ == nullptr) {
    // The proposals window gets two callbacks. Laying a proposal goes through vorschlag_legen, and
    // its take-over runs exactly the handler of the "Wort in Top-Liste übernehmen" button.
    zugvorschlaege_ = new ZugvorschlaegeFenster(
        st_, *finder_, [this](const std::vector<ZuLegen>& steine) { vorschlag_legen(steine); },
        [this] { uebernehmen_click(); }, this);
  }
  zugvorschlaege_->oeffnen();
}

void MainWindow::vorschlag_legen(const std::vector<ZuLegen>& steine) {
  // The tiles of a proposal are laid by the core through ausfuehren, like a player's command.
  ausfuehren([&] { return vorschlag_legen_befehl(st_, *dialoge_, steine); });
}

// Builds two callbacks for the core's import. The first picks the file and the second asks which
// move of the game to use. Both are called back from inside the core's import, not here.
Importwahl MainWindow::importwahl() {
  return {[this]() -> std::optional<std::filesystem::path> {
            aktualisieren();  // the answer to the save question shows before the file dialog opens
            const QString datei =
                QFileDialog::getOpenFileName(this, QStringLiteral("Partie importieren"), qpfad(orte_.spiele),
                                             QStringLiteral("GCG-Partien (*.gcg);;Alle Dateien (*)"));
            // A cancelled file dialog returns an empty name, which reaches the core as nullopt.
            if (datei.isEmpty()) return std::nullopt;
            return fspfad(datei);
          },
          [this](const gcg::Partie& partie) { return ZugAuswahlDialog::fragen(partie, this); }};
}

void MainWindow::gcg_importieren_click() {
  // gcg_importieren receives a fresh importwahl, which calls back into this window for the file
  // and the move.
  ausfuehren([&] { return gcg_importieren(st_, *dialoge_, marke_, importwahl()); });
  fokus_zurueck(this);
}

bool MainWindow::partie_importieren(const std::filesystem::path& datei) {
  auto wirkung = Verlaufswirkung::keine;
  // The lambda stores partie_einlesen's result and also returns it to ausfuehren.
  ausfuehren([&] { return wirkung = partie_einlesen(st_, *dialoge_, marke_, datei, importwahl()); });
  // True only for neubeginn; keine and every other outcome give false.
  return wirkung == Verlaufswirkung::neubeginn;
}

void MainWindow::panel_ausfuehren(int i) {
  // The core may ask for a follow-up command through this out-parameter. That command only starts
  // after ausfuehren has returned, through weitermachen.
  auto danach = Danach::nichts;
  ausfuehren([&] { return kw::panel_ausfuehren(st_, *dialoge_, marke_, i, danach); });
  weitermachen(danach);
}

void MainWindow::panel_doppelklick(int i, const QString& name) {
  auto danach = Danach::nichts;
  ausfuehren([&] { return kw::panel_doppelklick(st_, *dialoge_, marke_, i, nach_utf8(name), danach); });
  weitermachen(danach);
}

// Maps the core's follow-up request onto the same handlers the buttons use. For example,
// Danach::laden runs laden_click, which also refreshes the dictionary window.
void MainWindow::weitermachen(Danach danach) {
  switch (danach) {
    case Danach::nichts: break;
    case Danach::neues_spiel: neu_click(); break;
    case Danach::laden: laden_click(); break;
    case Danach::importieren: gcg_importieren_click(); break;
    case Danach::beenden: ende_click(); break;
  }
}

void MainWindow::ende_click() {
  // Command7_Click's answer is kept in schliessen_erlaubt_. If it is ja, close() below reaches
  // closeEvent with the flag already set, so the closing question is not asked a second time.
  befehl([&] { schliessen_erlaubt_ = Command7_Click(st_, *dialoge_) == Weiter::ja; });
  if (schliessen_erlaubt_) close();
}

void MainWindow::closeEvent(QCloseEvent* e) {
  // A close from the window frame has not been asked yet, so form_schliessen decides here. A close
  // coming from ende_click skips this.
  if (!schliessen_erlaubt_) schliessen_erlaubt_ = form_schliessen(st_, *dialoge_) == Schliessen::beenden;
  if (!schliessen_erlaubt_) {
    // A refused close leaves the window open and redraws it, so it reflects whatever the question
    // changed.
    e->ignore();
    aktualisieren();
    return;
  }
  // The other windows go with the main window.
  for (QWidget* w : QApplication::topLevelWidgets()) {
    // Only visible windows are closed. The main window itself is excluded, since it is already
    // closing through this event.
    if (w != this && w->isVisible()) w->close();
  }
  e->accept();
}

}  // namespace kw::ui
