/*
 * Reads a name-list file through paketdatei_lesen. Each line is trimmed, only lines that ein_wort
 * accepts become entries, and a leading capital marks them eigenname.
 */
#include "sources/name_list_reader.h"

#include <string>

#include "sources/entry_text.h"
#include "sources/line_reader.h"

namespace kw::sources {

Quellbericht namensliste_lesen(const std::filesystem::path& datei, std::string_view paket, const Eintragsziel& ziel,
                               const std::atomic<bool>* abbrechen) {
  return paketdatei_lesen(
      datei, paket, ziel,
      [](const Zeile& z, const Eintragsziel& geben) {
        const auto wort = ohne_rand(z.text);
        if (!ein_wort(wort)) return;
        geben(Eintrag{std::string(wort), grossbuchstabe_am_anfang(wort) ? Wortart::eigenname : Wortart::unbekannt,
                      Genus::unbekannt});
      },
      abbrechen);
}

}  // namespace kw::sources
