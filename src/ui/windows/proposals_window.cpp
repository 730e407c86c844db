/*
 * Keeps a table of move proposals in step with the board by running the move finder on a worker
 * thread. brett_geaendert builds a request (Auftrag) from the game state and the service's
 * settings: starten launches it when nothing runs, a request arriving meanwhile waits in
 * gewuenscht_ with only the latest kept, and fertig shows the result and starts that waiting one.
 * The geduld_ timer greys the list when a result takes longer than kGeduldMs. zustand_zeigen
 * recomputes every label, the hint line and the enabled states from the service and the three
 * requests, so most events end by calling it.
 */
#include "windows/proposals_window.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFutureWatcher>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QSignalBlocker>
#include <QTableWidget>
#include <QTextLayout>
#include <QTimer>
#include <QVBoxLayout>
#include <QtConcurrent/QtConcurrentRun>
#include <algorithm>
#include <utility>

#include "board/qt_dialogs.h"
#include "board/texts.h"
#include "lists/list_font.h"
#include "windows/finder_service.h"

namespace kw::ui {
namespace {

// The selectors match the object names set in the constructor, so renaming a widget there loses
// its colour here.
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
  // Sorting turns the rack into a multiset: A,E and E,A compare equal, while two E's still differ
  // from one.
  std::sort(v.begin(), v.end());
  return v;
}

bool gleiche_stellung(const finder::Stellung& a, const finder::Stellung& b) {
  // Bag and rack are compared first, which settles most differences before the squares are walked
  // one by one.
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

// The table's columns in order, each with its heading and what it shows of a proposal; an exchange shows "Tausch"
// and the tiles it gives back.
struct Spalte {
  const char* titel;
  // A plain function pointer; the captureless lambdas in kSpalten convert to it.
  QString (*text)(const equity::Bewertet&);
  Qt::Alignment ausrichtung = Qt::AlignLeft | Qt::AlignVCenter;
};
constexpr Qt::Alignment kRechts = Qt::AlignRight | Qt::AlignVCenter;
// A column's index is its place in this array; kGleichwertSpalte (3) must name "Gleichwert", so
// moving an entry here means changing it too.
const Spalte kSpalten[] = {
    {"Position",
     [](const equity::Bewertet& b) {
       return b.ist_tausch() ? QStringLiteral("Tausch") : aus_utf8(finder::position_text(b.v));
     }},
    {"Wort",
     [](const equity::Bewertet& b) {
       return aus_utf8(b.ist_tausch() ? equity::tausch_steine(b) : finder::wort_utf8(b.v));
     }},
    {"Punkte", [](const equity::Bewertet& b) { return QString::number(b.v.punkte); }, kRechts},
    {"Gleichwert", [](const equity::Bewertet& b) { return aus_utf8(equity::gleichwert_text(b.gleichwert)); }, kRechts},
    {"Rest", [](const equity::Bewertet& b) { return aus_utf8(finder::rest_utf8(b.v)); }},
};
// Hidden without leave values: then every equity is the points.
constexpr int kGleichwertSpalte = 3;

QTableWidgetItem* zelle(const QString& text, Qt::Alignment ausrichtung) {
  auto* z = new QTableWidgetItem(text);
  z->setTextAlignment(ausrichtung);
  // Without Qt::ItemIsEditable, a cell cannot be edited even if the table's edit triggers change.
  z->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
  return z;
}

// The first `zeilen` lines of `text` wrapped to `breite`, the last one cut with "…" when more would follow.
QStringList umbrochen(const QString& text, const QFont& schrift, int breite, int zeilen) {
  QTextLayout satz(text, schrift);
  QTextOption umbruch;
  umbruch.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);  // a long path breaks too
  satz.setTextOption(umbruch);
  satz.beginLayout();
  QStringList aus;
  // Lines are laid out one at a time; an extra line beyond `zeilen` only marks the previous one as
  // cut. Example with zeilen 2 and text needing three lines: lines one and two are kept, the third
  // triggers the ellipsis, and the result has two lines.
  for (QTextLine z = satz.createLine(); z.isValid(); z = satz.createLine()) {
    z.setLineWidth(breite);
    if (aus.size() == zeilen) {
      // " …" is added before eliding, so the cut line ends in an ellipsis whether it still fits or
      // gets shortened at the right.
      aus.back() = QFontMetrics(schrift).elidedText(aus.back() + QStringLiteral(" …"), Qt::ElideRight, breite);
      break;
    }
    // trimmed drops the space left at a word break.
    aus << text.mid(z.textStart(), z.textLength()).trimmed();
  }
  satz.endLayout();
  return aus;
}

// At most two lines for the notes: a single note wrapped, else the first one and how many more follow.
QString zwei_zeilen(const QStringList& meldungen, const QFont& schrift, int breite) {
  // An empty result; meldungen_zeigen then hides the label.
  if (meldungen.isEmpty()) return {};
  if (meldungen.size() == 1) return umbrochen(meldungen.front(), schrift, breite, 2).join(QLatin1Char('\n'));
  // Example with three notes: the first note on one line, then "… und 2 weitere (alle unter
  // „Details…“)".
  return umbrochen(meldungen.front(), schrift, breite, 1).join(QString()) + QLatin1Char('\n') +
         QStringLiteral("… und %1 weitere (alle unter „Details…“)").arg(meldungen.size() - 1);
}

// What the row of an exchange says when it is chosen: it cannot be laid.
std::string tausch_erklaerung(const equity::Bewertet& b) {
  // One tile gives "1 Stein (", three give "3 Steine (".
  return "Tausch: " + std::to_string(b.tausch.size()) + (b.tausch.size() == 1 ? " Stein (" : " Steine (") +
         equity::tausch_steine(b) + ") ins Säckchen zurückgeben und ebenso viele ziehen; ein Tausch wird nicht gelegt.";
}

}  // namespace

