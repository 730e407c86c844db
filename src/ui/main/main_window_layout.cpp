// Building the main window: its areas, buttons and menus. Each named control carries its name as objectName.

#include <QAction>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QStackedWidget>
#include <QVBoxLayout>

#include "board/board_widget.h"
#include "board/place_grid.h"
#include "board/column_layout.h"
#include "board/fixing.h"
#include "board/placing.h"
#include "files/file_panels.h"
#include "board/texts.h"
#include "lists/clipboard.h"
#include "commands/relay.h"
#include "board/colours.h"
#include "main/main_window.h"
#include "board/tile_painting.h"
#include "files/file_panel.h"
#include "lists/list_font.h"
#include "lists/text_list.h"

namespace kw::ui {
namespace {

// Frames, labels and the check box on the frame colour; the window on its darker green. The sheet belongs to the
// central area only: the platform's own dialogs (print, files), children of the window, keep the platform's look.
const char* const kStil = R"(
QWidget#zentrale { background: rgb(0, 75, 53); }
QGroupBox { background: rgb(51, 102, 51); color: white; font-weight: bold;
            border: 1px solid rgb(30, 70, 30); border-radius: 3px; margin-top: 1.2em; padding: 4px; }
QGroupBox::title { subcontrol-origin: margin; left: 8px; padding: 0 3px; }
QScrollArea#wortpunkte_rahmen { background: rgb(235, 242, 235); border: 1px solid rgb(30, 70, 30); }
QLabel#wortpunkte, QLabel#wortpunkte_summe { background: rgb(235, 242, 235); color: black; padding: 3px; }
QLabel#wortpunkte_summe { border: 1px solid rgb(30, 70, 30); border-top: none; font-weight: bold; }
QLabel#Spielsituation, QLabel.top, QCheckBox#Check1 { background: rgb(51, 102, 51); color: white; padding: 2px 4px; }
QLabel#Spielsituation { color: rgb(255, 230, 120); font-weight: bold; }
)";

// Makes a read-only display line. NoFocus keeps a click on it from taking the keyboard focus,
// which the window needs for typed letters.
QLineEdit* feld(const char* name, QWidget* eltern) {
  auto* f = new QLineEdit(eltern);
  f->setObjectName(QString::fromLatin1(name));
  f->setReadOnly(true);
  f->setFocusPolicy(Qt::NoFocus);
  return f;
}

// The class property "top" matches the QLabel.top rule in kStil. The font lists two families, so a
// system without the first uses the second.
QLabel* top_beschriftung(const QString& text, QWidget* eltern) {
  auto* l = new QLabel(text, eltern);
  l->setProperty("class", "top");
  QFont f;
  f.setFamilies({QStringLiteral("Arial"), QStringLiteral("Liberation Sans")});
  f.setPointSize(10);
  l->setFont(f);
  return l;
}

}  // namespace

// Every button is built here with NoFocus for the same reason as the display lines. A null action
// leaves the button disabled instead of connected.
QPushButton* MainWindow::knopf(const char* name, const QString& text, void (MainWindow::*aktion)()) {
  auto* k = new QPushButton(text, this);
  k->setObjectName(QString::fromLatin1(name));
  k->setFocusPolicy(Qt::NoFocus);
  if (aktion != nullptr) {
    connect(k, &QPushButton::clicked, this, aktion);
  } else {
    k->setEnabled(false);  // comes with its window
  }
  return k;
}

