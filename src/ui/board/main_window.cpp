/*
 * Connects the Qt main window to the core game state. Each button, key, mouse and drag event runs
 * a core function on st_, then aktualisieren refreshes every widget from that state. Changes meant
 * for the undo history run between schritt_beginnen and schritt_beenden, which record st_ into
 * verlauf_ before and after. A press opens a step, and the release or the end of a drag closes it.
 * Questions and messages go through dialoge_, so a scripted Dialoge can answer instead of message
 * boxes. A successful panel load, an import and a new game each empty the history and reset the
 * typing cursor marke_.
 */
#include "board/main_window.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QFileDialog>
#include <QKeyEvent>
#include <QCheckBox>
#include <QClipboard>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSignalBlocker>
#include <QStackedWidget>
#include <QTimer>

#include "board/bag_rack.h"
#include "board/brett_widget.h"
#include "board/drag_end.h"
#include "board/file_panels.h"
#include "board/fixing.h"
#include "board/new_game.h"
#include "board/option_choice.h"
#include "board/placing.h"
#include "board/platz_widget.h"
#include "board/qt_dialoge.h"
#include "board/texte.h"
#include "engine/word_breakdown.h"
#include "lists/clipboard.h"
#include "lists/relay.h"
#include "lists/take_over.h"
#include "lists/textliste.h"
#include "files/datei_panel.h"
#include "files/save_load.h"
#include "files/optionen_fenster.h"
#include "files/start_exit.h"
#include "files/zug_auswahl_dialog.h"
#include "gcg/gcg_record.h"
#include "gcg/gcg_replay.h"
#include "windows/drucken.h"
#include "windows/hilfe_fenster.h"
#include "windows/info_fenster.h"
#include "windows/woerterbuch_fenster.h"

