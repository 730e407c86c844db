#include "windows/proposals_window.h"

#include <QCheckBox>
#include <QFutureWatcher>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>
#include <QtConcurrent/QtConcurrentRun>
#include <algorithm>
#include <utility>

#include "board/texts.h"
#include "finder/generator.h"
#include "lists/list_font.h"
#include "windows/finder_service.h"

namespace kw::ui {
namespace {

const char* const kStil = R"(
QWidget#Zugvorschlaege { background: rgb(0, 75, 53); }
QWidget#Zugvorschlaege > QLabel { color: white; }
QLabel#listen_meldungen { color: rgb(255, 210, 150); }
QLabel#vorschlaege_hinweis { color: rgb(255, 230, 120); font-weight: bold; }
)";

// How long a new list may keep the player waiting before the old one is shown as out of date.
constexpr int kGeduldMs = 150;

// The tiles in play as a set: laying a proposal only moves them between rack and board, which changes their order
// but not the moves they allow, so the list stays as it is.
std::vector<std::pair<char, int>> steine(const finder::Stellung& s) {
  std::vector<std::pair<char, int>> v;
  for (const auto& b : s.bank) v.emplace_back(b.buchstabe, b.wert);
  std::sort(v.begin(), v.end());
  return v;
}

bool gleiche_stellung(const finder::Stellung& a, const finder::Stellung& b) {
  if (a.im_saeckchen != b.im_saeckchen || steine(a) != steine(b)) return false;
  for (std::size_t n = 0; n < a.felder.size(); ++n) {
    const auto& x = a.felder[n];
    const auto& y = b.felder[n];
    if (x.buchstabe != y.buchstabe || x.wert != y.wert || x.bfaktor != y.bfaktor || x.wfaktor != y.wfaktor) {
      return false;
    }
  }
  return true;
}

QTableWidgetItem* zelle(const QString& text, Qt::Alignment ausrichtung = Qt::AlignLeft | Qt::AlignVCenter) {
  auto* z = new QTableWidgetItem(text);
  z->setTextAlignment(ausrichtung);
  z->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
  return z;
}

// What the row of an exchange says when it is chosen: it cannot be laid.
std::string tausch_erklaerung(const equity::Bewertet& b) {
  return "Tausch: " + std::to_string(b.tausch.size()) + (b.tausch.size() == 1 ? " Stein (" : " Steine (") +
         equity::tausch_steine(b) + ") ins Säckchen zurückgeben und ebenso viele ziehen; ein Tausch wird nicht gelegt.";
}

}  // namespace

bool ZugvorschlaegeFenster::Auftrag::operator==(const Auftrag& b) const {
  return wortschatz == b.wortschatz && werte == b.werte && anzahl == b.anzahl &&
         gleiche_stellung(stellung, b.stellung);
}