// The board widget is created before the columns, since SpaltenLayout receives it together with
// both columns. The layout also receives callbacks to rearrange the buttons and to ask for the
// widest button.
void MainWindow::aufbauen() {
  setObjectName(QStringLiteral("Kachelwort"));
  setWindowIcon(QIcon(programmbild(64)));
  auto* zentrale = new QWidget(this);
  zentrale->setObjectName(QStringLiteral("zentrale"));
  // A plain QWidget only paints a style-sheet background when WA_StyledBackground is set.
  zentrale->setAttribute(Qt::WA_StyledBackground);
  zentrale->setStyleSheet(QString::fromLatin1(kStil));
  brett_ = new BrettWidget(st_, marke_, *this, zentrale);
  auto* links = linke_spalte(zentrale);
  auto* rechts = rechte_spalte(zentrale);
  auto* spalten = new SpaltenLayout(
      zentrale, links, brett_, rechts, [this](const Aufteilung& a) { knoepfe_anordnen(a); },
      [this] { return knopfbreite(); });
  spalten->setContentsMargins(8, 8, 8, 8);
  setCentralWidget(zentrale);
  setFocusPolicy(Qt::StrongFocus);  // typed letters and the cursor keys reach the window
  // The file panels are created after the layout and are not added to it. They are hidden children
  // of the central area, placed by position.
  panels_anlegen(zentrale);
  menues_anlegen();
  // A small screen is filled, a large one mostly: the board grows with the room it gets.
  const QRect frei = screen()->availableGeometry();
  // For example, a 1280×720 work area is filled and the window maximized. A 1920×1080 one gets a
  // 1728×972 window.
  if (frei.width() < 1366 || frei.height() < 768) {
    resize(frei.size());
    setWindowState(windowState() | Qt::WindowMaximized);
  } else {
    resize(frei.size() * 9 / 10);
  }
}

// Only the entries of knoepfe_ count. Command9 and Command2 sit inside the paar widget, so they
// are not among them.
int MainWindow::knopfbreite() const {
  int breite = 0;
  for (QPushButton* k : knoepfe_) breite = std::max(breite, k->sizeHint().width());
  return breite;
}

void MainWindow::knoepfe_anordnen(const Aufteilung& a) {
  // "Buchstaben ziehen" and "Säckchen zeigen" share a cell: side by side where both fit, else one above the other.
  const int zelle = a.knoepfe_zweispaltig ? (a.spalte - knopf_gitter_->horizontalSpacing()) / 2 : a.spalte;
  // With example widths of 110 and 100 for the two buttons, the pair needs 214 pixels. That is
  // more than 148, so the two buttons stack one above the other.
  const int paar = command9_->sizeHint().width() + command2_->sizeHint().width() + 4;
  ziehen_oder_sack_->setDirection(paar <= zelle ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom);
  // The grid is only rebuilt when the column count actually changes, not on every resize.
  if (knoepfe_zweispaltig_ != a.knoepfe_zweispaltig) knoepfe_setzen(a.knoepfe_zweispaltig);
}

void MainWindow::knoepfe_setzen(bool zweispaltig) {
  // Row by row as the pairs stand in two columns; one below the other in the same order on a narrow column.
  knoepfe_zweispaltig_ = zweispaltig;
  // There are twelve items. In two columns, item i goes to row i/2 and column i%2, so item 5
  // (Command10) lands in row 2, column 1. In one column it lands in row 5.
  const int spalten = zweispaltig ? 2 : 1;
  for (int i = 0; i < static_cast<int>(knopffolge_.size()); ++i) {
    QLayoutItem* k = knopffolge_[static_cast<std::size_t>(i)];
    // The same QLayoutItem objects are removed and added again, so the buttons are never created
    // twice. On the first call they are not yet in the grid.
    knopf_gitter_->removeItem(k);
    knopf_gitter_->addItem(k, i / spalten, i % spalten);
  }
}

