/*
 * Builds the options window from the table kRahmen. Each frame holds a question and two radio
 * buttons whose ids are option numbers, and both buttons share one exclusive QButtonGroup stored
 * at index number / 2. A click goes through waehlen() into the core and then re-reads every option
 * into the buttons, because one choice can change its partner. Frame 5 is built like the others
 * but hidden below the buttons, and abschnitt_anfuegen() widens the window for sections added
 * beside the column.
 */
#include "files/options_window.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <utility>

#include "board/colours.h"
#include "board/option_choice.h"
#include "board/qt_dialogs.h"
#include "board/texts.h"
#include "files/options_file.h"

namespace kw::ui {
namespace {

// The #optionen selector matches the object name the constructor gives the window.
const char* const kStil = R"(
QWidget#optionen { background: rgb(0, 75, 53); }
QGroupBox { background: rgb(51, 102, 51); border: 1px solid rgb(30, 70, 30); border-radius: 3px; }
QGroupBox QLabel, QRadioButton { background: rgb(51, 102, 51); color: white; }
)";

struct Rahmen {
  int nr;              // Frame1(nr)
  const char* frage;   // question label, or nullptr
  // Option numbers, which index kBeschriftung and knopf_. Each frame holds 2j and 2j+1 in some
  // order, so erster / 2 names its pair: {5, 4} gives pair 2.
  int erster, zweiter; // members in the order they are shown
};

// Top to bottom as the window shows them; Frame1(5) has no effect and stays out of sight.
constexpr Rahmen kRahmen[] = {
    {1, nullptr, 0, 1},
    {0, "nach dem Legen einer Spielsituation sollen die Buchstaben immer gleich fixiert werden", 2, 3},
    {2, "alleine spielen mit einem Zufallsgenerator            ja", 5, 4},
    {3, "Soll die Liste beim Fixieren gelöscht werden?", 6, 7},
    {4, "\"Spiel speichern\" ohne nachzufragen aktivieren?", 9, 8},
    {5, nullptr, 11, 10},
};

// The width of the frame column alone; any added section's width is added to it.
constexpr int kBreite = 460;

// Indexed by option number, not by the order on screen: kRahmen's third frame shows 5 (" ja")
// before 4 ("nein").
constexpr const char* kBeschriftung[Optionen::kAnzahl] = {
    "maximal 10 Wörter", "Ich will alle Wörter in der Liste sehen", "ja", "nein", "nein", " ja", "ja", "nein",
    "nein", " ja", "nein", "  ja"};

}  // namespace

OptionenFenster::OptionenFenster(Spielstand& st, std::filesystem::path ini, std::function<void()> geaendert,
                                 QWidget* eltern)
    : QWidget(eltern, Qt::Window), st_(st), ini_(std::move(ini)), geaendert_(std::move(geaendert)) {
  setObjectName(QStringLiteral("optionen"));
  setWindowTitle(QStringLiteral("Optionen"));
  // Without this attribute a plain QWidget does not paint the style sheet's background.
  setAttribute(Qt::WA_StyledBackground);
  setStyleSheet(QString::fromLatin1(kStil) + QString::fromLatin1(farbe::kOptionsknopfStil));

  seiten_ = new QHBoxLayout(this);
  seiten_->setSpacing(10);
  auto* spalte = new QVBoxLayout;
  seiten_->addLayout(spalte);
  // Frame 5 is held back here so it can be placed after the buttons.
  QGroupBox* unsichtbar = nullptr;
  for (const auto& r : kRahmen) {
    auto* rahmen = new QGroupBox(this);
    rahmen->setObjectName(QStringLiteral("Frame1(%1)").arg(r.nr));
    auto* innen = new QVBoxLayout(rahmen);
    if (r.frage != nullptr) {
      auto* frage = new QLabel(aus_utf8(r.frage), rahmen);
      frage->setObjectName(QStringLiteral("Label1(%1)").arg(r.nr));
      frage->setWordWrap(true);
      innen->addWidget(frage);
    }
    auto* gruppe = new QButtonGroup(rahmen);
    // Frames are built in display order, but each pair lands at its option-number slot.
    paar_[static_cast<std::size_t>(r.erster / 2)] = gruppe;
    auto* zeile = new QHBoxLayout;
    for (int k : {r.erster, r.zweiter}) {
      auto* b = new QRadioButton(aus_utf8(kBeschriftung[k]), rahmen);
      b->setObjectName(QStringLiteral("Option1(%1)").arg(k));
      gruppe->addButton(b, k);
      knopf_[static_cast<std::size_t>(k)] = b;
      // clicked fires only on the player's action, not on the setChecked calls in zeigen(), so
      // showing the options never feeds back into waehlen().
      connect(b, &QRadioButton::clicked, this, [this, k] { waehlen(k); });
      zeile->addWidget(b);
    }
    zeile->addStretch();
    innen->addLayout(zeile);
    if (r.nr == 5) {
      unsichtbar = rahmen;
    } else {
      spalte->addWidget(rahmen);
    }
  }

  auto* speichern = new QPushButton(QStringLiteral("speichern"), this);
  speichern->setObjectName(QStringLiteral("Command1"));
  auto* abbrechen = new QPushButton(QStringLiteral("abbrechen"), this);
  abbrechen->setObjectName(QStringLiteral("Command2"));
  connect(speichern, &QPushButton::clicked, this, &OptionenFenster::speichern);
  connect(abbrechen, &QPushButton::clicked, this, &QWidget::hide);
  auto* knoepfe = new QHBoxLayout;
  knoepfe->addWidget(speichern);
  knoepfe->addWidget(abbrechen);
  knoepfe->addStretch();
  spalte->addLayout(knoepfe);
  // Below the buttons, out of sight: its pair is stored like the others.
  spalte->addWidget(unsichtbar);
  unsichtbar->hide();

  setFixedWidth(kBreite);
  // Fills the buttons from the state the window was built with.
  zeigen();
}

void OptionenFenster::abschnitt_anfuegen(QWidget* abschnitt) {
  seiten_->addWidget(abschnitt);
  // A 300-pixel section gives a fixed width of 460 + 10 + 300 = 770 pixels.
  setFixedWidth(kBreite + seiten_->spacing() + abschnitt->width());
}

void OptionenFenster::oeffnen() {
  // The options may have changed while the window was hidden, so the buttons are refreshed before
  // it shows.
  zeigen();
  show();
  raise();
  activateWindow();
}

void OptionenFenster::zeigen() {
  // A pair may have neither member selected (a file with "0" twice); an exclusive group could not show that.
  for (QButtonGroup* g : paar_) g->setExclusive(false);
  // All twelve buttons are set from the core's state.
  for (int k = 0; k < Optionen::kAnzahl; ++k) knopf_[static_cast<std::size_t>(k)]->setChecked(st_.optionen.gewaehlt(k));
  for (QButtonGroup* g : paar_) g->setExclusive(true);
}

void OptionenFenster::waehlen(int k) {
  // The core decides the outcome, including what happens to the other member of the pair, and
  // zeigen() then mirrors it.
  option_waehlen(st_, k);
  zeigen();
  // The callback may be empty, as a default-constructed std::function.
  if (geaendert_) geaendert_();
}

void OptionenFenster::speichern() {
  // A returned error text means the file was not written: the warning shows it and the window
  // stays open.
  if (auto fehler = optionen_schreiben(st_.optionen, ini_)) {
    warnung(this, QStringLiteral("Optionen"), aus_utf8(*fehler));
    return;
  }
  hide();
}

}  // namespace kw::ui