// Vocabulary and leave values count as equal only when they are the same shared object, so a
// rebuilt vocabulary starts a new computation even with equal contents. Switching "Nach Punkten
// ordnen" changes whether werte is null, and so the request.
bool ZugvorschlaegeFenster::Auftrag::operator==(const Auftrag& b) const {
  return wortschatz == b.wortschatz && werte == b.werte && wahl.anzahl == b.wahl.anzahl &&
         wahl.jedes_wort_einmal == b.wahl.jedes_wort_einmal && gleiche_stellung(stellung, b.stellung);
}

// st_ and dienst_ are kept as references: the game state and the service must outlive the window.
ZugvorschlaegeFenster::ZugvorschlaegeFenster(const Spielstand& st, FinderDienst& dienst,
                                             std::function<void(const Zug&)> legen,
                                             std::function<void(const std::optional<Zug>&)> uebernehmen,
                                             QWidget* eltern)
    : QWidget(eltern), st_(st), dienst_(dienst), legen_(std::move(legen)) {
  setObjectName(QStringLiteral("Zugvorschlaege"));
  setWindowTitle(QStringLiteral("Zugvorschläge"));
  setAttribute(Qt::WA_StyledBackground);
  setStyleSheet(QString::fromLatin1(kStil));

  listen_ = new QLabel(this);
  listen_->setObjectName(QStringLiteral("listen_zusammenfassung"));
  // Messages quote file names and contents: shown as they are, never as HTML.
  listen_->setTextFormat(Qt::PlainText);
  // Ignored width lets a long summary be cut instead of widening the window.
  listen_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
  details_ = new QPushButton(QStringLiteral("Details…"), this);
  details_->setObjectName(QStringLiteral("listen_details"));
  connect(details_, &QPushButton::clicked, this, &ZugvorschlaegeFenster::details_zeigen);
  meldungen_ = new QLabel(this);
  meldungen_->setObjectName(QStringLiteral("listen_meldungen"));
  meldungen_->setTextFormat(Qt::PlainText);
  meldungen_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);  // cut to the width, never widening
  fortschritt_ = new QProgressBar(this);
  fortschritt_->setObjectName(QStringLiteral("listen_fortschritt"));
  fortschritt_->setRange(0, 100);
  // %p is Qt's placeholder for the percentage.
  fortschritt_->setFormat(QStringLiteral("Wortschatz wird aufgebaut … %p %"));
  hinweis_ = new QLabel(this);
  hinweis_->setObjectName(QStringLiteral("vorschlaege_hinweis"));
  hinweis_->setTextFormat(Qt::PlainText);
  hinweis_->setWordWrap(true);

  einmal_ = new QCheckBox(QStringLiteral("jedes Wort nur einmal"), this);
  einmal_->setObjectName(QStringLiteral("jedes_wort_einmal"));
  einmal_->setStyleSheet(QStringLiteral("color: white;"));
  // The box is set from the service in zustand_zeigen under a QSignalBlocker, so only the player's
  // clicks reach this setter.
  connect(einmal_, &QCheckBox::toggled, this, [this](bool an) {
    if (const auto fehler = dienst_.jedes_wort_einmal_setzen(an)) {
      warnung(this, QStringLiteral("Zugvorschläge"), aus_utf8(*fehler));
    }
  });

  nach_punkten_ = new QCheckBox(QStringLiteral("Nach Punkten ordnen"), this);
  nach_punkten_->setObjectName(QStringLiteral("nach_punkten"));
  nach_punkten_->setStyleSheet(QStringLiteral("color: white;"));
  nach_punkten_->setChecked(dienst_.nach_punkten());
  connect(nach_punkten_, &QCheckBox::toggled, this, [this](bool an) {
    // zustand_zeigen sets this box from the service without blocking signals; this return keeps
    // that mirroring from writing the same value back to the service.
    if (an == dienst_.nach_punkten()) return;
    if (const auto fehler = dienst_.nach_punkten_setzen(an)) {
      warnung(this, QStringLiteral("Zugvorschläge"), aus_utf8(*fehler));
    }
  });

  tabelle_ = new QTableWidget(0, static_cast<int>(std::size(kSpalten)), this);
  tabelle_->setObjectName(QStringLiteral("vorschlaege"));
  QStringList titel;
  for (const auto& sp : kSpalten) titel << QString::fromUtf8(sp.titel);
  tabelle_->setHorizontalHeaderLabels(titel);
  tabelle_->setFont(listenschrift());
  tabelle_->setSelectionBehavior(QAbstractItemView::SelectRows);
  tabelle_->setSelectionMode(QAbstractItemView::SingleSelection);
  tabelle_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  tabelle_->verticalHeader()->hide();
  // Rows are the list font's height plus 6 pixels.
  tabelle_->verticalHeader()->setDefaultSectionSize(QFontMetrics(listenschrift()).height() + 6);
  tabelle_->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
  tabelle_->horizontalHeader()->setStretchLastSection(true);
  // A double click or Enter lays; a single click only chooses, whatever the desktop's click setting.
  connect(tabelle_, &QTableWidget::doubleClicked, this, [this] { legen_click(); });
  for (const auto taste : {Qt::Key_Return, Qt::Key_Enter}) {
    // Qt::WidgetShortcut: Return and keypad Enter lay only while the table itself has the
    // keyboard.
    auto* k = new QShortcut(QKeySequence(taste), tabelle_, nullptr, nullptr, Qt::WidgetShortcut);
    connect(k, &QShortcut::activated, this, [this] { legen_click(); });
  }
  // A new row changes the hint (an exchange explains itself) and whether "Legen" is enabled.
  connect(tabelle_, &QTableWidget::itemSelectionChanged, this, [this] { zustand_zeigen(); });

  legen_knopf_ = new QPushButton(QStringLiteral("Legen"), this);
  legen_knopf_->setObjectName(QStringLiteral("Legen"));
  connect(legen_knopf_, &QPushButton::clicked, this, [this] { legen_click(); });
  auto* uebernehmen_knopf = new QPushButton(QStringLiteral("Wort in Top-Liste übernehmen"), this);
  uebernehmen_knopf->setObjectName(QStringLiteral("Uebernehmen"));
  connect(uebernehmen_knopf, &QPushButton::clicked, this,
          [this, uebernehmen = std::move(uebernehmen)] { uebernehmen(gewaehlt()); });
  schliessen_ = new QPushButton(QStringLiteral("Schließen"), this);
  schliessen_->setObjectName(QStringLiteral("Schliessen"));
  connect(schliessen_, &QPushButton::clicked, this, &QWidget::close);

  // "Schließen" at the right of the other buttons, or below them where the window is narrow (knoepfe_anordnen).
  knoepfe_ = new QGridLayout;
  knoepfe_->addWidget(legen_knopf_, 0, 0);
  knoepfe_->addWidget(uebernehmen_knopf, 0, 1);
  // The empty stretching column 2 pushes "Schließen" to the right edge.
  knoepfe_->setColumnStretch(2, 1);
  knoepfe_->addWidget(schliessen_, 0, 3);
  // WidgetWithChildrenShortcut: Esc closes while the keyboard is anywhere inside the window.
  auto* esc = new QShortcut(QKeySequence(Qt::Key_Escape), this, nullptr, nullptr, Qt::WidgetWithChildrenShortcut);
  connect(esc, &QShortcut::activated, this, &QWidget::close);

  auto* kopf = new QHBoxLayout;
  kopf->addWidget(listen_, 1);
  kopf->addWidget(details_);
  // The choices of what the list shows, side by side.
  auto* wahl = new QHBoxLayout;
  wahl->addWidget(einmal_);
  wahl->addWidget(nach_punkten_);
  wahl->addStretch();
  auto* spalte = new QVBoxLayout(this);
  spalte->addLayout(kopf);
  spalte->addWidget(meldungen_);
  spalte->addWidget(fortschritt_);
  spalte->addWidget(hinweis_);
  spalte->addLayout(wahl);
  spalte->addWidget(tabelle_, 1);
  spalte->addLayout(knoepfe_);

  geduld_ = new QTimer(this);
  geduld_->setSingleShot(true);
  geduld_->setInterval(kGeduldMs);
  // Single shot, restarted by each starten. Example: a result taking 400 ms greys the list after
  // 150 ms with "Die Vorschläge werden berechnet …"; one taking 50 ms is stopped in fertig and
  // never greys it.
  connect(geduld_, &QTimer::timeout, this, [this] {
    veraltet_ = !aktuell();
    zustand_zeigen();
  });
  wache_ = new QFutureWatcher<std::vector<equity::Bewertet>>(this);
  // fertig runs in the window's thread, so members are touched only there.
  connect(wache_, &QFutureWatcherBase::finished, this, [this] { fertig(); });
  // Labels first, then a new request built from the service's current vocabulary and settings.
  connect(&dienst_, &FinderDienst::geaendert, this, [this] {
    zustand_zeigen();
    brett_geaendert();
  });

  zustand_zeigen();
}

