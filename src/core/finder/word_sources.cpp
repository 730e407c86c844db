#include "finder/word_sources.h"

#include <algorithm>
#include <system_error>
#include <variant>

#include "files/personal_dictionary.h"

namespace kw::finder {
namespace {

std::filesystem::path aus_utf8(const std::string& zeile) {
  return std::filesystem::path(std::u8string(zeile.begin(), zeile.end()));
}

void einmal_anhaengen(std::vector<Wortquelle>& quellen, const std::filesystem::path& datei, Quellenart art) {
  const bool schon_da = std::any_of(quellen.begin(), quellen.end(), [&](const Wortquelle& q) { return q.datei == datei; });
  if (!schon_da) quellen.push_back({datei, art});
}

}  // namespace

std::filesystem::path listen_einstellung_datei(const std::filesystem::path& spiele) {
  return spiele / "wortlisten.txt";
}

Listeneinstellung listen_einstellung_lesen(const std::filesystem::path& datei) {
  Listeneinstellung e;
  std::error_code ec;
  if (!std::filesystem::exists(datei, ec)) return e;
  auto gelesen = zeilen_lesen(datei);
  if (auto* f = std::get_if<Dateifehler>(&gelesen)) {
    e.hinweise.push_back(f->meldung + " Es gelten nur die eigene Liste und die Systemliste.");
    return e;
  }
  for (const auto& zeile : std::get<std::vector<std::string>>(gelesen)) {
    const auto anfang = zeile.find_first_not_of(" \t");
    if (anfang == std::string::npos || zeile[anfang] == '#') continue;
    const auto pfad = aus_utf8(zeile.substr(anfang, zeile.find_last_not_of(" \t") - anfang + 1));
    if (std::find(e.weitere.begin(), e.weitere.end(), pfad) == e.weitere.end()) e.weitere.push_back(pfad);
  }
  return e;
}

std::optional<Dateifehler> listen_einstellung_schreiben(const std::filesystem::path& datei,
                                                        const std::vector<std::filesystem::path>& weitere) {
  std::vector<std::string> zeilen;
  zeilen.reserve(weitere.size());
  for (const auto& p : weitere) zeilen.push_back(anzeigename(p));
  return zeilen_schreiben(datei, zeilen);
}

std::vector<Wortquelle> aktive_quellen(const std::filesystem::path& spiele,
                                       const std::vector<std::filesystem::path>& weitere,
                                       const std::filesystem::path& systemliste) {
  std::vector<Wortquelle> quellen;
  if (!spiele.empty()) quellen.push_back({woerterbuch_datei(spiele), Quellenart::eigene});
  std::error_code ec;
  if (!systemliste.empty() && std::filesystem::exists(systemliste, ec)) {
    einmal_anhaengen(quellen, systemliste, Quellenart::system);
  }
  for (const auto& p : weitere) einmal_anhaengen(quellen, p, Quellenart::weitere);
  return quellen;
}

std::vector<Wortquelle> nur_diese_quellen(const std::vector<std::filesystem::path>& listen) {
  std::vector<Wortquelle> quellen;
  for (const auto& p : listen) einmal_anhaengen(quellen, p, Quellenart::weitere);
  return quellen;
}

}  // namespace kw::finder
