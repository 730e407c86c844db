// Any bytes as the person providers' first-name lists: reading must not crash or throw, every name it hands on must
// be one word of UTF-8 and an eigenname, the report must count the names of all files, and a damaged file must be
// named. The bytes up to the first NUL are the German provider, those up to a second NUL the Austrian one, the rest
// the Swiss one; a provider the bytes do not reach is not there.

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <string_view>
#include <vector>

#include "source_checks.h"
#include "sources/first_names_reader.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse) {
  using kw::fuzz::Arbeitsordner;
  static const Arbeitsordner ordner;
  static const auto personen = ordner.pfad("person");
  static const auto dateien = kw::sources::vornamen_dateien(personen);
  static const bool angelegt = [] {
    for (const auto& d : dateien) std::filesystem::create_directories(d.parent_path());
    return true;
  }();
  (void)angelegt;

  std::string_view rest(reinterpret_cast<const char*>(daten), groesse);
  std::vector<std::filesystem::path> geschrieben;
  bool weiter = true;
  for (std::size_t i = 0; i < dateien.size(); ++i) {
    std::error_code ec;
    std::filesystem::remove(dateien[i], ec);
    if (!weiter) continue;
    const auto ende = i + 1 < dateien.size() ? std::min(rest.find('\0'), rest.size()) : rest.size();
    Arbeitsordner::schreiben(dateien[i], reinterpret_cast<const std::uint8_t*>(rest.data()), ende);
    geschrieben.push_back(dateien[i]);
    weiter = ende < rest.size();
    rest.remove_prefix(std::min(ende + 1, rest.size()));
  }

  kw::fuzz::lesen_pruefen(
      geschrieben, [&](const kw::sources::Eintragsziel& ziel) { return kw::sources::vornamen_lesen(personen, ziel); },
      kw::sources::Wortart::eigenname);
  return 0;
}
