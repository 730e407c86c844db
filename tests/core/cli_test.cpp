// The command-line scorer, run as a player would run it.

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <string>

#include "temp_dir.h"

namespace kw {
namespace {

struct Lauf {
  std::string ausgabe;
  int status = -1;
};

Lauf starte(const std::string& argumente) {
  const std::string befehl = std::string(KW_RECHNER) + " " + argumente + " 2>&1";
  Lauf lauf;
  std::FILE* p = ::popen(befehl.c_str(), "r");
  std::array<char, 512> puffer{};
  while (std::fgets(puffer.data(), puffer.size(), p)) lauf.ausgabe += puffer.data();
  lauf.status = WEXITSTATUS(::pclose(p));
  return lauf;
}

class Rechner : public test::MitVerzeichnis {};

TEST_F(Rechner, WertetJedeDateiAusUndMeldetFehlerhafte) {
  const std::string daten = KW_TESTDATEN;
  schreibe(pfad("kaputt.txt"), "001 ___ M 1 3 ___\r\nunsinn\r\n");
  const auto lauf = starte(daten + "/erster_zug.txt " + pfad("kaputt.txt").string() + " " + daten +
                           "/laufendes_spiel.txt " + pfad("fehlt.txt").string());
  EXPECT_EQ(lauf.status, 1);
  EXPECT_NE(lauf.ausgabe.find(daten + "/erster_zug.txt: lage=waagrecht punkte=10\n  0 HAUS H7-H10 10\n"),
            std::string::npos)
      << lauf.ausgabe;
  EXPECT_NE(lauf.ausgabe.find(daten + "/laufendes_spiel.txt: lage=senkrecht punkte=5\n  0 RSEe H10-K10 5\n"),
            std::string::npos)
      << lauf.ausgabe;
  EXPECT_NE(lauf.ausgabe.find("kaputt.txt: „" + pfad("kaputt.txt").string() + "“: Zeile 2 ist kein Datensatz"),
            std::string::npos)
      << lauf.ausgabe;
  EXPECT_NE(lauf.ausgabe.find("fehlt.txt“ kann nicht gelesen werden"), std::string::npos) << lauf.ausgabe;
}

TEST_F(Rechner, ErfolgreicherLaufEndetMitNull) {
  const auto lauf = starte(std::string(KW_TESTDATEN) + "/erster_zug.txt");
  EXPECT_EQ(lauf.status, 0) << lauf.ausgabe;
  EXPECT_EQ(starte("").status, 2);
}

}  // namespace
}  // namespace kw
