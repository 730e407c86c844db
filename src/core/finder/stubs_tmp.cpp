// Temporary bodies so that the interface builds; replaced piece by piece.
#include "finder/gaddag.h"
#include "finder/generator.h"
#include "finder/unknown_words.h"
#include "finder/vocabulary.h"
#include "finder/word_lists.h"
#include "finder/word_sources.h"

namespace kw::finder {

Wortgraph::Wortgraph() : b_{0} {}
std::optional<Wortgraph> Wortgraph::bauen(const std::vector<std::string>&, const std::function<void(int)>&,
                                          const std::atomic<bool>*) {
  return Wortgraph();
}
std::optional<Wortgraph> Wortgraph::aus_boegen(std::vector<Bogen>, std::size_t) { return std::nullopt; }
bool Wortgraph::enthaelt(std::string_view) const { return false; }

std::optional<std::string> wort_normalisieren(std::string_view, bool) { return std::nullopt; }
std::size_t Ladebericht::gelesene_listen() const { return 0; }
std::size_t Ladebericht::uebergangen() const { return 0; }
std::vector<std::string> Ladebericht::meldungen() const { return {}; }
std::string zusammenfassung(const Ladebericht&) { return {}; }
std::optional<Wortsammlung> listen_lesen(const std::vector<Wortquelle>&, const std::function<void(int)>&,
                                         const std::atomic<bool>*) {
  return Wortsammlung{};
}

std::filesystem::path listen_einstellung_datei(const std::filesystem::path& spiele) { return spiele / "wortlisten.txt"; }
Listeneinstellung listen_einstellung_lesen(const std::filesystem::path&) { return {}; }
std::optional<Dateifehler> listen_einstellung_schreiben(const std::filesystem::path&,
                                                        const std::vector<std::filesystem::path>&) {
  return std::nullopt;
}
std::vector<Wortquelle> aktive_quellen(const std::filesystem::path&, const std::vector<std::filesystem::path>&,
                                       const std::filesystem::path&) {
  return {};
}
std::vector<Wortquelle> nur_diese_quellen(const std::vector<std::filesystem::path>&) { return {}; }

std::filesystem::path cache_datei(const std::filesystem::path& daten) { return daten / "wortgraph.bin"; }
Bereitstellung wortschatz_bereitstellen(const std::vector<Wortquelle>&, const std::filesystem::path&,
                                        const std::function<void(int)>&, const std::atomic<bool>*) {
  return {std::make_shared<Wortschatz>(), {}};
}

bool Stellung::brett_leer() const { return true; }
Stellung stellung_aus(const Spielbrett&) { return {}; }
std::optional<std::string> erstzug_hinweis(const Stellung&) { return std::nullopt; }

std::string position_text(const Vorschlag&) { return {}; }
std::string wort_utf8(const Vorschlag&) { return {}; }
std::string rest_utf8(const Vorschlag&) { return {}; }
bool besser(const Vorschlag&, const Vorschlag&) { return false; }
void ordnen(std::vector<Vorschlag>&, std::size_t) {}

void alle_zuege(const Wortgraph&, const Stellung&, std::vector<Zug>&) {}
Vorschlag vorschlag_aus(const Zug&, const Stellung&) { return {}; }
std::vector<Vorschlag> vorschlaege(const Wortgraph&, const Stellung&, std::size_t) { return {}; }

std::vector<std::string> unbekannte_woerter(const Spielbrett&, const Wortgraph&) { return {}; }
std::vector<Wortpunktezeile> wortpunkte_zeilen_geprueft(const Spielbrett&, const Wortgraph*) { return {}; }

}  // namespace kw::finder
