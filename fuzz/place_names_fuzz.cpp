// Any bytes as the gazetteer's gettext catalogues: reading must not crash or throw, every name it hands on must be
// one word of UTF-8 and an eigenname, and a damaged catalogue must be named. Offsets that fit are rare in random
// bytes, so the first byte may also ask for a sound catalogue built from the rest, whose one-word names must then
// all come out, in order.
//
// The first byte: bit 0 builds a catalogue (otherwise the rest is written as it is), bit 1 writes its numbers
// big-endian, bit 2 writes it as the English catalogue instead of the German one, bit 3 as both. A built catalogue
// takes its entries from the rest, parted by 0xFF, original and name parted by 0xFE (neither byte is in UTF-8); the
// second byte, where not 0, cuts that many bytes off its end, or raises the count of entries by as many where bit 4
// is set.

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "source_checks.h"
#include "sources/place_names_reader.h"

namespace {

using Paare = std::vector<std::pair<std::string_view, std::string_view>>;

Paare paare_lesen(std::string_view rest) {
  Paare p;
  while (!rest.empty()) {
    const auto ende = std::min(rest.find('\xFF'), rest.size());
    const auto eintrag = rest.substr(0, ende);
    const auto mitte = eintrag.find('\xFE');
    if (mitte == std::string_view::npos) {
      p.emplace_back(eintrag, std::string_view());
    } else {
      p.emplace_back(eintrag.substr(0, mitte), eintrag.substr(mitte + 1));
    }
    rest.remove_prefix(std::min(ende + 1, rest.size()));
  }
  return p;
}

// Header, table of the originals, table of the names, then the strings, each closed by NUL as msgfmt writes them.
std::string katalog(const Paare& paare, bool big_endian, std::uint32_t mehr) {
  std::string d;
  const auto zahl = [&](std::uint32_t z) {
    for (int i = 0; i < 4; ++i) d.push_back(static_cast<char>((z >> (8 * (big_endian ? 3 - i : i))) & 0xFF));
  };
  const auto n = static_cast<std::uint32_t>(paare.size());
  const std::uint32_t originale = 28;
  const std::uint32_t namen = originale + 8 * n;
  std::uint32_t stelle = namen + 8 * n;
  for (const std::uint32_t z : {0x950412DEu, 0u, n + mehr, originale, namen, 0u, 0u}) zahl(z);
  std::string texte;
  const auto tabelle = [&](bool name) {
    for (const auto& [o, u] : paare) {
      const auto t = name ? u : o;
      zahl(static_cast<std::uint32_t>(t.size()));
      zahl(stelle);
      stelle += static_cast<std::uint32_t>(t.size()) + 1;
      texte.append(t);
      texte.push_back('\0');
    }
  };
  tabelle(false);
  tabelle(true);
  return d + texte;
}

// The names a sound catalogue holds for a player: one word (no white space), after a non-empty original, both up
// to their first NUL (plural forms follow it).
std::vector<std::string> erwartet(const Paare& paare) {
  std::vector<std::string> w;
  for (const auto& [o, u] : paare) {
    const auto name = u.substr(0, u.find('\0'));
    const auto original = o.substr(0, o.find('\0'));
    if (original.empty() || name.empty() || name.find_first_of(" \t\r\n") != std::string_view::npos) continue;
    if (!kw::sources::gueltiges_utf8(name)) continue;
    w.emplace_back(name);
  }
  return w;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse) {
  using kw::fuzz::Arbeitsordner;
  static const Arbeitsordner ordner;
  static const auto locale = ordner.pfad("locale");
  static const auto dateien = kw::sources::ortsnamen_dateien(locale);  // German, English
  static const bool angelegt = [] {
    for (const auto& d : dateien) std::filesystem::create_directories(d.parent_path());
    return true;
  }();
  (void)angelegt;
  if (groesse == 0) return 0;

  const auto art = daten[0];
  const bool bauen = art & 1;
  const std::uint8_t schnitt = bauen && groesse > 1 ? daten[1] : 0;
  const std::string_view rest(reinterpret_cast<const char*>(daten) + (bauen ? 2 : 1),
                              groesse - std::min<std::size_t>(groesse, bauen ? 2 : 1));
  std::string inhalt(rest);
  Paare paare;
  if (bauen) {
    paare = paare_lesen(rest);
    const bool mehr = art & 16;
    inhalt = katalog(paare, art & 2, mehr ? schnitt : 0);
    if (!mehr) inhalt.resize(inhalt.size() - std::min<std::size_t>(schnitt, inhalt.size()));
  }
  const bool beide = art & 8;
  const bool englisch = art & 4;
  std::vector<std::filesystem::path> geschrieben;
  for (std::size_t i = 0; i < dateien.size(); ++i) {
    std::error_code ec;
    std::filesystem::remove(dateien[i], ec);
    if (beide || (i == 1) == englisch) {
      Arbeitsordner::schreiben(dateien[i], reinterpret_cast<const std::uint8_t*>(inhalt.data()), inhalt.size());
      geschrieben.push_back(dateien[i]);
    }
  }

  std::vector<std::string> woerter;
  kw::fuzz::lesen_pruefen(
      geschrieben,
      [&](const kw::sources::Eintragsziel& ziel) {
        return kw::sources::ortsnamen_lesen(locale, [&](const kw::sources::Eintrag& e) {
          ziel(e);
          woerter.push_back(e.wort);
        });
      },
      kw::sources::Wortart::eigenname);

  if (bauen && schnitt == 0) {
    auto soll = erwartet(paare);
    if (beide) {
      const auto einmal = soll;
      soll.insert(soll.end(), einmal.begin(), einmal.end());
    }
    if (woerter != soll) kw::fuzz::verletzt("Ein heiler Katalog wurde nicht ganz gelesen.");
  }
  return 0;
}
