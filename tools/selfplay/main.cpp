// kachelwort-selbstspiel: learns the leave values by self-play and measures rankings against each other. A tool for
// the developers; the program itself only reads the table it writes.

#include <charconv>
#include <csignal>
#include <iostream>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <variant>
#include <vector>

#include "equity/leave_values.h"
#include "finder/file_chunks.h"
#include "finder/vocabulary.h"
#include "learning.h"
#include "match.h"

namespace {

using namespace kw;

// Printed on --help and after every argument error; the defaults it names are the ones set in
// Aufruf and lesen.
constexpr std::string_view kAufruf =
    "Aufruf: kachelwort-selbstspiel lernen --aus TABELLE [--stand DATEI] [--partien N,N,...] [--saat N]\n"
    "                                [--threads N] [--liste WORTLISTE]...\n"
    "       kachelwort-selbstspiel vergleich ERSTER ZWEITER [--paare N] [--saat N] [--threads N]\n"
    "                                [--liste WORTLISTE]...\n"
    "\n"
    "lernen     spielt Partien gegen sich selbst, Generation für Generation, und schreibt nach jeder die\n"
    "           Restwerte nach TABELLE (erst daneben, dann umbenannt). Strg+C hält an; derselbe Aufruf setzt\n"
    "           den Lauf fort (Stand in --stand, Vorgabe TABELLE.stand). Vorgaben: --partien 2000,2000,4000,\n"
    "           --saat 1, --threads so viele wie Kerne.\n"
    "vergleich  spielt Paare von Partien (dasselbe Säckchen zweimal, die Plätze getauscht) und zeigt, welchen\n"
    "           Anteil der Partien ERSTER gewinnt (Remis halb), mit Standardfehler. ERSTER und ZWEITER sind\n"
    "           „punkte“ (nur Punkte), „handregel“ (einfache Restwerte von Hand), „gleichwert“ (die Tabelle des\n"
    "           Programms) oder der Pfad einer Restwert-Tabelle. Vorgaben: --paare 1000, --saat 1.\n"
    "\n"
    "Ohne --liste gilt der Wortschatz, den das Programm von Haus aus nimmt (ohne die eigenen Listen des\n"
    "Spielers).\n";

// Set by the signal handler and read by lernen and vergleichen, which stop at their next check
// instead of being killed.
std::atomic<bool> halt{false};

// Does nothing but the atomic store, with C linkage so it can serve as a signal handler.
extern "C" void anhalten(int) { halt = true; }

// Accepts only text that is a number from end to end: 12x and the empty string fail, and so does
// -1 for the unsigned seed.
template <class T>
bool zahl_lesen(std::string_view text, T& x) {
  const auto [ende, ec] = std::from_chars(text.data(), text.data() + text.size(), x);
  return ec == std::errc() && ende == text.data() + text.size();
}

struct Aufruf {
  std::string befehl;
  std::vector<std::string> namen;  // ERSTER ZWEITER
  std::filesystem::path aus, stand;
  std::vector<int> partien{2000, 2000, 4000};
  std::uint64_t saat = 1;
  // hardware_concurrency may report 0, hence at least one thread.
  int threads = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
  int paare = 1000;
  std::vector<std::filesystem::path> listen;
};

// Returns a message on error and nullopt on success. Arguments without -- are ranking names, and
// every option takes the next argument as its value. A repeated option overwrites the earlier one,
// except --liste, which collects, and --partien, which starts over.
std::optional<std::string> lesen(int argc, char** argv, Aufruf& a) {
  if (argc < 2) return "kein Befehl angegeben";
  a.befehl = argv[1];
  if (a.befehl != "lernen" && a.befehl != "vergleich") return "unbekannter Befehl „" + a.befehl + "“";
  for (int i = 2; i < argc; ++i) {
    const std::string_view arg = argv[i];
    if (!arg.starts_with("--")) {
      a.namen.emplace_back(arg);
      continue;
    }
    if (i + 1 >= argc) return "„" + std::string(arg) + "“ braucht einen Wert";
    const std::string_view wert = argv[++i];
    bool gut = true;
    if (arg == "--aus") {
      a.aus = wert;
    } else if (arg == "--stand") {
      a.stand = wert;
    } else if (arg == "--liste") {
      a.listen.emplace_back(wert);
    } else if (arg == "--saat") {
      gut = zahl_lesen(wert, a.saat);
    } else if (arg == "--threads") {
      gut = zahl_lesen(wert, a.threads) && a.threads > 0;
    } else if (arg == "--paare") {
      gut = zahl_lesen(wert, a.paare) && a.paare > 0;
    } else if (arg == "--partien") {
      // Splits on commas, so 2000,4000 gives 2000 and 4000; an empty piece, as in 2000,,4000, or a
      // count of 0 fails the whole option.
      a.partien.clear();
      for (std::string_view rest = wert; gut;) {
        const auto komma = rest.find(',');
        int n = 0;
        gut = zahl_lesen(rest.substr(0, komma), n) && n > 0;
        a.partien.push_back(n);
        if (komma == std::string_view::npos) break;
        rest.remove_prefix(komma + 1);
      }
    } else {
      return "unbekannte Option „" + std::string(arg) + "“";
    }
    if (!gut) return "„" + std::string(wert) + "“ passt nicht zu " + std::string(arg);
  }
  if (a.befehl == "lernen" && (a.aus.empty() || !a.namen.empty())) {
    return "lernen braucht --aus TABELLE und sonst nichts";
  }
  if (a.befehl == "vergleich" && a.namen.size() != 2) return "vergleich braucht zwei Rangfolgen";
  // The default state path sits beside the table: werte.txt gives werte.txt.stand. vergleich has
  // no --aus, so it gets none.
  if (a.stand.empty() && !a.aus.empty()) a.stand = a.aus.string() + ".stand";
  return std::nullopt;
}

// A ranking by name: nullopt (message in `fehler`) when a table cannot be read.
std::optional<std::optional<equity::Restwerte>> rangfolge(const std::string& name, std::string& fehler) {
  if (name == "punkte") return std::optional<equity::Restwerte>{};
  if (name == "handregel") return std::optional<equity::Restwerte>{equity::handregel()};
  const std::filesystem::path datei =
      name == "gleichwert" ? equity::restwerte_datei_finden() : std::filesystem::path(name);
  // An empty path here means the program's own table was not found.
  if (datei.empty()) {
    fehler = "Die Restwert-Tabelle des Programms wurde nicht gefunden.";
    return std::nullopt;
  }
  auto gelesen = equity::restwerte_lesen(datei);
  if (auto* f = std::get_if<Dateifehler>(&gelesen)) {
    fehler = f->meldung;
    return std::nullopt;
  }
  return std::optional<equity::Restwerte>{std::get<equity::Restwerte>(std::move(gelesen))};
}

}  // namespace

