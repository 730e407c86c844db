/*
 * Keeps the twelve option flags as one line each in optionen.ini. Reading first creates a missing
 * file from the current values. It then applies the first twelve lines in order through waehlen
 * and abwaehlen. Problems become notes for the player instead of aborting the read. Writing emits
 * the flags in the same index order, so each line maps to one member.
 */
#include "files/options_file.h"

#include <variant>

#include "engine/cp1252.h"
#include "files/text_file.h"

namespace kw {

std::filesystem::path optionen_datei(const std::filesystem::path& spiele) {
  return spiele.empty() ? std::filesystem::path() : spiele / "optionen.ini";
}

std::vector<std::string> optionen_lesen(Optionen& o, const std::filesystem::path& datei) {
  std::vector<std::string> hinweise;
  std::error_code ec;
  // The error_code overload returns false when existence cannot be determined, so that case also
  // tries to write the file. If writing succeeds, the file just written is read back below.
  if (!std::filesystem::exists(datei, ec)) {
    if (auto f = optionen_schreiben(o, datei)) {
      hinweise.push_back(*f + " Es gelten die voreingestellten Optionen.");
      return hinweise;
    }
  }
  auto gelesen = zeilen_lesen(datei);
  if (auto* f = std::get_if<Dateifehler>(&gelesen)) {
    hinweise.push_back(f->meldung + " Es gelten die voreingestellten Optionen.");
    return hinweise;
  }
  const auto& zeilen = std::get<std::vector<std::string>>(gelesen);
  // waehlen also clears the pair partner, so the later line of a pair wins. For example, lines
  // "1","1" leave member 0 cleared and member 1 selected. A file therefore reads back as written
  // only while no pair has both members set.
  for (std::size_t k = 0; k < zeilen.size() && k < Optionen::kAnzahl; ++k) {
    const auto wert = feld_lesen(zeilen[k]);
    const int m = static_cast<int>(k);
    // Three spellings are accepted for each value; any other value only adds a note naming the
    // 1-based line.
    if (wert == "Wahr" || wert == "True" || wert == "1") {
      o.waehlen(m);
    } else if (wert == "Falsch" || wert == "False" || wert == "0") {
      o.abwaehlen(m);
    } else {
      hinweise.push_back("„" + anzeigename(datei) + "“, Zeile " + std::to_string(k + 1) + ": „" +
                         cp1252::nach_utf8(wert) + "“ ist kein gültiger Wert und wurde übergangen.");
    }
  }
  // The extra lines were already skipped by the loop bound; this only tells the player about them.
  if (zeilen.size() > Optionen::kAnzahl) {
    hinweise.push_back("„" + anzeigename(datei) + "“ hat mehr als " + std::to_string(Optionen::kAnzahl) +
                       " Zeilen; die übrigen wurden übergangen.");
  }
  return hinweise;
}

std::optional<std::string> optionen_schreiben(const Optionen& o, const std::filesystem::path& datei) {
  if (datei.empty()) {
    return std::string("Die Optionen gelten bis zum Programmende, gespeichert werden sie nicht: Es gibt kein "
                       "Verzeichnis „Spiele“ für die Dateien des Programms.");
  }
  std::vector<std::string> zeilen;
  // Index k goes to line k + 1, the same order that optionen_lesen applies.
  for (int k = 0; k < Optionen::kAnzahl; ++k) zeilen.emplace_back(o.gewaehlt(k) ? "1" : "0");
  if (auto f = zeilen_schreiben(datei, zeilen)) return f->meldung;
  return std::nullopt;
}

}  // namespace kw