QWidget* MainWindow::linke_spalte(QWidget* eltern) {
  auto* spalte = new QWidget(eltern);
  spalte->setObjectName(QStringLiteral("linke_spalte"));
  auto* lay = new QVBoxLayout(spalte);
  lay->setContentsMargins(0, 0, 0, 0);

  auto* baenkchen = new QGroupBox(QStringLiteral("Bänkchen"), spalte);
  baenkchen->setObjectName(QStringLiteral("Baenkchen"));
  auto* bank_rahmen = new QVBoxLayout(baenkchen);
  bank_rahmen->setContentsMargins(6, 6, 6, 6);
  auto* bank_gitter = new PlatzGitter(8, 3, 25, 48, baenkchen);
  for (int i = 0; i < 8; ++i) {
    // The bench has eight places with indexes 0 to 7, and bank_ stores each one under the index of
    // its Ort.
    bank_[static_cast<std::size_t>(i)] = new PlatzWidget(Ort::bank(i), farbe::rahmen, st_, *this, bank_gitter);
    bank_gitter->hinzufuegen(bank_[static_cast<std::size_t>(i)]);
  }
  bank_rahmen->addWidget(bank_gitter);
  lay->addWidget(baenkchen);

  // The bag and the score panel take turns in one place, so nothing else moves when the bag opens.
  stapel_ = new QStackedWidget(spalte);
  saeckchen_rahmen_ = new QGroupBox(QStringLiteral("Säckchen"), stapel_);
  saeckchen_rahmen_->setObjectName(QStringLiteral("Saeckchen"));
  auto* sack_rahmen = new QVBoxLayout(saeckchen_rahmen_);
  sack_rahmen->setContentsMargins(6, 6, 6, 6);
  auto* sack_gitter = new PlatzGitter(10, 2, 21, 36, saeckchen_rahmen_);
  // Bag places are numbered from 1 to kSteine, and sack_ is indexed by that same number.
  for (int i = 1; i <= kSteine; ++i) {
    auto* p = new PlatzWidget(Ort::sack(i), farbe::rahmen, st_, *this, sack_gitter);
    sack_[static_cast<std::size_t>(i)] = p;
    sack_gitter->hinzufuegen(p);
  }
  sack_rahmen->addWidget(sack_gitter);
  // The "Spielsituation legen" button sits inside the bag's frame, so it is only visible while the
  // bag page is shown.
  sack_rahmen->addWidget(knopf("Command5", QStringLiteral("Spielsituation legen"), &MainWindow::spielsituation_click));
  sack_rahmen->addStretch(1);
  stapel_->addWidget(saeckchen_rahmen_);

  punkte_seite_ = new QWidget(stapel_);
  auto* punkte_lay = new QVBoxLayout(punkte_seite_);
  punkte_lay->setContentsMargins(0, 0, 0, 0);
  punkte_rahmen_ = new QGroupBox(QStringLiteral("Punkte"), punkte_seite_);
  punkte_rahmen_->setObjectName(QStringLiteral("Punkte"));
  auto* punkte_gitter = new QGridLayout(punkte_rahmen_);
  punkte_ = feld("punkte", punkte_rahmen_);
  QFont gross = punkte_->font();
  gross.setPointSize(22);
  gross.setBold(true);
  // The large bold font is only for the total score. The Top fields keep the default font.
  punkte_->setFont(gross);
  punkte_->setAlignment(Qt::AlignCenter);
  punkte_gitter->addWidget(punkte_, 0, 0, 1, 2);
  top_5_ = feld("Top_5", punkte_rahmen_);
  top_10_ = feld("Top_10", punkte_rahmen_);
  top_20_ = feld("Top_20", punkte_rahmen_);
  punkte_gitter->addWidget(top_beschriftung(QStringLiteral("Top 5"), punkte_rahmen_), 1, 0);
  punkte_gitter->addWidget(top_5_, 1, 1);
  punkte_gitter->addWidget(top_beschriftung(QStringLiteral("Top 10"), punkte_rahmen_), 2, 0);
  punkte_gitter->addWidget(top_10_, 2, 1);
  punkte_gitter->addWidget(top_beschriftung(QStringLiteral("Top 20"), punkte_rahmen_), 3, 0);
  punkte_gitter->addWidget(top_20_, 3, 1);
  punkte_lay->addWidget(punkte_rahmen_);
  // The points of every word: long lines wrap (the points at their ends stay in sight) and many words scroll; the
  // sum stands below, always visible.
  auto* wort_rahmen = new QScrollArea(punkte_seite_);
  wort_rahmen->setObjectName(QStringLiteral("wortpunkte_rahmen"));
  wort_rahmen->setWidgetResizable(true);
  wort_rahmen->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  wort_rahmen->setFrameShape(QFrame::NoFrame);
  wortpunkte_ = new QLabel(wort_rahmen);
  wortpunkte_->setObjectName(QStringLiteral("wortpunkte"));
  wortpunkte_->setFont(listenschrift());
  wortpunkte_->setWordWrap(true);
  wortpunkte_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  wort_rahmen->setWidget(wortpunkte_);
  // The scroll area always keeps room for three list lines plus the padding.
  wort_rahmen->setMinimumHeight(QFontMetrics(listenschrift()).lineSpacing() * 3 + 8);
  punkte_lay->addWidget(wort_rahmen, 1);
  wortpunkte_summe_ = new QLabel(punkte_seite_);
  wortpunkte_summe_->setObjectName(QStringLiteral("wortpunkte_summe"));
  wortpunkte_summe_->setFont(listenschrift());
  // The sum line starts hidden. The window starts with the score page, not the bag.
  wortpunkte_summe_->hide();
  punkte_lay->addWidget(wortpunkte_summe_);
  punkte_lay->setSpacing(0);
  stapel_->addWidget(punkte_seite_);
  stapel_->setCurrentWidget(punkte_seite_);
  lay->addWidget(stapel_, 1);  // takes the height left, whichever page it shows

  text2_ = feld("Text2", spalte);
  text2_->setFont(listenschrift());
  lay->addWidget(text2_);
  check1_ = new QCheckBox(QStringLiteral("gelegt sichtbar"), spalte);
  check1_->setObjectName(QStringLiteral("Check1"));
  check1_->setFocusPolicy(Qt::NoFocus);
  // The check box only tells the core the new state. The gelegt list below starts hidden.
  connect(check1_, &QCheckBox::toggled, this, [this](bool an) { befehl([&] { gelegt_sichtbar_setzen(st_, an); }); });
  lay->addWidget(check1_);
  // This list and the stack both have stretch 1, so they share the remaining height when both are
  // shown.
  gelegt_ = new Textliste(spalte);
  gelegt_->setObjectName(QStringLiteral("gelegt"));
  gelegt_->setFont(listenschrift());
  gelegt_->setFocusPolicy(Qt::NoFocus);
  gelegt_->hide();
  lay->addWidget(gelegt_, 1);
  // This hint starts hidden.
  spielsituation_ = new QLabel(QStringLiteral("Eine  Spielsituation darf  gelegt werden"), spalte);
  spielsituation_->setObjectName(QStringLiteral("Spielsituation"));
  spielsituation_->setWordWrap(true);
  spielsituation_->hide();
  lay->addWidget(spielsituation_);
  return spalte;
}

