#include "finder/vocabulary.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <system_error>
#include <variant>

#include "finder/checksum.h"
#include "finder/file_chunks.h"

namespace kw::finder {
namespace {

// The cache file: the magic text, the format, the key, the report, the arcs, then the checksum of all before it.
// Numbers in the machine's own byte order: a cache from another kind of machine fails the format check.
constexpr std::string_view kMagie = "KWGRAPH\n";
// Raised whenever the file layout, the graph layout or the reading of the lists changes.
constexpr std::uint32_t kFormat = 5;
// The largest graph and a report of many lists.
constexpr std::uintmax_t kHoechstensCacheBytes =
    Wortgraph::kHoechstensBoegen * sizeof(Wortgraph::Bogen) + 64u * 1024 * 1024;

void anhaengen(std::string& aus, std::uint64_t zahl) { aus.append(reinterpret_cast<const char*>(&zahl), 8); }
void anhaengen(std::string& aus, std::string_view text) {
  anhaengen(aus, std::uint64_t{text.size()});
  aus.append(text);
}

// Reads the cache file's fields in order; any read past the end leaves it failed.
class Leser {
 public:
  explicit Leser(std::string_view daten) : d_(daten) {}
  bool ok() const { return ok_; }
  std::size_t uebrig() const { return d_.size(); }
  std::uint64_t zahl() {
    std::uint64_t z = 0;
    if (d_.size() < 8) {
      ok_ = false;
      return 0;
    }
    std::memcpy(&z, d_.data(), 8);
    d_.remove_prefix(8);
    return z;
  }
  std::string_view text() {
    const auto n = zahl();
    if (!ok_ || n > d_.size()) {
      ok_ = false;
      return {};
    }
    const auto t = d_.substr(0, n);
    d_.remove_prefix(n);
    return t;
  }

