// Cleaning a result list of 500 entries against a board in mid-game.

#include <benchmark/benchmark.h>

#include <set>

#include "commands/relay.h"
#include "lists/result_list.h"
#include "commands/take_over.h"
#include "position.h"

namespace {

using namespace kw;

// The list never asks anything while it is cleaned.
class OhneFragen : public Dialoge {
 public:
  bool frage(const std::string&, const std::string&, Symbol) override { return true; }
  std::optional<std::string> blankoersatz() override { return std::string("e"); }
  void piep(int) override {}
  void meldung(const std::string&) override {}
};

// 36 fixed tiles, a full rack, and 500 entries: 400 trials laid from this rack (they still fit) and 100
// whose points no longer match.
Spielstand mit_langer_liste() {
  Spielstand st;
  test::mitten_im_spiel(st);
  test::auf_die_bank(st, "EARNSTI");

  // Every two- and three-letter arrangement of the rack on every square, kept when it scores.
  const std::string bank = "EARNSTI";
  std::vector<std::string> woerter;
  for (char a : bank) {
    for (char b : bank) {
      if (a == b) continue;
      woerter.push_back({a, b});
      for (char c : bank) {
        if (c != a && c != b) woerter.push_back({a, b, c});
      }
    }
  }
  OhneFragen dialoge;
  Spielstand probe = st;
  std::set<std::string> gueltig;
  for (int n = 1; n <= kFelder && gueltig.size() < 400; n += 2) {
    for (int schritt : {1, 15}) {
      for (std::size_t w = static_cast<std::size_t>(n) % 7; w < woerter.size() && gueltig.size() < 400; w += 7) {
        const int ende = n + (static_cast<int>(woerter[w].size()) - 1) * schritt;
        if (ende > kFelder || (schritt == 1 && reihe(ende) != reihe(n))) continue;
        probe.ergebnis_sortiert = {ergebnis_eintrag(0, woerter[w], n, ende)};
        probe.auswahl = 0;
        wort_legen(probe);
        if (probe.punkte == 0) continue;
        probe.Ergebnisliste.clear();
        wort_uebernehmen(probe, dialoge);
        gueltig.insert(probe.Ergebnisliste.front());
      }
    }
  }
  int k = 0;
  for (const auto& e : gueltig) {
    ergebnis_aufnehmen(st, e);
    if (k++ % 4 == 0) {  // the same word with one point more: no longer reproduced
      const auto gelesen = eintrag_lesen(e);
      ergebnis_aufnehmen(st, ergebnis_eintrag(gelesen->punkte + 1, gelesen->wort, gelesen->erstes_feld,
                                              gelesen->letztes_feld));
    }
  }
  liste_aktualisieren(st);
  return st;
}

void BM_liste_bereinigen_500(benchmark::State& state) {
  const Spielstand vorlage = mit_langer_liste();
  OhneFragen dialoge;
  std::size_t uebrig = 0;
  for (auto _ : state) {
    state.PauseTiming();
    Spielstand st = vorlage;
    state.ResumeTiming();
    liste_bereinigen(st, dialoge);
    uebrig = st.Ergebnisliste.size();
    benchmark::DoNotOptimize(uebrig);
  }
  state.counters["eintraege"] = static_cast<double>(vorlage.Ergebnisliste.size());
  state.counters["uebrig"] = static_cast<double>(uebrig);
}
BENCHMARK(BM_liste_bereinigen_500)->Unit(benchmark::kMillisecond);

}  // namespace
