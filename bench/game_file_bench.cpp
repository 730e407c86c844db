// Loading and saving a game file whose result list holds a million entries, in the descending order saving writes.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "files/game_file.h"
#include "lists/result_list.h"
#include "position.h"

namespace {

using namespace kw;

// The loading benchmark checks that exactly this many entries come back.
constexpr int kEintraege = 1'000'000;

// A mid-game board and a million different entries such as " 37 QBCDEF H8 - H13".
Spielstand mit_riesiger_liste() {
  Spielstand st;
  test::mitten_im_spiel(st);
  st.Ergebnisliste.reserve(kEintraege);
  char zeile[32];
  for (int i = 0; i < kEintraege; ++i) {
    char wort[7] = {};
    // The entry number written in base 26 as six letters, most significant first, so all million
    // words differ; i = 27 gives AAAABB. The zeroed seventh byte ends the string.
    for (int k = 5, rest = i; k >= 0; --k, rest /= 26) wort[k] = static_cast<char>('A' + rest % 26);
    // Points are i % 150, padded to three places, so a line is at most nineteen characters and
    // fits the buffer.
    std::snprintf(zeile, sizeof zeile, "%3d %s H8 - H13", i % 150, wort);
    st.Ergebnisliste.emplace_back(zeile);
  }
  // Sorted with TextOrdnung so the list already stands in the order saving writes.
  std::sort(st.Ergebnisliste.begin(), st.Ergebnisliste.end(), TextOrdnung{});
  liste_aktualisieren(st);
  return st;
}

// The whole file as raw bytes, for the byte-for-byte comparison.
std::string inhalt(const std::filesystem::path& p) {
  std::ifstream f(p, std::ios::binary);
  return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}

// A directory of this process's own, removed with its files when the benchmark returns, also on an
// early return with an error.
struct Dateien {
  std::filesystem::path dir = std::filesystem::temp_directory_path() / ("kw_bench_" + std::to_string(::getpid()));
  Dateien() { std::filesystem::create_directories(dir); }
  ~Dateien() { std::filesystem::remove_all(dir); }
};

void BM_SpielMitMillionEintraegenLaden(benchmark::State& state) {
  Dateien d;
  Spielstand st = mit_riesiger_liste();
  // A true result from spielstand_schreiben counts as failure, here and below.
  if (spielstand_schreiben(st, d.dir / "gross.txt")) return state.SkipWithError("Schreiben fehlgeschlagen");
  for (auto _ : state) {
    Spielstand geladen;
    const auto ergebnis = laden_Click(geladen, d.dir / "gross.txt", "gross");
    if (ergebnis.art != Laden::Art::geladen || geladen.Ergebnisliste.size() != kEintraege) {
      return state.SkipWithError("Laden fehlgeschlagen");
    }
    // The round trip check is paused out of the timing.
    state.PauseTiming();
    // Written back, the file is the same byte for byte.
    if (spielstand_schreiben(geladen, d.dir / "zurueck.txt") ||
        inhalt(d.dir / "zurueck.txt") != inhalt(d.dir / "gross.txt")) {
      return state.SkipWithError("zurückgeschrieben nicht gleich");
    }
    state.ResumeTiming();
  }
}
// Each repetition times one single load by the wall clock; the five runs report only their
// aggregates.
BENCHMARK(BM_SpielMitMillionEintraegenLaden)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(1)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

void BM_SpielMitMillionEintraegenSpeichern(benchmark::State& state) {
  Dateien d;
  Spielstand st = mit_riesiger_liste();
  for (auto _ : state) {
    // Every run overwrites the same file.
    if (spielstand_schreiben(st, d.dir / "gross.txt")) return state.SkipWithError("Schreiben fehlgeschlagen");
  }
}
BENCHMARK(BM_SpielMitMillionEintraegenSpeichern)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(1)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

}  // namespace
