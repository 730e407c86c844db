#pragma once
// The main window "Kachelwort": board, rack, bag, score panel, lists, buttons and menus. It owns the game state;
// every event is one call into the core followed by aktualisieren(), which redraws what changed.

#include <QMainWindow>
#include <array>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "commands/keyboard_laying.h"
#include "board/place_events.h"
#include "board/proposal_laying.h"
#include "board/column_layout.h"
#include "commands/game_commands.h"
#include "commands/history_effect.h"
#include "commands/start.h"
#include "files/personal_dictionary.h"
#include "state/game_state.h"

class QAction;
class QBoxLayout;
class QCheckBox;
class QGridLayout;
class QLayoutItem;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QStackedWidget;

namespace kw::ui {

class BrettWidget;
class DateiPanel;
class FinderDienst;
class ZugvorschlaegeFenster;
class HilfeFenster;
class InfoFenster;
class OptionenFenster;
class WoerterbuchFenster;
class PlatzWidget;
class QtDialoge;
class Textliste;

class MainWindow : public QMainWindow, public PlatzSteuerung {
  Q_OBJECT
 public:
  // Questions go to `dialoge` when given (tests), else to message boxes and the blank dialog.
  explicit MainWindow(Dialoge* dialoge = nullptr, QWidget* eltern = nullptr);
  ~MainWindow() override;

  // Start-up with the Spiele directory (empty: none): options, a new game; notes about the options are shown, after
  // the window when it is not shown yet.
  void starten(const std::filesystem::path& spiele);

  Spielstand& stand() { return st_; }
  const Spielstand& stand() const { return st_; }
  // Shows the state: repaints the places that changed and sets every field, list, caption and button.
  void aktualisieren();

  PlatzWidget* platz_widget(Ort ort) const;
  // "Partie importieren (GCG)…" once the file is chosen: asks up to which move and replays the game. False when
  // nothing was imported (a file that cannot be read or replayed, or the choice cancelled).
  bool partie_importieren(const std::filesystem::path& datei);
  const Schreibmarke& marke() const { return marke_; }
  // The move finder's word lists and settings.
  FinderDienst& finder() { return *finder_; }
  const Verlauf& verlauf() const { return schritte_.verlauf(); }

  // PlatzSteuerung: the places' events.
  bool druecken(Ort ort) override;
  void loslassen(Ort ort, bool gedrueckt_ziehbar) override;
  void doppelklick(Ort ort) override;
  Zeiger zeigen(Ort ort) override;
  void ueberziehen(Ort ort) override;
  void ziehen_beginnt(Ort quelle) override;
  void abgelegt(Ort ziel, Ort quelle) override;
  void ziehen_beendet(Ort quelle) override;
  bool zieht() const { return ziehen_laeuft_; }

  // The two context menus of the result list ("Popup-1", "Popup-2").
  QMenu* popup(int nr) const { return nr == 1 ? popup1_ : popup2_; }

 protected:
  void closeEvent(QCloseEvent* e) override;
  void keyPressEvent(QKeyEvent* e) override;

 private:
  void aufbauen();
  void panels_anlegen(QWidget* zentrale);
  QWidget* linke_spalte(QWidget* eltern);
  QWidget* rechte_spalte(QWidget* eltern);
  // The buttons two to a row or one below the other, as the column's width allows.
  void knoepfe_anordnen(const Aufteilung& a);
  void knoepfe_setzen(bool zweispaltig);
  int knopfbreite() const;
  void menues_anlegen();
  QPushButton* knopf(const char* name, const QString& text, void (MainWindow::*aktion)());
  // Runs one operation of the core that leaves the history alone and shows its result.
  void befehl(const std::function<void()>& f);
  // Runs one command of the core, keeps the history as the command's effect says and shows the result.
  void ausfuehren(const std::function<Verlaufswirkung()>& f);
  void rueckgaengig_click();
  void wiederholen_click();
  void fallen(Ort ziel, Ort quelle);
  void liste_gedrueckt(int zeile, Qt::MouseButton taste, QPoint wo);
  void in_zwischenablage(const std::string& text);

