/*
 * Implements the --zuege command. zuege_befehl turns the command line into a Zugsuche, adds the
 * Spiele directory found beside the program, and hands it to zuege_zeigen. zuege_zeigen loads the
 * game file and builds a vocabulary plan, either from the window's sources with the Spiele cache
 * or from the named lists alone. It reports each list's message to the error stream. Whatever the
 * options leave open comes from vorschlaege.ini, and leave values are loaded when ordering by
 * equity; the ranked moves are then printed one per line.
 */
#include "best_moves.h"

#include <algorithm>
#include <charconv>
#include <iostream>
#include <optional>
#include <ostream>
#include <string_view>
#include <system_error>
#include <variant>

#include "commands/start.h"
#include "files/game_file.h"
#include "state/game_state.h"
#include "files/proposal_settings.h"
#include "finder/proposal_choice.h"
#include "finder/snapshot.h"
#include "finder/vocabulary.h"
#include "equity/leave_values.h"
#include "word_check.h"

namespace kw::cli {
namespace {

// Printed with --help and again after any wrong call, before status 2.
constexpr std::string_view kAufruf =
    "Aufruf: kachelwort-rechner --zuege DATEI [--liste WORTLISTE]... [--anzahl N] [--alle-lagen]\n"
    "                          [--nach gleichwert|punkte]\n";
// Printed only with -h or --help.
constexpr std::string_view kErklaerung =
    "Zeigt die besten Züge für die festen Steine und das Bänkchen der Spieldatei, je Zeile Position, Wort\n"
    "(ein Kleinbuchstabe steht für einen Blanko) und Punkte, die besten zuerst.\n"
    "Geordnet wird nach dem Gleichwert (Punkte und Wert der verbleibenden Steine), der als letztes Feld folgt;\n"
    "ein Tausch erscheint als „Tausch ANZAHL STEINE 0 GLEICHWERT“.\n"
    "\n"
    "  --liste WORTLISTE   nur diese Wortliste(n) verwenden (eine Zeile je Wort, UTF-8 oder Windows-1252);\n"
    "                      ohne --liste gilt der Wortschatz des Fensters: mein_wörterbuch.txt, die installierten\n"
    "                      Wortquellen (ngerman, hunspell, trans-de-en, ...) und die in den Optionen hinzugefügten\n"
    "                      Listen\n"
    "  --anzahl N          die besten N Züge zeigen (Vorgabe 20; 0: alle)\n"
    "  --alle-lagen        jedes Wort an jeder Lage zeigen; sonst wie im Fenster mit „jedes Wort nur einmal“\n"
    "                      (Einstellung in vorschlaege.ini) jedes Wort nur an seiner besten Lage\n"
    "  --nach punkte       nach Punkten ordnen, ohne Gleichwert (Vorgabe: --nach gleichwert)\n"
    "  --                  beendet die Optionen; was folgt, ist die Spieldatei, auch wenn ihr Name mit „-“\n"
    "                      beginnt (kachelwort-rechner --zuege -- -spiel.txt)\n"
    "Auf dem leeren Brett steht jeder Zug nur waagrecht (senkrecht ist er sein Spiegelbild mit denselben Punkten).\n"
    "\n"
    "Gibt es keinen Zug (leeres Bänkchen, kein passendes Wort), sagt das eine Zeile.\n"
    "Rückgabewert: 0, wenn alles gelesen wurde; 1, wenn die Spieldatei oder eine Wortliste nicht gelesen werden\n"
    "konnte oder eine Wortliste kein brauchbares Wort enthält; 2 bei falschem Aufruf.\n";

// The directory this program lies in, where a portable installation keeps its Spiele.
std::filesystem::path programmverzeichnis() {
  // /proc/self/exe exists only where procfs does; on any error the result is an empty path.
  std::error_code ec;
  const auto programm = std::filesystem::read_symlink("/proc/self/exe", ec);
  return ec ? std::filesystem::path() : programm.parent_path();
}

}  // namespace

std::filesystem::path vorhandenes_spiele_verzeichnis() {
  // When the program's own path cannot be read, datenorte_des_programms is given an empty path.
  return datenorte_des_programms(programmverzeichnis(), Anlegen::nein).spiele;
}

int zuege_zeigen(const Zugsuche& suche, std::ostream& aus, std::ostream& fehler) {
  Spielstand st;
  // The file name is passed twice. Any result other than geladen (an error, or a file passed over)
  // ends the call with status 1 before any word list is read.
  const auto geladen = laden_Click(st, suche.datei, suche.datei);
  if (geladen.art != Laden::Art::geladen) {
    fehler << "kachelwort-rechner: "
           << (geladen.art == Laden::Art::fehler ? geladen.meldung : "„" + suche.datei + "“ ist keine Spieldatei.")
           << '\n';
    return 1;
  }
  // The position is taken now, but its rack is checked only after the lists, so list messages are
  // printed even for an empty rack.
  const auto stellung = finder::stellung_aus(st);

  finder::Wortschatzplan plan;
  std::filesystem::path cache_ort;
  // Without --liste and without a Spiele directory, cache_ort stays empty, as it does for named
  // lists.
  if (suche.listen.empty()) {
    plan = fensterplan(suche.spiele, fehler);
    cache_ort = suche.spiele;
  } else {
    // Named lists get no cache: it would replace the window's.
    plan = finder::nur_listen(finder::nur_diese_quellen(suche.listen));
  }
  const auto bereit = finder::wortschatz_bereitstellen(plan, cache_ort);
  // The status can only rise to 1 here; finding no move later never changes it.
  int status = 0;
  const auto& bericht = bereit.wortschatz->bericht;
  for (const auto& l : bericht.listen) {
    // A source that is not installed or switched off is no fault, nor a line of a package's file passed over.
    if (l.meldung.empty() || (l.art == finder::Quellenart::paket && (!l.benutzt || l.gelesen))) continue;
    fehler << "kachelwort-rechner: " << l.meldung << '\n';
    // A list that gave nothing (missing, unreadable, binary, no word) fails the call; a capped one does not.
    if (l.woerter == 0) status = 1;
  }
  if (!bereit.cache_meldung.empty()) fehler << "kachelwort-rechner: " << bereit.cache_meldung << '\n';
  // Checked after the per-list messages, so each reason comes first. Even when every source was
  // merely not installed (status still 0), having no word at all fails the call.
  if (bericht.woerter == 0) {
    fehler << "kachelwort-rechner: Keine Wortliste enthält ein brauchbares Wort; es gibt keine Vorschläge.\n";
    return 1;
  }
  // An empty rack is no error of its own: the status from the lists stands.
  if (stellung.bank.empty()) {
    fehler << "kachelwort-rechner: Das Bänkchen ist leer; ohne Steine gibt es keinen Zug.\n";
    return status;
  }
  // A hint from hinweis_ohne_zuege ends the call before any search, again with the status from the
  // lists.
  if (const auto hinweis = finder::hinweis_ohne_zuege(stellung)) {
    fehler << "kachelwort-rechner: " << *hinweis << '\n';
    return status;
  }
  // What the options do not say comes from the window's settings, so both show the same rows.
  Vorschlagseinstellung einstellung;
  // vorschlaege.ini is read only when an option leaves something open and a Spiele directory
  // exists. For example, --alle-lagen --nach punkte never reads it, and einstellung keeps its
  // defaults.
  if ((!suche.jedes_wort_einmal || !suche.nach) && !suche.spiele.empty()) {
    einstellung = vorschlagseinstellung_lesen(vorschlagseinstellung_datei(suche.spiele));
    for (const auto& h : einstellung.hinweise) fehler << "kachelwort-rechner: " << h << '\n';
  }
  // anzahl 0 asks for all moves; jedes_wort_einmal true keeps each word only at its best
  // placement.
  const finder::Vorschlagswahl wahl{suche.anzahl, suche.jedes_wort_einmal.value_or(einstellung.jedes_wort_einmal)};
  auto nach = suche.nach.value_or(einstellung.nach_punkten ? equity::Ordnung::punkte : equity::Ordnung::gleichwert);
  std::optional<equity::Restwerte> werte;
  if (nach == equity::Ordnung::gleichwert) {
    // An empty search result falls back to kRestwerteDatei. If that cannot be read either, the
    // order drops to points and the message says so; the status stays unchanged.
    const auto datei = equity::restwerte_datei_finden();
    auto gelesen = equity::restwerte_lesen(datei.empty() ? equity::kRestwerteDatei : datei);
    if (auto* w = std::get_if<equity::Restwerte>(&gelesen)) {
      werte = std::move(*w);
    } else {
      fehler << "kachelwort-rechner: " << std::get<Dateifehler>(gelesen).meldung
             << " Die Züge sind nach Punkten geordnet.\n";
      nach = equity::Ordnung::punkte;
    }
  }
  // werte is null exactly when ordering by points, so the ranking then uses no leave values.
  const auto gefunden = equity::gezeigte_bewertete(bereit.wortschatz->graph, stellung, werte ? &*werte : nullptr,
                                                   nach, wahl);
  // True when nothing was found or only exchanges were. The message is printed, any exchange rows
  // still follow, and the status is unchanged.
  if (std::none_of(gefunden.begin(), gefunden.end(), [](const auto& b) { return !b.ist_tausch(); })) {
    fehler << "kachelwort-rechner: Mit diesen Steinen lässt sich auf diesem Brett kein Wort aus den Wortlisten "
              "legen.\n";
  }
  for (const auto& b : gefunden) {
    if (b.ist_tausch()) {
      // An exchange row has no position. Its points field below comes from b.v like any other row.
      aus << "Tausch " << b.tausch.size() << ' ' << equity::tausch_steine(b);
    } else {
      aus << finder::position_text(b.v) << ' ' << finder::wort_utf8(b.v);
    }
    aus << ' ' << b.v.punkte;
    // The equity column appears only when ordering by equity, so it is also left out after a
    // fall-back to points.
    if (nach == equity::Ordnung::gleichwert) aus << ' ' << equity::gleichwert_text(b.gleichwert);
    aus << '\n';
  }
  return status;
}

// Options may come in any order. Parsing stops at the first error, which is printed with the usage
// and status 2; only help returns early with 0.
int zuege_befehl(int argc, char** argv) {
  Zugsuche suche;
  std::string fehler;
  bool nur_dateien = false;
  // A value never looks like an option: "--liste --help" lacks its list. A file whose name starts with "-" comes
  // after "--" or as "./-name"; a negative number is still a value, for --anzahl to refuse.
  const auto ist_wert = [&](int k) {
    const std::string_view a = argv[k];
    // Examples: "spiel.txt", "-" and "-5" are values (a digit follows the dash); "--liste", "-x"
    // and "--" are not.
    return !a.starts_with('-') || a == "-" || (a.size() > 1 && a[1] >= '0' && a[1] <= '9');
  };
  const auto wert = [&](int& i, std::string_view option) -> std::optional<std::string> {
    // On success i moves onto the value, so the loop skips it. On failure i stays and the set
    // fehler ends the loop.
    if (i + 1 < argc && ist_wert(i + 1)) return argv[++i];
    fehler = "„" + std::string(option) + "“ braucht einen Wert";
    return std::nullopt;
  };
  for (int i = 1; i < argc && fehler.empty(); ++i) {
    const std::string_view arg = argv[i];
    if (!nur_dateien && arg == "--") {
      nur_dateien = true;
    } else if (!nur_dateien && arg == "--alle-lagen") {
      suche.jedes_wort_einmal = false;
    } else if (!nur_dateien && (arg == "-h" || arg == "--help")) {
      // Help counts only if it comes before an error: "--anzahl x --help" reports the bad number
      // instead.
      std::cout << kAufruf << kErklaerung;
      return 0;
    } else if (!nur_dateien && arg == "--zuege") {
      // The game file may follow at once or after "--".
      if (i + 1 < argc && ist_wert(i + 1)) {
        // A second file after --zuege sets the error but is still taken; the loop then ends. A
        // --zuege with no value takes nothing, and the file may come later as a plain argument or
        // after "--".
        if (!suche.datei.empty()) fehler = "--zuege nimmt genau eine Spieldatei";
        suche.datei = argv[++i];
      }
    } else if (!nur_dateien && arg == "--liste") {
      if (const auto liste = wert(i, arg)) suche.listen.emplace_back(*liste);
    } else if (!nur_dateien && arg == "--nach") {
      if (const auto ordnung = wert(i, arg)) {
        if (*ordnung == "gleichwert" || *ordnung == "punkte") {
          suche.nach = *ordnung == "punkte" ? equity::Ordnung::punkte : equity::Ordnung::gleichwert;
        } else {
          fehler = "--nach erwartet „gleichwert“ oder „punkte“, nicht „" + *ordnung + "“";
        }
      }
    } else if (!nur_dateien && arg == "--anzahl") {
      if (const auto zahl = wert(i, arg)) {
        // from_chars into an unsigned count refuses a sign, so "-3" fails. A number too large for
        // size_t fails too, and "5x" fails the full-length check below.
        const auto [rest, ec] = std::from_chars(zahl->data(), zahl->data() + zahl->size(), suche.anzahl);
        if (ec != std::errc() || rest != zahl->data() + zahl->size()) {
          fehler = "--anzahl erwartet eine Zahl ab 0, nicht „" + *zahl + "“";
        }
      }
    } else if ((nur_dateien || !arg.starts_with('-') || arg == "-") && suche.datei.empty()) {
      suche.datei = arg;
    } else {
      fehler = "unerwartetes Argument „" + std::string(arg) + "“";
    }
  }
  // A call with no file at all reads like an empty --zuege, whatever else it held.
  if (fehler.empty() && suche.datei.empty()) fehler = "„--zuege“ braucht einen Wert";
  if (!fehler.empty()) {
    std::cerr << "kachelwort-rechner: " << fehler << '\n' << kAufruf;
    return 2;
  }
  // Looked up only after a sound call.
  suche.spiele = vorhandenes_spiele_verzeichnis();
  const int status = zuege_zeigen(suche, std::cout, std::cerr);
  std::cout.flush();
  return status;
}

}  // namespace kw::cli