ZugvorschlaegeFenster::~ZugvorschlaegeFenster() {
  // The worker holds its own copies of the request and the flag, so only the flag is set and
  // nothing waits for the worker.
  if (abbrechen_) *abbrechen_ = true;
}

std::optional<ZugvorschlaegeFenster::Zug> ZugvorschlaegeFenster::gewaehlt() const {
  const int z = tabelle_->currentRow();
  // currentRow can stay set while the selection is empty; both must point at a row of the current
  // list.
  if (!aktuell() || z < 0 || z >= static_cast<int>(vorschlaege_.size()) || tabelle_->selectedItems().isEmpty()) {
    return std::nullopt;
  }
  const auto& b = vorschlaege_[static_cast<std::size_t>(z)];
  if (b.ist_tausch()) return std::nullopt;  // an exchange is not laid
  Zug steine;
  // Each tile becomes its square and letter; the points and values are not passed on.
  for (const auto& s : b.v.steine) steine.push_back({s.feld, s.buchstabe});
  return steine;
}

void ZugvorschlaegeFenster::details_zeigen() {
  QStringList text;
  // Without a vocabulary only the notes are listed; paragraphs are joined by an empty line.
  if (const auto wortschatz = dienst_.wortschatz()) text << aus_utf8(finder::bericht_details(wortschatz->bericht));
  const auto meldungen = dienst_.meldungen();
  if (!meldungen.empty()) {
    text << QStringLiteral("Meldungen:");
    for (const auto& m : meldungen) text << QStringLiteral("• ") + aus_utf8(m);
  }
  QDialog d(this);
  d.setWindowTitle(QStringLiteral("Wortlisten"));
  auto* feld = new QPlainTextEdit(text.join(QStringLiteral("\n\n")), &d);
  feld->setObjectName(QStringLiteral("listen_details_text"));
  feld->setReadOnly(true);
  auto* knoepfe = new QDialogButtonBox(QDialogButtonBox::Close, &d);
  connect(knoepfe, &QDialogButtonBox::rejected, &d, &QDialog::reject);
  auto* lay = new QVBoxLayout(&d);
  lay->addWidget(feld);
  lay->addWidget(knoepfe);
  // Long lists of notes scroll inside the view; the dialog stays within the screen.
  const QSize frei = screen()->availableGeometry().size();
  // Example: 1366×700 free gives 640×420; 600×400 gives 560×340.
  d.resize(std::min(640, frei.width() - 40), std::min(420, frei.height() - 60));
  d.exec();
}

