// The German hunspell dictionary expanded into every form, as the vocabulary build reads it. The counters tell the
// forms handed on, the distinct words they give once normalised as the word lists are, and the stems taken as
// verbs and nouns. Skips itself when the dictionary is not installed (Debian package hunspell-de-de-frami).

#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <unordered_set>

#include "finder/word_lists.h"
#include "sources/hunspell_reader.h"

namespace {

using namespace kw;

bool frami_da() {
  return std::filesystem::exists(sources::kHunspellAff) && std::filesystem::exists(sources::kHunspellDic);
}

void BM_hunspell_entfalten(benchmark::State& state) {
  if (!frami_da()) {
    state.SkipWithError("Paket hunspell-de-de-frami nicht installiert: übersprungen");
    return;
  }
  std::size_t formen = 0;
  for (auto _ : state) {
    formen = 0;
    const auto b = sources::hunspell_lesen(sources::kHunspellAff, sources::kHunspellDic,
                                           [&](const sources::Eintrag& e) {
                                             benchmark::DoNotOptimize(e.wort.data());
                                             ++formen;
                                           });
    if (!b.gelesen) state.SkipWithError(b.meldung.c_str());
  }
  state.counters["formen"] = static_cast<double>(formen);
}
BENCHMARK(BM_hunspell_entfalten)->Unit(benchmark::kMillisecond)->Iterations(3);

// One run for the figures: the different words the forms make once normalised, and the stems taken as verbs and
// nouns (its time includes the counting).
void BM_hunspell_woerter_zaehlen(benchmark::State& state) {
  if (!frami_da()) {
    state.SkipWithError("Paket hunspell-de-de-frami nicht installiert: übersprungen");
    return;
  }
  std::unordered_set<std::string> woerter;
  std::size_t verben = 0, substantive = 0;
  for (auto _ : state) {
    woerter.clear();
    verben = substantive = 0;
    sources::hunspell_lesen(sources::kHunspellAff, sources::kHunspellDic, [&](const sources::Eintrag& e) {
      if (auto w = finder::wort_normalisieren(e.wort, true)) woerter.insert(std::move(*w));
      verben += e.art == sources::Wortart::verb;
      substantive += e.art == sources::Wortart::substantiv;
    });
  }
  state.counters["woerter"] = static_cast<double>(woerter.size());
  state.counters["verben"] = static_cast<double>(verben);
  state.counters["substantive"] = static_cast<double>(substantive);
}
BENCHMARK(BM_hunspell_woerter_zaehlen)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
