// The default vocabulary, from every installed word source: the first build as the window does it in the
// background, loading it from the cache, the size of its graph, and how many of the words in played_words.txt it
// knows (the moves generated with it: finder_bench.cpp). Skips itself when no source is installed.

#include <benchmark/benchmark.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <optional>

#include "finder/vocabulary.h"
#include "finder/vocabulary_plan.h"
#include "judge/word_judge.h"

namespace {

using namespace kw;

constexpr const char* kOhneQuellen = "keine Wortquelle installiert: übersprungen";

finder::Wortschatzplan plan() { return finder::voller_plan({}, {}); }

bool quellen_da() {
  const auto p = plan();
  return std::any_of(p.pakete.begin(), p.pakete.end(), [](const auto& q) { return q.installiert; });
}

double cpu_s() {
  timespec t{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

// Reading every source, judging and generating, building the graph: what the first start does in the background.
// cpu_s counts the processor time (the wall clock also counts what other work on the machine took).
void BM_wortschatz_erster_aufbau(benchmark::State& state) {
  if (!quellen_da()) {
    state.SkipWithError(kOhneQuellen);
    return;
  }
  double cpu = 0;
  std::size_t woerter = 0;
  for (auto _ : state) {
    const double start = cpu_s();
    const auto b = finder::wortschatz_bereitstellen(plan(), {});
    cpu += cpu_s() - start;
    woerter = b.wortschatz->graph.woerter();
  }
  state.counters["cpu_s"] = cpu / static_cast<double>(state.iterations());
  state.counters["woerter"] = static_cast<double>(woerter);
}
BENCHMARK(BM_wortschatz_erster_aufbau)->Unit(benchmark::kMillisecond)->Iterations(2);

// A later start: the sources' key, the cache read and checked.
void BM_wortschatz_cache_laden(benchmark::State& state) {
  if (!quellen_da()) {
    state.SkipWithError(kOhneQuellen);
    return;
  }
  const auto daten = std::filesystem::temp_directory_path() / ("kw_wortschatz_bench_" + std::to_string(::getpid()));
  std::filesystem::create_directories(daten);
  const auto erst = finder::wortschatz_bereitstellen(plan(), daten);
  bool aus_cache = true;
  for (auto _ : state) {
    const auto b = finder::wortschatz_bereitstellen(plan(), daten);
    aus_cache &= b.wortschatz->aus_cache;
  }
  state.counters["graph_MB"] = static_cast<double>(erst.wortschatz->graph.bytes()) / (1024.0 * 1024.0);
  state.counters["cache_MB"] =
      static_cast<double>(std::filesystem::file_size(finder::cache_datei(daten))) / (1024.0 * 1024.0);
  std::filesystem::remove_all(daten);
  if (!aus_cache) state.SkipWithError("der Cache wurde nicht geladen");
}
BENCHMARK(BM_wortschatz_cache_laden)->Unit(benchmark::kMillisecond);

// The share of played_words.txt the vocabulary knows, and how many of the false words it knows (none should be).
void BM_abdeckung(benchmark::State& state) {
  if (!quellen_da()) {
    state.SkipWithError(kOhneQuellen);
    return;
  }
  std::optional<finder::Bestandslesung> lesung;
  for (auto _ : state) lesung = finder::bestand_lesen(plan());
  std::ifstream datei(std::string(KW_BENCHDATEN) + "/played_words.txt");
  std::size_t woerter = 0, bekannt = 0;
  for (std::string zeile; std::getline(datei, zeile);) {
    if (zeile.empty() || zeile.front() == '#') continue;
    ++woerter;
    bekannt += judge::pruefen(lesung->bestand, zeile).bekannt;
  }
  std::size_t falsch = 0;
  for (const char* w : {"GALV", "VGL", "VAG", "VGA", "MIB", "IBM", "JMDN", "BND", "NETBSD", "SH", "BH", "STD", "BJÖRN"}) {
    falsch += judge::pruefen(lesung->bestand, w).bekannt;
  }
  state.counters["bekannt_prozent"] = 100.0 * static_cast<double>(bekannt) / static_cast<double>(std::max<std::size_t>(woerter, 1));
  state.counters["falsche_bekannt"] = static_cast<double>(falsch);
}
BENCHMARK(BM_abdeckung)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
