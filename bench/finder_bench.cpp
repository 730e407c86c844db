// The move finder with the system's German word list: all moves of mid-game positions (without and with two
// blanks) and of the empty board, ranking them by equity against generating them, building the word graph, loading
// it from the cache, and its size. Each
// benchmark skips itself when /usr/share/dict/ngerman is not installed (Debian package wngerman).

#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <optional>
#include <variant>

#include "equity/ranking.h"
#include "finder/generator.h"
#include "finder/vocabulary.h"
#include "gcg/gcg_record.h"
#include "gcg/gcg_replay.h"
#include "position.h"

namespace {

using namespace kw;

constexpr const char* kOhneListe = "/usr/share/dict/ngerman fehlt (Paket wngerman): übersprungen";

bool liste_da() { return std::filesystem::exists(finder::kSystemliste); }

std::vector<finder::Wortquelle> systemliste() { return finder::nur_diese_quellen({finder::kSystemliste}); }

const finder::Wortgraph* graph() {
  static const std::optional<finder::Wortgraph> g = [] {
    std::optional<finder::Wortgraph> x;
    if (liste_da()) x = finder::Wortgraph::bauen(finder::listen_lesen(systemliste())->woerter);
    return x;
  }();
  return g ? &*g : nullptr;
}

// Mid-game positions with at least 30 fixed tiles and seven tiles on the rack, none a blank: the recorded game
// replayed to each such move with its recorded rack, and the six crossing words of the test positions with two
// racks. `blankos` of the rack's tiles then become blanks.
std::vector<finder::Stellung> mittelspiel(int blankos) {
  std::vector<finder::Stellung> stellungen;
  const auto gelesen = gcg::gcg_datei_lesen(std::string(KW_TESTDATEN) + "/vereinsabend.gcg");
  const auto& partie = std::get<gcg::Partie>(gelesen);
  for (int k = 0; k < static_cast<int>(partie.zuege.size()); ++k) {
    Spielstand st;
    if (gcg::gcg_nachspielen(st, partie, k, "Vereinsabend")) continue;
    auto s = finder::stellung_aus(st);
    int fest = 0;
    for (int n = 1; n <= kFelder; ++n) fest += !s.feld_frei(n);
    const bool ohne_blanko =
        std::none_of(s.bank.begin(), s.bank.end(), [](const auto& b) { return b.buchstabe == '_'; });
    if (fest >= 30 && s.bank.size() == 7 && ohne_blanko) stellungen.push_back(s);
  }
  for (const char* bank : {"EARNSTI", "UGLHMOE"}) {
    Spielstand st;
    test::auf_die_bank(st, bank);
    test::mitten_im_spiel(st);
    test::saeckchen_leeren_bis(st, 40);
    stellungen.push_back(finder::stellung_aus(st));
  }
  for (auto& s : stellungen) {
    for (int i = 0; i < blankos; ++i) s.bank[static_cast<std::size_t>(6 - i)] = {'_', 0};
  }
  return stellungen;
}

double median(std::vector<double> x) {
  std::nth_element(x.begin(), x.begin() + static_cast<std::ptrdiff_t>(x.size() / 2), x.end());
  return x[x.size() / 2];
}

// The processor time of this thread in milliseconds: on a machine shared with other work the wall clock also
// counts the time others had the processor.
double cpu_ms() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) * 1e-6;
}