ZugvorschlaegeFenster::ZugvorschlaegeFenster(const Spielstand& st, FinderDienst& dienst,
                                             std::function<void(const std::vector<ZuLegen>&)> legen,
                                             std::function<void()> uebernehmen, QWidget* eltern)
    : QWidget(eltern, Qt::Window), st_(st), dienst_(dienst), legen_(std::move(legen)) {
  setObjectName(QStringLiteral("Zugvorschlaege"));
  setWindowTitle(QStringLiteral("Zugvorschläge"));
  setAttribute(Qt::WA_StyledBackground);
  setStyleSheet(QString::fromLatin1(kStil));

  listen_ = new QLabel(this);
  listen_->setObjectName(QStringLiteral("listen_zusammenfassung"));
  // Messages quote file names and contents: shown as they are, never as HTML.
  listen_->setTextFormat(Qt::PlainText);
  meldungen_ = new QLabel(this);
  meldungen_->setObjectName(QStringLiteral("listen_meldungen"));
  meldungen_->setTextFormat(Qt::PlainText);
  meldungen_->setWordWrap(true);
  fortschritt_ = new QProgressBar(this);
  fortschritt_->setObjectName(QStringLiteral("listen_fortschritt"));
  fortschritt_->setRange(0, 100);
  fortschritt_->setFormat(QStringLiteral("Wortschatz wird aufgebaut … %p %"));
  hinweis_ = new QLabel(this);
  hinweis_->setObjectName(QStringLiteral("vorschlaege_hinweis"));
  hinweis_->setTextFormat(Qt::PlainText);
  hinweis_->setWordWrap(true);

  nach_punkten_ = new QCheckBox(QStringLiteral("Nach Punkten ordnen (statt nach Gleichwert)"), this);
  nach_punkten_->setObjectName(QStringLiteral("nach_punkten"));
  nach_punkten_->setStyleSheet(QStringLiteral("color: white;"));
  nach_punkten_->setChecked(dienst_.nach_punkten());
  connect(nach_punkten_, &QCheckBox::toggled, this, [this](bool an) {
    if (an != dienst_.nach_punkten()) dienst_.nach_punkten_setzen(an);
  });

  tabelle_ = new QTableWidget(0, 5, this);
  tabelle_->setObjectName(QStringLiteral("vorschlaege"));
  tabelle_->setHorizontalHeaderLabels({QStringLiteral("Position"), QStringLiteral("Wort"), QStringLiteral("Punkte"),
                                       QStringLiteral("Gleichwert"), QStringLiteral("Rest")});
  tabelle_->setFont(listenschrift());
  tabelle_->setSelectionBehavior(QAbstractItemView::SelectRows);
  tabelle_->setSelectionMode(QAbstractItemView::SingleSelection);
  tabelle_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  tabelle_->verticalHeader()->hide();
  tabelle_->verticalHeader()->setDefaultSectionSize(QFontMetrics(listenschrift()).height() + 6);
  tabelle_->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
  tabelle_->horizontalHeader()->setStretchLastSection(true);
  // A double click or Enter lays; a single click only chooses, whatever the desktop's click setting.
  connect(tabelle_, &QTableWidget::doubleClicked, this, [this] { legen_click(); });
  for (const auto taste : {Qt::Key_Return, Qt::Key_Enter}) {
    auto* k = new QShortcut(QKeySequence(taste), tabelle_, nullptr, nullptr, Qt::WidgetShortcut);
    connect(k, &QShortcut::activated, this, [this] { legen_click(); });
  }
  connect(tabelle_, &QTableWidget::itemSelectionChanged, this, [this] { zustand_zeigen(); });

  legen_knopf_ = new QPushButton(QStringLiteral("Legen"), this);
  legen_knopf_->setObjectName(QStringLiteral("Legen"));
  connect(legen_knopf_, &QPushButton::clicked, this, [this] { legen_click(); });
  auto* uebernehmen_knopf = new QPushButton(QStringLiteral("Wort in Top-Liste übernehmen"), this);
  uebernehmen_knopf->setObjectName(QStringLiteral("Uebernehmen"));
  connect(uebernehmen_knopf, &QPushButton::clicked, this, std::move(uebernehmen));
  auto* schliessen = new QPushButton(QStringLiteral("Schließen"), this);
  schliessen->setObjectName(QStringLiteral("Schliessen"));
  connect(schliessen, &QPushButton::clicked, this, &QWidget::close);

  auto* knoepfe = new QHBoxLayout;
  knoepfe->addWidget(legen_knopf_);
  knoepfe->addWidget(uebernehmen_knopf);
  knoepfe->addStretch();
  knoepfe->addWidget(schliessen);
  auto* spalte = new QVBoxLayout(this);
  spalte->addWidget(listen_);
  spalte->addWidget(meldungen_);
  spalte->addWidget(fortschritt_);
  spalte->addWidget(hinweis_);
  spalte->addWidget(nach_punkten_);
  spalte->addWidget(tabelle_, 1);
  spalte->addLayout(knoepfe);

  geduld_ = new QTimer(this);
  geduld_->setSingleShot(true);
  geduld_->setInterval(kGeduldMs);
  connect(geduld_, &QTimer::timeout, this, [this] {
    veraltet_ = !aktuell();
    zustand_zeigen();
  });
  wache_ = new QFutureWatcher<std::vector<equity::Bewertet>>(this);
  connect(wache_, &QFutureWatcherBase::finished, this, [this] { fertig(); });
  connect(&dienst_, &FinderDienst::geaendert, this, [this] {
    zustand_zeigen();
    brett_geaendert();
  });

  resize(420, 560);  // narrow enough to leave most of the board in sight on a small screen
  zustand_zeigen();
}

