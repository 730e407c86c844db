/*
 * Runs the player's own dictionary window. It shows the word list, filters it by all words or by
 * length and first letter, takes words from the game's result list and saves. Each edit calls a
 * core function on wb_ and then zeigen, which copies wb_'s list, filter and button states back
 * into the widgets, so the widgets only mirror wb_. One constructor is given a path and uses its
 * own dictionary; the other shares a dictionary passed in by the caller. oeffnen readies the
 * dictionary before showing, and saving hides the window only when it succeeds.
 */
#include "windows/dictionary_window.h"

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "board/colours.h"
#include "board/qt_dialogs.h"
#include "board/texts.h"
#include "lists/list_font.h"
#include "lists/text_list.h"

namespace kw::ui {
namespace {

const char* const kStil = R"(
QWidget#Woerterbuch { background: rgb(0, 75, 53); }
QWidget#Woerterbuch QLabel, QWidget#Woerterbuch QRadioButton { color: white; }
)";

constexpr auto kTitel = "Mein Wörterbuch";

}  // namespace

// wb_ refers to eigenes_, so this window holds its own dictionary. The file is set after the
// delegated constructor has already drawn the window once.
WoerterbuchFenster::WoerterbuchFenster(const Spielstand& st, const std::filesystem::path& spiele, QWidget* eltern)
    : WoerterbuchFenster(st, eigenes_, eltern) {
  eigenes_.datei = woerterbuch_datei(spiele);
}

WoerterbuchFenster::WoerterbuchFenster(const Spielstand& st, Woerterbuch& wb, QWidget* eltern)
    : QWidget(eltern, Qt::Window), st_(st), wb_(wb) {
  setObjectName(QStringLiteral("Woerterbuch"));
  setWindowTitle(aus_utf8(kTitel));
  setAttribute(Qt::WA_StyledBackground);
  setStyleSheet(QString::fromLatin1(kStil) + QString::fromLatin1(farbe::kOptionsknopfStil));

  list1_ = new Textliste(this);
  list1_->setObjectName(QStringLiteral("List1"));
  list1_->setFont(listenschrift());
  // All rows have the same height, so Qt can lay out a long word list without measuring each row.
  list1_->setUniformItemSizes(true);

  alle_ = new QRadioButton(QStringLiteral("alle Wörter"), this);
  alle_->setObjectName(QStringLiteral("Option1(0)"));
  nur_ = new QRadioButton(QStringLiteral("nur"), this);
  nur_->setObjectName(QStringLiteral("Option1(1)"));
  auto* gruppe = new QButtonGroup(this);
  gruppe->addButton(alle_, 0);
  gruppe->addButton(nur_, 1);
  // The button ids go to the core as they stand: 0 for "alle Wörter", 1 for "nur".
  connect(gruppe, &QButtonGroup::idClicked, this, [this](int k) {
    filter_waehlen(wb_, k);
    zeigen();
  });

  text1_ = new QLineEdit(this);
  text1_->setObjectName(QStringLiteral("Text1"));
  text1_->setFont(listenschrift());
  // The length field takes at most two characters, for example "12", and the letter field takes
  // one.
  text1_->setMaxLength(2);
  text1_->setFixedWidth(40);
  // textEdited fires only on the player's typing, not on the setText calls in zeigen, so writing
  // wb_ back does not trigger another edit.
  connect(text1_, &QLineEdit::textEdited, this, [this](const QString& t) {
    laenge_aendern(wb_, nach_utf8(t));
    zeigen();
  });
  text2_ = new QLineEdit(this);
  text2_->setObjectName(QStringLiteral("Text2"));
  text2_->setFont(listenschrift());
  text2_->setMaxLength(1);
  text2_->setFixedWidth(40);
  connect(text2_, &QLineEdit::textEdited, this, [this](const QString& t) {
    buchstabe_aendern(wb_, nach_utf8(t));
    zeigen();
  });

  command1_ = new QPushButton(QStringLiteral("gelegte Wörter aufnehmen"), this);
  command1_->setObjectName(QStringLiteral("Command1"));
  command2_ = new QPushButton(QStringLiteral("Wörterbuch speichern / Ende"), this);
  command2_->setObjectName(QStringLiteral("Command2"));
  auto* command4 = new QPushButton(QStringLiteral("Ende"), this);
  command4->setObjectName(QStringLiteral("Command4"));
  connect(command1_, &QPushButton::clicked, this, &WoerterbuchFenster::aufnehmen);
  connect(command2_, &QPushButton::clicked, this, &WoerterbuchFenster::speichern);
  // Ende only hides the window, so the dictionary and any unsaved changes stay as they are.
  connect(command4, &QPushButton::clicked, this, &QWidget::hide);

  auto* laenge = new QHBoxLayout;
  laenge->addWidget(nur_);
  laenge->addWidget(text1_);
  laenge->addWidget(new QLabel(QStringLiteral("Buchstaben"), this));
  laenge->addStretch();
  auto* anfang = new QHBoxLayout;
  anfang->addWidget(new QLabel(QStringLiteral("beginnend mit"), this));
  anfang->addWidget(text2_);
  anfang->addStretch();
  auto* filter = new QVBoxLayout;
  filter->addWidget(alle_);
  filter->addLayout(laenge);
  filter->addLayout(anfang);

  auto* rechts = new QVBoxLayout;
  rechts->addLayout(filter);
  rechts->addSpacing(12);
  rechts->addWidget(command1_);
  rechts->addWidget(command2_);
  rechts->addWidget(command4);
  rechts->addStretch();

  auto* zeile = new QHBoxLayout(this);
  zeile->addWidget(list1_, 1);
  zeile->addLayout(rechts);
  resize(520, 420);
  zeigen();
}

void WoerterbuchFenster::oeffnen() {
  // The dictionary is readied before the window is drawn. A message from that step is shown after
  // the window is up, so the warning sits over it.
  const auto meldung = woerterbuch_bereitstellen(wb_);
  zeigen();
  show();
  raise();
  activateWindow();
  if (meldung) warnung(this, aus_utf8(kTitel), aus_utf8(*meldung));
}

void WoerterbuchFenster::aufnehmen_freigeben() {
  // After the core enables taking words, zeigen updates the button from wb_.aufnehmen_aktiv.
  kw::aufnehmen_freigeben(wb_);
  zeigen();
}

void WoerterbuchFenster::zeigen() {
  list1_->zeigen(wb_.List1);
  (wb_.alle ? alle_ : nur_)->setChecked(true);
  // The line is only rewritten when it differs from wb_, so typing is not disturbed by resetting
  // its own text.
  if (nach_utf8(text1_->text()) != wb_.Text1) text1_->setText(aus_utf8(wb_.Text1));
  if (nach_utf8(text2_->text()) != wb_.Text2) text2_->setText(aus_utf8(wb_.Text2));
  // Both buttons follow flags that the core keeps in wb_.
  command1_->setEnabled(wb_.aufnehmen_aktiv);
  command2_->setEnabled(wb_.speichern_aktiv);
}

void WoerterbuchFenster::aufnehmen() {
  // The words come from the game state's Ergebnisliste, which the window reads but never changes.
  woerter_aufnehmen(wb_, st_.Ergebnisliste);
  zeigen();
}

void WoerterbuchFenster::speichern() {
  if (auto fehler = woerterbuch_speichern(wb_)) {
    // The window stays open with its changes, so the player can try again.
    warnung(this, aus_utf8(kTitel), aus_utf8(fehler->meldung));
    zeigen();
    return;
  }
  // Only a successful save hides the window, after it has been brought up to date.
  zeigen();
  hide();
}

}  // namespace kw::ui
