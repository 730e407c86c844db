#include "best_moves.h"

#include <charconv>
#include <optional>
#include <variant>
#include <cstdlib>
#include <iostream>
#include <ostream>
#include <string_view>
#include <system_error>

#include "state/game_state.h"
#include "files/game_file.h"
#include "finder/generator.h"
#include "finder/snapshot.h"
#include "finder/vocabulary.h"
#include "equity/leave_values.h"

namespace kw::cli {
namespace {

constexpr std::string_view kAufruf =
    "Aufruf: kachelwort-rechner --zuege DATEI [--liste WORTLISTE]... [--anzahl N] [--nach gleichwert|punkte]\n";
constexpr std::string_view kErklaerung =
    "Zeigt die besten Züge für die festen Steine und das Bänkchen der Spieldatei, je Zeile Position, Wort\n"
    "(ein Kleinbuchstabe steht für einen Blanko) und Punkte, die besten zuerst.\n"
    "Geordnet wird nach dem Gleichwert (Punkte und Wert der verbleibenden Steine), der als letztes Feld folgt;\n"
    "ein Tausch erscheint als „Tausch ANZAHL STEINE 0 GLEICHWERT“.\n"
    "\n"
    "  --liste WORTLISTE   nur diese Wortliste(n) verwenden (eine Zeile je Wort, UTF-8 oder Windows-1252);\n"
    "                      ohne --liste gelten die Listen des Fensters: mein_wörterbuch.txt, die Systemliste\n"
    "                      /usr/share/dict/ngerman und die in den Optionen hinzugefügten\n"
    "  --anzahl N          die besten N Züge zeigen (Vorgabe 20; 0: alle)\n"
    "  --nach punkte       nach Punkten ordnen, ohne Gleichwert (Vorgabe: --nach gleichwert)\n"
    "\n"
    "Rückgabewert: 0, wenn alles gelesen wurde; 1, wenn die Spieldatei oder eine Wortliste nicht gelesen werden\n"
    "konnte oder eine Wortliste kein brauchbares Wort enthält; 2 bei falschem Aufruf.\n";

// The window's Spiele directory, as it chooses it, but only when it is there: a query creates nothing.
std::filesystem::path vorhandenes_spiele_verzeichnis() {
  std::error_code ec;
  const auto programm = std::filesystem::read_symlink("/proc/self/exe", ec);
  if (!ec && std::filesystem::is_directory(programm.parent_path() / "Spiele", ec))
    return programm.parent_path() / "Spiele";
  std::filesystem::path daten;
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) {
    daten = xdg;
  } else if (const char* home = std::getenv("HOME"); home && *home) {
    daten = std::filesystem::path(home) / ".local" / "share";
  }
  const auto spiele = daten / "Kachelwort" / "Spiele";
  if (!daten.empty() && std::filesystem::is_directory(spiele, ec)) return spiele;
  return {};
}

}  // namespace

