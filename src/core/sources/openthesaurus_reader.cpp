/*
 * Reads the thesaurus through paketdatei_lesen, splitting each line at ";" into items. Notes in
 * any bracket are removed from an item, and a note containing "Abkürzung" marks the remaining word
 * as an abbreviation. Items that wort_des_postens rejects yield nothing.
 */
#include "sources/openthesaurus_reader.h"

#include <string>

#include "sources/entry_text.h"
#include "sources/line_reader.h"

namespace kw::sources {

Quellbericht openthesaurus_lesen(const std::filesystem::path& datei, const Eintragsziel& ziel,
                                 const std::atomic<bool>* abbrechen) {
  return paketdatei_lesen(
      datei, "openthesaurus-de-text", ziel,
      [](const Zeile& z, const Eintragsziel& geben) {
        // Empty lines and lines starting with "#" carry no synonyms.
        if (z.text.empty() || z.text.front() == '#') return;
        for (const auto item : teilen(z.text, ';')) {
          std::string text;
          bool abkuerzung = false;
          for (std::size_t i = 0; i < item.size(); ++i) {
            if (item[i] == '(' || item[i] == '[' || item[i] == '{' || item[i] == '<') {
              const auto zu = klammer_ende(item, i);
              // The note is dropped from the text, and only whether it mentions "Abkürzung" is
              // kept; several notes on one item add up.
              abkuerzung = abkuerzung || item.substr(i, zu - i).find("Abkürzung") != std::string_view::npos;
              i = zu;
              continue;
            }
            text += item[i];
          }
          auto wort = wort_des_postens(text);
          if (!wort) continue;
          geben(Eintrag{std::move(*wort), abkuerzung ? Wortart::abkuerzung : Wortart::unbekannt, Genus::unbekannt});
        }
      },
      abbrechen);
}

}  // namespace kw::sources
