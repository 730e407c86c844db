// Any bytes as the thesaurus openthesaurus.txt (plain, or gzip where they start like it): reading must not crash
// or throw, every word it hands on must be one word of UTF-8, and a damaged file must be named.

#include <cstdint>
#include <exception>

#include "source_checks.h"
#include "sources/openthesaurus_reader.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse) {
  static const kw::fuzz::Arbeitsordner ordner;
  const auto datei = ordner.pfad("openthesaurus.txt");
  kw::fuzz::Arbeitsordner::schreiben(datei, daten, groesse);

  std::size_t uebergeben = 0;
  try {
    const auto b = kw::sources::openthesaurus_lesen(datei, [&](const kw::sources::Eintrag& e) {
      kw::fuzz::eintrag_pruefen(e);
      ++uebergeben;
    });
    if (!b.gelesen) kw::fuzz::verletzt("Die Datei ist da und wurde nicht gelesen: " + b.meldung);
    kw::fuzz::bericht_pruefen(b, uebergeben, {datei});
  } catch (const std::exception& e) {
    kw::fuzz::verletzt(std::string("Ausnahme statt Meldung: ") + e.what());
  }
  return 0;
}
