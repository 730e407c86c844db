// The directories of names that only witness for the filter: the gazetteer's gettext catalogues and the lists of
// first names, read as they lie in their packages, damaged and missing ones told.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "sources/first_names_reader.h"
#include "sources/place_names_reader.h"
#include "temp_dir.h"

namespace kw {
namespace {

using sources::Eintrag;
using sources::Wortart;

// Each test builds its files under the fixture's temporary directory; katalog supplies the
// catalogue path, and namen runs a reader, collects every word it hands over and keeps the
// reader's report for the later checks.
class Namensverzeichnisse : public test::MitVerzeichnis {
 protected:
  // Only the LC_MESSAGES directory is created; the test writes geonames.mo itself.
  std::filesystem::path katalog(const std::string& sprache) {
    const auto d = pfad("locale") / sprache / "LC_MESSAGES";
    std::filesystem::create_directories(d);
    return d / "geonames.mo";
  }
  // Every entry must arrive as a proper noun. The report replaces the one from the previous call.
  std::vector<std::string> namen(const std::function<sources::Quellbericht(const sources::Eintragsziel&)>& leser) {
    std::vector<std::string> w;
    bericht_ = leser([&](const Eintrag& e) {
      EXPECT_EQ(e.art, Wortart::eigenname) << e.wort;
      w.push_back(e.wort);
    });
    return w;
  }
  sources::Quellbericht bericht_;
};

// A gettext catalogue of (original, translation) pairs, its numbers in little- or big-endian order.
std::string mo_datei(const std::vector<std::pair<std::string, std::string>>& paare, bool big_endian = false) {
  std::string d;
  // Writes one 32-bit number in the chosen byte order: 0x950412DE gives the bytes DE 12 04 95
  // little-endian and 95 04 12 DE big-endian.
  const auto zahl = [&](std::uint32_t z) {
    for (int i = 0; i < 4; ++i) {
      const int stelle = big_endian ? 3 - i : i;
      d.push_back(static_cast<char>((z >> (8 * stelle)) & 0xFF));
    }
  };
  const auto n = static_cast<std::uint32_t>(paare.size());
  // The header is seven 32-bit numbers, 28 bytes. Each table line holds a length and an offset, 8
  // bytes, so with two pairs the translation table starts at 44 and the strings at 60.
  const std::uint32_t originale = 28;
  const std::uint32_t uebersetzungen = originale + 8 * n;
  std::uint32_t text = uebersetzungen + 8 * n;
  zahl(0x950412DE);
  zahl(0);
  zahl(n);
  zahl(originale);
  zahl(uebersetzungen);
  // Hash table size and offset are both zero, so the reader has only the two tables to go by.
  zahl(0);
  zahl(0);
  std::string texte;
  std::vector<std::pair<std::uint32_t, std::uint32_t>> orig, ueb;
  // Lengths leave out the closing NUL; offsets count from the start of the file, hence the base
  // text.
  for (const auto& [o, u] : paare) {
    orig.emplace_back(static_cast<std::uint32_t>(o.size()), text + static_cast<std::uint32_t>(texte.size()));
    texte += o + '\0';
  }
  for (const auto& [o, u] : paare) {
    ueb.emplace_back(static_cast<std::uint32_t>(u.size()), text + static_cast<std::uint32_t>(texte.size()));
    texte += u + '\0';
  }
  // The tables follow the header in the order the offsets above assume.
  for (const auto& [l, s] : orig) zahl(l), zahl(s);
  for (const auto& [l, s] : ueb) zahl(l), zahl(s);
  return d + texte;
}

// The empty original's header text and the name with a space are not listed. Herne comes once per
// catalogue, so duplicates across catalogues stay.
TEST_F(Namensverzeichnisse, OrtsnamenAusBeidenKatalogenInBeidenByteordnungen) {
  const std::vector<std::pair<std::string, std::string>> de = {
      {"", "Content-Type: text/plain; charset=UTF-8\n"}, {"2911298", "Herne"}, {"3173435", "Mailand"},
      {"2953363", "Bad Homburg"}};
  schreibe(katalog("de"), mo_datei(de));
  schreibe(katalog("en"), mo_datei({{"2911298", "Herne"}, {"745044", "Istanbul"}}, true));
  const auto w = namen([&](const auto& z) { return sources::ortsnamen_lesen(pfad("locale"), z); });
  EXPECT_EQ(w, (std::vector<std::string>{"Herne", "Mailand", "Herne", "Istanbul"}));
  EXPECT_TRUE(bericht_.gelesen);
  EXPECT_EQ(bericht_.eintraege, 4u);
  EXPECT_EQ(bericht_.meldung, "");
}

// A space, tab, CR or LF anywhere in a name drops the whole entry.
TEST_F(Namensverzeichnisse, OrtsnamenMitLeerraumWerdenUebergangen) {
  schreibe(katalog("de"), mo_datei({{"1", "Bad\tHomburg"}, {"2", "Bad\nHomburg"}, {"3", "Herne\r\n"},
                                    {"4", "\r\n"}, {"5", "Ahaus"}}));
  const auto w = namen([&](const auto& z) { return sources::ortsnamen_lesen(pfad("locale"), z); });
  EXPECT_EQ(w, (std::vector<std::string>{"Ahaus"}));
  EXPECT_EQ(bericht_.eintraege, 1u);
}

TEST_F(Namensverzeichnisse, BeschaedigterKatalogWirdMitDateiUndEintragGemeldet) {
  auto kaputt = mo_datei({{"1", "Herne"}, {"2", "Essen"}});
  // Cutting four bytes leaves only part of "Essen" plus its NUL, so the second translation runs
  // past the end while the first is still read.
  kaputt.resize(kaputt.size() - 4);  // the last name reaches beyond the end
  schreibe(katalog("de"), kaputt);
  schreibe(katalog("en"), "msgid \"1\"\nmsgstr \"Herne\"\n");  // the catalogue's source, not the catalogue
  const auto w = namen([&](const auto& z) { return sources::ortsnamen_lesen(pfad("locale"), z); });
  EXPECT_EQ(w, (std::vector<std::string>{"Herne"}));
  EXPECT_NE(bericht_.meldung.find("geonames.mo“, Eintrag 2: reicht über das Dateiende hinaus."), std::string::npos)
      << bericht_.meldung;
  // A directory without language folders below it counts as the package not being there.
  EXPECT_EQ(sources::ortsnamen_lesen(pfad("locale") / "de", [](const Eintrag&) {}).meldung,
            "Paket libgeonames-common nicht installiert");

  // With the damaged catalogue gone, the text file left in en is the one reported.
  std::filesystem::remove(katalog("de"));
  namen([&](const auto& z) { return sources::ortsnamen_lesen(pfad("locale"), z); });
  EXPECT_NE(bericht_.meldung.find("geonames.mo“ ist keine gettext-Datei."), std::string::npos) << bericht_.meldung;
}

// Only tuples named first_names... are read: formats and last_names are skipped, a quoted name
// inside a comment is ignored, and both quote styles and UTF-8 letters are kept.
TEST_F(Namensverzeichnisse, VornamenNurAusDenTupelnDerVornamen) {
  std::filesystem::create_directories(pfad("person/de_DE"));
  std::filesystem::create_directories(pfad("person/de_AT"));
  schreibe(pfad("person/de_DE/__init__.py"),
           "class Provider(PersonProvider):\n"
           "    formats = (\n        '{{first_name_male}} {{last_name}}',\n    )\n"
           "    # From 'somewhere'\n"
           "    first_names_male = (\n        'Udo', 'Rudi', # 'Kommentar'\n        \"J\xC3\xB6rg\",\n    )\n"
           "    last_names = ('Koch', 'Bauer')\n"
           "    first_names_female = ('Hedwig', 'Ute')\n");
  schreibe(pfad("person/de_AT/__init__.py"), "    first_names = (\n'Sepp',\n)\n");
  const auto w = namen([&](const auto& z) { return sources::vornamen_lesen(pfad("person"), z); });
  EXPECT_EQ(w, (std::vector<std::string>{"Udo", "Rudi", "Jörg", "Hedwig", "Ute", "Sepp"}));
  EXPECT_TRUE(bericht_.gelesen);
  EXPECT_EQ(bericht_.eintraege, 6u);

  EXPECT_EQ(sources::vornamen_lesen(pfad("fehlt"), [](const Eintrag&) {}).meldung,
            "Paket python3-fake-factory nicht installiert");
}

}  // namespace
}  // namespace kw
