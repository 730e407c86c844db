// Any bytes as the thesaurus openthesaurus.txt (plain, or gzip where they start like it): reading must not crash
// or throw, every word it hands on must be one word of UTF-8, and a damaged file must be named.

#include <cstdint>

#include "source_checks.h"
#include "sources/openthesaurus_reader.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse) {
  kw::fuzz::datei_lesen_pruefen("openthesaurus.txt", daten, groesse, [](const auto& datei, const auto& ziel) {
    return kw::sources::openthesaurus_lesen(datei, ziel);
  });
  return 0;
}
