// kachelwort-rechner [OPTION]... DATEI...: loads each game file and prints how the laid move lies and what it scores.

#include <algorithm>
#include <cstdio>
#include <iostream>
#include <new>
#include <string>
#include <string_view>
#include <vector>

#include "state/game_state.h"
#include "engine/board_geometry.h"
#include "engine/cp1252.h"
#include "files/game_file.h"
#include "files/start_exit.h"
#include "gcg_report.h"
#include "best_moves.h"
#include "word_check.h"

namespace {

// Prefix of every message and part of the usage and version lines.
constexpr std::string_view kProgramm = "kachelwort-rechner";
constexpr std::string_view kVersion = "2.5.1";

// One line of the usage per option; a new option adds its line here and its case in argumente_lesen.
struct Optionszeile {
  std::string_view aufruf;
  std::string_view bedeutung;
};
constexpr Optionszeile kOptionen[] = {
    {"--gcg PARTIE.gcg", "die Punkte einer Partie im GCG-Format nachrechnen"},
    {"--zuege DATEI", "die besten Züge für die Spieldatei zeigen (mehr mit „--zuege --help“)"},
    {"--pruefe WORT...", "sagen, ob die Zugvorschläge das Wort kennen und woher (mehr mit „--pruefe --help“)"},
    {"--wortschatz", "alle Wörter der Zugvorschläge ausgeben, eines je Zeile"},
    {"-h, --help", "diese Hilfe anzeigen und beenden"},
    {"--version", "die Version anzeigen und beenden"},
    {"--", "alles Folgende sind Dateinamen, auch wenn es mit „-“ beginnt"},
};

void hilfe_ausgeben(std::ostream& aus) {
  aus << "Aufruf: " << kProgramm << " [OPTION]... DATEI...\n"
      << "       " << kProgramm << " --gcg PARTIE.gcg\n"
      << "       " << kProgramm
      << " --zuege DATEI [--liste WORTLISTE]... [--anzahl N] [--alle-lagen] [--nach gleichwert|punkte]\n"
      << "       " << kProgramm << " --pruefe WORT...\n"
      << "       " << kProgramm << " --wortschatz\n"
      << "Lädt jede Spieldatei und berechnet die Punkte des gelegten Zuges.\n"
         "\n"
         "Ausgabe je Datei: „DATEI: lage=… punkte=…“, darauf je gefundenem Wort eine Zeile mit der Nummer der\n"
         "Wortliste (0 das Wort in Zugrichtung, 1 bis 7 das Querwort am 1. bis 7. gelegten Stein), den Buchstaben\n"
         "(ein Kleinbuchstabe steht für einen Blanko), dem ersten und letzten Feld und den Punkten des Wortes.\n"
         "\n"
         "Optionen:\n";
  for (const auto& o : kOptionen) {
    std::string links(o.aufruf);
    // Pads to at least 20 characters, with at least two spaces after the form. Forms up to 18
    // characters line up their meaning at column 22, e.g. "--pruefe WORT..." (16) is padded to 20.
    links.resize(std::max<std::size_t>(links.size() + 2, 20), ' ');
    aus << "  " << links << o.bedeutung << '\n';
  }
  aus << "\nRückgabewert: 0, wenn jede Datei ausgewertet wurde; 1, wenn eine Datei nicht gelesen werden konnte;\n"
         "2 bei falschem Aufruf.\n"
         "Mit --gcg: 0, wenn alle Punkte stimmen; 1, wenn Punkte abweichen; 2, wenn die Partie nicht gelesen oder\n"
         "nicht nachgelegt werden kann, und bei falschem Aufruf.\n"
         "Mit --pruefe: 0, wenn jedes Wort bekannt ist; 1 sonst. Mit --wortschatz: 0; 1, wenn keine Quelle ein Wort\n"
         "gibt.\n";
}

// When fehler is set, reading stopped there, so the other fields may be incomplete.
struct Aufruf {
  bool hilfe = false;
  bool version = false;
  std::vector<std::string> dateien;
  std::string fehler;  // German, empty when the call is sound
};

// The only place where the command line is read.
Aufruf argumente_lesen(int argc, char** argv) {
  Aufruf a;
  bool nur_dateien = false;
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    // A lone "-" and any word not starting with "-" are file names, as is everything after "--".
    // "--" itself is not kept.
    if (nur_dateien || arg == "-" || !arg.starts_with('-')) {
      a.dateien.emplace_back(arg);
    } else if (arg == "--") {
      nur_dateien = true;
    } else if (arg == "-h" || arg == "--help") {
      a.hilfe = true;
    } else if (arg == "--version") {
      a.version = true;
    } else {
      // The first unknown option ends reading, so later arguments are never looked at.
      a.fehler = "unbekannte Option „" + std::string(arg) + "“";
      return a;
    }
  }
  // Help or version alone is a sound call; otherwise at least one file is needed.
  if (!a.hilfe && !a.version && a.dateien.empty()) a.fehler = "keine Spieldatei angegeben";
  return a;
}

