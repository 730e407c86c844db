#include "files/text_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "temp_dir.h"

namespace kw {
namespace {

class Textdatei : public test::MitVerzeichnis {
 protected:
  static std::string meldung(const std::variant<std::vector<std::string>, Dateifehler>& v) {
    const auto* f = std::get_if<Dateifehler>(&v);
    return f ? f->meldung : std::string();
  }
  static unsigned rechte(const std::filesystem::path& p) {
    return static_cast<unsigned>(std::filesystem::status(p).permissions()) & 07777;
  }
  // Every name in the directory, to see that a save leaves nothing behind.
  std::vector<std::string> namen() const {
    std::vector<std::string> n;
    for (const auto& e : std::filesystem::directory_iterator(dir_)) n.push_back(e.path().filename().string());
    std::sort(n.begin(), n.end());
    return n;
  }
};

TEST_F(Textdatei, LiestNurGewoehnlicheDateienMitVernuenftigerGroesse) {
  // Neither endless devices nor a pipe without a writer may hang the reader.
  ASSERT_EQ(::mkfifo(pfad("pipe.txt").c_str(), 0600), 0);
  for (const char* geraet : {"/dev/zero", "/dev/null"}) {
    EXPECT_NE(meldung(zeilen_lesen(geraet)).find("keine gewöhnliche Datei"), std::string::npos) << geraet;
  }
  EXPECT_NE(meldung(zeilen_lesen(pfad("pipe.txt"))).find("keine gewöhnliche Datei"), std::string::npos);
  EXPECT_NE(meldung(zeilen_lesen(dir_)).find("ist ein Verzeichnis"), std::string::npos);

  // Too large by its size (a sparse file, so the test writes nothing) or by its number of empty lines.
  { std::ofstream(pfad("gross.txt")) << "x"; }
  std::filesystem::resize_file(pfad("gross.txt"), kHoechstensBytes + 1);
  EXPECT_NE(meldung(zeilen_lesen(pfad("gross.txt"))).find("ist zu groß"), std::string::npos);
  schreibe(pfad("zeilen.txt"), std::string(kHoechstensZeilen, '\n'));
  EXPECT_NE(meldung(zeilen_lesen(pfad("zeilen.txt"))).find("ist zu groß"), std::string::npos);
  schreibe(pfad("zeilen.txt"), std::string(kHoechstensZeilen - 1, '\n'));
  EXPECT_EQ(meldung(zeilen_lesen(pfad("zeilen.txt"))), "");

  schreibe(pfad("klein.txt"), "a\r\nb\nc");
  EXPECT_NE(meldung(zeilen_lesen(pfad("klein.txt"), 5)).find("ist zu groß"), std::string::npos);
  const auto gelesen = zeilen_lesen(pfad("klein.txt"), 6);
  ASSERT_TRUE(std::holds_alternative<std::vector<std::string>>(gelesen)) << meldung(gelesen);
  EXPECT_EQ(std::get<0>(gelesen), (std::vector<std::string>{"a", "b", "c"}));
}

TEST_F(Textdatei, SpeichernBehaeltRechteVerknuepfungUndSchreibschutz) {
  const std::vector<std::string> neu = {"neu"};

  schreibe(pfad("privat.txt"), "alt\r\n");
  std::filesystem::permissions(pfad("privat.txt"), std::filesystem::perms(0600));
  ASSERT_FALSE(zeilen_schreiben(pfad("privat.txt"), neu));
  EXPECT_EQ(rechte(pfad("privat.txt")), 0600u);
  EXPECT_EQ(inhalt(pfad("privat.txt")), "neu\r\n");

  // Saving through a link replaces the file it names; the link stays a link.
  schreibe(pfad("ziel.txt"), "alt\r\n");
  std::filesystem::create_symlink("ziel.txt", pfad("link.txt"));
  ASSERT_FALSE(zeilen_schreiben(pfad("link.txt"), neu));
  EXPECT_TRUE(std::filesystem::is_symlink(pfad("link.txt")));
  EXPECT_EQ(inhalt(pfad("ziel.txt")), "neu\r\n");

  // A write-protected file is refused and kept, whoever runs the program.
  schreibe(pfad("geschuetzt.txt"), "alt\r\n");
  std::filesystem::permissions(pfad("geschuetzt.txt"), std::filesystem::perms(0444));
  const auto fehler = zeilen_schreiben(pfad("geschuetzt.txt"), neu);
  ASSERT_TRUE(fehler);
  EXPECT_NE(fehler->meldung.find("geschuetzt.txt“ ist schreibgeschützt"), std::string::npos) << fehler->meldung;
  EXPECT_EQ(inhalt(pfad("geschuetzt.txt")), "alt\r\n");

  // A file named like an earlier temporary file is somebody else's and stays; no temporary file is left behind.
  schreibe(pfad("spiel.txt.neu"), "fremd");
  ASSERT_FALSE(zeilen_schreiben(pfad("spiel.txt"), neu));
  EXPECT_EQ(inhalt(pfad("spiel.txt.neu")), "fremd");
  EXPECT_EQ(namen(), (std::vector<std::string>{"geschuetzt.txt", "link.txt", "privat.txt", "spiel.txt",
                                               "spiel.txt.neu", "ziel.txt"}));
}

TEST_F(Textdatei, FehlgeschlagenesUmbenennenNenntSeinenGrund) {
  std::filesystem::create_directories(pfad("ordner.txt") / "inhalt");
  const auto fehler = zeilen_schreiben(pfad("ordner.txt"), {"x"});
  ASSERT_TRUE(fehler);
  EXPECT_NE(fehler->meldung.find("Das ist ein Verzeichnis."), std::string::npos) << fehler->meldung;
  EXPECT_TRUE(std::filesystem::exists(pfad("ordner.txt") / "inhalt"));
  EXPECT_EQ(namen(), std::vector<std::string>{"ordner.txt"});
}

TEST(Feld, GequoteterWertReichtBisZumLetztenAnfuehrungszeichen) {
  struct Fall {
    std::string_view zeile, feld;
  };
  for (const auto& [zeile, feld] : {
           Fall{"\" 12 ABCDEFG\"HIJ H8 - H14\"", " 12 ABCDEFG\"HIJ H8 - H14"},
           Fall{"  \"  7 BAR A1 - A3\"", "  7 BAR A1 - A3"},
           Fall{"\"offen", "offen"},
           Fall{"Wahr,1", "Wahr"},
           Fall{"   ", ""},
       }) {
    EXPECT_EQ(feld_lesen(zeile), feld) << zeile;
  }
}

}  // namespace
}  // namespace kw