QWidget* MainWindow::rechte_spalte(QWidget* eltern) {
  auto* spalte = new QWidget(eltern);
  spalte->setObjectName(QStringLiteral("rechte_spalte"));
  auto* lay = new QVBoxLayout(spalte);
  lay->setContentsMargins(0, 0, 0, 0);
  ergebnis_ = new Textliste(spalte);
  ergebnis_->setObjectName(QStringLiteral("ergebnis_sortiert"));
  ergebnis_->setFont(listenschrift());
  ergebnis_->setFocusPolicy(Qt::NoFocus);
  // Presses on the result list carry the row, the button and the position to liste_gedrueckt,
  // which sets the selection and opens the popups.
  connect(ergebnis_, &Textliste::gedrueckt, this, &MainWindow::liste_gedrueckt);
  lay->addWidget(ergebnis_, 1);

  knopf_gitter_ = new QGridLayout;
  knopf_gitter_->setSpacing(4);
  command9_ = knopf("Command9", QStringLiteral("Buchstaben ziehen"), &MainWindow::buchstaben_ziehen_click);
  command2_ = knopf("Command2", QStringLiteral("Säckchen zeigen"), &MainWindow::saeckchen_click);
  auto* paar = new QWidget(spalte);
  // The pair starts side by side. knoepfe_anordnen switches it to stacked when the cell is too
  // narrow.
  ziehen_oder_sack_ = new QBoxLayout(QBoxLayout::LeftToRight, paar);
  ziehen_oder_sack_->setContentsMargins(0, 0, 0, 0);
  ziehen_oder_sack_->setSpacing(4);
  ziehen_oder_sack_->addWidget(command9_);
  ziehen_oder_sack_->addWidget(command2_);
  // Command12 is kept as a member, unlike most buttons, which exist only in knopffolge_.
  command12_ = knopf("Command12", QStringLiteral("Spiel speichern"), &MainWindow::spiel_speichern_click);
  // In reading order, two to a row where the column is wide enough (knoepfe_anordnen).
  knopffolge_ = {
      new QWidgetItem(knopf("neu", QStringLiteral("Neues Spiel"), &MainWindow::neu_click)),
      new QWidgetItem(paar),
      new QWidgetItem(knopf("Command3", QStringLiteral("Buchstaben auf Brett fixieren"), &MainWindow::fixieren_click)),
      new QWidgetItem(knopf("Command1", QStringLiteral("Aufräumen"), &MainWindow::aufraeumen_click)),
      new QWidgetItem(knopf("Command6", QStringLiteral("Wort in Top-Liste übernehmen"), &MainWindow::uebernehmen_click)),
      new QWidgetItem(knopf("Command10", QStringLiteral("Liste bereinigen"), &MainWindow::bereinigen_click)),
      new QWidgetItem(command12_),
      new QWidgetItem(knopf("Command4", QStringLiteral("Spiel speichern unter"), &MainWindow::speichern_unter_click)),
      new QWidgetItem(knopf("l_Command", QStringLiteral("Spielstand laden"), &MainWindow::laden_click)),
      new QWidgetItem(knopf("Command8", QStringLiteral("Hardcopy"), &MainWindow::hardcopy_click)),
      new QWidgetItem(knopf("Command11", QStringLiteral("Mein Wörter-buch"), &MainWindow::woerterbuch_click)),
      new QWidgetItem(knopf("Command7", QStringLiteral("Ende"), &MainWindow::ende_click)),
  };
  // knopf makes the main window each button's parent, so every widget is moved into the right
  // column here. Only real push buttons go into knoepfe_, which knopfbreite measures.
  for (QLayoutItem* k : knopffolge_) {
    k->widget()->setParent(spalte);
    if (auto* b = qobject_cast<QPushButton*>(k->widget())) knoepfe_.push_back(b);
  }
  // The grid starts in two columns, and this also sets knoepfe_zweispaltig_ for the first
  // comparison in knoepfe_anordnen.
  knoepfe_setzen(true);
  lay->addLayout(knopf_gitter_);
  return spalte;
}

