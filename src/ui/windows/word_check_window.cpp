/*
 * A non-modal dialog that answers for each typed word as the text changes. When opened, and when
 * the vocabulary is replaced while it is open, the sources' full word details are read on a worker
 * thread through leser_; the details are dropped again when the window hides. Until they arrive,
 * answers come from the proposals' word graph alone with a note that reading goes on.
 */
#include "windows/word_check_window.h"

#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>
#include <QtConcurrent/QtConcurrentRun>

#include "board/texts.h"
#include "engine/cp1252.h"
#include "finder/word_lists.h"
#include "judge/word_judge.h"
#include "windows/finder_service.h"

namespace kw::ui {

WortPruefenFenster::WortPruefenFenster(FinderDienst& dienst, QWidget* eltern)
    : QDialog(eltern),
      dienst_(dienst),
      eingabe_(new QLineEdit(this)),
      antwort_(new QLabel(this)),
      leser_(new QFutureWatcher<std::shared_ptr<const finder::Wortbestand>>(this)) {
  setObjectName(QStringLiteral("WortPruefen"));
  setWindowTitle(QStringLiteral("Wort prüfen"));
  setModal(false);
  eingabe_->setObjectName(QStringLiteral("pruefwort"));
  eingabe_->setPlaceholderText(QStringLiteral("Wort eingeben"));
  // Entries are limited to 60 characters.
  eingabe_->setMaxLength(60);
  antwort_->setObjectName(QStringLiteral("pruefantwort"));
  antwort_->setWordWrap(true);
  antwort_->setTextFormat(Qt::PlainText);
  antwort_->setMinimumWidth(360);
  antwort_->setTextInteractionFlags(Qt::TextSelectableByMouse);
  auto* spalte = new QVBoxLayout(this);
  spalte->addWidget(eingabe_);
  spalte->addWidget(antwort_);
  spalte->addStretch();
  connect(eingabe_, &QLineEdit::textChanged, this, &WortPruefenFenster::antworten);
  connect(leser_, &QFutureWatcherBase::finished, this, [this] {
    // Taken out of the future, so that letting go of it frees the memory.
    if (isVisible() && leser_->future().resultCount() > 0) bestand_ = leser_->result();
    leser_->setFuture(QFuture<std::shared_ptr<const finder::Wortbestand>>());
    antworten();
  });
  // Other lists or sources: the details are read again.
  connect(&dienst_, &FinderDienst::wortschatz_neu, this, [this] {
    bestand_.reset();
    if (isVisible()) lesen();
    antworten();
  });
}

WortPruefenFenster::~WortPruefenFenster() {
  // Closing the program does not wait for the sources to be read to their end.
  if (abbrechen_) *abbrechen_ = true;
  // The flag cuts the read short, then the destructor waits for the task to return.
  leser_->waitForFinished();
}

void WortPruefenFenster::oeffnen() {
  show();
  raise();
  activateWindow();
  eingabe_->setFocus();
  eingabe_->selectAll();
  // hideEvent drops the details, so each opening reads them anew.
  if (!bestand_) lesen();
  antworten();
}

void WortPruefenFenster::hideEvent(QHideEvent* e) {
  // The sources' details take some 50 MB: they are held only while the window is open.
  if (abbrechen_) *abbrechen_ = true;
  bestand_.reset();
  QDialog::hideEvent(e);
}

void WortPruefenFenster::lesen() {
  // A running read is stopped and awaited first, so at most one runs and its flag can be replaced.
  if (leser_->isRunning()) {
    *abbrechen_ = true;
    leser_->waitForFinished();
  }
  abbrechen_ = std::make_shared<std::atomic<bool>>(false);
  // The plan is copied into the task; each read gets a fresh stop flag.
  leser_->setFuture(QtConcurrent::run([plan = dienst_.plan(), abbrechen = abbrechen_] {
    auto lesung = finder::bestand_lesen(plan, {}, abbrechen.get());
    return lesung ? std::make_shared<const finder::Wortbestand>(std::move(lesung->bestand))
                  : std::shared_ptr<const finder::Wortbestand>();
  }));
}

QString WortPruefenFenster::antwort() const { return antwort_->text(); }

void WortPruefenFenster::antworten() {
  const std::string eingabe = nach_utf8(eingabe_->text());
  // Empty or only spaces and tabs: the answer is cleared.
  if (eingabe.find_first_not_of(" \t") == std::string::npos) {
    antwort_->clear();
    return;
  }
  if (bestand_) {
    antwort_->setText(aus_utf8(judge::text(judge::pruefen(*bestand_, eingabe))));
    return;
  }
  // Until the details are read, the word graph of the proposals answers alone.
  const auto wortschatz = dienst_.wortschatz();
  const auto wort = finder::wort_normalisieren(eingabe);
  QString text;
  if (!wort) {
    // A word that cannot be normalised gets the judge's text for a verdict with no word.
    text = aus_utf8(judge::text(judge::Urteil{eingabe, std::nullopt, false, {}, {}, finder::Filterregel::keine}));
  } else if (wortschatz) {
    text = aus_utf8(cp1252::nach_utf8(*wort) + (wortschatz->graph.enthaelt(*wort) ? ": bekannt" : ": unbekannt"));
  }
  // Without a vocabulary the answer is only this note.
  antwort_->setText(text + QStringLiteral("\n(Die Wortquellen werden gelesen …)"));
}

}  // namespace kw::ui
