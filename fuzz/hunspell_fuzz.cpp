// Any bytes as a hunspell dictionary, the affix file before the first NUL byte and the stems after it: expanding
// must not crash, a file it refuses must be named in the message, and every form must be UTF-8 as promised.

#include <algorithm>
#include <cstdint>

#include "engine/cp1252.h"
#include "sources/hunspell_reader.h"
#include "work_dir.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse) {
  static const kw::fuzz::Arbeitsordner ordner;
  const auto aff = ordner.pfad("t.aff");
  const auto dic = ordner.pfad("t.dic");
  const auto* ende = daten + groesse;
  const auto* trenner = std::find(daten, ende, std::uint8_t{0});
  kw::fuzz::Arbeitsordner::schreiben(aff, daten, static_cast<std::size_t>(trenner - daten));
  const auto* stamm = trenner == ende ? ende : trenner + 1;
  kw::fuzz::Arbeitsordner::schreiben(dic, stamm, static_cast<std::size_t>(ende - stamm));

  std::size_t formen = 0;
  const auto b = kw::sources::hunspell_lesen(aff, dic, [&](const kw::sources::Eintrag& e) {
    ++formen;
    for (std::size_t i = 0; i < e.wort.size();) {
      if (!kw::cp1252::utf8_zeichen(e.wort, i)) kw::fuzz::verletzt("Eine Form ist kein UTF-8: " + e.wort);
    }
  });
  if (formen != b.eintraege) kw::fuzz::verletzt("Der Bericht zählt andere Einträge als übergeben.");
  if (!b.gelesen && b.meldung.find(aff.string()) == std::string::npos &&
      b.meldung.find(dic.string()) == std::string::npos) {
    kw::fuzz::verletzt("Nicht gelesen, aber die Meldung nennt keine Datei: " + b.meldung);
  }
  return 0;
}
