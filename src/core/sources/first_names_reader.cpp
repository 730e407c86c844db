/*
 * Reads first names out of Python provider files line by line: a quoted name counts only between a
 * trimmed line starting with first_names that opens a bracket and the bracket that closes it. The
 * tuple state lives in the per-file lambda, so it carries from line to line within one file and
 * starts afresh for the next file.
 */
#include "sources/first_names_reader.h"

#include <string>
#include <string_view>

#include "sources/entry_text.h"
#include "sources/line_reader.h"

namespace kw::sources {

std::vector<std::filesystem::path> vornamen_dateien(const std::filesystem::path& personen) {
  return {personen / "de_DE" / "__init__.py", personen / "de_AT" / "__init__.py", personen / "de_CH" / "__init__.py"};
}

Quellbericht vornamen_lesen(const std::filesystem::path& personen, const Eintragsziel& ziel,
                            const std::atomic<bool>* abbrechen) {
  return dateien_lesen(
      vornamen_dateien(personen), "python3-fake-factory",
      [&](const std::filesystem::path& datei) {
        // Inside a first-name tuple: from its "first_names… = (" to the bracket that closes it.
        bool im_tupel = false;
        return paketdatei_lesen(
            datei, "python3-fake-factory", ziel,
            [&im_tupel](const Zeile& z, const Eintragsziel& geben) {
              std::string_view rest = ohne_rand(z.text);
              if (!im_tupel) {
                if (!rest.starts_with("first_names")) return;
                const auto auf = rest.find('(');
                if (auf == std::string_view::npos) return;
                im_tupel = true;
                rest.remove_prefix(auf + 1);
              }
              // Scans the rest of a line quote by quote; a "#" before the next quote ends the line
              // as a Python comment, while one inside quotes is read as part of the name.
              while (!rest.empty()) {
                const auto zeichen = rest.find_first_of("'\")#");
                if (zeichen == std::string_view::npos || rest[zeichen] == '#') return;
                if (rest[zeichen] == ')') {
                  im_tupel = false;
                  return;
                }
                const auto ende = rest.find(rest[zeichen], zeichen + 1);
                // A quote not closed on the same line drops the rest of that line.
                if (ende == std::string_view::npos) return;
                const auto name = rest.substr(zeichen + 1, ende - zeichen - 1);
                if (ein_wort(name) && grossbuchstabe_am_anfang(name)) {
                  geben(Eintrag{std::string(name), Wortart::eigenname, Genus::unbekannt});
                }
                rest.remove_prefix(ende + 1);
              }
            },
            abbrechen);
      },
      abbrechen);
}

}  // namespace kw::sources
