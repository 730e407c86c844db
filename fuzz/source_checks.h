#pragma once
// What every reader of a word source promises, whatever bytes its file holds: each word it hands on is one word of
// valid UTF-8, the report counts exactly the words handed on, and a file it could not read well is named in a
// German message.

#include <cstdint>
#include <exception>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "files/text_file.h"
#include "sources/entry.h"
#include "sources/line_reader.h"
#include "work_dir.h"

namespace kw::fuzz {

inline bool utf8(std::string_view text) { return sources::gueltiges_utf8(text); }

// One word handed on: not empty, UTF-8, no blank or tab inside (other control characters are the normaliser's to
// refuse).
inline void eintrag_pruefen(const sources::Eintrag& e) {
  if (e.wort.empty()) verletzt("Ein leeres Wort wurde übergeben.");
  if (!utf8(e.wort)) verletzt("Ein Wort ist kein UTF-8: " + sichtbar(e.wort));
  if (e.wort.find_first_of(" \t\n") != std::string::npos) verletzt("Mehr als ein Wort: " + sichtbar(e.wort));
}

// The report of one reading: counted as handed on; a message names one of the files and is UTF-8.
inline void bericht_pruefen(const sources::Quellbericht& b, std::size_t uebergeben,
                            const std::vector<std::filesystem::path>& dateien) {
  if (b.eintraege != uebergeben) verletzt("Der Bericht zählt andere Einträge als übergeben.");
  if (!b.gelesen && b.meldung.empty()) verletzt("Nicht gelesen, aber ohne Meldung.");
  if (b.meldung.empty()) return;
  if (!utf8(b.meldung)) verletzt("Die Meldung ist kein UTF-8: " + b.meldung);
  for (const auto& d : dateien) {
    if (b.meldung.find(anzeigename(d)) != std::string::npos) return;
  }
  verletzt("Die Meldung nennt keine Datei: " + b.meldung);
}

// One reading of a source whose files `dateien` are there: `lesen(ziel)` reads it, the words and the report keep the
// promises above, every word is of kind `art` where the source has only one kind, and no exception comes out.
template <class Leser>
void lesen_pruefen(const std::vector<std::filesystem::path>& dateien, Leser lesen,
                   std::optional<sources::Wortart> art = std::nullopt) {
  std::size_t uebergeben = 0;
  try {
    const auto b = lesen([&](const sources::Eintrag& e) {
      eintrag_pruefen(e);
      if (art && e.art != *art) verletzt("Ein Wort einer anderen Wortart: " + sichtbar(e.wort));
      ++uebergeben;
    });
    if (!b.gelesen) verletzt("Die Datei ist da und wurde nicht gelesen: " + b.meldung);
    bericht_pruefen(b, uebergeben, dateien);
  } catch (const std::exception& e) {
    verletzt(std::string("Ausnahme statt Meldung: ") + e.what());
  }
}

// The bytes as the one file `name` of a source and read by `lesen(datei, ziel)`.
template <class Leser>
void datei_lesen_pruefen(const char* name, const std::uint8_t* daten, std::size_t groesse, Leser lesen) {
  static const Arbeitsordner ordner;
  const auto datei = ordner.pfad(name);
  Arbeitsordner::schreiben(datei, daten, groesse);
  lesen_pruefen({datei}, [&](const sources::Eintragsziel& ziel) { return lesen(datei, ziel); });
}

}  // namespace kw::fuzz
