// Reading word lists: one normalising rule for every list, both encodings, bad files told and survived.

#include <gtest/gtest.h>

#include <fstream>

#include "engine/cp1252.h"
#include "finder/file_chunks.h"
#include "finder/word_lists.h"
#include "finder/word_sources.h"
#include "bytes_read.h"
#include "temp_dir.h"

namespace kw {
namespace {

using finder::wort_normalisieren;

std::string cp(std::string_view utf8) { return *cp1252::aus_utf8(utf8); }

TEST(WortNormalisieren, GrossSzGefaltetUndLaengeGeprueft) {
  struct Fall {
    std::string zeile;                // UTF-8 unless noted
    std::optional<std::string> wort;  // UTF-8, as it comes back in Windows-1252
  };
  const Fall faelle[] = {
      {"Haus", "HAUS"},
      {"straße", "STRASSE"},
      {"Fuß", "FUSS"},
      {"\xE1\xBA\x9E"
       "ER",
       "SSER"},  // capital sharp s
      {"Äpfel", "ÄPFEL"},
      {"übermütig", "ÜBERMÜTIG"},
      {"Café", "CAFE"},
      {"Crème", "CREME"},
      {"Señor", "SENOR"},
      {"Łódź", "LODZ"},
      {"Œuvre", "OEUVRE"},
      {"  Baum\t\r", "BAUM"},
      {"ab", "AB"},
      {"a", std::nullopt},
      {"", std::nullopt},
      {"   ", std::nullopt},
      {"Donaudampfschif", "DONAUDAMPFSCHIF"},  // fifteen letters
      {"Donaudampfschiff", std::nullopt},      // sixteen
      {"Großstadtstraße", std::nullopt},       // fifteen characters, seventeen letters
      {"Haus-Tür", std::nullopt},
      {"O'Neill", std::nullopt},
      {"Haus Tür", std::nullopt},
      {"3D", std::nullopt},
      {"Ωμέγα", std::nullopt},
      {"Haus/SN", std::nullopt},
      // Decomposed: a letter and a combining mark.
      {"U\u0308ber", "ÜBER"},
      {"a\u0308rger", "ÄRGER"},
      {"O\u0308L", "ÖL"},
      {"Cafe\u0301", "CAFE"},
      {"Noe\u0308l", "NOEL"},
      {"\u0308bel", std::nullopt},
  };
  for (const auto& f : faelle) {
    const auto w = wort_normalisieren(f.zeile);
    if (f.wort) {
      ASSERT_TRUE(w) << f.zeile;
      EXPECT_EQ(cp1252::nach_utf8(*w), *f.wort) << f.zeile;
    } else {
      EXPECT_FALSE(w) << f.zeile << " -> " << (w ? cp1252::nach_utf8(*w) : "");
    }
  }
  // A line that is no UTF-8 is read as Windows-1252.
  EXPECT_EQ(wort_normalisieren(cp("Grüße")), cp("GRÜSSE"));
  EXPECT_EQ(wort_normalisieren(cp("Ärger"), false), cp("ÄRGER"));
  EXPECT_FALSE(wort_normalisieren(cp("Ärger"), true));
}

TEST(Tausenderpunkte, WieDasFensterZaehlt) {
  EXPECT_EQ(finder::mit_tausenderpunkten(0), "0");
  EXPECT_EQ(finder::mit_tausenderpunkten(999), "999");
  EXPECT_EQ(finder::mit_tausenderpunkten(1000), "1.000");
  EXPECT_EQ(finder::mit_tausenderpunkten(312480), "312.480");
  EXPECT_EQ(finder::mit_tausenderpunkten(1234567), "1.234.567");
}

class Wortlisten : public test::MitVerzeichnis {
 protected:
  finder::Wortsammlung lesen(const std::vector<finder::Wortquelle>& q,
                             std::size_t hoechstens = finder::kHoechstensWoerter) {
    return *finder::listen_lesen(q, {}, nullptr, hoechstens);
  }
};

TEST_F(Wortlisten, BeideKodierungenZusammenJedesWortEinmal) {
  schreibe(pfad("utf8.txt"), "Haus\nhaus\nStraße\nÄrger\nx\n\n#Kommentar\nein Satz\n");
  schreibe(pfad("ansi.txt"), cp("Ärger\r\nÖl\r\nMüll\r\n") + "zu-sammen\r\nBaum");
  const auto s = lesen(finder::nur_diese_quellen({pfad("utf8.txt"), pfad("ansi.txt")}));
  std::vector<std::string> utf8;
  for (const auto& w : s.woerter) utf8.push_back(cp1252::nach_utf8(w));
  EXPECT_EQ(utf8, (std::vector<std::string>{"BAUM", "HAUS", "MÜLL", "STRASSE", "ÄRGER", "ÖL"}));
  ASSERT_EQ(s.bericht.listen.size(), 2u);
  EXPECT_EQ(s.bericht.listen[0].woerter, 4u);
  EXPECT_EQ(s.bericht.listen[0].uebergangen, 3u);  // x, #Kommentar, ein Satz; the blank line is none
  EXPECT_EQ(s.bericht.listen[1].woerter, 4u);
  EXPECT_EQ(s.bericht.listen[1].uebergangen, 1u);
  EXPECT_TRUE(s.bericht.meldungen().empty());
  EXPECT_EQ(finder::zusammenfassung(s.bericht), "6 Wörter aus 2 Listen (4 Zeilen übergangen)");
}

TEST_F(Wortlisten, ZusammenfassungInEinzahlUndOhneUebergangene) {
  finder::Ladebericht b;
  b.woerter = 1;
  b.listen.push_back({pfad("a"), finder::Quellenart::weitere, true, 1, 0, ""});
  EXPECT_EQ(finder::zusammenfassung(b), "1 Wort aus 1 Liste");
  b.listen[0].uebergangen = 1;
  b.woerter = 312480;
  b.listen.push_back({pfad("b"), finder::Quellenart::weitere, false, 0, 0, "x"});
  EXPECT_EQ(finder::zusammenfassung(b), "312.480 Wörter aus 1 Liste (1 Zeile übergangen)");
}

// Each bad list is told by name with its skipped lines; the good ones still count.
TEST_F(Wortlisten, SchlechteListenWerdenGemeldetDieAnderenGelten) {
  schreibe(pfad("gut.txt"), "Haus\nBaum\n");
  schreibe(pfad("binaer.bin"), std::string("Haus\nBa\0um\nx\ny\n", 16));
  schreibe(pfad("leer.txt"), "1\n2\n3\n");
  std::filesystem::create_directory(pfad("ordner"));
  const auto s = lesen(finder::nur_diese_quellen(
      {pfad("gut.txt"), pfad("binaer.bin"), pfad("leer.txt"), pfad("fehlt.txt"), pfad("ordner")}));
  EXPECT_EQ(s.bericht.woerter, 2u);
  const auto& l = s.bericht.listen;
  ASSERT_EQ(l.size(), 5u);
  EXPECT_TRUE(l[0].meldung.empty());
  EXPECT_NE(l[1].meldung.find("„" + pfad("binaer.bin").string() + "“ ist keine Textdatei"), std::string::npos)
      << l[1].meldung;
  EXPECT_EQ(l[1].woerter, 0u);
  EXPECT_NE(l[2].meldung.find("enthält kein brauchbares Wort"), std::string::npos) << l[2].meldung;
  EXPECT_NE(l[2].meldung.find("3 Zeilen übergangen"), std::string::npos) << l[2].meldung;
  EXPECT_NE(l[3].meldung.find("„" + pfad("fehlt.txt").string() + "“ gibt es nicht"), std::string::npos) << l[3].meldung;
  EXPECT_FALSE(l[3].gelesen);
  EXPECT_NE(l[4].meldung.find("ist ein Verzeichnis"), std::string::npos) << l[4].meldung;
  EXPECT_EQ(s.bericht.gelesene_listen(), 3u);
  EXPECT_EQ(s.bericht.meldungen().size(), 4u);
}

TEST_F(Wortlisten, FehlendesEigenesWoerterbuchIstKeinFehler) {
  const auto s = lesen({{pfad("mein_wörterbuch.txt"), finder::Quellenart::eigene}});
  ASSERT_EQ(s.bericht.listen.size(), 1u);
  EXPECT_TRUE(s.bericht.listen[0].meldung.empty());
  EXPECT_EQ(finder::zusammenfassung(s.bericht), "0 Wörter aus 0 Listen");
}

// Long lines, a file without line ends and more words than a list may bring: all counted, never held whole.
TEST_F(Wortlisten, RiesigeZeilenBleibenBegrenzt) {
  std::string riesig(3 * 1024 * 1024, 'A');
  riesig += "\nHaus\n" + std::string(1024 * 1024, 'B');
  schreibe(pfad("riesig.txt"), riesig);
  auto s = lesen(finder::nur_diese_quellen({pfad("riesig.txt")}));
  EXPECT_EQ(s.bericht.woerter, 1u);
  EXPECT_EQ(s.bericht.listen[0].uebergangen, 2u);
}

// A byte-order mark, lines ended by a lone CR and decomposed umlauts lose no word.
TEST_F(Wortlisten, BomCrUndZerlegteUmlaute) {
  struct Fall {
    const char* name;
    std::string inhalt;
  };
  const Fall faelle[] = {
      {"bom", "\xEF\xBB\xBFHaus\nBaum\nÖl\n"},
      {"cr", "Haus\rBaum\rÖl"},
      {"bom_crlf", "\xEF\xBB\xBFHaus\r\nBaum\r\nÖl\r\n"},
      {"nfd", "Haus\nBaum\nO\u0308l\n"},
      {"bom_cr_nfd", "\xEF\xBB\xBFHaus\rBaum\ro\u0308l\r"},
  };
  for (const auto& f : faelle) {
    schreibe(pfad(f.name), f.inhalt);
    const auto s = lesen(finder::nur_diese_quellen({pfad(f.name)}));
    EXPECT_EQ(s.woerter, (std::vector<std::string>{"BAUM", "HAUS", cp("ÖL")})) << f.name;
    EXPECT_EQ(s.bericht.listen[0].uebergangen, 0u) << f.name;
  }
}

// The cap holds for all lists together, takes the first different words in reading order, still counts words it
// already has, and its message gives the cap and the lines it cost.
TEST_F(Wortlisten, HoechstzahlGiltFuerAlleListenZusammen) {
  auto woerter = [](int von, int bis) {
    std::string t;
    for (int i = von; i < bis; ++i) t += std::string{char('A' + i / 26 % 26), char('A' + i % 26)} + "\n";
    return t;
  };
  schreibe(pfad("a.txt"), woerter(0, 30) + woerter(0, 30));
  schreibe(pfad("b.txt"), woerter(30, 60) + woerter(0, 5));
  const auto s = lesen(finder::nur_diese_quellen({pfad("a.txt"), pfad("b.txt")}), 40);
  ASSERT_EQ(s.woerter.size(), 40u);
  EXPECT_EQ(s.woerter.back(), "BN");  // word 39 of the reading order
  const auto& l = s.bericht.listen;
  EXPECT_EQ(l[0].woerter, 60u);
  EXPECT_TRUE(l[0].meldung.empty()) << l[0].meldung;
  EXPECT_EQ(l[1].woerter, 15u);  // ten new ones and five the first list had
  EXPECT_EQ(l[1].uebergangen, 20u);
  EXPECT_NE(l[1].meldung.find("20 Zeilen mit weiteren Wörtern übergangen"), std::string::npos) << l[1].meldung;
  EXPECT_NE(l[1].meldung.find("höchstens 40 verschiedene Wörter"), std::string::npos) << l[1].meldung;

  // One list of many lines: exactly the cap, and every line beyond it counted.
  std::string viele;
  for (int i = 0; i < 2600; ++i)
    viele += std::string{char('A' + i / 100 % 26), char('A' + i / 10 % 10), char('A' + i % 10)} + "\n";
  schreibe(pfad("viele.txt"), viele);
  const auto v = lesen(finder::nur_diese_quellen({pfad("viele.txt")}), 1000);
  EXPECT_EQ(v.woerter.size(), 1000u);
  EXPECT_NE(v.bericht.listen[0].meldung.find("1.600 Zeilen mit weiteren Wörtern übergangen"), std::string::npos)
      << v.bericht.listen[0].meldung;
}

// The system's reasons come in German, also those the game files' reader knows.
TEST_F(Wortlisten, SystemfehlerAufDeutsch) {
  schreibe(pfad("datei.txt"), "Haus\n");
  std::filesystem::create_symlink(pfad("schleife"), pfad("schleife"));
  const std::pair<std::filesystem::path, const char*> faelle[] = {
      {pfad("datei.txt") / "liste.txt", "Ein Teil des Pfads ist kein Verzeichnis."},
      {pfad("schleife"), "zu viele symbolische Verknüpfungen"},
      {pfad(std::string(300, 'x')), "Der Name ist zu lang."},
  };
  for (const auto& [datei, grund] : faelle) {
    const auto s = lesen(finder::nur_diese_quellen({datei}));
    EXPECT_NE(s.bericht.listen[0].meldung.find(grund), std::string::npos) << s.bericht.listen[0].meldung;
  }
}

// A file recognised as binary is not read further, however large it is.
TEST_F(Wortlisten, BinaerdateiWirdNichtZuEndeGelesen) {
  std::string anfang = "Haus\n";
  anfang += '\0';
  schreibe(pfad("gross.bin"), anfang);
  std::filesystem::resize_file(pfad("gross.bin"), std::uintmax_t{1} << 32);  // sparse: takes no disk space
  const auto vorher = test::gelesene_bytes();
  std::size_t gereicht = 0;
  const auto l = finder::quelle_lesen(pfad("gross.bin"), true, [&](std::string_view s) { gereicht += s.size(); });
  EXPECT_TRUE(l.binaer);
  EXPECT_EQ(gereicht, 0u);
  const auto s = lesen(finder::nur_diese_quellen({pfad("gross.bin")}));
  EXPECT_TRUE(s.woerter.empty());
  EXPECT_NE(s.bericht.listen[0].meldung.find("keine Textdatei"), std::string::npos);
  EXPECT_LT(test::gelesene_bytes() - vorher, 4u << 20);

  // A NUL byte found only after the first piece: the words read before it are taken back too.
  std::string spaet;
  for (int i = 0; i < 100000; ++i) spaet += "Haus\n";
  schreibe(pfad("spaet.bin"), spaet + std::string(1, '\0') + "Baum");
  const auto t = lesen(finder::nur_diese_quellen({pfad("spaet.bin")}));
  EXPECT_TRUE(t.woerter.empty());
  EXPECT_EQ(t.bericht.listen[0].woerter, 0u);
}

TEST_F(Wortlisten, FortschrittSteigtBis100UndAbbrechenHaeltAn) {
  std::string text;
  for (int i = 0; i < 200000; ++i) text += "Wort\n";
  schreibe(pfad("lang.txt"), text);
  std::vector<int> stufen;
  ASSERT_TRUE(finder::listen_lesen(finder::nur_diese_quellen({pfad("lang.txt")}), [&](int p) { stufen.push_back(p); }));
  ASSERT_FALSE(stufen.empty());
  EXPECT_TRUE(std::is_sorted(stufen.begin(), stufen.end()));
  EXPECT_EQ(stufen.back(), 100);
  std::atomic<bool> abbrechen = true;
  EXPECT_FALSE(finder::listen_lesen(finder::nur_diese_quellen({pfad("lang.txt")}), {}, &abbrechen));
}

class Listeneinstellung : public test::MitVerzeichnis {};

TEST_F(Listeneinstellung, SchreibenUndLesenMitUmlautenKommentarenUndDoppelten) {
  const auto datei = finder::listen_einstellung_datei(dir_);
  EXPECT_EQ(datei.filename(), "wortlisten.txt");
  EXPECT_TRUE(finder::listen_einstellung_lesen(datei).weitere.empty());  // none yet, and no note
  EXPECT_TRUE(finder::listen_einstellung_lesen(datei).hinweise.empty());
  const std::vector<std::filesystem::path> listen = {pfad("fachwörter.txt"), "/usr/share/dict/ngerman"};
  ASSERT_FALSE(finder::listen_einstellung_schreiben(datei, listen));
  EXPECT_EQ(finder::listen_einstellung_lesen(datei).weitere, listen);

  schreibe(datei, "# von Hand\n\n  " + pfad("a.txt").string() + "  \n" + pfad("a.txt").string() + "\n");
  EXPECT_EQ(finder::listen_einstellung_lesen(datei).weitere, std::vector<std::filesystem::path>{pfad("a.txt")});

  std::filesystem::remove(datei);
  std::filesystem::create_directory(datei);
  const auto e = finder::listen_einstellung_lesen(datei);
  EXPECT_TRUE(e.weitere.empty());
  ASSERT_EQ(e.hinweise.size(), 1u);
  EXPECT_NE(e.hinweise[0].find("wortlisten.txt"), std::string::npos) << e.hinweise[0];
}

// Every path a file dialog can return reads back as it was written.
TEST_F(Listeneinstellung, JederPfadKommtUnveraendertZurueck) {
  const auto datei = finder::listen_einstellung_datei(dir_);
  const std::vector<std::filesystem::path> listen = {
      pfad("blank am ende "),  pfad(" blank am anfang"), pfad("zeilen\numbruch"), pfad("wagen\rruecklauf"),
      pfad("tab\tulator"),     pfad("latin\xFC" "1.txt"),   pfad("#raute.txt"),       pfad("rück\\strich"),
      pfad("esc\x1B.txt"),     pfad("\\x41"),             "/usr/share/dict/ngerman",
  };
  ASSERT_FALSE(finder::listen_einstellung_schreiben(datei, listen));
  const auto e = finder::listen_einstellung_lesen(datei);
  EXPECT_EQ(e.weitere, listen);
  EXPECT_TRUE(e.hinweise.empty()) << e.hinweise.front();
  // Relative ones, which only a hand-made list holds, name files in the data directory.
  ASSERT_FALSE(finder::listen_einstellung_schreiben(datei, {"#raute.txt", " blank.txt"}));
  EXPECT_EQ(finder::listen_einstellung_lesen(datei).weitere,
            (std::vector<std::filesystem::path>{pfad("#raute.txt"), pfad(" blank.txt")}));
}

// Files of earlier versions hold the paths as they are; relative paths are in the data directory; a line that
// names no file is told and passed over.
TEST_F(Listeneinstellung, AlteDateienRelativePfadeUndKaputteZeilen) {
  const auto datei = finder::listen_einstellung_datei(dir_);
  schreibe(datei, "# von Hand\r\n  listen/a\\b.txt \r\n/abs/\xFC.txt\r\n");
  auto e = finder::listen_einstellung_lesen(datei);
  EXPECT_EQ(e.weitere, (std::vector<std::filesystem::path>{pfad("listen/a\\b.txt"), "/abs/\xFC.txt"}));
  EXPECT_TRUE(e.hinweise.empty());

  ASSERT_FALSE(finder::listen_einstellung_schreiben(datei, {"/a.txt"}));
  auto zeilen = test::MitVerzeichnis::zeilen(datei);
  zeilen.insert(zeilen.end(), {"relativ.txt", "kaputt\\q", "null\\x00byte", "ende\\x4", "\x1B[31m\\"});
  schreibe_zeilen(datei, zeilen);
  e = finder::listen_einstellung_lesen(datei);
  EXPECT_EQ(e.weitere, (std::vector<std::filesystem::path>{"/a.txt", pfad("relativ.txt")}));
  ASSERT_EQ(e.hinweise.size(), 4u);
  EXPECT_EQ(e.hinweise[0], "„" + datei.string() + "“, Zeile 4: „kaputt\\q“ nennt keine Datei und wird übergangen.");
  EXPECT_NE(e.hinweise[3].find("„\\x1B[31m\\“"), std::string::npos) << e.hinweise[3];
}

TEST_F(Listeneinstellung, AktiveQuellenInIhrerReihenfolge) {
  schreibe(pfad("system.txt"), "Haus\n");
  const auto q = finder::aktive_quellen(dir_, {pfad("b.txt"), pfad("system.txt"), pfad("b.txt")}, pfad("system.txt"));
  ASSERT_EQ(q.size(), 3u);
  EXPECT_EQ(q[0],
            (finder::Wortquelle{dir_ / std::filesystem::path(u8"mein_wörterbuch.txt"), finder::Quellenart::eigene}));
  EXPECT_EQ(q[1], (finder::Wortquelle{pfad("system.txt"), finder::Quellenart::system}));
  EXPECT_EQ(q[2], (finder::Wortquelle{pfad("b.txt"), finder::Quellenart::weitere}));
  // Without the system list installed, and without a Spiele directory.
  const auto ohne = finder::aktive_quellen({}, {}, pfad("gibt_es_nicht"));
  EXPECT_TRUE(ohne.empty());
}

}  // namespace
}  // namespace kw
