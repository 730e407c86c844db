/*
 * Gives fixed results for the finder's entry points: the cache path under the data folder, an
 * empty vocabulary with no cache message, and empty lists of unknown words and checked lines.
 */
#include "finder/generator.h"
#include "finder/unknown_words.h"
#include "finder/vocabulary.h"
namespace kw::finder {
std::filesystem::path cache_datei(const std::filesystem::path& daten) { return daten / "wortgraph.bin"; }
Bereitstellung wortschatz_bereitstellen(const std::vector<Wortquelle>&, const std::filesystem::path&,
                                        const std::function<void(int)>&, const std::atomic<bool>*) {
  // Sources, folder, progress callback and cancel flag are all ignored; the Wortschatz is
  // default-constructed.
  return {std::make_shared<Wortschatz>(), {}};
}
std::vector<std::string> unbekannte_woerter(const Spielbrett&, const Wortgraph&) { return {}; }
std::vector<Wortpunktezeile> wortpunkte_zeilen_geprueft(const Spielbrett&, const Wortgraph*) { return {}; }
}