ZugvorschlaegeFenster::~ZugvorschlaegeFenster() {
  if (abbrechen_) *abbrechen_ = true;
}

void ZugvorschlaegeFenster::oeffnen() {
  if (!platziert_ && parentWidget() != nullptr) {
    // Beside the main window where the screen has room, else at the screen's right edge over the result list, so
    // the board stays in sight.
    platziert_ = true;
    const QRect haupt = parentWidget()->window()->frameGeometry();
    const QRect bildschirm = parentWidget()->screen()->availableGeometry();
    move(std::max(bildschirm.left(), std::min(haupt.right() + 1, bildschirm.right() - frameGeometry().width())),
         std::max(bildschirm.top(), haupt.top()));
  }
  show();
  raise();
  activateWindow();
}

void ZugvorschlaegeFenster::showEvent(QShowEvent* e) {
  brett_geaendert();
  QWidget::showEvent(e);
}

void ZugvorschlaegeFenster::brett_geaendert() {
  if (!isVisible()) return;  // caught up when shown
  Auftrag neu{finder::stellung_aus(st_), dienst_.wortschatz(), dienst_.nach_punkten() ? nullptr : dienst_.restwerte(),
              dienst_.anzahl()};
  if (laufend_) {
    if (*laufend_ == neu) {
      gewuenscht_.reset();
    } else {
      gewuenscht_ = std::move(neu);
    }
  } else if (!gezeigt_ || !(*gezeigt_ == neu)) {
    starten(std::move(neu));
  }
  zustand_zeigen();
}

void ZugvorschlaegeFenster::starten(Auftrag a) {
  // Without words, before the first move counts, without tiles or with too many there is nothing to compute.
  const bool rechnen = a.wortschatz && a.wortschatz->graph.woerter() > 0 && !a.stellung.bank.empty() &&
                       !finder::hinweis_ohne_zuege(a.stellung);
  if (!rechnen) {
    gezeigt_ = std::move(a);
    zeigen({});
    return;
  }
  laufend_ = std::move(a);
  geduld_->start();
  abbrechen_ = std::make_shared<std::atomic<bool>>(false);
  wache_->setFuture(QtConcurrent::run([auftrag = *laufend_, abbrechen = abbrechen_] {
    return equity::bewertete_vorschlaege(auftrag.wortschatz->graph, auftrag.stellung, auftrag.werte.get(),
                                         auftrag.werte ? equity::Ordnung::gleichwert : equity::Ordnung::punkte,
                                         static_cast<std::size_t>(auftrag.anzahl), abbrechen.get());
  }));
}

void ZugvorschlaegeFenster::fertig() {
  if (!laufend_) return;
  gezeigt_ = std::move(laufend_);
  laufend_.reset();
  zeigen(wache_->result());
  if (gewuenscht_) {
    Auftrag naechster = std::move(*gewuenscht_);
    gewuenscht_.reset();
    if (!(naechster == *gezeigt_)) starten(std::move(naechster));
  }
  if (aktuell()) {
    geduld_->stop();
    veraltet_ = false;
  }
  zustand_zeigen();
}

void ZugvorschlaegeFenster::zeigen(std::vector<equity::Bewertet> v) {
  if (v == vorschlaege_) return;
  // The chosen proposal stays chosen when it is still in the list; otherwise the best one is.
  const int gewaehlt = tabelle_->currentRow();
  std::optional<equity::Bewertet> bisher;
  if (gewaehlt >= 0 && gewaehlt < static_cast<int>(vorschlaege_.size())) {
    bisher = vorschlaege_[static_cast<std::size_t>(gewaehlt)];
  }
  vorschlaege_ = std::move(v);
  tabelle_->setRowCount(static_cast<int>(vorschlaege_.size()));
  int wahl = vorschlaege_.empty() ? -1 : 0;
  for (std::size_t i = 0; i < vorschlaege_.size(); ++i) {
    const auto& b = vorschlaege_[i];
    const auto& p = b.v;
    const int z = static_cast<int>(i);
    tabelle_->setItem(z, 0, zelle(b.ist_tausch() ? QStringLiteral("Tausch") : aus_utf8(finder::position_text(p))));
    tabelle_->setItem(z, 1, zelle(aus_utf8(b.ist_tausch() ? equity::tausch_steine(b) : finder::wort_utf8(p))));
    tabelle_->setItem(z, 2, zelle(QString::number(p.punkte), Qt::AlignRight | Qt::AlignVCenter));
    tabelle_->setItem(z, 3, zelle(aus_utf8(equity::gleichwert_text(b.gleichwert)), Qt::AlignRight | Qt::AlignVCenter));
    tabelle_->setItem(z, 4, zelle(aus_utf8(finder::rest_utf8(p))));
    if (b.ist_tausch()) {
      const QString erklaerung = aus_utf8(tausch_erklaerung(b));
      for (int s = 0; s < tabelle_->columnCount(); ++s) tabelle_->item(z, s)->setToolTip(erklaerung);
    }
    if (bisher && b == *bisher) wahl = z;
  }
  if (wahl >= 0) tabelle_->selectRow(wahl);
}

