// Reading word lists: many small lists (time per list must stay flat as their number grows, as with 16,000
// --liste arguments) and one list of ten million lines, whose peak memory a separate process reports (peak_MB).

#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "finder/word_lists.h"

namespace {

using namespace kw;

std::filesystem::path ordner(const std::string& name) {
  const auto p = std::filesystem::temp_directory_path() / ("kw_bench_" + name + "_" + std::to_string(::getpid()));
  std::filesystem::create_directories(p);
  return p;
}

// A word of letters A..Z for the number.
std::string wort(std::size_t n, std::size_t laenge) {
  std::string w(laenge, 'A');
  // Writes n as base-26 digits, last letter least significant, and drops digits beyond laenge. For
  // n=27 and laenge 2: w[1]='A'+1='B', n becomes 1, then w[0]='B', giving "BB".
  for (std::size_t i = 0; i < laenge; ++i, n /= 26) w[laenge - 1 - i] = static_cast<char>('A' + n % 26);
  return w;
}

void BM_viele_listen(benchmark::State& state) {
  const auto n = static_cast<std::size_t>(state.range(0));
  const auto dir = ordner("listen");
  std::vector<std::filesystem::path> pfade;
  for (std::size_t i = 0; i < n; ++i) {
    pfade.push_back(dir / ("liste" + std::to_string(i) + ".txt"));
    // Each list holds the words for i and i+1, so list i's second word is list i+1's first.
    std::ofstream(pfade.back()) << wort(i, 5) << "\n" << wort(i + 1, 5) << "\n";
  }
  for (auto _ : state) {
    const auto s = finder::listen_lesen(finder::nur_diese_quellen(pfade));
    benchmark::DoNotOptimize(s);
  }
  state.SetComplexityN(state.range(0));
  // Inverting the rate of n lists per iteration gives seconds per list.
  state.counters["s_je_liste"] = benchmark::Counter(
      static_cast<double>(n), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
  std::filesystem::remove_all(dir);
}
BENCHMARK(BM_viele_listen)->Arg(1000)->Arg(4000)->Arg(16000)->Unit(benchmark::kMillisecond)->Complexity();

void BM_zehn_millionen_zeilen(benchmark::State& state) {
  const auto dir = ordner("zeilen");
  const auto datei = dir / "gross.txt";
  {
    std::ofstream aus(datei);
    // Multiplying by 7919 spreads the numbers over the seven-letter range instead of counting up
    // in the last letters.
    for (std::size_t i = 0; i < 10'000'000; ++i) aus << wort(i * 7919, 7) << '\n';
  }
  for (auto _ : state) {
    // The child reads the list, so ru_maxrss reflects that reading alone, not the parent's writing
    // of the file.
    const pid_t kind = fork();
    if (kind == 0) {
      const auto s = finder::listen_lesen(finder::nur_diese_quellen({datei}));
      // Exit code 0 only when reading succeeded and stopped at exactly kHoechstensWoerter words.
      _exit(s && s->woerter.size() == finder::kHoechstensWoerter ? 0 : 1);
    }
    int status = 0;
    rusage verbrauch{};
    wait4(kind, &status, 0, &verbrauch);
    // ru_maxrss is in kilobytes on Linux, so dividing by 1024 gives MB.
    state.counters["peak_MB"] = static_cast<double>(verbrauch.ru_maxrss) / 1024.0;
    if (status != 0) state.SkipWithError("Die Liste gab nicht so viele Wörter wie erlaubt.");
  }
  std::filesystem::remove_all(dir);
}
BENCHMARK(BM_zehn_millionen_zeilen)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