  void neu_click();
  void knopf_click(Befehl b);
  void buchstaben_ziehen_click();
  void saeckchen_click();
  void spielsituation_click();
  void fixieren_click();
  void aufraeumen_click();
  void uebernehmen_click();
  void bereinigen_click();
  void ende_click();
  void spiel_speichern_click();
  void speichern_unter_click();
  void laden_click();
  void panel_ausfuehren(int i);
  void panel_doppelklick(int i, const QString& name);
  // The command that waited for the save panel's write goes on.
  void weitermachen(Danach danach);
  void hardcopy_click();
  void optionen_click();
  void woerterbuch_click();
  void hilfe_click();
  void info_click();
  void gcg_importieren_click();
  // What an import asks through the platform's dialogs: the file, then up to which move.
  Importwahl importwahl();
  void zugvorschlaege_click();
  // A proposal chosen in "Zugvorschläge": laid as one step, as if by hand.
  void vorschlag_legen(const std::vector<ZuLegen>& steine);

  Spielstand st_;
  std::unique_ptr<QtDialoge> qt_dialoge_;
  Dialoge* dialoge_;

  BrettWidget* brett_ = nullptr;
  std::array<PlatzWidget*, 8> bank_{};
  std::array<PlatzWidget*, kSteine + 1> sack_{};
  QStackedWidget* stapel_ = nullptr;  // shows the bag or the score page
  QGroupBox* saeckchen_rahmen_ = nullptr;
  QWidget* punkte_seite_ = nullptr;
  QGroupBox* punkte_rahmen_ = nullptr;
  QLineEdit* punkte_ = nullptr;
  QLineEdit* top_5_ = nullptr;
  QLineEdit* top_10_ = nullptr;
  QLineEdit* top_20_ = nullptr;
  QLineEdit* text2_ = nullptr;
  QCheckBox* check1_ = nullptr;
  Textliste* gelegt_ = nullptr;
  Textliste* ergebnis_ = nullptr;
  QLabel* spielsituation_ = nullptr;
  QPushButton* command9_ = nullptr;
  QPushButton* command2_ = nullptr;
  QPushButton* command12_ = nullptr;
  QGridLayout* knopf_gitter_ = nullptr;
  QBoxLayout* ziehen_oder_sack_ = nullptr;  // "Buchstaben ziehen" and "Säckchen zeigen" in one cell
  std::vector<QLayoutItem*> knopffolge_;    // the cells of the buttons in reading order
  std::vector<QPushButton*> knoepfe_;
  bool knoepfe_zweispaltig_ = true;
  std::array<DateiPanel*, 2> panels_{};
  // The other windows, made at their first opening.
  OptionenFenster* optionen_ = nullptr;
  WoerterbuchFenster* woerterbuch_fenster_ = nullptr;
  HilfeFenster* hilfe_ = nullptr;
  InfoFenster* info_ = nullptr;
  ZugvorschlaegeFenster* zugvorschlaege_ = nullptr;
  FinderDienst* finder_;
  QAction* mnu_sos_ = nullptr;
  QAction* mnu_rueckgaengig_ = nullptr;
  QAction* mnu_wiederholen_ = nullptr;
  QLabel* wortpunkte_ = nullptr;
  QLabel* wortpunkte_summe_ = nullptr;
  QMenu* popup1_ = nullptr;
  QMenu* popup2_ = nullptr;

  struct Abwurf {
    Ort ziel;
    Ort quelle;
  };
  std::optional<Abwurf> abwurf_;
  bool ziehen_laeuft_ = false;
  bool schliessen_erlaubt_ = false;  // "Ende" has asked already
  Schreibmarke marke_;
  Schritte schritte_;
  // The personal word list lives as long as the game state; its window only shows it.
  Woerterbuch woerterbuch_;
  Datenorte orte_;
};

}  // namespace kw::ui
