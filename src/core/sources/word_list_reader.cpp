/*
 * Reads a plain word list without going through paketdatei_lesen. It reports a missing file as the
 * missing package, then hands each trimmed line that is one word to `ziel` and counts it.
 */
#include "sources/word_list_reader.h"

#include <string>
#include <system_error>

#include "sources/entry_text.h"
#include "sources/line_reader.h"

namespace kw::sources {

Quellbericht wortliste_lesen(const std::filesystem::path& datei, std::string_view paket, const Eintragsziel& ziel,
                             const std::atomic<bool>* abbrechen) {
  Quellbericht bericht;
  std::error_code ec;
  if (!std::filesystem::exists(datei, ec)) {
    bericht.meldung = nicht_installiert(paket);
    return bericht;
  }
  // Words go to `ziel` directly, without the UTF-8 check that paketdatei_lesen adds; only a
  // message from zeilen_lesen becomes the report's message.
  bericht.meldung = zeilen_lesen(
                        datei,
                        [&](const Zeile& z) {
                          const auto wort = ohne_rand(z.text);
                          if (!ein_wort(wort)) return;
                          ziel(Eintrag{std::string(wort)});
                          ++bericht.eintraege;
                        },
                        abbrechen)
                        .value_or("");
  bericht.gelesen = true;
  return bericht;
}

}  // namespace kw::sources