// Generates all moves of one position per iteration, going round the positions. The counters median_ms (wall
// clock) and median_cpu_ms are the median over the positions of each one's median time.
void alle_zuege_messen(benchmark::State& state, const std::vector<finder::Stellung>& stellungen,
                       const finder::Wortgraph* g = graph()) {
  if (!g) {
    state.SkipWithError(kOhneListe);
    return;
  }
  std::vector<finder::Zug> zuege;
  zuege.reserve(1 << 17);
  std::vector<std::vector<double>> wand(stellungen.size()), cpu(stellungen.size());
  std::size_t i = 0, gesamt = 0;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    const double start_cpu = cpu_ms();
    zuege.clear();
    finder::alle_zuege(*g, stellungen[i % stellungen.size()], zuege);
    benchmark::DoNotOptimize(zuege.data());
    cpu[i % stellungen.size()].push_back(cpu_ms() - start_cpu);
    wand[i % stellungen.size()].push_back(
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    gesamt += zuege.size();
    ++i;
  }
  auto median_der_stellungen = [](const std::vector<std::vector<double>>& zeiten) {
    std::vector<double> je_stellung;
    for (const auto& z : zeiten) {
      if (!z.empty()) je_stellung.push_back(median(z));
    }
    return median(je_stellung);
  };
  state.counters["median_ms"] = median_der_stellungen(wand);
  state.counters["median_cpu_ms"] = median_der_stellungen(cpu);
  state.counters["stellungen"] = static_cast<double>(stellungen.size());
  state.counters["zuege"] = static_cast<double>(gesamt) / static_cast<double>(std::max<std::size_t>(i, 1));
}

void BM_alle_zuege_mittelspiel(benchmark::State& state) { alle_zuege_messen(state, mittelspiel(0)); }
BENCHMARK(BM_alle_zuege_mittelspiel)->Unit(benchmark::kMicrosecond);

// The same with the default vocabulary of every installed word source (about 850,000 words).
void BM_alle_zuege_mittelspiel_voller_wortschatz(benchmark::State& state) {
  static const std::optional<finder::Wortgraph> voll = [] {
    std::optional<finder::Wortgraph> x;
    if (liste_da()) x = finder::wortschatz_bereitstellen(finder::voller_plan({}, {}), {}).wortschatz->graph;
    return x;
  }();
  alle_zuege_messen(state, mittelspiel(0), voll ? &*voll : nullptr);
}
BENCHMARK(BM_alle_zuege_mittelspiel_voller_wortschatz)->Unit(benchmark::kMicrosecond);

void BM_alle_zuege_mittelspiel_zwei_blankos(benchmark::State& state) { alle_zuege_messen(state, mittelspiel(2)); }
BENCHMARK(BM_alle_zuege_mittelspiel_zwei_blankos)->Unit(benchmark::kMillisecond);

// What ranking by equity adds to generating the moves, on the mid-game positions: each iteration times, for one
// position, generating all moves alone and generating them with every move's equity and the best twenty picked;
// then the twenty best proposals by points (finder::vorschlaege) and by equity with the exchanges. The counters
// are the ratios of the median processor times (median over the positions): faktor_alle_zuege and
// faktor_vorschlaege.
void BM_gleichwert_mittelspiel(benchmark::State& state) {
  const auto* g = graph();
  if (!g) {
    state.SkipWithError(kOhneListe);
    return;
  }
  const auto gelesen = equity::restwerte_lesen(KW_RESTWERTE);
  if (!std::holds_alternative<equity::Restwerte>(gelesen)) {
    state.SkipWithError("die Restwerte fehlen");
    return;
  }
  const auto& werte = std::get<equity::Restwerte>(gelesen);
  const auto stellungen = mittelspiel(0);
  constexpr std::size_t kAnzahl = 20;
  std::vector<finder::Zug> zuege;
  zuege.reserve(1 << 17);
  std::vector<double> gw;
  // Per position: generating, generating and ranking, proposals by points, proposals by equity.
  std::vector<std::array<std::vector<double>, 4>> zeiten(stellungen.size());
  auto messen = [&](const finder::Stellung& s, int was) {
    const double t = cpu_ms();
    if (was == 0 || was == 1) {
      zuege.clear();
      finder::alle_zuege(*g, s, zuege);
      if (was == 1) {
        const equity::Bewerter bewerter(s, &werte);
        gw.resize(zuege.size());
        for (std::size_t j = 0; j < zuege.size(); ++j) gw[j] = bewerter.gleichwert(zuege[j]);
        const auto n = std::min(kAnzahl, gw.size());
        if (n > 0) {
          std::nth_element(gw.begin(), gw.begin() + static_cast<std::ptrdiff_t>(n - 1), gw.end(), std::greater<>());
        }
        benchmark::DoNotOptimize(gw.data());
      }
      benchmark::DoNotOptimize(zuege.data());
    } else if (was == 2) {
      benchmark::DoNotOptimize(finder::vorschlaege(*g, s, kAnzahl));
    } else {
      benchmark::DoNotOptimize(equity::bewertete_vorschlaege(*g, s, &werte, equity::Ordnung::gleichwert, kAnzahl));
    }
    return cpu_ms() - t;
  };
  std::size_t i = 0;
  for (auto _ : state) {
    const auto& s = stellungen[i % stellungen.size()];
    auto& z = zeiten[i % stellungen.size()];
    // Each pair in turn in both orders, so that neither gains from the caches the other warmed.
    const int zuerst = static_cast<int>((i / stellungen.size()) % 2);
    for (const int paar : {0, 2}) {
      z[static_cast<std::size_t>(paar + zuerst)].push_back(messen(s, paar + zuerst));
      z[static_cast<std::size_t>(paar + 1 - zuerst)].push_back(messen(s, paar + 1 - zuerst));
    }
    ++i;
  }
  auto faktor = [&](std::size_t mit, std::size_t ohne) {
    std::vector<double> je_stellung;
    for (const auto& z : zeiten) {
      if (!z[mit].empty()) je_stellung.push_back(median(z[mit]) / median(z[ohne]));
    }
    return median(je_stellung);
  };
  state.counters["faktor_alle_zuege"] = faktor(1, 0);
  state.counters["faktor_vorschlaege"] = faktor(3, 2);
  state.counters["stellungen"] = static_cast<double>(stellungen.size());
}
BENCHMARK(BM_gleichwert_mittelspiel)->Unit(benchmark::kMillisecond)->Iterations(1020);

