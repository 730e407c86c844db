/*
 * Implements --gcg. It reads a GCG file, recalculates each move's score with gcg::punkte_pruefen,
 * and prints recorded against calculated points per move, then each player's totals. links aligns
 * UTF-8 text and rechts aligns numbers; player names are converted from CP1252 for output.
 */
#include "gcg_report.h"

#include <cstdint>
#include <iostream>
#include <ostream>
#include <string>
#include <variant>

#include "engine/cp1252.h"
#include "files/text_file.h"
#include "gcg/gcg_check.h"
#include "gcg/gcg_record.h"

namespace kw::cli {
namespace {

// Pads UTF-8 text to a width in characters, so that umlauts do not shift the columns.
std::string links(const std::string& text, std::size_t breite) {
  std::size_t zeichen = 0;
  // Counts characters by skipping UTF-8 continuation bytes (10xxxxxx). For example, "Müller" has 7
  // bytes but 6 characters.
  for (char c : text) zeichen += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
  // Text as wide as the column or wider gets one space, so fields never run together.
  return zeichen >= breite ? text + " " : text + std::string(breite - zeichen, ' ');
}

std::string rechts(std::int64_t zahl, std::size_t breite) {
  const std::string s = std::to_string(zahl);
  // A number wider than the column is printed whole, without padding.
  return s.size() >= breite ? s : std::string(breite - s.size(), ' ') + s;
}

}  // namespace

int gcg_pruefen(const char* datei, std::ostream& aus, std::ostream& fehler) {
  const auto gelesen = gcg::gcg_datei_lesen(datei);
  if (const auto* f = std::get_if<Dateifehler>(&gelesen)) {
    fehler << "kachelwort-rechner: " << f->meldung << '\n';
    return 2;
  }
  const auto& partie = std::get<gcg::Partie>(gelesen);
  const auto geprueft = gcg::punkte_pruefen(partie);
  // A string result means the moves could not be laid; that is status 2, like an unreadable file.
  if (const auto* f = std::get_if<std::string>(&geprueft)) {
    fehler << "kachelwort-rechner: " << anzeigename(datei) << ": " << *f << '\n';
    return 2;
  }
  const auto& p = std::get<gcg::Pruefung>(geprueft);
  auto spieler = [&](int s) { return cp1252::nach_utf8(partie.spieler[static_cast<std::size_t>(s)].kurz); };

  aus << "Partie: " << gcg::partie_name(partie) << '\n';
  aus << "Zug " << links("Spieler", 13) << links("Position", 10) << links("Wort", 17) << "aufgez. berechn.\n";
  for (const auto& z : p.zuege) {
    // An empty position shows as "-", and "!" marks a move whose two scores differ.
    aus << rechts(z.nr, 3) << ' ' << links(spieler(z.spieler), 13) << links(z.position.empty() ? "-" : z.position, 10)
        << links(z.wort, 17) << rechts(z.aufgezeichnet, 7) << ' ' << rechts(z.berechnet, 8)
        << (z.weicht_ab() ? "  !" : "") << '\n';
  }
  // Totals for two players, indices 0 and 1; a differing total gets "!" too.
  for (int s = 0; s < 2; ++s) {
    const auto i = static_cast<std::size_t>(s);
    aus << "Summe " << links(spieler(s) + ":", 12) << " aufgezeichnet " << rechts(p.summe_aufgezeichnet[i], 4)
        << ", berechnet " << rechts(p.summe_berechnet[i], 4)
        << (p.summe_aufgezeichnet[i] != p.summe_berechnet[i] ? "  !" : "") << '\n';
  }
  return p.stimmt() ? 0 : 1;
}

}  // namespace kw::cli

namespace kw::cli {

int gcg_befehl(int anzahl, char** argumente) {
  // anzahl counts only the arguments after "--gcg", so exactly one file name is allowed.
  if (anzahl != 1) {
    std::cerr << "Aufruf: kachelwort-rechner --gcg PARTIE.gcg\n";
    return 2;
  }
  const int status = gcg_pruefen(argumente[0], std::cout, std::cerr);
  std::cout.flush();
  return status;
}

}  // namespace kw::cli
