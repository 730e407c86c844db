#include "sources/name_list_reader.h"

#include <string>
#include <system_error>

#include "sources/entry_text.h"
#include "sources/line_reader.h"

namespace kw::sources {

Quellbericht namensliste_lesen(const std::filesystem::path& datei, const Eintragsziel& ziel,
                               const std::atomic<bool>* abbrechen) {
  Quellbericht bericht;
  std::error_code ec;
  if (!std::filesystem::exists(datei, ec)) {
    bericht.meldung = nicht_installiert("wamerican-insane");
    return bericht;
  }
  bericht.meldung = zeilen_lesen(
                        datei,
                        [&](const Zeile& z) {
                          const auto wort = ohne_rand(z.text);
                          if (!ein_wort(wort)) return;
                          ziel(Eintrag{std::string(wort),
                                       grossbuchstabe_am_anfang(wort) ? Wortart::eigenname : Wortart::unbekannt,
                                       Genus::unbekannt});
                          ++bericht.eintraege;
                        },
                        abbrechen)
                        .value_or("");
  bericht.gelesen = true;
  return bericht;
}

}  // namespace kw::sources
