// The command-line scorer, run as a player would run it.

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <string>

#include "scorer_run.h"
#include "temp_dir.h"

namespace kw {
namespace {

using test::starte;

// Each test gets the temporary-directory helpers of test::MitVerzeichnis, so pfad names a file
// there and schreibe writes one.
class Rechner : public test::MitVerzeichnis {};

// Two good files from the test data, one broken file and one that does not exist are scored in one
// run; the run goes on past each failure, reports every file, and ends with status 1.
TEST_F(Rechner, WertetJedeDateiAusUndMeldetFehlerhafte) {
  const std::string daten = KW_TESTDATEN;
  schreibe(pfad("kaputt.txt"), "001 ___ M 1 3 ___\r\nunsinn\r\n");
  const auto lauf = starte(daten + "/erster_zug.txt " + pfad("kaputt.txt").string() + " " + daten +
                           "/laufendes_spiel.txt " + pfad("fehlt.txt").string());
  // 1 means at least one file failed; the other tests expect 0 when every file is scored and 2 for
  // a wrong call.
  EXPECT_EQ(lauf.status, 1);
  // Each scored file gives a header line with its name, orientation and total, then one indented
  // line per word with its index, letters, span and points.
  EXPECT_NE(lauf.ausgabe.find(daten + "/erster_zug.txt: lage=waagrecht punkte=10\n  0 HAUS H7-H10 10\n"),
            std::string::npos)
      << lauf.ausgabe;
  EXPECT_NE(lauf.ausgabe.find(daten + "/laufendes_spiel.txt: lage=senkrecht punkte=5\n  0 RSEe H10-K10 5\n"),
            std::string::npos)
      << lauf.ausgabe;
  // Each error names its file once.
  EXPECT_NE(lauf.ausgabe.find("kachelwort-rechner: „" + pfad("kaputt.txt").string() + "“: Zeile 2 ist kein Datensatz"),
            std::string::npos)
      << lauf.ausgabe;
  EXPECT_NE(lauf.ausgabe.find("kachelwort-rechner: „" + pfad("fehlt.txt").string() + "“ kann nicht gelesen werden"),
            std::string::npos)
      << lauf.ausgabe;
}

// "--help" still prints only the help and exits with 0 when a file name follows it.
TEST_F(Rechner, HilfeVersionUndOptionsende) {
  for (const char* hilfe : {"--help", "-h", "--help datei.txt"}) {
    const auto lauf = starte(hilfe);
    EXPECT_EQ(lauf.status, 0) << hilfe;
    EXPECT_TRUE(lauf.ausgabe.starts_with("Aufruf: kachelwort-rechner [OPTION]... DATEI...\n")) << lauf.ausgabe;
    EXPECT_NE(lauf.ausgabe.find("Kleinbuchstabe steht für einen Blanko"), std::string::npos);
  }
  const auto version = starte("--version");
  EXPECT_EQ(version.status, 0);
  // The version output is compared whole, so nothing else may be printed.
  EXPECT_EQ(version.ausgabe, "kachelwort-rechner (Kachelwort-Vavavizoza) 2.5.1\n");

  // After "--" a name that looks like an option is a file.
  std::filesystem::copy_file(std::string(KW_TESTDATEN) + "/erster_zug.txt", pfad("-h"));
  // The run starts in dir_, so the relative name "-h" after "--" reaches the copied file.
  const auto datei = starte("-- -h", dir_);
  EXPECT_EQ(datei.status, 0) << datei.ausgabe;
  EXPECT_TRUE(datei.ausgabe.starts_with("-h: lage=waagrecht punkte=10\n")) << datei.ausgabe;

  // An empty call, an unknown short option and an unknown long option all end with 2 and point the
  // player to --help.
  for (const char* falsch : {"", "-x", "--gibt-es-nicht datei.txt"}) {
    const auto lauf = starte(falsch);
    EXPECT_EQ(lauf.status, 2) << falsch;
    EXPECT_NE(lauf.ausgabe.find("--help"), std::string::npos) << lauf.ausgabe;
  }
}

TEST_F(Rechner, DateinamenBleibenEineZeileGueltigesUtf8) {
  // A newline in a name must not split the result line; bytes that are no UTF-8 do not reach the message.
  std::filesystem::copy_file(std::string(KW_TESTDATEN) + "/erster_zug.txt", pfad("zwei\nzeilen.txt"));
  // The second name does not exist, so the run ends with 1 while the first file is still scored.
  const auto lauf = starte("'zwei\nzeilen.txt' 'sp\xFCiel.txt'", dir_);
  EXPECT_EQ(lauf.status, 1);
  // The newline in the file name is printed as a backslash followed by n, which keeps the result
  // on one line.
  EXPECT_NE(lauf.ausgabe.find("zwei\\nzeilen.txt: lage=waagrecht punkte=10\n"), std::string::npos) << lauf.ausgabe;
  // The byte that is not UTF-8 is replaced by a different byte sequence in the message, and the
  // next check makes sure the raw byte appears nowhere in the output.
  EXPECT_NE(lauf.ausgabe.find("„sp\xEF\xBF\xBDiel.txt“ kann nicht gelesen werden"), std::string::npos) << lauf.ausgabe;
  EXPECT_EQ(lauf.ausgabe.find('\xFC'), std::string::npos) << lauf.ausgabe;
}

// The help has to list all three exit codes of --gcg in this exact wording, including its line
// break.
TEST_F(Rechner, HilfeNenntJedenRueckgabewertVonGcg) {
  const auto hilfe = starte("--help");
  EXPECT_NE(hilfe.ausgabe.find("Mit --gcg: 0, wenn alle Punkte stimmen; 1, wenn Punkte abweichen; 2, wenn die Partie "
                               "nicht gelesen oder\nnicht nachgelegt werden kann, und bei falschem Aufruf.\n"),
            std::string::npos)
      << hilfe.ausgabe;
}

// A single file that scores without error gives status 0.
TEST_F(Rechner, ErfolgreicherLaufEndetMitNull) {
  const auto lauf = starte(std::string(KW_TESTDATEN) + "/erster_zug.txt");
  EXPECT_EQ(lauf.status, 0) << lauf.ausgabe;
}

}  // namespace
}  // namespace kw
