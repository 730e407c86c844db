// Undo history: recording a step and undoing one on a full board with a result list, and the memory of 500 steps.

#include <benchmark/benchmark.h>

#include <malloc.h>

#include "board/bag_rack.h"
#include "board/placing.h"
#include "engine/scoring.h"
#include "history/undo_history.h"
#include "lists/result_list.h"
#include "position.h"

namespace {

using namespace kw;

class Stumm : public Dialoge {
 public:
  bool frage(const std::string&, const std::string&, Symbol) override { return false; }
  std::optional<std::string> blankoersatz() override { return std::string(); }
  void piep(int) override {}
  void meldung(const std::string&) override {}
};

// About forty fixed tiles, a seven-tile move in move mode, thirty listed results.
Spielstand mitten_im_spiel_mit_liste() {
  Spielstand st;
  test::mitten_im_spiel(st);
  test::fixiere(st, "N10", 'w', "MEIN");
  test::lege(st, "I4", 'w', "ASTRAND");
  st.zugmodus = true;
  rechnen(st);
  for (int i = 1; i <= 30; ++i) ergebnis_aufnehmen(st, (i < 10 ? "  " : " ") + std::to_string(i) + " WORT H8 - H11");
  liste_aktualisieren(st);
  return st;
}

// Recording in a full history (the oldest step goes at every new one). With argument 1 the result lists differ
// from the step before, so they are copied instead of shared.
void BM_verlauf_aufzeichnen(benchmark::State& state) {
  Spielstand st = mitten_im_spiel_mit_liste();
  Verlauf v;
  for (std::size_t i = 0; i < Verlauf::kSchritte; ++i) v.aufzeichnen(st);
  const bool neue_liste = state.range(0) == 1;
  for (auto _ : state) {
    if (neue_liste) st.Top_5 = st.Top_5 == "1" ? "2" : "1";
    v.aufzeichnen(st);
  }
}
BENCHMARK(BM_verlauf_aufzeichnen)->Arg(0)->Arg(1)->Repetitions(7)->ReportAggregatesOnly(true);

// A step of the game: the first tile of the move goes back to the rack, or comes back onto its square.
void hin_und_her(Spielstand& st, Dialoge& dialoge) {
  const int n = test::feld("I4");
  if (st.a[static_cast<std::size_t>(n)].hat_bild()) {
    brett_doppelklick(st, n);
  } else {
    bank_druecken(st, 0);
    auf_brett_fallen(st, dialoge, n, Ort::bank(0));
  }
}

// One undo after 500 different steps; when all are undone, they are redone outside the timing.
void BM_verlauf_rueckgaengig(benchmark::State& state) {
  Spielstand st = mitten_im_spiel_mit_liste();
  Stumm dialoge;
  Verlauf v;
  for (std::size_t i = 0; i < Verlauf::kSchritte; ++i) {
    v.aufzeichnen(st);
    hin_und_her(st, dialoge);
  }
  for (auto _ : state) {
    if (!v.rueckgaengig(st)) {
      state.PauseTiming();
      while (v.wiederholen(st)) {
      }
      state.ResumeTiming();
    }
  }
}
BENCHMARK(BM_verlauf_rueckgaengig)->Repetitions(7)->ReportAggregatesOnly(true);

// 500 steps of a game whose result list grows by one entry every other step, up to 250 entries.
void BM_verlauf_500_schritte_speicher(benchmark::State& state) {
  for (auto _ : state) {
    Spielstand st = mitten_im_spiel_mit_liste();
    Stumm dialoge;
    const std::size_t heap_vorher = mallinfo2().uordblks;
    Verlauf v;
    for (std::size_t i = 0; i < Verlauf::kSchritte; ++i) {
      v.aufzeichnen(st);
      if (i % 2 == 0) {
        ergebnis_aufnehmen(st, " " + std::to_string(100 + i) + " VERLAUFSWORT H8 - H19");
        liste_aktualisieren(st);
      } else {
        hin_und_her(st, dialoge);
      }
    }
    state.counters["MB_heap"] = static_cast<double>(mallinfo2().uordblks - heap_vorher) / 1e6;
    state.counters["MB_geschaetzt"] = static_cast<double>(v.speicherbedarf()) / 1e6;
    state.counters["schritte"] = static_cast<double>(v.schritte_zurueck());
  }
}
BENCHMARK(BM_verlauf_500_schritte_speicher)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
