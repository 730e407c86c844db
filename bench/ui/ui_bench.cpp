// The window's own cost: a tile dropped from the rack onto the board (the core's drop and rescoring, then the
// repaint of what changed), and building and showing the whole window.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTest>
#include <cstdlib>
#include <fstream>
#include <string>

#include "board/bag_rack.h"
#include "main/main_window.h"
#include "files/game_file.h"
#include "memory.h"

namespace {

// Answers every question with no, replaces a blank with e, and stays silent.
class StilleDialoge : public kw::Dialoge {
 public:
  bool frage(const std::string&, const std::string&, kw::Symbol) override { return false; }
  std::optional<std::string> blankoersatz() override { return std::string("e"); }
  void piep(int) override {}
  void meldung(const std::string&) override {}
};

void BM_fenster_ablegen_und_neu_zeichnen(benchmark::State& state) {
  StilleDialoge d;
  kw::ui::MainWindow f(&d);
  kw::laden_Click(f.stand(), KW_TESTDATEN "/laufendes_spiel.txt", "x");
  kw::saeckchen_umschalten(f.stand(), d);
  kw::saeckchen_umschalten(f.stand(), d);
  f.aktualisieren();
  f.show();
  (void)QTest::qWaitForWindowExposed(&f);
  const kw::Ort bank = kw::Ort::bank(0);
  const kw::Ort feld = kw::Ort::brett(175);
  // Only press, drag, drop onto the square, drag end and repaint are timed; the double click that
  // returns the tile is paused, so every iteration starts from the same rack.
  for (auto _ : state) {
    f.druecken(bank);
    f.ziehen_beginnt(bank);
    f.abgelegt(feld, bank);
    f.ziehen_beendet(bank);
    QApplication::processEvents();  // the repaint of the changed places
    state.PauseTiming();
    f.doppelklick(feld);
    QApplication::processEvents();
    state.ResumeTiming();
  }
  // After the last iteration the tile must be back in rack slot 0.
  if (!f.stand().bb[0].hat_bild()) state.SkipWithError("der Stein kam nicht zurück");
}
BENCHMARK(BM_fenster_ablegen_und_neu_zeichnen)->Unit(benchmark::kMicrosecond);

// Each iteration builds, shows and destroys a whole window; the memory is read while it is still
// shown.
void BM_fenster_bauen_und_zeigen(benchmark::State& state) {
  long rss = 0;
  for (auto _ : state) {
    kw::ui::MainWindow f;
    f.show();
    (void)QTest::qWaitForWindowExposed(&f);
    QApplication::processEvents();
    rss = kw::bench::rss_kb();
  }
  state.counters["RSS_MB"] = static_cast<double>(rss) / 1024.0;
}
BENCHMARK(BM_fenster_bauen_und_zeigen)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  // The offscreen platform, unless one is already set, and before QApplication reads it.
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  // The application must exist before any benchmark builds a widget.
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
