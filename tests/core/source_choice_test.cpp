// The player's choice of word sources in wortquellen.txt, and the sources a system has installed.

#include <gtest/gtest.h>

#include "finder/package_sources.h"
#include "source_places.h"
#include "temp_dir.h"

namespace kw {
namespace {

using finder::Paket;

class Quellenwahl : public test::MitVerzeichnis {};

TEST_F(Quellenwahl, GeschriebenUndGelesenUndFehlerUebergangen) {
  const auto datei = finder::quellenwahl_datei(pfad(""));
  EXPECT_EQ(finder::quellenwahl_lesen(datei).wahl, finder::Quellenwahl{});  // missing: all on

  finder::Quellenwahl wahl;
  // aus is indexed by Paket; setting an entry switches that source off, and an() then reports it
  // as false.
  wahl.aus[static_cast<std::size_t>(Paket::trans)] = true;
  wahl.filtern = false;
  ASSERT_FALSE(finder::quellenwahl_schreiben(datei, wahl));
  const auto gelesen = finder::quellenwahl_lesen(datei);
  EXPECT_EQ(gelesen.wahl, wahl);
  EXPECT_TRUE(gelesen.hinweise.empty());
  EXPECT_FALSE(gelesen.wahl.an(Paket::trans));
  EXPECT_TRUE(gelesen.wahl.an(Paket::hunspell));

  schreibe(datei, "hunspell = aus\r\nunbekannt = an\r\nfilter = vielleicht\r\n\r\n# Notiz\r\n");
  const auto kaputt = finder::quellenwahl_lesen(datei);
  EXPECT_FALSE(kaputt.wahl.an(Paket::hunspell));
  EXPECT_TRUE(kaputt.wahl.filtern);
  ASSERT_EQ(kaputt.hinweise.size(), 2u);
  EXPECT_NE(kaputt.hinweise[0].find("Zeile 2"), std::string::npos) << kaputt.hinweise[0];
}

TEST_F(Quellenwahl, FehlendePaketeSindNichtInstalliert) {
  // orte_in points every source into the test directory. ngerman is the only source file written
  // in full, and de.aff has no partner, so the first package alone counts as installed.
  const auto orte = test::orte_in(pfad(""));
  schreibe(pfad("ngerman"), "Haus\n");
  schreibe(pfad("de.aff"), "SET UTF-8\n");  // the .dic is missing
  const auto quellen = finder::paketquellen(orte);
  ASSERT_EQ(quellen.size(), static_cast<std::size_t>(finder::kPakete));
  EXPECT_TRUE(quellen[0].installiert);
  for (std::size_t i = 1; i < quellen.size(); ++i) EXPECT_FALSE(quellen[i].installiert) << quellen[i].name;
  EXPECT_EQ(quellen[1].debian, "hunspell-de-de-frami");
}

}  // namespace
}  // namespace kw