void ZugvorschlaegeFenster::closeEvent(QCloseEvent* e) {
  QWidget::closeEvent(e);
  emit geschlossen();
}

// Re-wraps the notes to the new width and decides where "Schließen" stands.
void ZugvorschlaegeFenster::resizeEvent(QResizeEvent* e) {
  QWidget::resizeEvent(e);
  meldungen_zeigen();
  // The needed width is both margins plus each button's size hint and one spacing per button.
  // Example: margins 9+9, hints 80, 220, 90 and spacing 6 give 426; a 400-pixel window moves
  // "Schließen" to row 1.
  int noetig = layout()->contentsMargins().left() + layout()->contentsMargins().right();
  for (int i = 0; i < knoepfe_->count(); ++i) {
    if (QWidget* w = knoepfe_->itemAt(i)->widget()) noetig += w->sizeHint().width() + knoepfe_->horizontalSpacing();
  }
  const int zeile = width() < noetig ? 1 : 0;
  // The button is moved only when its row differs, so plain resizes leave the grid alone.
  if (int z, sp, zs, ss; knoepfe_->getItemPosition(knoepfe_->indexOf(schliessen_), &z, &sp, &zs, &ss), z != zeile) {
    knoepfe_->removeWidget(schliessen_);
    if (zeile == 0) {
      knoepfe_->addWidget(schliessen_, 0, 3);
    } else {
      // Row 1, spanning all four columns, right-aligned.
      knoepfe_->addWidget(schliessen_, 1, 0, 1, 4, Qt::AlignRight);
    }
  }
}

