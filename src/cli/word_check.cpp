/*
 * Provides the word judge (--pruefe) and the vocabulary listing (--wortschatz), both over the
 * window's sources. fensterplan reads the extra lists and the source choice from the Spiele
 * directory and turns them into a plan; zuege_zeigen uses it as well. lesen reads the stock and
 * reports list messages. The two commands then judge words against that stock or print it.
 */
#include "word_check.h"

#include <iostream>
#include <ostream>
#include <string_view>

#include "engine/cp1252.h"
#include "best_moves.h"
#include "judge/word_judge.h"

namespace kw::cli {
namespace {

constexpr std::string_view kProgramm = "kachelwort-rechner";

std::optional<finder::Bestandslesung> lesen(const finder::Wortschatzplan& plan, std::ostream& fehler) {
  auto lesung = finder::bestand_lesen(plan);
  // No reading gives no message here: woerter_pruefen then returns 1 silently, and
  // wortschatz_ausgeben prints its own line.
  if (!lesung) return std::nullopt;
  for (const auto& l : lesung->bericht.listen) {
    // A missing package is no fault, nor a line of a package's file that is passed over.
    if (!l.meldung.empty() && (l.art != finder::Quellenart::paket || (l.benutzt && !l.gelesen))) {
      fehler << kProgramm << ": " << l.meldung << '\n';
    }
  }
  return lesung;
}

}  // namespace

finder::Wortschatzplan fensterplan(const std::filesystem::path& spiele, std::ostream& fehler) {
  finder::Listeneinstellung weitere;
  finder::Quellenwahl wahl;
  // Without a Spiele directory neither file is read, leaving no extra lists and the default source
  // choice.
  if (!spiele.empty()) {
    weitere = finder::listen_einstellung_lesen(finder::listen_einstellung_datei(spiele));
    auto gewaehlt = finder::quellenwahl_lesen(finder::quellenwahl_datei(spiele));
    wahl = gewaehlt.wahl;
    // The hints of both files are printed together, those of the extra lists first.
    weitere.hinweise.insert(weitere.hinweise.end(), gewaehlt.hinweise.begin(), gewaehlt.hinweise.end());
  }
  for (const auto& h : weitere.hinweise) fehler << kProgramm << ": " << h << '\n';
  return finder::voller_plan(finder::aktive_quellen(spiele, weitere.weitere), wahl);
}

int woerter_pruefen(const finder::Wortschatzplan& plan, const std::vector<std::string>& woerter, std::ostream& aus,
                    std::ostream& fehler) {
  const auto lesung = lesen(plan, fehler);
  if (!lesung) return 1;
  int status = 0;
  for (const auto& w : woerter) {
    // Every word is judged and printed even after an unknown one; any unknown word makes the
    // status 1.
    const auto urteil = judge::pruefen(lesung->bestand, w);
    aus << judge::text(urteil) << '\n';
    if (!urteil.bekannt) status = 1;
  }
  return status;
}

int wortschatz_ausgeben(const finder::Wortschatzplan& plan, std::ostream& aus, std::ostream& fehler) {
  const auto lesung = lesen(plan, fehler);
  // A stock with no active word is treated like no reading at all.
  if (!lesung || lesung->bestand.aktive() == 0) {
    fehler << kProgramm << ": Keine Wortquelle gibt ein Wort.\n";
    return 1;
  }
  const auto& b = lesung->bestand;
  for (std::size_t i = 0; i < b.size(); ++i) {
    // Only words whose origin is active are printed, in the stock's own order.
    if (b.herkunft(i).aktiv()) aus << cp1252::nach_utf8(b.wort(i)) << '\n';
  }
  return 0;
}

int pruefe_befehl(int argc, char** argv) {
  std::vector<std::string> woerter;
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    if (arg == "-h" || arg == "--help") {
      std::cout << "Aufruf: " << kProgramm
                << " --pruefe WORT...\n"
                   "Sagt je Wort, ob der Wortschatz der Zugvorschläge es kennt, aus welchen Wortquellen, nach welcher\n"
                   "Regel es gebildet ist oder welche Regel des Filters es entfernt.\n"
                   "\n"
                   "Rückgabewert: 0, wenn jedes Wort bekannt ist; 1 sonst; 2 bei falschem Aufruf.\n";
      return 0;
    }
    // argv[1] is "--pruefe" itself. Every later argument is a word, even one starting with "-",
    // except -h or --help, which wins wherever it stands.
    if (i > 1) woerter.emplace_back(arg);
  }
  if (woerter.empty()) {
    std::cerr << kProgramm << ": --pruefe braucht mindestens ein Wort\nAufruf: " << kProgramm << " --pruefe WORT...\n";
    return 2;
  }
  const int status = woerter_pruefen(fensterplan(vorhandenes_spiele_verzeichnis(), std::cerr), woerter, std::cout, std::cerr);
  std::cout.flush();
  return status;
}

int wortschatz_befehl(int argc, char** /*argv*/) {
  // argc 2 means "--wortschatz" alone.
  if (argc > 2) {
    std::cerr << kProgramm << ": --wortschatz nimmt kein weiteres Argument\nAufruf: " << kProgramm
              << " --wortschatz\n";
    return 2;
  }
  const int status = wortschatz_ausgeben(fensterplan(vorhandenes_spiele_verzeichnis(), std::cerr), std::cout, std::cerr);
  std::cout.flush();
  return status;
}

}  // namespace kw::cli