void BM_alle_zuege_leeres_brett(benchmark::State& state) {
  Spielstand st;
  test::auf_die_bank(st, "??EINRS");
  alle_zuege_messen(state, {finder::stellung_aus(st)});
}
BENCHMARK(BM_alle_zuege_leeres_brett)->Unit(benchmark::kMillisecond);

// Reading the list and building the graph, as the first start does; peak_MB is the most memory a separate
// process doing only this held.
void BM_wortgraph_bauen(benchmark::State& state) {
  if (!liste_da()) {
    state.SkipWithError(kOhneListe);
    return;
  }
  std::size_t bytes = 0;
  for (auto _ : state) {
    const auto g = finder::Wortgraph::bauen(finder::listen_lesen(systemliste())->woerter);
    bytes = g->bytes();
  }
  state.counters["graph_MB"] = static_cast<double>(bytes) / (1024.0 * 1024.0);
  const pid_t kind = fork();
  if (kind == 0) {
    const auto g = finder::Wortgraph::bauen(finder::listen_lesen(systemliste())->woerter);
    _exit(g ? 0 : 1);
  }
  int status = 0;
  rusage verbrauch{};
  wait4(kind, &status, 0, &verbrauch);
  state.counters["peak_MB"] = static_cast<double>(verbrauch.ru_maxrss) / 1024.0;
}
BENCHMARK(BM_wortgraph_bauen)->Unit(benchmark::kMillisecond)->Iterations(3);

// A later start: the lists' bytes read for the key, the cache read, checked and turned into the graph.
void BM_cache_laden(benchmark::State& state) {
  if (!liste_da()) {
    state.SkipWithError(kOhneListe);
    return;
  }
  const auto daten = std::filesystem::temp_directory_path() / ("kw_finder_bench_" + std::to_string(::getpid()));
  std::filesystem::create_directories(daten);
  finder::wortschatz_bereitstellen(systemliste(), daten);
  bool aus_cache = true;
  for (auto _ : state) {
    const auto b = finder::wortschatz_bereitstellen(systemliste(), daten);
    aus_cache &= b.wortschatz->aus_cache;
  }
  std::filesystem::remove_all(daten);
  if (!aus_cache) state.SkipWithError("der Cache wurde nicht geladen");
}
BENCHMARK(BM_cache_laden)->Unit(benchmark::kMillisecond);

}  // namespace