void MainWindow::panels_anlegen(QWidget* zentrale) {
  // There are exactly two panels, and each is stored in panels_ under its own constant as index.
  for (int i : {kSpeicherpanel, kLadepanel}) {
    auto* p = new DateiPanel(i, zentrale);
    panels_[static_cast<std::size_t>(i)] = p;
    p->move(48, 128);  // the panels open over the left part of the window
    p->hide();
    // Choosing a directory, clicking a name, editing a name and cancelling only change st_.dateien
    // through befehl. Double-click and execute instead go through panel_doppelklick and
    // panel_ausfuehren, which can start a follow-up command.
    connect(p, &DateiPanel::verzeichnis_gewaehlt, this,
            [this, i](const QString& pfad) { befehl([&] { verzeichnis_waehlen(st_.dateien, i, fspfad(pfad)); }); });
    connect(p, &DateiPanel::datei_geklickt, this, [this, i](const QString& name) {
      befehl([&] { kw::datei_geklickt(st_.dateien, i, nach_utf8(name)); });
    });
    connect(p, &DateiPanel::datei_doppelgeklickt, this,
            [this, i](const QString& name) { panel_doppelklick(i, name); });
    connect(p, &DateiPanel::name_geaendert, this, [this, i](const QString& name) {
      befehl([&] { datei_aendern(st_.dateien, i, nach_utf8(name)); });
    });
    connect(p, &DateiPanel::abbrechen, this, [this, i] { befehl([&] { abbruch_Click(st_.dateien, i); }); });
    connect(p, &DateiPanel::ausfuehren, this, [this, i] { panel_ausfuehren(i); });
  }
}