void ZugvorschlaegeFenster::zustand_zeigen() {
  const auto wortschatz = dienst_.wortschatz();
  listen_->setText(wortschatz ? aus_utf8(finder::zusammenfassung(wortschatz->bericht))
                              : QStringLiteral("Der Wortschatz wird aus den Wortlisten aufgebaut …"));
  QStringList meldungen;
  for (const auto& m : dienst_.meldungen()) meldungen << aus_utf8(m);
  meldungen_->setText(meldungen.join(QLatin1Char('\n')));
  meldungen_->setVisible(!meldungen.isEmpty());
  fortschritt_->setVisible(dienst_.baut());
  fortschritt_->setValue(dienst_.fortschritt());

  // One line says why the list is empty or cannot be laid; the position is the one shown or being computed.
  const auto* auftrag = laufend_ ? &*laufend_ : (gezeigt_ ? &*gezeigt_ : nullptr);
  std::string hinweis;
  if (auftrag == nullptr || !auftrag->wortschatz) {
    hinweis = dienst_.baut() ? "Die Vorschläge folgen, sobald die Wortlisten gelesen sind." : "";
  } else if (auftrag->wortschatz->graph.woerter() == 0) {
    hinweis = "Keine Wortliste enthält ein brauchbares Wort; ohne Wörter gibt es keine Vorschläge.";
  } else if (const auto erstzug = finder::hinweis_ohne_zuege(auftrag->stellung)) {
    hinweis = *erstzug;
  } else if (auftrag->stellung.bank.empty()) {
    hinweis = "Auf dem Bänkchen liegen keine Steine.";
  } else if (veraltet_) {
    hinweis = "Die Vorschläge werden berechnet …";
  } else if (aktuell() && vorschlaege_.empty()) {
    hinweis = "Mit diesen Steinen ist kein Zug aus den Wortlisten möglich.";
  } else if (const auto grund = vorschlag_nicht_legbar(st_)) {
    hinweis = *grund;
  } else if (const auto* b = gewaehlt(); b != nullptr && b->ist_tausch()) {
    hinweis = tausch_erklaerung(*b);
  } else if (!dienst_.restwerte() && !dienst_.nach_punkten()) {
    hinweis = dienst_.restwerte_meldung();
  }
  hinweis_->setText(aus_utf8(hinweis));
  hinweis_->setVisible(!hinweis.empty());
  nach_punkten_->setChecked(dienst_.nach_punkten());
  tabelle_->setColumnHidden(3, !dienst_.restwerte());
  tabelle_->setEnabled(!veraltet_);
  legen_knopf_->setEnabled(aktuell() && gewaehlt() != nullptr && !gewaehlt()->ist_tausch() &&
                           !vorschlag_nicht_legbar(st_));
}

const equity::Bewertet* ZugvorschlaegeFenster::gewaehlt() const {
  const int z = tabelle_->currentRow();
  return z >= 0 && z < static_cast<int>(vorschlaege_.size()) ? &vorschlaege_[static_cast<std::size_t>(z)] : nullptr;
}

void ZugvorschlaegeFenster::legen_click() {
  const auto* b = gewaehlt();
  if (!aktuell() || b == nullptr || b->ist_tausch()) return;
  std::vector<ZuLegen> steine;
  for (const auto& s : b->v.steine) steine.push_back({s.feld, s.buchstabe});
  legen_(steine);
}

}  // namespace kw::ui
