/*
 * Plays mirrored pairs on worker threads, and each pair writes its two score differences into its
 * own slot. auswerten turns the filled slots into counts, the win share, its standard error and
 * the average margin. A mutex keeps slot writes apart from the progress report, which reruns
 * auswerten every 30 seconds.
 */
#include "match.h"

#include <chrono>
#include <cmath>
#include <mutex>
#include <ostream>
#include <thread>
#include <vector>

#include "finder/file_chunks.h"

namespace kw::selbstspiel {
namespace {

// Pairs left unplayed after a stop keep gespielt false and are skipped.
struct Paar {
  bool gespielt = false;
  std::array<Punkte, 2> differenz{};  // first minus second, in each of the two games
};

// Each pair scores 0.5 per won game and 0.25 per draw, so its value lies between 0 and 1; a win
// and a draw give 0.75. The mean over pairs is the share of games won. The standard error takes
// the pair, whose two games share a deal, as its unit.
Vergleichsergebnis auswerten(const std::vector<Paar>& paare) {
  Vergleichsergebnis e;
  double summe = 0, quadrate = 0, mehr = 0;
  for (const auto& p : paare) {
    if (!p.gespielt) continue;
    ++e.paare;
    double wert = 0;
    for (const Punkte d : p.differenz) {
      wert += d > 0 ? 0.5 : (d == 0 ? 0.25 : 0.0);
      (d > 0 ? e.siege : (d == 0 ? e.remis : e.niederlagen)) += 1;
      mehr += static_cast<double>(d);
    }
    summe += wert;
    quadrate += wert * wert;
  }
  if (e.paare == 0) return e;
  const double n = e.paare;
  e.anteil = summe / n;
  e.fehler = n > 1 ? std::sqrt(std::max(0.0, (quadrate - summe * summe / n) / (n - 1)) / n) : 0.0;
  e.punkte_mehr = mehr / (2 * n);
  return e;
}

}  // namespace

std::string ergebnis_text(const Vergleichsergebnis& e) {
  using finder::mit_tausenderpunkten;
  return mit_komma(100 * e.anteil, 1) + " % ± " + mit_komma(100 * e.fehler, 1) + " % (" +
         mit_tausenderpunkten(static_cast<std::uintmax_t>(e.paare)) + " Paare; " +
         mit_tausenderpunkten(static_cast<std::uintmax_t>(e.siege)) + " Siege, " +
         mit_tausenderpunkten(static_cast<std::uintmax_t>(e.remis)) + " Remis, " +
         mit_tausenderpunkten(static_cast<std::uintmax_t>(e.niederlagen)) + " Niederlagen; " +
         (e.punkte_mehr >= 0 ? "+" : "") + mit_komma(e.punkte_mehr, 1) + " Punkte je Partie)";
}

Vergleichsergebnis vergleichen(const finder::Wortgraph& g, Spieler erster, Spieler zweiter, int paare,
                               std::uint64_t saat, int threads, const std::atomic<bool>& halt, std::ostream& log) {
  std::vector<Paar> ergebnisse(static_cast<std::size_t>(std::max(0, paare)));
  std::atomic<int> naechstes{0};
  std::mutex meldung;
  auto letzte = std::chrono::steady_clock::now();
  const auto start = letzte;
  std::vector<std::thread> arbeiter;
  for (int t = 0; t < std::max(1, threads); ++t) {
    arbeiter.emplace_back([&] {
      // The halt check comes after the claim, so the claimed pair is left unplayed.
      for (int i = naechstes++; i < paare && !halt.load(); i = naechstes++) {
        const auto s = saat_fuer(saat, static_cast<std::uint64_t>(i));
        // Both games use the same seed and so the same deal. In the second game the first ranking
        // sits in seat 1, hence b.punkte[1] - b.punkte[0].
        const auto a = Partie(g, s).spielen({erster, zweiter});
        const auto b = Partie(g, s).spielen({zweiter, erster});
        std::lock_guard sperre(meldung);
        auto& p = ergebnisse[static_cast<std::size_t>(i)];
        p.differenz = {a.punkte[0] - a.punkte[1], b.punkte[1] - b.punkte[0]};
        p.gespielt = true;
        const auto jetzt = std::chrono::steady_clock::now();
        if (jetzt - letzte > std::chrono::seconds(30)) {
          letzte = jetzt;
          const auto e = auswerten(ergebnisse);
          log << ergebnis_text(e) << ", "
              << mit_komma(2.0 * e.paare / std::chrono::duration<double>(jetzt - start).count(), 2) << " Partien/s"
              << std::endl;
        }
      }
    });
  }
  for (auto& w : arbeiter) w.join();
  return auswerten(ergebnisse);
}

}  // namespace kw::selbstspiel