void MainWindow::menues_anlegen() {
  auto* spiel = menuBar()->addMenu(QStringLiteral("&Spiel"));
  spiel->setObjectName(QStringLiteral("mnu_spiel"));
  // Builds menu entries the way knopf builds buttons: connected when an action is given, disabled
  // otherwise.
  auto eintrag = [this](QMenu* m, const char* name, const QString& text, void (MainWindow::*aktion)()) {
    QAction* a = m->addAction(text);
    a->setObjectName(QString::fromUtf8(name));
    if (aktion != nullptr) {
      connect(a, &QAction::triggered, this, aktion);
    } else {
      a->setEnabled(false);  // comes with its window
    }
    return a;
  };
  eintrag(spiel, "mnu_neu", QStringLiteral("&Neu"), &MainWindow::neu_click);
  // This menu entry runs the same handler as the "Spiel speichern unter" button.
  eintrag(spiel, "mnu_speichern", QStringLiteral("&Spielstand speichern"), &MainWindow::speichern_unter_click);
  eintrag(spiel, "mnu_laden", QStringLiteral("&Spiel laden"), &MainWindow::laden_click);
  eintrag(spiel, "mnu_hardcopy", QStringLiteral("&Hardcopy"), &MainWindow::hardcopy_click);
  eintrag(spiel, "mnu_gcg", QStringLiteral("Partie importieren (GCG)…"), &MainWindow::gcg_importieren_click);
  // Proposals have no button, so this entry and Ctrl+T are the only ways to open that window.
  eintrag(spiel, "mnu_zugvorschlaege", QStringLiteral("Zugvorschläge…"), &MainWindow::zugvorschlaege_click)
      ->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_T));
  spiel->addSeparator();
  eintrag(spiel, "mnu_optionen", QStringLiteral("Optionen"), &MainWindow::optionen_click);
  spiel->addSeparator();
  eintrag(spiel, "mnu_ende", QStringLiteral("Ende"), &MainWindow::ende_click);

  auto* bearbeiten = menuBar()->addMenu(QStringLiteral("Bearbeiten"));
  bearbeiten->setObjectName(QStringLiteral("mnu_bearbeiten"));
  // The undo and redo actions are kept as members; redo answers to both Ctrl+Y and Ctrl+Shift+Z.
  mnu_rueckgaengig_ = eintrag(bearbeiten, "mnu_rueckgaengig", QStringLiteral("Rückgängig"), &MainWindow::rueckgaengig_click);
  mnu_rueckgaengig_->setShortcut(QKeySequence::Undo);
  mnu_wiederholen_ = eintrag(bearbeiten, "mnu_wiederholen", QStringLiteral("Wiederholen"), &MainWindow::wiederholen_click);
  mnu_wiederholen_->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)});
  bearbeiten->addSeparator();
  eintrag(bearbeiten, "mnu_aufräumen", QStringLiteral("Aufräumen"), &MainWindow::aufraeumen_click);
  mnu_sos_ = bearbeiten->addAction(QStringLiteral("Buchstabe vom Brett wieder lösen"));
  mnu_sos_->setObjectName(QStringLiteral("mnu_sos"));
  // The entry is checkable, so Qt flips its check mark on every trigger, while the command itself
  // goes to the core as Befehl::sos.
  mnu_sos_->setCheckable(true);
  connect(mnu_sos_, &QAction::triggered, this, [this] { knopf_click(Befehl::sos); });

  auto* hilfe = menuBar()->addMenu(QStringLiteral("?"));
  hilfe->setObjectName(QStringLiteral("mnu_hilfe_menue"));
  eintrag(hilfe, "mnu_hilfe", QStringLiteral("&Hilfe"), &MainWindow::hilfe_click);
  eintrag(hilfe, "mnu_info", QStringLiteral("&Info"), &MainWindow::info_click);

  // The two popups are only built here. liste_gedrueckt opens the one the core chooses at the
  // mouse position.
  popup1_ = new QMenu(QStringLiteral("Popup-1"), this);
  popup1_->setObjectName(QStringLiteral("Popup-1"));
  popup1_->addAction(QStringLiteral("Wort legen"), this, [this] { knopf_click(Befehl::wort_legen); });
  popup1_->addAction(QStringLiteral("Wort in die Zwischenablage"), this, [this] {
    // The core may have no word to give, and then nothing is copied.
    if (const auto text = wort_fuer_zwischenablage(st_)) in_zwischenablage(*text);
  });
  popup1_->addAction(QStringLiteral("Wort löschen"), this, [this] { knopf_click(Befehl::wort_loeschen); });

  popup2_ = new QMenu(QStringLiteral("Popup-2"), this);
  popup2_->setObjectName(QStringLiteral("Popup-2"));
  // The three copy entries differ only in which core function builds the text, and
  // in_zwischenablage converts it from cp1252.
  popup2_->addAction(QStringLiteral("Top 5 in die Zwischenablage"), this,
                     [this] { in_zwischenablage(top_5_fuer_zwischenablage(st_)); });
  popup2_->addAction(QStringLiteral("Top 10 in die Zwischenablage"), this,
                     [this] { in_zwischenablage(top_10_fuer_zwischenablage(st_)); });
  popup2_->addAction(QStringLiteral("alle in die Zwischenablege"), this,
                     [this] { in_zwischenablage(alle_fuer_zwischenablage(st_)); });
  popup2_->addAction(QStringLiteral("Liste löschen"), this, [this] { knopf_click(Befehl::liste_loeschen); });
}

}  // namespace kw::ui