int main(int argc, char** argv) {
  // Help is checked before parsing, so --help anywhere wins, even where it would be an option's
  // value.
  for (int i = 1; i < argc; ++i) {
    if (std::string_view(argv[i]) == "--help" || std::string_view(argv[i]) == "-h") {
      std::cout << kAufruf;
      return 0;
    }
  }
  Aufruf a;
  // Usage errors exit with 2; other failures exit with 1.
  if (const auto fehler = lesen(argc, argv, a)) {
    std::cerr << "kachelwort-selbstspiel: " << *fehler << "\n" << kAufruf;
    return 2;
  }
  std::string fehler;
  std::optional<equity::Restwerte> erster, zweiter;
  if (a.befehl == "vergleich") {
    auto e = rangfolge(a.namen[0], fehler);
    // The second name is read only if the first one succeeded, so fehler holds the first failure.
    auto z = e ? rangfolge(a.namen[1], fehler) : std::nullopt;
    if (!e || !z) {
      std::cerr << "kachelwort-selbstspiel: " << fehler << '\n';
      return 1;
    }
    erster = std::move(*e);
    zweiter = std::move(*z);
  }

  // Without --liste the program's own vocabulary: every installed source, filtered, with the generated forms.
  const auto plan = a.listen.empty() ? finder::voller_plan(finder::aktive_quellen({}, {}), {})
                                     : finder::nur_listen(finder::nur_diese_quellen(a.listen));
  const auto wortschatz = finder::wortschatz_bereitstellen(plan, {}).wortschatz;
  for (const auto& m : wortschatz->bericht.meldungen()) std::cerr << "kachelwort-selbstspiel: " << m << '\n';
  if (wortschatz->graph.woerter() == 0) {
    std::cerr << "kachelwort-selbstspiel: Keine Wortliste enthält ein brauchbares Wort.\n";
    return 1;
  }
  // Names only the lists that actually contributed words; the text goes to stderr and into the
  // learned table's header.
  std::string listen;
  for (const auto& l : wortschatz->bericht.listen) {
    if (!l.benutzt || !l.gelesen || l.woerter == 0) continue;
    listen += (listen.empty() ? "" : ", ") + (l.name.empty() ? l.datei.string() : l.name);
  }
  const std::string wortschatz_text =
      listen + " (" + finder::mit_tausenderpunkten(wortschatz->graph.woerter()) + " Wörter)";
  std::cerr << "Wortschatz: " << wortschatz_text << std::endl;

  // Installed only after the vocabulary is loaded, so an interrupt during loading still ends the
  // program at once.
  std::signal(SIGINT, anhalten);
  std::signal(SIGTERM, anhalten);
  if (a.befehl == "lernen") {
    selbstspiel::Lernauftrag l;
    l.aus = a.aus;
    l.stand = a.stand;
    l.partien = a.partien;
    l.saat = a.saat;
    l.threads = a.threads;
    std::string befehl = "kachelwort-selbstspiel";
    // The command line as typed, with arguments joined by single spaces, for the table's header.
    for (int i = 1; i < argc; ++i) befehl += std::string(" ") + argv[i];
    l.herkunft = {"Restwerte für den deutschen Satz, gelernt durch Selbstspiel",
                  "Befehl: " + befehl, "Wortschatz: " + wortschatz_text};
    // lernen's own exit code passes through: 0 done, 3 stopped, 1 error.
    return selbstspiel::lernen(wortschatz->graph, l, halt, std::cerr);
  }
  // A ranking without a table plays by points alone, passed as a null werte.
  const auto e = selbstspiel::vergleichen(wortschatz->graph, {erster ? &*erster : nullptr},
                                          {zweiter ? &*zweiter : nullptr}, a.paare, a.saat, a.threads, halt,
                                          std::cerr);
  // The result goes to stdout and progress to stderr; a run cut short by halt still reports the
  // pairs played and exits with 0.
  std::cout << a.namen[0] << " gegen " << a.namen[1] << ": " << selbstspiel::ergebnis_text(e) << std::endl;
  return 0;
}
