/*
 * Stores the move finder's proposal count and order in vorschlaege.ini. The count is on the first
 * line, and a line equal to "ordnung=punkte" anywhere in the file selects ordering by points. Any
 * unusable count falls back to kVorschlaegeStandard with a note. The order flag is still taken
 * from the lines that were read.
 */
#include "files/proposal_count.h"

#include <algorithm>
#include <string>
#include <variant>
#include <vector>

#include "engine/cp1252.h"

namespace kw {

// Unlike optionen_datei, an empty spiele is not special here; it gives the relative path
// vorschlaege.ini.
std::filesystem::path vorschlagsanzahl_datei(const std::filesystem::path& spiele) { return spiele / "vorschlaege.ini"; }

Vorschlagsanzahl vorschlagsanzahl_lesen(const std::filesystem::path& datei) {
  std::error_code ec;
  // Only a file known to be missing gives the defaults silently. When existence cannot be checked,
  // ec is set and reading is attempted, so the read error reaches the player.
  if (!std::filesystem::exists(datei, ec) && !ec) return {};
  const auto gelesen = zeilen_lesen(datei, 4096);
  if (const auto* f = std::get_if<Dateifehler>(&gelesen)) {
    return {kVorschlaegeStandard, false,
            f->meldung + " Es werden " + std::to_string(kVorschlaegeStandard) + " Vorschläge gezeigt."};
  }
  const auto& zeilen = std::get<std::vector<std::string>>(gelesen);
  // The whole line must match as zeilen_lesen returns it, and its position in the file does not
  // matter.
  const bool nach_punkten = std::find(zeilen.begin(), zeilen.end(), "ordnung=punkte") != zeilen.end();
  const std::string_view wert = zeilen.empty() ? std::string_view() : std::string_view(zeilen.front());
  // A count of 1..kVorschlaegeHoechstens is taken as it is; for example, "35" gives 35, while "0"
  // or "501" gives 20 and a note.
  if (const auto zahl = zahl_lesen(wert); zahl && *zahl >= 1 && *zahl <= kVorschlaegeHoechstens) {
    return {static_cast<int>(*zahl), nach_punkten, std::nullopt};
  }
  return {kVorschlaegeStandard, nach_punkten,
          "„" + anzeigename(datei) + "“: „" + sichtbar(cp1252::nach_utf8(wert)) + "“ ist keine Anzahl von 1 bis " +
              std::to_string(kVorschlaegeHoechstens) + "; es werden " + std::to_string(kVorschlaegeStandard) +
              " Vorschläge gezeigt."};
}

std::optional<Dateifehler> vorschlagsanzahl_schreiben(const std::filesystem::path& datei, int anzahl,
                                                      bool nach_punkten) {
  std::vector<std::string> zeilen{std::to_string(anzahl)};
  if (nach_punkten) zeilen.emplace_back("ordnung=punkte");
  return zeilen_schreiben(datei, zeilen);
}

}  // namespace kw
