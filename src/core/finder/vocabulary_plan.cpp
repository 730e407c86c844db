/*
 * Turns the active lists and the chosen installed sources into a plan, derives the cache key of
 * that plan, and reads everything the plan names into one judged collection with its report. The
 * key has two parts mixed by gesamt: the lists' part from listen_schluessel or listen_lesen, and
 * the sources' part from the files' stat data and the choice. bestand_lesen reads the lists first
 * and hands their words to wortbestand_sammeln as the leading source, ahead of each switched-on
 * installed package. It then builds the report in the plan's order of packages.
 */
#include "finder/vocabulary_plan.h"

#include <sys/stat.h>

#include <algorithm>

#include "engine/cp1252.h"
#include "finder/checksum.h"
#include "finder/file_chunks.h"

namespace kw::finder {
namespace {

// Raised whenever the reading of the sources, the filter or the generated forms change.
constexpr std::uint64_t kPlanFormat = 4;

// The sources' part of the key: which are read, and each file's identity as the system tells it.
std::uint64_t quellen_schluessel(const Wortschatzplan& plan) {
  // A package that is off or not installed still adds its name and a zero flag, so switching it on
  // changes the key before any of its files is looked at.
  Pruefsumme key;
  key.dazu(kPlanFormat);
  for (const auto& p : plan.pakete) {
    key.dazu(schluesselname(p.paket));
    const bool lesen = p.installiert && plan.wahl.an(p.paket);
    key.dazu(std::uint64_t{lesen});
    if (!lesen) continue;
    for (const auto& datei : p.dateien) {
      key.dazu(datei.native());
      struct stat info {};
      // A file that cannot be stat'ed adds a single zero instead of its four fields, so the key
      // differs once the file appears.
      if (::stat(datei.c_str(), &info) != 0) {
        key.dazu(std::uint64_t{0});
        continue;
      }
      // Size, inode and modification time to the nanosecond stand for the bytes: a file replaced
      // by another changes the key without being read.
      key.dazu(static_cast<std::uint64_t>(info.st_size));
      key.dazu(static_cast<std::uint64_t>(info.st_ino));
      key.dazu(static_cast<std::uint64_t>(info.st_mtim.tv_sec));
      key.dazu(static_cast<std::uint64_t>(info.st_mtim.tv_nsec));
    }
  }
  key.dazu(std::uint64_t{plan.wahl.filtern});
  key.dazu(std::uint64_t{plan.wahl.erzeugen});
  return key.wert();
}

std::uint64_t gesamt(std::uint64_t listen, std::uint64_t quellen) {
  Pruefsumme key;
  key.dazu(listen);
  key.dazu(quellen);
  return key.wert();
}

// The player's lists as one source of the collection: their words are read already.
Lesequelle spielerquelle(const std::vector<Wortquelle>& listen, const std::vector<std::string>& woerter) {
  std::string name = listen.size() == 1 ? anzeigename(listen.front().datei.filename()) : "eigene Listen";
  return {std::move(name), Quellrolle::spieler, false,
          [&woerter](const sources::Eintragsziel& ziel, const std::atomic<bool>*) {
            for (const auto& w : woerter) ziel(sources::Eintrag{cp1252::nach_utf8(w)});
            return sources::Quellbericht{true, woerter.size(), ""};
          }};
}

}  // namespace

Wortschatzplan nur_listen(std::vector<Wortquelle> listen) { return {std::move(listen), {}, {}, {}}; }

Wortschatzplan voller_plan(std::vector<Wortquelle> listen, const Quellenwahl& wahl, const Paketorte& orte) {
  Wortschatzplan plan{{}, {}, wahl, orte};
  for (auto& q : listen) {
    if (q.art == Quellenart::system) {
      plan.orte.ngerman = q.datei;
    } else {
      plan.listen.push_back(std::move(q));
    }
  }
  plan.pakete = paketquellen(plan.orte);
  return plan;
}

std::optional<std::uint64_t> plan_schluessel(const Wortschatzplan& plan, const std::atomic<bool>* abbrechen) {
  const auto listen = listen_schluessel(plan.listen, abbrechen);
  if (!listen) return std::nullopt;
  return plan_schluessel(plan, *listen);
}

std::uint64_t plan_schluessel(const Wortschatzplan& plan, std::uint64_t listen) {
  return gesamt(listen, quellen_schluessel(plan));
}

std::optional<Bestandslesung> bestand_lesen(const Wortschatzplan& plan, const std::function<void(int)>& fortschritt,
                                            const std::atomic<bool>* abbrechen) {
  const auto melden = [&](int p) {
    if (fortschritt) fortschritt(p);
  };
  const auto quellen_vorher = quellen_schluessel(plan);
  // The lists fill 0..10 of the progress and the sources 10..100; the lists at 50 report 5.
  auto sammlung = listen_lesen(plan.listen, [&](int p) { melden(p / 10); }, abbrechen);
  if (!sammlung) return std::nullopt;

  std::vector<Lesequelle> lesequellen;
  if (!sammlung->woerter.empty()) lesequellen.push_back(spielerquelle(plan.listen, sammlung->woerter));
  std::vector<const Paketquelle*> gelesen;
  for (const auto& p : plan.pakete) {
    if (!p.installiert || !plan.wahl.an(p.paket)) continue;
    lesequellen.push_back(lesequelle(p, plan.orte));
    gelesen.push_back(&p);
  }
  // At least 1, so the division below is never by zero; with four sources, q = 2 reports 10 +
  // 90*2/4 = 55.
  const auto anzahl = std::max<std::size_t>(lesequellen.size(), 1);
  auto bestand = wortbestand_sammeln(
      lesequellen, Bestandseinstellung{plan.wahl.filtern, plan.wahl.erzeugen},
      [&](std::size_t q) { melden(10 + static_cast<int>(90 * q / anzahl)); }, abbrechen);
  if (!bestand) return std::nullopt;
  std::vector<std::string>().swap(sammlung->woerter);

  Bestandslesung lesung{std::move(*bestand), std::move(sammlung->bericht), 0};
  auto& bericht = lesung.bericht;
  // The index into bestand.quellen relies on wortbestand_sammeln keeping the order of lesequellen:
  // erste is 1 when the player's source leads, 0 when the lists gave no word.
  const std::size_t erste = lesequellen.size() - gelesen.size();  // the player's lists come first
  for (const auto& p : plan.pakete) {
    Listenbericht lb;
    lb.datei = p.dateien.empty() ? std::filesystem::path() : p.dateien.front();
    lb.art = Quellenart::paket;
    lb.name = p.name;
    lb.benutzt = p.installiert && plan.wahl.an(p.paket);
    if (!p.installiert) lb.meldung = "Paket " + p.debian + " nicht installiert";
    // A package not in `gelesen` keeps gelesen false and zero counts; only an uninstalled one gets
    // a message.
    const auto it = std::find(gelesen.begin(), gelesen.end(), &p);
    if (it != gelesen.end()) {
      const auto& q = lesung.bestand.quellen[erste + static_cast<std::size_t>(it - gelesen.begin())];
      lb.gelesen = q.bericht.gelesen;
      lb.woerter = q.woerter;
      lb.entfernt = q.entfernt;
      lb.meldung = q.bericht.meldung;
    }
    bericht.listen.push_back(std::move(lb));
  }
  // With generated forms on, the last entry of bestand.quellen is taken as their source and listed
  // after every package.
  if (plan.wahl.erzeugen && !plan.pakete.empty()) {
    const auto& q = lesung.bestand.quellen.back();
    Listenbericht lb;
    lb.art = Quellenart::paket;
    lb.name = q.name;
    lb.gelesen = true;
    lb.woerter = q.woerter;
    lb.entfernt = q.entfernt;
    bericht.listen.push_back(std::move(lb));
  }
  bericht.woerter = lesung.bestand.aktive();
  // A source file replaced while it was read (a package update) leaves a key that no later look-up finds.
  lesung.schluessel = gesamt(sammlung->schluessel, quellen_vorher == quellen_schluessel(plan) ? quellen_vorher : 0);
  return lesung;
}

}  // namespace kw::finder