 private:
  std::string_view d_;
  bool ok_ = true;
};

std::string bericht_bytes(const Ladebericht& b) {
  std::string aus;
  anhaengen(aus, std::uint64_t{b.woerter});
  anhaengen(aus, std::uint64_t{b.listen.size()});
  for (const auto& l : b.listen) {
    anhaengen(aus, std::string_view(l.datei.native()));  // the name's bytes: a display name may stand for several
    anhaengen(aus, static_cast<std::uint64_t>(l.art));
    anhaengen(aus, std::uint64_t{l.gelesen});
    anhaengen(aus, std::uint64_t{l.woerter});
    anhaengen(aus, std::uint64_t{l.uebergangen});
    anhaengen(aus, l.meldung);
    anhaengen(aus, l.name);
    anhaengen(aus, std::uint64_t{l.benutzt});
    for (const auto n : l.entfernt) anhaengen(aus, std::uint64_t{n});
  }
  return aus;
}

std::optional<Ladebericht> bericht_lesen(Leser& l) {
  Ladebericht b;
  b.woerter = l.zahl();
  const auto n = l.zahl();
  for (std::uint64_t i = 0; i < n && l.ok(); ++i) {
    Listenbericht lb;
    const auto name = l.text();
    lb.datei = std::filesystem::path(std::string(name));
    lb.art = static_cast<Quellenart>(l.zahl() % 4);
    lb.gelesen = l.zahl() != 0;
    lb.woerter = l.zahl();
    lb.uebergangen = l.zahl();
    lb.meldung = std::string(l.text());
    lb.name = std::string(l.text());
    lb.benutzt = l.zahl() != 0;
    for (auto& zahl : lb.entfernt) zahl = l.zahl();
    b.listen.push_back(std::move(lb));
  }
  if (!l.ok()) return std::nullopt;
  return b;
}

// The key: the format and the plan's key (the lists as listen_lesen and listen_schluessel sum them, the sources).
std::uint64_t schluessel(std::uint64_t plan) {
  Pruefsumme key;
  key.dazu(std::uint64_t{kFormat});
  key.dazu(plan);
  return key.wert();
}

// The fixed start of the file: the magic text, the format and the key.
std::string kopf(std::uint64_t key) {
  std::string aus(kMagie);
  anhaengen(aus, std::uint64_t{kFormat});
  anhaengen(aus, key);
  return aus;
}

std::optional<Wortschatz> cache_lesen(const std::filesystem::path& datei, std::uint64_t key) {
  using Bogen = Wortgraph::Bogen;
  auto offen = Lesedatei::oeffnen(datei);
  auto* d = std::get_if<Lesedatei>(&offen);
  if (d == nullptr) return std::nullopt;
  const auto groesse = d->groesse();
  if (groesse > kHoechstensCacheBytes || groesse < kMagie.size() + 8) return std::nullopt;
  // First the head up to the arcs, in pieces growing twice as large: another program's file, an older cache or one
  // for other lists is refused after its first bytes.
  const std::string erwartet = kopf(key);
  std::string vorn;
  std::optional<Ladebericht> bericht;
  std::uint64_t woerter = 0;
  std::uint64_t laenge = 0;  // of the arcs, in bytes
  std::size_t anfang = 0;    // of the arcs in the file
  for (std::size_t stueck = 64 * 1024; !bericht; stueck *= 2) {
    const std::size_t vorher = vorn.size();
    vorn.resize(static_cast<std::size_t>(std::min<std::uintmax_t>(groesse, vorher + stueck)));
    const auto n = d->lesen(vorn.data() + vorher, vorn.size() - vorher);
    if (!std::holds_alternative<std::size_t>(n) || std::get<std::size_t>(n) != vorn.size() - vorher) {
      return std::nullopt;
    }
    const auto k = std::min(vorn.size(), erwartet.size());
    if (vorn.compare(0, k, erwartet, 0, k) != 0) return std::nullopt;
    if (vorn.size() < erwartet.size()) return std::nullopt;  // the whole file is shorter than the head
    Leser l(std::string_view(vorn).substr(erwartet.size()));
    bericht = bericht_lesen(l);
    woerter = l.zahl();
    laenge = l.zahl();
    if (!l.ok()) bericht.reset();
    anfang = vorn.size() - l.uebrig();
    if (!bericht && vorn.size() == groesse) return std::nullopt;
  }
  if (laenge == 0 || laenge % sizeof(Bogen) != 0 || laenge / sizeof(Bogen) > Wortgraph::kHoechstensBoegen ||
      anfang + 8 > groesse || laenge != groesse - 8 - anfang) {
    return std::nullopt;
  }
  // Then the arcs straight into the graph's array: what the head's pieces held of them first, the rest read in
  // place, each piece summed while it is still in the processor's cache.
  Pruefsumme summe;
  summe.dazu(std::string_view(vorn).substr(0, anfang));
  Wortgraph::Bogenfeld boegen(static_cast<std::size_t>(laenge / sizeof(Bogen)));
  char* const bytes = reinterpret_cast<char*>(boegen.data());
  const std::size_t schon = std::min(vorn.size() - anfang, static_cast<std::size_t>(laenge));
  std::memcpy(bytes, vorn.data() + anfang, schon);
  std::string pruef = vorn.substr(anfang + schon);  // bytes of the checksum read with the head
  summe.dazu(std::string_view(bytes, schon));
  for (std::size_t gelesen = schon; gelesen < laenge;) {
    const std::size_t stueck = std::min<std::size_t>(laenge - gelesen, 1024 * 1024);
    const auto n = d->lesen(bytes + gelesen, stueck);
    if (!std::holds_alternative<std::size_t>(n) || std::get<std::size_t>(n) != stueck) return std::nullopt;
    summe.dazu(std::string_view(bytes + gelesen, stueck));
    gelesen += stueck;
  }
  // The checksum, and nothing after it (a file that grew while it was read is no cache of ours).
  const std::size_t fehlt = 8 - pruef.size();
  pruef.resize(9);
  const auto n = d->lesen(pruef.data() + 8 - fehlt, fehlt + 1);
  if (!std::holds_alternative<std::size_t>(n) || std::get<std::size_t>(n) != fehlt) return std::nullopt;
  pruef.resize(8);
  if (Leser(pruef).zahl() != summe.wert()) return std::nullopt;
  auto graph = Wortgraph::aus_bogenfeld(std::move(boegen), static_cast<std::size_t>(woerter));
  if (!graph) return std::nullopt;
  return Wortschatz{std::move(*graph), std::move(*bericht), true};
}

std::optional<Dateifehler> cache_schreiben(const std::filesystem::path& datei, std::uint64_t key, const Wortschatz& w) {
  std::string aus = kopf(key);
  aus += bericht_bytes(w.bericht);
  anhaengen(aus, std::uint64_t{w.graph.woerter()});
  const auto& b = w.graph.boegen();
  anhaengen(aus, std::string_view(reinterpret_cast<const char*>(b.data()), b.size() * sizeof(Wortgraph::Bogen)));
  Pruefsumme summe;
  summe.dazu(aus);
  anhaengen(aus, summe.wert());
  // The cache is the program's own file: a link in its place is replaced, never written through.
  return bytes_schreiben(datei, aus, Verknuepfung::ersetzen);
}

}  // namespace

std::filesystem::path cache_datei(const std::filesystem::path& daten) { return daten / "wortgraph.bin"; }

Bereitstellung wortschatz_bereitstellen(const Wortschatzplan& plan, const std::filesystem::path& daten,
                                        const std::function<void(int)>& fortschritt,
                                        const std::atomic<bool>* abbrechen) {
  auto melden = [&](int prozent) {
    if (fortschritt) fortschritt(prozent);
  };
  if (!daten.empty()) {
    const auto key = plan_schluessel(plan, abbrechen);
    if (!key) return {};
    if (auto geladen = cache_lesen(cache_datei(daten), schluessel(*key))) {
      melden(100);
      return {std::make_shared<const Wortschatz>(std::move(*geladen)), {}};
    }
  }
  std::vector<std::string> woerter;
  Ladebericht bericht;
  std::uint64_t key = 0;
  if (plan.pakete.empty()) {
    // Lists alone: reading takes about a fifth of the time, building the graph the rest.
    auto sammlung = listen_lesen(plan.listen, [&](int p) { melden(p / 5); }, abbrechen);
    if (!sammlung) return {};
    woerter = std::move(sammlung->woerter);
    bericht = std::move(sammlung->bericht);
    key = plan_schluessel(plan, sammlung->schluessel);
  } else {
    // With the installed sources reading, judging and generating takes about half.
    auto lesung = bestand_lesen(plan, [&](int p) { melden(p / 2); }, abbrechen);
    if (!lesung) return {};
    woerter = lesung->bestand.aktive_woerter();
    bericht = std::move(lesung->bericht);
    key = lesung->schluessel;
  }
  const int anteil = plan.pakete.empty() ? 20 : 50;
  std::string zu_gross;
  auto graph = Wortgraph::bauen(woerter, [&](int p) { melden(anteil + p * (100 - anteil) / 100); }, abbrechen, &zu_gross);
  std::vector<std::string>().swap(woerter);
  if (!graph && !zu_gross.empty()) {
    // Lists too large for a graph: none is proposed from, and nothing is cached, so that smaller lists build anew.
    return {std::make_shared<const Wortschatz>(Wortschatz{Wortgraph(), std::move(bericht), false}),
            std::move(zu_gross)};
  }
  if (!graph) return {};
  // Closing the program must not wait for the cache to be written.
  if (abgebrochen(abbrechen)) return {};
  auto w = std::make_shared<Wortschatz>(Wortschatz{std::move(*graph), std::move(bericht), false});
  Bereitstellung b;
  if (!daten.empty()) {
    // The key of the bytes the graph was built from: a list changed since the look-up is cached as it was read.
    if (auto fehler = cache_schreiben(cache_datei(daten), schluessel(key), *w)) {
      b.cache_meldung = fehler->meldung + " Der nächste Start baut die Wortlisten neu auf.";
    }
  }
  b.wortschatz = std::move(w);
  return b;
}

Bereitstellung wortschatz_bereitstellen(const std::vector<Wortquelle>& quellen, const std::filesystem::path& daten,
                                        const std::function<void(int)>& fortschritt,
                                        const std::atomic<bool>* abbrechen) {
  return wortschatz_bereitstellen(nur_listen(quellen), daten, fortschritt, abbrechen);
}

}  // namespace kw::finder
