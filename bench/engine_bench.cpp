// Scoring a full move and a round trip through the game file.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <unistd.h>

#include "engine/scoring.h"
#include "files/game_file.h"
#include "lists/result_list.h"
#include "position.h"

namespace {

using namespace kw;

// About forty fixed tiles and a seven-tile move below KACHELN that forms a word of eight letters and seven cross
// words: every word list is in use.
Spielstand volles_brett() {
  Spielstand st;
  test::mitten_im_spiel(st);
  test::fixiere(st, "N10", 'w', "MEIN");
  test::lege(st, "I4", 'w', "ASTRAND");
  test::auf_die_bank(st, "OUIEDS");
  return st;
}

void BM_rechnen_sieben_steine(benchmark::State& state) {
  Spielstand st = volles_brett();
  int fest = 0;
  for (int n = 1; n <= kFelder; ++n) fest += st.a[static_cast<std::size_t>(n)].satz.fest();
  for (auto _ : state) {
    rechnen(st);
    benchmark::DoNotOptimize(st.punkte);
  }
  state.counters["feste_steine"] = fest;
  state.counters["punkte"] = static_cast<double>(st.punkte);
}
BENCHMARK(BM_rechnen_sieben_steine);

void BM_spieldatei_schreiben_und_lesen(benchmark::State& state) {
  Spielstand st = volles_brett();
  rechnen(st);
  for (int i = 1; i <= 30; ++i) ergebnis_aufnehmen(st, (i < 10 ? "  " : " ") + std::to_string(i) + " WORT H8 - H11");
  liste_aktualisieren(st);
  const auto datei = std::filesystem::temp_directory_path() / ("kw_bench_" + std::to_string(::getpid()) + ".txt");
  for (auto _ : state) {
    spielstand_schreiben(st, datei);
    Spielstand geladen;
    benchmark::DoNotOptimize(laden_Click(geladen, datei, "bench"));
  }
  std::filesystem::remove(datei);
}
BENCHMARK(BM_spieldatei_schreiben_und_lesen)->Unit(benchmark::kMicrosecond);

}  // namespace
