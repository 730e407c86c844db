#include "windows/finder_service.h"

#include <QFileSystemWatcher>
#include <QTimer>
#ifdef __GLIBC__
#include <malloc.h>
#endif
#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <exception>
#include <functional>
#include <mutex>
#include <set>
#include <system_error>
#include <variant>

#include "files/file_panel.h"

namespace kw::ui {

FinderDienst::FinderDienst(QObject* eltern)
    : QObject(eltern),
      waechter_(new QFileSystemWatcher(this)),
      nachsehen_(new QTimer(this)) {
  nachsehen_->setSingleShot(true);
  nachsehen_->setInterval(400);
  connect(nachsehen_, &QTimer::timeout, this, &FinderDienst::nachsehen);
  connect(waechter_, &QFileSystemWatcher::fileChanged, nachsehen_, qOverload<>(&QTimer::start));
  connect(waechter_, &QFileSystemWatcher::directoryChanged, nachsehen_, qOverload<>(&QTimer::start));
}

struct FinderDienst::Bau {
  std::atomic<bool> abbrechen{false};
  std::mutex m;
  std::condition_variable beendet_cv;
  bool beendet = false;
  FinderDienst* dienst;  // nullptr once the service is gone

  explicit Bau(FinderDienst* d) : dienst(d) {}
  // Runs `f(dienst)` on the service's thread, unless the service is gone by then.
  template <class F>
  void melden(F f) {
    const std::lock_guard sperre(m);
    if (dienst != nullptr) {
      QMetaObject::invokeMethod(dienst, [d = dienst, f = std::move(f)]() mutable { f(d); }, Qt::QueuedConnection);
    }
  }
};

FinderDienst::~FinderDienst() {
  if (!bau_) return;
  bau_->abbrechen = true;
  // Reading and building stop within moments of the flag; writing the cache may not, and closing must not wait
  // for it (an unfinished cache file is never put in place).
  constexpr auto kGeduld = std::chrono::milliseconds(300);
  std::unique_lock sperre(bau_->m);
  const bool beendet = bau_->beendet_cv.wait_for(sperre, kGeduld, [&] { return bau_->beendet; });
  bau_->dienst = nullptr;
  sperre.unlock();
  if (beendet) {
    faden_.join();
  } else {
    faden_.detach();
  }
}

void FinderDienst::starten(const std::filesystem::path& spiele, const std::filesystem::path& systemliste,
                           const finder::Paketorte& orte, const std::filesystem::path& restwerte) {
  restwerte_.reset();
  restwerte_meldung_.clear();
  if (restwerte.empty()) {
    restwerte_meldung_ = "Die Restwerte des Programms (share/kachelwort/restwerte.txt) wurden nicht gefunden; die "
                         "Vorschläge sind nach Punkten geordnet.";
  } else if (auto gelesen = equity::restwerte_lesen(restwerte); auto* w = std::get_if<equity::Restwerte>(&gelesen)) {
    restwerte_ = std::make_shared<const equity::Restwerte>(std::move(*w));
  } else {
    std::string meldung = std::get<Dateifehler>(gelesen).meldung;
    if (!meldung.empty() && meldung.back() == '.') meldung.pop_back();
    restwerte_meldung_ = meldung + "; die Vorschläge sind nach Punkten geordnet.";
  }
  spiele_ = spiele;
  systemliste_ = systemliste;
  orte_ = orte;
  plan_.wahl = {};
  weitere_.clear();
  einstellungs_hinweise_.clear();
  einstellung_ = {};
  if (!spiele_.empty()) {
    auto einstellung = finder::listen_einstellung_lesen(finder::listen_einstellung_datei(spiele_));
    weitere_ = std::move(einstellung.weitere);
    einstellungs_hinweise_ = std::move(einstellung.hinweise);
    auto wahl = finder::quellenwahl_lesen(finder::quellenwahl_datei(spiele_));
    plan_.wahl = wahl.wahl;
    einstellungs_hinweise_.insert(einstellungs_hinweise_.end(), wahl.hinweise.begin(), wahl.hinweise.end());
    einstellung_ = vorschlagseinstellung_lesen(vorschlagseinstellung_datei(spiele_));
  }
  quellen_bestimmen();
  bauen();
}

std::vector<std::string> FinderDienst::meldungen() const {
  std::vector<std::string> m = einstellungs_hinweise_;
  m.insert(m.end(), einstellung_.hinweise.begin(), einstellung_.hinweise.end());
  if (wortschatz_) {
    const auto listen = wortschatz_->bericht.meldungen();
    m.insert(m.end(), listen.begin(), listen.end());
  }
  if (!bau_meldung_.empty()) m.push_back(bau_meldung_);
  return m;
}

namespace {

// What a player is told when a setting could not be stored.
std::optional<std::string> gespeichert(const std::filesystem::path& spiele,
                                       const std::function<std::optional<Dateifehler>()>& schreiben) {
  if (spiele.empty()) {
    return "Ohne ein Verzeichnis Spiele kann die Einstellung nicht gespeichert werden; sie gilt bis zum Ende des "
           "Programms.";
  }
  if (auto f = schreiben()) return f->meldung;
  return std::nullopt;
}

}  // namespace

std::optional<std::string> FinderDienst::weitere_setzen(std::vector<std::filesystem::path> weitere) {
  weitere_ = std::move(weitere);
  auto meldung = gespeichert(spiele_, [&] {
    return finder::listen_einstellung_schreiben(finder::listen_einstellung_datei(spiele_), weitere_);
  });
  quellen_bestimmen();
  bauen();
  return meldung;
}

std::optional<std::string> FinderDienst::anzahl_setzen(int anzahl) {
  einstellung_.anzahl = std::clamp(anzahl, 1, kVorschlaegeHoechstens);
  return einstellung_speichern();
}

std::optional<std::string> FinderDienst::jedes_wort_einmal_setzen(bool an) {
  einstellung_.jedes_wort_einmal = an;
  return einstellung_speichern();
}

std::optional<std::string> FinderDienst::nach_punkten_setzen(bool nach_punkten) {
  einstellung_.nach_punkten = nach_punkten;
  return einstellung_speichern();
}

std::optional<std::string> FinderDienst::einstellung_speichern() {
  einstellung_.hinweise.clear();
  auto meldung = gespeichert(
      spiele_, [&] { return vorschlagseinstellung_schreiben(vorschlagseinstellung_datei(spiele_), einstellung_); });
  emit geaendert();
  return meldung;
}

std::optional<std::string> FinderDienst::wahl_setzen(const finder::Quellenwahl& wahl) {
  plan_.wahl = wahl;
  auto meldung =
      gespeichert(spiele_, [&] { return finder::quellenwahl_schreiben(finder::quellenwahl_datei(spiele_), wahl); });
  quellen_bestimmen();
  bauen();
  return meldung;
}

void FinderDienst::quellen_bestimmen() {
  quellen_ = finder::aktive_quellen(spiele_, weitere_, systemliste_);
  const auto wahl = plan_.wahl;
  plan_ = systemliste_.empty() ? finder::nur_listen(quellen_) : finder::voller_plan(quellen_, wahl, orte_);
  plan_.wahl = wahl;
  beobachten();
}

void FinderDienst::bauen() {
  gebaut_aus_ = stempel();
  if (bau_) {
    // The running build is for lists that are no longer current: stop it, and start again once it has ended.
    bau_->abbrechen = true;
    nochmal_ = true;
    return;
  }
  fortschritt_ = 0;
  bau_ = std::make_shared<Bau>(this);
  // The thread holds only its own copies and the shared state, never the service itself.
  faden_ = std::thread([bau = bau_, plan = plan_, daten = spiele_] {
    int gemeldet = -1;
    const auto fortschritt = [&](int p) {
      if (p == gemeldet) return;
      gemeldet = p;
      bau->melden([p](FinderDienst* d) {
        d->fortschritt_ = p;
        emit d->geaendert();
      });
    };
    finder::Bereitstellung b;
    try {
      b = finder::wortschatz_bereitstellen(plan, daten, fortschritt, &bau->abbrechen);
    } catch (const std::exception&) {
      // Out of memory or the like: the program goes on with the vocabulary it has.
      b.cache_meldung = "Der Wortschatz konnte nicht aufgebaut werden; die Zugvorschläge bleiben bei den bisherigen "
                        "Wortlisten.";
    }
    bau->melden([b = std::move(b)](FinderDienst* d) mutable { d->fertig(std::move(b)); });
    const std::lock_guard sperre(bau->m);
    bau->beendet = true;
    bau->beendet_cv.notify_all();
  });
  emit geaendert();
}

void FinderDienst::fertig(finder::Bereitstellung b) {
  faden_.join();
  bau_.reset();
#ifdef __GLIBC__
  // Reading the lists and building the graph took far more memory than the graph keeps; the worker's heap would
  // otherwise hold on to it for the rest of the run.
  malloc_trim(0);
#endif
  const bool neu = b.wortschatz != nullptr;
  if (neu) wortschatz_ = std::move(b.wortschatz);
  if (neu || !b.cache_meldung.empty()) bau_meldung_ = std::move(b.cache_meldung);
  if (nochmal_) {
    nochmal_ = false;
    bauen();
  } else {
    emit geaendert();
  }
  if (neu) emit wortschatz_neu();
}

std::vector<FinderDienst::Stempel> FinderDienst::stempel() const {
  std::vector<Stempel> s;
  for (const auto& q : quellen_) {
    std::error_code ec;
    Stempel st;
    st.groesse = std::filesystem::file_size(q.datei, ec);
    st.da = !ec;
    if (st.da) st.zeit = std::filesystem::last_write_time(q.datei, ec);
    s.push_back(st);
  }
  return s;
}

void FinderDienst::beobachten() {
  if (const auto alt = waechter_->files() + waechter_->directories(); !alt.isEmpty()) waechter_->removePaths(alt);
  // The files themselves, and their folders: a list saved by replacing its file is a new file to the watcher.
  std::set<std::filesystem::path> pfade;
  for (const auto& q : quellen_) {
    std::error_code ec;
    if (std::filesystem::exists(q.datei, ec)) pfade.insert(q.datei);
    if (std::filesystem::is_directory(q.datei.parent_path(), ec)) pfade.insert(q.datei.parent_path());
  }
  QStringList liste;
  for (const auto& p : pfade) liste << qpfad(p);
  if (!liste.isEmpty()) waechter_->addPaths(liste);
}

void FinderDienst::nachsehen() {
  beobachten();
  if (stempel() != gebaut_aus_) bauen();
}

}  // namespace kw::ui