namespace kw::ui {
namespace {

// setText is skipped when the text is unchanged, so a refresh neither emits textChanged nor moves
// the cursor of a field it did not alter.
void setze_text(QLineEdit* f, const QString& text) {
  if (f->text() != text) f->setText(text);
}

// Turns entries into their text lines, keeping their order.
std::vector<std::string> zeilen(const std::vector<Eintrag>& eintraege) {
  std::vector<std::string> z;
  z.reserve(eintraege.size());
  for (const auto& e : eintraege) z.emplace_back(e.text());
  return z;
}

}  // namespace

MainWindow::MainWindow(Dialoge* dialoge, QWidget* eltern)
    : QMainWindow(eltern), qt_dialoge_(std::make_unique<QtDialoge>(this)), dialoge_(dialoge) {
  // A Dialoge passed in by the caller takes precedence; without one, the window's own QtDialoge
  // answers.
  if (dialoge_ == nullptr) dialoge_ = qt_dialoge_.get();
  aufbauen();
  aktualisieren();
}

MainWindow::~MainWindow() = default;

void MainWindow::starten(const std::filesystem::path& spiele) {
  // The notices from programmstart are shown only after the refresh, so the window already shows
  // the started game behind them.
  const auto hinweise = programmstart(st_, spiele);
  aktualisieren();
  for (const auto& h : hinweise) dialoge_->meldung(h);
}

// Runs a command and refreshes, without recording an undo step.
void MainWindow::befehl(const std::function<void()>& f) {
  f();
  aktualisieren();
}

void MainWindow::schritt_beginnen() {
  // While a step is open, further calls do nothing, so press, drag and drop are recorded as one
  // undo step.
  if (schritt_offen_) return;
  verlauf_.aufzeichnen(st_);
  schritt_offen_ = true;
}

void MainWindow::schritt_beenden() {
  // Does nothing when no step is open, so both the release and the end of a drag may call it.
  if (!schritt_offen_) return;
  verlauf_.abschliessen(st_);
  schritt_offen_ = false;
}

void MainWindow::schritt(const std::function<void()>& f) {
  schritt_beginnen();
  f();
  schritt_beenden();
  aktualisieren();
}

void MainWindow::rueckgaengig_click() {
  // An open step is closed first, so an undo never runs while a half-recorded step is pending.
  // After a successful undo, marke_abgleichen brings the cursor in line with the restored state.
  schritt_beenden();
  befehl([&] {
    if (verlauf_.rueckgaengig(st_)) marke_abgleichen(st_, marke_);
  });
}

void MainWindow::wiederholen_click() {
  schritt_beenden();
  befehl([&] {
    if (verlauf_.wiederholen(st_)) marke_abgleichen(st_, marke_);
  });
}

PlatzWidget* MainWindow::platz_widget(Ort ort) const {
  // Board squares come from the board widget; rack and bag places are indexed directly by
  // ort.index. The trailing nullptr covers values outside the enum.
  switch (ort.art) {
    case Ort::Art::brett: return brett_->feld(ort.index);
    case Ort::Art::bank: return bank_[static_cast<std::size_t>(ort.index)];
    case Ort::Art::sack: return sack_[static_cast<std::size_t>(ort.index)];
  }
  return nullptr;
}

void MainWindow::aktualisieren() {
  brett_->aktualisieren();
  for (auto* p : bank_) p->aktualisieren();
  // Bag places 1..kSteine are refreshed only while the bag is shown.
  if (st_.saeckchen_offen) {
    for (int i = 1; i <= kSteine; ++i) sack_[static_cast<std::size_t>(i)]->aktualisieren();
  }

  setze_text(punkte_, QString::number(st_.punkte));
  {
    QStringList zeilen;
    // The word-points lines stay empty while the "Spielsituation" label is shown.
    if (!st_.spielsituation_sichtbar) {
      for (const auto& z : wortpunkte_zeilen(st_)) zeilen << aus_utf8(z);
    }
    const QString text = zeilen.join(QLatin1Char('\n'));
    if (wortpunkte_->text() != text) wortpunkte_->setText(text);
  }
  // The result texts and Text2 are converted from CP1252, whereas the word points and the caption
  // are UTF-8.
  setze_text(top_5_, aus_cp1252(st_.Top_5));
  setze_text(top_10_, aus_cp1252(st_.Top_10));
  setze_text(top_20_, aus_cp1252(st_.Top_20));
  setze_text(text2_, aus_cp1252(st_.Text2));
  ergebnis_->zeigen(st_.ergebnis_sortiert, st_.auswahl);
  {
    // Blocks signals while the check box is set, so this programmatic change sends no toggled
    // signal back into the window.
    const QSignalBlocker still(check1_);
    check1_->setChecked(st_.gelegt_sichtbar);
  }
  gelegt_->setVisible(st_.gelegt_sichtbar);
  if (st_.gelegt_sichtbar) gelegt_->zeigen(zeilen(st_.gelegt));

  // The bag frame and the points page share one stack; only one of them is visible at a time.
  stapel_->setCurrentWidget(st_.saeckchen_offen ? static_cast<QWidget*>(saeckchen_rahmen_) : punkte_seite_);
  spielsituation_->setVisible(st_.spielsituation_sichtbar);
  command2_->setText(st_.saeckchen_offen ? QStringLiteral("Säckchen verbergen") : QStringLiteral("Säckchen zeigen"));
  command9_->setVisible(ziehen_sichtbar(st_));
  command2_->setVisible(saeckchen_knopf_sichtbar(st_));
  mnu_sos_->setChecked(st_.sos_markiert);
  command12_->setEnabled(spiel_speichern_aktiv(st_));
  mnu_rueckgaengig_->setEnabled(verlauf_.kann_rueckgaengig());
  mnu_wiederholen_->setEnabled(verlauf_.kann_wiederholen());
  for (int i : {kSpeicherpanel, kLadepanel}) panels_[static_cast<std::size_t>(i)]->zeigen(st_.dateien.panel[static_cast<std::size_t>(i)]);
  const QString titel = aus_utf8(st_.titel);
  if (windowTitle() != titel) setWindowTitle(titel);
}

// ---- the places' events ----

bool MainWindow::druecken(Ort ort) {
  // Opens an undo step that stays open after return. loslassen or ziehen_beendet closes it. The
  // result tells the place whether a drag may start from it.
  bool ziehbar = false;
  schritt_beginnen();
  befehl([&] {
    switch (ort.art) {
      case Ort::Art::brett: ziehbar = brett_druecken(st_, ort.index); break;
      case Ort::Art::bank: ziehbar = bank_druecken(st_, ort.index); break;
      case Ort::Art::sack: ziehbar = sack_druecken(st_, ort.index); break;
    }
  });
  return ziehbar;
}

void MainWindow::loslassen(Ort ort, bool gedrueckt_ziehbar) {
  // Only board releases act here; for rack and bag places the release just closes the step.
  if (ort.art == Ort::Art::brett) {
    befehl([&] {
      // A tile pressed and released without moving is dropped back onto its own square.
      if (gedrueckt_ziehbar) {
        auf_brett_fallen(st_, *dialoge_, ort.index, ort);
        kw::ziehen_beendet(st_, ort);
      }
      brett_loslassen(st_, ort.index);
      marke_klicken(st_, marke_, ort.index);
    });
    setFocus();  // typed letters go to the board
    // The board click runs after the release command, and the refresh below shows its result.
    brett_klick(st_, *dialoge_, ort.index);
  }
  schritt_beenden();
  aktualisieren();
}

void MainWindow::doppelklick(Ort ort) {
  // A double-click is a single undo step.
  schritt([&] {
    switch (ort.art) {
      case Ort::Art::brett: brett_doppelklick(st_, ort.index); break;
      case Ort::Art::bank: bank_doppelklick(st_, ort.index); break;
      case Ort::Art::sack: sack_doppelklick(st_, ort.index); break;
    }
  });
}

Zeiger MainWindow::zeigen(Ort ort) {
  // Hovering updates only the record field, avoiding a full refresh on every mouse move.
  const Zeiger z = kw::zeigen(st_, ort);
  setze_text(text2_, aus_cp1252(st_.Text2));
  return z;
}

void MainWindow::ueberziehen(Ort ort) {
  // Dragging over a board square releases that square, as a release there does.
  if (ort.art == Ort::Art::brett) brett_loslassen(st_, ort.index);
}

void MainWindow::ziehen_beginnt(Ort) {
  // Clears any earlier drop, so a drag only ever acts on a drop that happened during it.
  ziehen_laeuft_ = true;
  abwurf_.reset();
}

void MainWindow::abgelegt(Ort ziel, Ort quelle) {
  // The drop is only stored here; ziehen_beendet carries it out once the drag has finished.
  abwurf_ = Abwurf{ziel, quelle};
  // A drop that did not come from a drag this window started is carried out as soon as the event has returned.
  if (!ziehen_laeuft_) QTimer::singleShot(0, this, [this, quelle] { ziehen_beendet(quelle); });
}

void MainWindow::ziehen_beendet(Ort quelle) {
  ziehen_laeuft_ = false;
  // The pending drop is taken and cleared before it is carried out, so a second call for the same
  // drop finds nothing to do.
  const auto abwurf = abwurf_;
  abwurf_.reset();
  if (abwurf) fallen(abwurf->ziel, abwurf->quelle);
  // The source is told the drag ended even when nothing was dropped.
  kw::ziehen_beendet(st_, quelle);
  schritt_beenden();
  aktualisieren();
}

void MainWindow::fallen(Ort ziel, Ort quelle) {
  switch (ziel.art) {
    case Ort::Art::brett: auf_brett_fallen(st_, *dialoge_, ziel.index, quelle); break;
    case Ort::Art::bank: auf_bank_fallen(st_, *dialoge_, ziel.index, quelle); break;
    case Ort::Art::sack: auf_sack_fallen(st_, *dialoge_, ziel.index, quelle); break;
  }
}

// ---- the result list ----

void MainWindow::liste_gedrueckt(int zeile, Qt::MouseButton taste, QPoint wo) {
  // The clicked line is selected first. The button then decides through kontextmenue which popup,
  // if any, opens at wo.
  befehl([&] { auswahl_setzen(st_, zeile); });
  const Maustaste t = taste == Qt::LeftButton    ? Maustaste::links
                      : taste == Qt::RightButton ? Maustaste::rechts
                                                 : Maustaste::andere;
  switch (kontextmenue(t)) {
    case Kontextmenue::wort: popup1_->popup(wo); break;
    case Kontextmenue::liste: popup2_->popup(wo); break;
    case Kontextmenue::keins: break;
  }
}

void MainWindow::in_zwischenablage(const std::string& text) {
  // The list texts are CP1252, so they are converted before going to the clipboard.
  QApplication::clipboard()->setText(aus_cp1252(text));
}

// ---- buttons ----

void MainWindow::neu_click() {
  // "Neues Spiel" as neu_Click runs it; a new game (not the save panel opened instead) starts a new history.
  befehl([&] {
    // Weiter::halt stops before anything changes. History and cursor are reset only once the new
    // game is built, so undo cannot return to the old game.
    if (speichern_nachfragen(st_, *dialoge_) == Weiter::halt) return;
    neues_spiel_aufbauen(st_);
    verlauf_.leeren();
    marke_ = Schreibmarke{};
  });
}
// Each of these buttons is one undo step.
void MainWindow::buchstaben_ziehen_click() { schritt([&] { buchstaben_ziehen(st_); }); }
void MainWindow::saeckchen_click() { schritt([&] { saeckchen_umschalten(st_, *dialoge_); }); }
void MainWindow::spielsituation_click() { schritt([&] { spielsituation_legen(st_); }); }
void MainWindow::fixieren_click() { schritt([&] { fixieren(st_); }); }
void MainWindow::aufraeumen_click() { schritt([&] { aufraeumen(st_); }); }
void MainWindow::uebernehmen_click() { schritt([&] { wort_uebernehmen(st_, *dialoge_); }); }
void MainWindow::bereinigen_click() { schritt([&] { liste_bereinigen(st_, *dialoge_); }); }
void MainWindow::spiel_speichern_click() {
  std::optional<Dateifehler> fehler;
  befehl([&] { fehler = Command12_Click(st_); });
  // A save failure is reported only after the refresh, so the window is current behind the
  // message. Saving never enters the undo history.
  if (fehler) dialoge_->meldung(fehler->meldung);
}

void MainWindow::speichern_unter_click() { befehl([&] { speichern_vorbereiten(st_.dateien); }); }

// w starts as halt, so the dictionary window is released only when the load command reports ja.
void MainWindow::laden_click() {
  Weiter w = Weiter::halt;
  befehl([&] { w = l_Command_Click(st_, *dialoge_); });
  if (w == Weiter::ja && woerterbuch_ != nullptr) woerterbuch_->aufnehmen_freigeben();
}

void MainWindow::hardcopy_click() { hardcopy(*this, *dialoge_); }

void MainWindow::optionen_click() {
  if (optionen_ == nullptr) {
    // The options window is made once and kept. With no Spiele directory, the empty path joined
    // with "optionen.ini" gives just "optionen.ini".
    optionen_ = new OptionenFenster(st_, st_.dateien.spiele / "optionen.ini", [this] { aktualisieren(); }, this);
  }
  optionen_->oeffnen();
}

void MainWindow::woerterbuch_click() {
  // Made on first use and reused afterwards, like the help and info windows below.
  if (woerterbuch_ == nullptr) woerterbuch_ = new WoerterbuchFenster(st_, st_.dateien.spiele, this);
  woerterbuch_->oeffnen();
}

void MainWindow::hilfe_click() {
  if (hilfe_ == nullptr) hilfe_ = new HilfeFenster(this);
  hilfe_->oeffnen();
}

void MainWindow::info_click() {
  if (info_ == nullptr) info_ = new InfoFenster(this);
  info_->oeffnen();
}

void MainWindow::gcg_importieren_click() {
  // A game on the board that was never saved is offered for saving first, as before loading.
  Weiter w = Weiter::ja;
  befehl([&] { w = speichern_nachfragen(st_, *dialoge_); });
  if (w == Weiter::halt) return;
  const QString datei = QFileDialog::getOpenFileName(this, QStringLiteral("Partie importieren"), qpfad(st_.dateien.spiele),
                                                     QStringLiteral("GCG-Partien (*.gcg);;Alle Dateien (*)"));
  // An empty name means the file dialog was cancelled.
  if (!datei.isEmpty()) partie_importieren(fspfad(datei));
}

void MainWindow::partie_importieren(const std::filesystem::path& datei) {
  const auto gelesen = gcg::gcg_datei_lesen(datei);
  // A read error is reported, and nothing changes.
  if (const auto* fehler = std::get_if<Dateifehler>(&gelesen)) return dialoge_->meldung(fehler->meldung);
  const auto& partie = std::get<gcg::Partie>(gelesen);
  // bis is the move up to which the game is replayed; no answer cancels the import.
  const auto bis = ZugAuswahlDialog::fragen(partie, this);
  if (!bis) return;
  std::optional<std::string> fehler;
  befehl([&] {
    fehler = gcg::gcg_nachspielen(st_, partie, *bis, gcg::partie_name(partie));
    // History and cursor are reset only when the replay succeeded.
    if (!fehler) {
      verlauf_.leeren();
      marke_ = Schreibmarke{};
    }
  });
  if (fehler) dialoge_->meldung(*fehler);
}

void MainWindow::panel_ausfuehren(int i) {
  std::string meldung;
  befehl([&] {
    // Panel 0 saves and panel 1 loads. The message of either is shown after the refresh.
    if (i == kSpeicherpanel) {
      const Gespeichert g = speichern_Click(st_, *dialoge_);
      if (g.art == Gespeichert::Art::fehler) meldung = g.meldung;
    } else {
      const Laden l = kw::laden_Click(st_);
      if (l.art == Laden::Art::fehler) meldung = l.meldung;
      if (l.art == Laden::Art::geladen) {
        verlauf_.leeren();
        marke_ = Schreibmarke{};
      }
    }
  });
  if (!meldung.empty()) dialoge_->meldung(meldung);
}

void MainWindow::ende_click() {
  // The answer is stored before close(), so closeEvent does not ask a second time.
  befehl([&] { schliessen_erlaubt_ = Command7_Click(st_, *dialoge_) == Weiter::ja; });
  if (schliessen_erlaubt_) close();
}

void MainWindow::keyPressEvent(QKeyEvent* e) {
  // Keys that change the game run as one undo step and are accepted. Cursor keys run as plain
  // commands and are not passed on to the base class.
  const auto mit = [&](const std::function<void()>& f) {
    schritt(f);
    e->accept();
  };
  switch (e->key()) {
    case Qt::Key_Left: return befehl([&] { marke_bewegen(marke_, Pfeil::links); });
    case Qt::Key_Right: return befehl([&] { marke_bewegen(marke_, Pfeil::rechts); });
    case Qt::Key_Up: return befehl([&] { marke_bewegen(marke_, Pfeil::hoch); });
    case Qt::Key_Down: return befehl([&] { marke_bewegen(marke_, Pfeil::runter); });
    case Qt::Key_Space: return befehl([&] { marke_drehen(marke_); });
    case Qt::Key_Backspace: return mit([&] { rueckschritt(st_, *dialoge_, marke_); });
    case Qt::Key_Return:
    case Qt::Key_Enter: return mit([&] { eingabe(st_, *dialoge_); });
    case Qt::Key_Escape: return mit([&] { abbrechen(st_, marke_); });
    default: break;
  }
  const QString text = e->text();
  // One typed character without Ctrl or Alt is offered as a letter; Shift+a gives "A" and still
  // counts. A character the core does not place falls through to the base class.
  if (text.size() == 1 && (e->modifiers() & (Qt::ControlModifier | Qt::AltModifier)) == 0) {
    bool gelegt = false;
    schritt([&] { gelegt = buchstabe_tippen(st_, *dialoge_, marke_, nach_utf8(text)); });
    if (gelegt) return e->accept();
  }
  QMainWindow::keyPressEvent(e);
}

void MainWindow::closeEvent(QCloseEvent* e) {
  // Closing through the title bar asks form_schliessen. A refusal ignores the event, and the
  // window stays open and refreshed.
  if (!schliessen_erlaubt_) schliessen_erlaubt_ = form_schliessen(st_, *dialoge_) == Schliessen::beenden;
  if (!schliessen_erlaubt_) {
    e->ignore();
    aktualisieren();
    return;
  }
  // The other windows go with the main window.
  for (QWidget* w : QApplication::topLevelWidgets()) {
    // Only visible windows are closed; the main window itself is closed by accepting the event.
    if (w != this && w->isVisible()) w->close();
  }
  e->accept();
}

}  // namespace kw::ui
