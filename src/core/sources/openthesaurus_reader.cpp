#include "sources/openthesaurus_reader.h"

#include <string>
#include <system_error>

#include "sources/entry_text.h"
#include "sources/line_reader.h"

namespace kw::sources {

Quellbericht openthesaurus_lesen(const std::filesystem::path& datei, const Eintragsziel& ziel,
                                 const std::atomic<bool>* abbrechen) {
  Quellbericht bericht;
  std::error_code ec;
  if (!std::filesystem::exists(datei, ec)) {
    bericht.meldung = nicht_installiert("openthesaurus-de-text");
    return bericht;
  }
  bericht.meldung = zeilen_lesen(
                        datei,
                        [&](const Zeile& z) {
                          if (z.text.empty() || z.text.front() == '#') return;
                          for (const auto item : teilen(z.text, ';')) {
                            std::string text;
                            bool abkuerzung = false;
                            for (std::size_t i = 0; i < item.size(); ++i) {
                              if (item[i] == '(' || item[i] == '[' || item[i] == '{' || item[i] == '<') {
                                const auto zu = klammer_ende(item, i);
                                if (item.substr(i, zu - i).find("Abkürzung") != std::string_view::npos) {
                                  abkuerzung = true;
                                }
                                i = zu;
                                continue;
                              }
                              text += item[i];
                            }
                            auto wort = wort_des_postens(text);
                            if (!wort) continue;
                            ziel(Eintrag{std::move(*wort), abkuerzung ? Wortart::abkuerzung : Wortart::unbekannt,
                                         Genus::unbekannt});
                            ++bericht.eintraege;
                          }
                        },
                        abbrechen)
                        .value_or("");
  bericht.gelesen = true;
  return bericht;
}

}  // namespace kw::sources