void wort_ausgeben(const kw::Spielstand& st, std::size_t k) {
  // protokoll[k] holds the tiles of word list k and wortpunkte[k] its score. The letters are
  // CP1252 bytes, converted for printing.
  const auto& wort = st.protokoll[k];
  std::string buchstaben;
  for (const auto& e : wort) buchstaben += e.buchstabe();
  // front and back need a non-empty entry; the only caller passes entries of two or more tiles.
  std::cout << "  " << k << ' ' << kw::cp1252::nach_utf8(buchstaben) << ' ' << kw::feldname(wort.front().feld())
            << '-' << kw::feldname(wort.back().feld()) << ' ' << st.wortpunkte[k] << '\n';
}

// Prints the move of one game file; false when the file could not be read as a game.
bool auswerten(const std::string& datei) {
  kw::Spielstand st;
  const auto ergebnis = kw::laden_Click(st, datei, datei);
  if (ergebnis.art == kw::Laden::Art::fehler) {
    // The message names the file itself.
    std::cerr << kProgramm << ": " << ergebnis.meldung << '\n';
    return false;
  }
  // A recognised help or options file is not a game, and it also makes the status 1.
  if (ergebnis.art == kw::Laden::Art::uebergangen) {
    std::cerr << kProgramm << ": „" << kw::anzeigename(datei) << "“ ist keine Spieldatei (Hilfe- oder Optionsdatei).\n";
    return false;
  }
  std::cout << kw::anzeigename(datei) << ": lage=" << kw::lage_text(st.lage) << " punkte=" << st.punkte << '\n';
  for (std::size_t k = 0; k < st.protokoll.size(); ++k) {
    // Entries with fewer than two tiles are not printed.
    if (st.protokoll[k].size() >= 2) wort_ausgeben(st, k);
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  kw::dateigroesse_begrenzt_ohne_abbruch();
  try {
    // Checking a recorded game is a command of its own with its own output.
    if (argc >= 2 && std::string_view(argv[1]) == "--gcg") return kw::cli::gcg_befehl(argc - 2, argv + 2);
    // The word judge and the whole vocabulary.
    if (argc >= 2 && std::string_view(argv[1]) == "--pruefe") return kw::cli::pruefe_befehl(argc, argv);
    if (argc >= 2 && std::string_view(argv[1]) == "--wortschatz") return kw::cli::wortschatz_befehl(argc, argv);
    // Move proposals too; their options may come in any order, but not after "--", which ends the options.
    char** optionen_ende = std::find(argv + 1, argv + argc, std::string_view("--"));
    if (std::find(argv + 1, optionen_ende, std::string_view("--zuege")) != optionen_ende) {
      return kw::cli::zuege_befehl(argc, argv);
    }
    const auto aufruf = argumente_lesen(argc, argv);
    if (!aufruf.fehler.empty()) {
      std::cerr << kProgramm << ": " << aufruf.fehler << "\nMehr mit „" << kProgramm << " --help“.\n";
      return 2;
    }
    if (aufruf.hilfe) {
      hilfe_ausgeben(std::cout);
      return 0;
    }
    if (aufruf.version) {
      std::cout << kProgramm << " (Kachelwort-Vavavizoza) " << kVersion << '\n';
      return 0;
    }
    // Every file is tried even after one fails; a single failure makes the status 1.
    int status = 0;
    for (const auto& datei : aufruf.dateien) {
      if (!auswerten(datei)) status = 1;
    }
    std::cout.flush();
    return status;
  } catch (const std::bad_alloc&) {
    std::cout.flush();
    std::cerr << kProgramm << ": Nicht genug Arbeitsspeicher; abgebrochen.\n";
    return 1;
  }
}
