/*
 * Reads and writes the move finder's settings in vorschlaege.ini: the count on the first line,
 * then key=value lines for jedes_wort_einmal and ordnung. Each value is checked on its own, so one
 * bad line costs only its setting and adds a note naming the line. A missing file yields the
 * defaults of Vorschlagseinstellung without a note. Writing always puts out exactly three lines,
 * so reading and writing back drops any unknown keys.
 */
#include "files/proposal_settings.h"

#include <string>
#include <string_view>
#include <variant>

#include "engine/cp1252.h"

namespace kw {
namespace {

// These key names are shared by the reader and the writer, so both spell them alike.
constexpr std::string_view kJedesWortEinmal = "jedes_wort_einmal";
constexpr std::string_view kOrdnung = "ordnung";

}  // namespace

std::filesystem::path vorschlagseinstellung_datei(const std::filesystem::path& spiele) {
  return spiele / "vorschlaege.ini";
}

Vorschlagseinstellung vorschlagseinstellung_lesen(const std::filesystem::path& datei) {
  Vorschlagseinstellung e;
  const auto gelesen = zeilen_lesen_falls_da(datei, 4096);
  // An empty optional is taken as a missing file, giving the defaults with no note.
  if (!gelesen) return e;
  if (const auto* f = std::get_if<Dateifehler>(&*gelesen)) {
    e.hinweise.push_back(f->meldung + " Es gelten die Vorgaben (" + std::to_string(kVorschlaegeStandard) +
                         " Vorschläge, jedes Wort nur einmal).");
    return e;
  }
  const auto& zeilen = std::get<std::vector<std::string>>(*gelesen);
  const std::string name = "„" + anzeigename(datei) + "“";
  const std::string_view wert = zeilen.empty() ? std::string_view() : std::string_view(zeilen.front());
  // A count outside 1..kVorschlaegeHoechstens keeps the default of 20 and adds a note; the other
  // lines are still read.
  if (const auto zahl = zahl_lesen(wert); zahl && *zahl >= 1 && *zahl <= kVorschlaegeHoechstens) {
    e.anzahl = static_cast<int>(*zahl);
  } else {
    e.hinweise.push_back(name + ": „" + sichtbar(cp1252::nach_utf8(wert)) + "“ ist keine Anzahl von 1 bis " +
                         std::to_string(kVorschlaegeHoechstens) + "; es werden " +
                         std::to_string(kVorschlaegeStandard) + " Vorschläge gezeigt.");
  }
  // Starting at 1 skips the count line, and lines without '=' are ignored. When a key repeats, its
  // last valid value wins. Notes count lines from 1, so i == 1 is reported as Zeile 2.
  for (std::size_t i = 1; i < zeilen.size(); ++i) {
    const std::string_view zeile = zeilen[i];
    const auto gleich = zeile.find('=');
    if (gleich == std::string_view::npos) continue;
    const auto schluessel = ohne_rand(zeile.substr(0, gleich));
    const auto w = ohne_rand(zeile.substr(gleich + 1));
    if (schluessel == kOrdnung) {
      // Any other value keeps the earlier value of nach_punkten, which is the default false unless
      // an earlier line set it.
      if (w == "punkte" || w == "gleichwert") {
        e.nach_punkten = w == "punkte";
      } else {
        e.hinweise.push_back(name + ", Zeile " + std::to_string(i + 1) + ": „" + sichtbar(cp1252::nach_utf8(w)) +
                             "“ ist weder „punkte“ noch „gleichwert“; geordnet wird nach Gleichwert.");
      }
      continue;
    }
    // Unknown keys are skipped without a note.
    if (schluessel != kJedesWortEinmal) continue;
    if (w == "ja" || w == "nein") {
      e.jedes_wort_einmal = w == "ja";
    } else {
      e.hinweise.push_back(name + ", Zeile " + std::to_string(i + 1) + ": „" + sichtbar(cp1252::nach_utf8(w)) +
                           "“ ist weder „ja“ noch „nein“; jedes Wort wird nur einmal gezeigt.");
    }
  }
  return e;
}

std::optional<Dateifehler> vorschlagseinstellung_schreiben(const std::filesystem::path& datei,
                                                           const Vorschlagseinstellung& e) {
  // For the default settings this writes "20", "jedes_wort_einmal=ja" and "ordnung=gleichwert".
  return zeilen_schreiben(datei, {std::to_string(e.anzahl),
                                  std::string(kJedesWortEinmal) + "=" + (e.jedes_wort_einmal ? "ja" : "nein"),
                                  std::string(kOrdnung) + "=" + (e.nach_punkten ? "punkte" : "gleichwert")});
}

}  // namespace kw
