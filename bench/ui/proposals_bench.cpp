// The move finder in the window, with the system's German list when it is installed: the time from a change of the
// board to the new proposals in the list, and the resident memory of the program with that vocabulary loaded.

#include <benchmark/benchmark.h>

#include <QAction>
#include <QApplication>
#include <QDeadlineTimer>
#include <QTest>
#include <filesystem>

#include "main/main_window.h"
#include "files/game_file.h"
#include "finder/word_sources.h"
#include "memory.h"
#include "windows/finder_service.h"
#include "windows/proposals_window.h"

namespace {

void BM_zugvorschlaege_nach_brettwechsel(benchmark::State& state) {
  std::error_code ec;
  if (!std::filesystem::exists(kw::finder::kSystemliste, ec)) {
    state.SkipWithError("die Systemliste ist nicht installiert");
    return;
  }
  // The cache lives in a directory of its own, so that the first run builds it and later runs only load it.
  const auto spiele = std::filesystem::temp_directory_path() / "kw_zugvorschlaege_bench";
  std::filesystem::create_directories(spiele);
  kw::ui::MainWindow f;
  f.finder().starten(spiele);
  if (!QTest::qWaitFor([&] { return f.finder().wortschatz() && !f.finder().baut(); }, 600'000)) {
    state.SkipWithError("die Wortlisten wurden nicht fertig");
    return;
  }
  f.show();
  f.findChild<QAction*>(QStringLiteral("mnu_zugvorschlaege"))->trigger();
  auto* z = f.findChild<kw::ui::ZugvorschlaegeFenster*>(QStringLiteral("Zugvorschlaege"));
  const char* const spiele_dateien[] = {KW_TESTDATEN "/laufendes_spiel.txt", KW_TESTDATEN "/erster_zug.txt"};
  std::size_t i = 0;
  for (auto _ : state) {
    state.PauseTiming();
    kw::laden_Click(f.stand(), spiele_dateien[i++ % 2], "x");
    state.ResumeTiming();
    f.aktualisieren();
    // Woken by the worker's result, not by polling, so the time is the finder's and the list's own.
    const QDeadlineTimer frist(60'000);
    while (!z->aktuell() && !frist.hasExpired()) QApplication::processEvents(QEventLoop::WaitForMoreEvents);
    QApplication::processEvents();  // the list painted
  }
  state.counters["Vorschlaege"] = static_cast<double>(z->vorschlaege().size());
  state.counters["RSS_MB"] = static_cast<double>(kw::bench::rss_kb()) / 1024.0;
}
BENCHMARK(BM_zugvorschlaege_nach_brettwechsel)->Unit(benchmark::kMillisecond);

}  // namespace