int zuege_zeigen(const Zugsuche& suche, std::ostream& aus, std::ostream& fehler) {
  Spielstand st;
  const auto geladen = laden_Click(st, suche.datei, suche.datei);
  if (geladen.art != Laden::Art::geladen) {
    fehler << "kachelwort-rechner: "
           << (geladen.art == Laden::Art::fehler ? geladen.meldung : "„" + suche.datei + "“ ist keine Spieldatei.")
           << '\n';
    return 1;
  }
  const auto stellung = finder::stellung_aus(st);

  std::vector<finder::Wortquelle> quellen;
  std::filesystem::path cache_ort;
  if (suche.listen.empty()) {
    const auto weitere = suche.spiele.empty()
                             ? finder::Listeneinstellung{}
                             : finder::listen_einstellung_lesen(finder::listen_einstellung_datei(suche.spiele));
    for (const auto& h : weitere.hinweise) fehler << "kachelwort-rechner: " << h << '\n';
    quellen = finder::aktive_quellen(suche.spiele, weitere.weitere);
    cache_ort = suche.spiele;
  } else {
    // Named lists get no cache: it would replace the window's.
    quellen = finder::nur_diese_quellen(suche.listen);
  }
  const auto bereit = finder::wortschatz_bereitstellen(quellen, cache_ort);
  int status = 0;
  const auto& bericht = bereit.wortschatz->bericht;
  for (const auto& l : bericht.listen) {
    if (l.meldung.empty()) continue;
    fehler << "kachelwort-rechner: " << l.meldung << '\n';
    // A list that gave nothing (missing, unreadable, binary, no word) fails the call; a capped one does not.
    if (l.woerter == 0) status = 1;
  }
  if (!bereit.cache_meldung.empty()) fehler << "kachelwort-rechner: " << bereit.cache_meldung << '\n';
  if (bericht.woerter == 0) {
    fehler << "kachelwort-rechner: Keine Wortliste enthält ein brauchbares Wort; es gibt keine Vorschläge.\n";
    return 1;
  }
  if (const auto hinweis = finder::hinweis_ohne_zuege(stellung)) {
    fehler << "kachelwort-rechner: " << *hinweis << '\n';
    return status;
  }
  auto nach = suche.nach;
  std::optional<equity::Restwerte> werte;
  if (nach == equity::Ordnung::gleichwert) {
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
  if (nach == equity::Ordnung::punkte) {
    for (const auto& v : finder::vorschlaege(bereit.wortschatz->graph, stellung, suche.anzahl)) {
      aus << finder::position_text(v) << ' ' << finder::wort_utf8(v) << ' ' << v.punkte << '\n';
    }
    return status;
  }
  for (const auto& b : equity::bewertete_vorschlaege(bereit.wortschatz->graph, stellung, &*werte, nach, suche.anzahl)) {
    if (b.ist_tausch()) {
      aus << "Tausch " << b.tausch.size() << ' ' << equity::tausch_steine(b);
    } else {
      aus << finder::position_text(b.v) << ' ' << finder::wort_utf8(b.v);
    }
    aus << ' ' << b.v.punkte << ' ' << equity::gleichwert_text(b.gleichwert) << '\n';
  }
  return status;
}

int zuege_befehl(int argc, char** argv) {
  Zugsuche suche;
  for (int i = 1; i < argc; ++i) {
    if (std::string_view(argv[i]) == "-h" || std::string_view(argv[i]) == "--help") {
      std::cout << kAufruf << kErklaerung;
      return 0;
    }
  }
  std::string fehler;
  for (int i = 1; i < argc && fehler.empty(); ++i) {
    const std::string_view arg = argv[i];
    const bool mit_wert = arg == "--zuege" || arg == "--liste" || arg == "--anzahl" || arg == "--nach";
    if (mit_wert && i + 1 >= argc) {
      fehler = "„" + std::string(arg) + "“ braucht einen Wert";
    } else if (mit_wert && arg == "--zuege") {
      if (!suche.datei.empty()) fehler = "--zuege nimmt genau eine Spieldatei";
      suche.datei = argv[++i];
    } else if (mit_wert && arg == "--liste") {
      suche.listen.emplace_back(argv[++i]);
    } else if (mit_wert && arg == "--nach") {
      const std::string_view wert = argv[++i];
      if (wert == "gleichwert" || wert == "punkte") {
        suche.nach = wert == "punkte" ? equity::Ordnung::punkte : equity::Ordnung::gleichwert;
      } else {
        fehler = "--nach erwartet „gleichwert“ oder „punkte“, nicht „" + std::string(wert) + "“";
      }
    } else if (mit_wert) {
      const std::string_view wert = argv[++i];
      const auto [rest, ec] = std::from_chars(wert.data(), wert.data() + wert.size(), suche.anzahl);
      if (ec != std::errc() || rest != wert.data() + wert.size()) {
        fehler = "--anzahl erwartet eine Zahl ab 0, nicht „" + std::string(wert) + "“";
      }
    } else {
      fehler = "unerwartetes Argument „" + std::string(arg) + "“";
    }
  }
  if (fehler.empty() && suche.datei.empty()) fehler = "keine Spieldatei angegeben";
  if (!fehler.empty()) {
    std::cerr << "kachelwort-rechner: " << fehler << '\n' << kAufruf;
    return 2;
  }
  suche.spiele = vorhandenes_spiele_verzeichnis();
  const int status = zuege_zeigen(suche, std::cout, std::cerr);
  std::cout.flush();
  return status;
}

}  // namespace kw::cli