void ZugvorschlaegeFenster::meldungen_zeigen() {
  QStringList meldungen;
  for (const auto& m : dienst_.meldungen()) meldungen << aus_utf8(m);
  // At least 80 pixels, so a label that is still narrow wraps to a readable width.
  meldungen_->setText(zwei_zeilen(meldungen, meldungen_->font(), std::max(80, meldungen_->width())));
  meldungen_->setVisible(!meldungen.isEmpty());
}

void ZugvorschlaegeFenster::showEvent(QShowEvent* e) {
  // brett_geaendert skips hidden windows; changes made meanwhile are caught up here.
  brett_geaendert();
  QWidget::showEvent(e);
}

void ZugvorschlaegeFenster::brett_geaendert() {
  if (!isVisible()) return;  // caught up when shown
  Auftrag neu{finder::stellung_aus(st_), dienst_.wortschatz(),
              {static_cast<std::size_t>(dienst_.anzahl()), dienst_.jedes_wort_einmal()},
              dienst_.nach_punkten() ? nullptr : dienst_.restwerte()};
  if (laufend_) {
    // The board returned to the position being computed: the waiting request is dropped. Example:
    // moves B and C during A leave only C waiting; B is never computed.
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
  // Recorded as shown with an empty list, so zustand_zeigen finds the reason for the hint line.
  if (!rechnen) {
    gezeigt_ = std::move(a);
    zeigen({});
    return;
  }
  laufend_ = std::move(a);
  geduld_->start();
  // A fresh flag for each computation, so stopping one never stops the next.
  abbrechen_ = std::make_shared<std::atomic<bool>>(false);
  // The request is copied into the task; the worker reads no member of the window.
  wache_->setFuture(QtConcurrent::run([auftrag = *laufend_, abbrechen = abbrechen_] {
    return equity::gezeigte_bewertete(auftrag.wortschatz->graph, auftrag.stellung, auftrag.werte.get(),
                                      auftrag.werte ? equity::Ordnung::gleichwert : equity::Ordnung::punkte,
                                      auftrag.wahl, abbrechen.get());
  }));
}

void ZugvorschlaegeFenster::fertig() {
  // A finish with nothing recorded as running is ignored.
  if (!laufend_) return;
  gezeigt_ = std::move(laufend_);
  // Moving out of an optional leaves it engaged, so it is reset explicitly.
  laufend_.reset();
  zeigen(wache_->result());
  if (gewuenscht_) {
    Auftrag naechster = std::move(*gewuenscht_);
    gewuenscht_.reset();
    // A waiting request equal to the one just shown needs no computation.
    if (!(naechster == *gezeigt_)) starten(std::move(naechster));
  }
  // When a new computation was started, the timer keeps running and a greyed list stays grey.
  if (aktuell()) {
    geduld_->stop();
    veraltet_ = false;
  }
  zustand_zeigen();
}

void ZugvorschlaegeFenster::zeigen(std::vector<equity::Bewertet> v) {
  // An unchanged list keeps its rows, selection and scroll position.
  if (v == vorschlaege_) return;
  // The chosen proposal stays chosen when it is still in the list; otherwise the best one is.
  const int gewaehlt = tabelle_->currentRow();
  std::optional<equity::Bewertet> bisher;
  if (gewaehlt >= 0 && gewaehlt < static_cast<int>(vorschlaege_.size())) {
    // The chosen entry is remembered by value, since its row may move in the new list.
    bisher = vorschlaege_[static_cast<std::size_t>(gewaehlt)];
  }
  vorschlaege_ = std::move(v);
  tabelle_->setRowCount(static_cast<int>(vorschlaege_.size()));
  int wahl = vorschlaege_.empty() ? -1 : 0;
  for (std::size_t i = 0; i < vorschlaege_.size(); ++i) {
    const auto& b = vorschlaege_[i];
    const int z = static_cast<int>(i);
    for (int k = 0; k < static_cast<int>(std::size(kSpalten)); ++k) {
      const auto& sp = kSpalten[static_cast<std::size_t>(k)];
      // setItem replaces the row's cells; the table deletes the old items.
      tabelle_->setItem(z, k, zelle(sp.text(b), sp.ausrichtung));
    }
    if (b.ist_tausch()) {
      const QString erklaerung = aus_utf8(tausch_erklaerung(b));
      for (int s = 0; s < tabelle_->columnCount(); ++s) tabelle_->item(z, s)->setToolTip(erklaerung);
    }
    if (bisher && b == *bisher) wahl = z;
  }
  // Nothing is selected when the list is empty.
  if (wahl >= 0) tabelle_->selectRow(wahl);
}

void ZugvorschlaegeFenster::zustand_zeigen() {
  const auto wortschatz = dienst_.wortschatz();
  listen_->setText(wortschatz ? aus_utf8(finder::zusammenfassung(wortschatz->bericht))
                              : QStringLiteral("Der Wortschatz wird aus den Wortlisten aufgebaut …"));
  details_->setVisible(wortschatz != nullptr || !dienst_.meldungen().empty());
  meldungen_zeigen();
  {
    // Blocks the box's signal, so mirroring the service does not call its setter again.
    const QSignalBlocker still(einmal_);
    einmal_->setChecked(dienst_.jedes_wort_einmal());
  }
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
  } else if (const auto* b = gewaehlter_eintrag(); b != nullptr && b->ist_tausch()) {
    hinweis = tausch_erklaerung(*b);
  } else if (!dienst_.restwerte() && !dienst_.nach_punkten()) {
    hinweis = dienst_.restwerte_meldung();
  }
  hinweis_->setText(aus_utf8(hinweis));
  hinweis_->setVisible(!hinweis.empty());
  nach_punkten_->setChecked(dienst_.nach_punkten());
  // Without leave values the equity column is hidden.
  tabelle_->setColumnHidden(kGleichwertSpalte, !dienst_.restwerte());
  // A list out of date is greyed; the keyboard it had comes back to it with the new proposals.
  if (veraltet_ && tabelle_->hasFocus()) fokus_wartet_ = true;
  tabelle_->setEnabled(!veraltet_);
  if (!veraltet_ && fokus_wartet_) {
    fokus_wartet_ = false;
    if (isActiveWindow()) tabelle_->setFocus();
  }
  // Enabled only for a current list, a chosen row that is not an exchange, and a board that allows
  // laying.
  legen_knopf_->setEnabled(aktuell() && gewaehlt().has_value() && !vorschlag_nicht_legbar(st_));
}

const equity::Bewertet* ZugvorschlaegeFenster::gewaehlter_eintrag() const {
  const int z = tabelle_->currentRow();
  // Unlike gewaehlt, ignores whether the list is current or the row selected, and returns
  // exchanges too.
  return z >= 0 && z < static_cast<int>(vorschlaege_.size()) ? &vorschlaege_[static_cast<std::size_t>(z)] : nullptr;
}

void ZugvorschlaegeFenster::legen_click() {
  // Does nothing when gewaehlt is nullopt, so a double click on an exchange or an out-of-date list
  // lays nothing.
  if (const auto zug = gewaehlt()) legen_(*zug);
}

}  // namespace kw::ui
