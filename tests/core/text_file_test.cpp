/*
 * Tests the text file layer. zeilen_lesen returns either the lines or a Dateifehler with a German
 * message. zeilen_schreiben returns an error only on failure and replaces the file through a
 * temporary file in the same directory. anzeigename and feld_lesen prepare names and fields for
 * use. Each fixture test runs in its own temporary directory, and its helpers give a result's
 * message, a file's permission bits or the sorted names in the directory.
 */
#include "files/text_file.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "files/start_exit.h"
#include "temp_dir.h"

namespace kw {
namespace {

class Textdatei : public test::MitVerzeichnis {
 protected:
  // An empty string stands for a successful read, so a search for a message finds nothing and the
  // line-count case can compare with "".
  static std::string meldung(const std::variant<std::vector<std::string>, Dateifehler>& v) {
    const auto* f = std::get_if<Dateifehler>(&v);
    return f ? f->meldung : std::string();
  }
  // Masked with 07777, so the set-id and sticky bits count along with the nine permission bits,
  // but the file type does not.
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
  // Each '\n' ends one empty line, so kHoechstensZeilen newlines make exactly kHoechstensZeilen
  // lines and are refused, while one fewer is read.
  schreibe(pfad("zeilen.txt"), std::string(kHoechstensZeilen, '\n'));
  EXPECT_NE(meldung(zeilen_lesen(pfad("zeilen.txt"))).find("ist zu groß"), std::string::npos);
  schreibe(pfad("zeilen.txt"), std::string(kHoechstensZeilen - 1, '\n'));
  EXPECT_EQ(meldung(zeilen_lesen(pfad("zeilen.txt"))), "");

  schreibe(pfad("klein.txt"), "a\r\nb\nc");
  // "a\r\nb\nc" is six bytes: a limit of 5 refuses it and a limit of 6 reads it, so the limit is
  // the largest size allowed.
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
  // The foreign spiel.txt.neu is untouched, and no temporary file from these saves remains.
  EXPECT_EQ(namen(), (std::vector<std::string>{"geschuetzt.txt", "link.txt", "privat.txt", "spiel.txt",
                                               "spiel.txt.neu", "ziel.txt"}));
}

TEST_F(Textdatei, FehlgeschlagenesUmbenennenNenntSeinenGrund) {
  std::filesystem::create_directories(pfad("ordner.txt") / "inhalt");
  // The target is a directory that is not empty, so the final rename fails. The message gives the
  // reason, the directory keeps its content and the temporary file is gone.
  const auto fehler = zeilen_schreiben(pfad("ordner.txt"), {"x"});
  ASSERT_TRUE(fehler);
  EXPECT_NE(fehler->meldung.find("Das ist ein Verzeichnis."), std::string::npos) << fehler->meldung;
  EXPECT_TRUE(std::filesystem::exists(pfad("ordner.txt") / "inhalt"));
  EXPECT_EQ(namen(), std::vector<std::string>{"ordner.txt"});
}

TEST_F(Textdatei, SpeichernFolgtVerknuepfungenAuchZuNeuenDateien) {
  struct Fall {
    const char* name;
    std::vector<std::pair<std::string, std::string>> links;  // link, what it points to
    std::string speichern, geschrieben;
  };
  std::filesystem::create_directory(pfad("unter"));
  // A relative target is resolved from the link's own directory, so unter/link.txt pointing to
  // ../unter/neu.txt writes unter/neu.txt. A dangling link creates its target.
  const std::vector<Fall> faelle = {
      {"Ziel fehlt noch", {{"spiel.txt", "ziel.txt"}}, "spiel.txt", "ziel.txt"},
      {"Kette", {{"a.txt", "b.txt"}, {"b.txt", "c.txt"}}, "a.txt", "c.txt"},
      {"relativ in ein Unterverzeichnis", {{"unter/link.txt", "../unter/neu.txt"}}, "unter/link.txt", "unter/neu.txt"},
      {"absolut", {{"abs.txt", pfad("unter/abs_ziel.txt").string()}}, "abs.txt", "unter/abs_ziel.txt"},
  };
  for (const auto& f : faelle) {
    for (const auto& [link, ziel] : f.links) std::filesystem::create_symlink(ziel, pfad(link));
    ASSERT_FALSE(zeilen_schreiben(pfad(f.speichern), {"neu"})) << f.name;
    for (const auto& [link, ziel] : f.links) EXPECT_TRUE(std::filesystem::is_symlink(pfad(link))) << f.name;
    EXPECT_EQ(inhalt(pfad(f.geschrieben)), "neu\r\n") << f.name;
    EXPECT_EQ(inhalt(pfad(f.speichern)), "neu\r\n") << f.name;
  }

  // A loop is named in German and changes nothing.
  std::filesystem::create_symlink("schleife2.txt", pfad("schleife1.txt"));
  std::filesystem::create_symlink("schleife1.txt", pfad("schleife2.txt"));
  // Each link leads back to the other, so resolving never ends. The checks below read both links
  // to see they still point at each other.
  const auto fehler = zeilen_schreiben(pfad("schleife1.txt"), {"neu"});
  ASSERT_TRUE(fehler);
  EXPECT_NE(fehler->meldung.find("schleife1.txt“ kann nicht geschrieben werden: Der Pfad hat zu viele symbolische "
                                 "Verknüpfungen"),
            std::string::npos)
      << fehler->meldung;
  EXPECT_EQ(std::filesystem::read_symlink(pfad("schleife1.txt")), "schleife2.txt");
  EXPECT_EQ(std::filesystem::read_symlink(pfad("schleife2.txt")), "schleife1.txt");
}

TEST_F(Textdatei, AlteResteAbgebrochenerSpeicherungenWerdenEntfernt) {
  // Two minutes old; links get their own time, not that of what they name.
  auto veralten = [&](const std::string& name) {
    // 120 seconds back puts the file well past the one-minute age below which a leftover is kept.
    const timespec alt{std::time(nullptr) - 120, 0};
    const timespec zeiten[2] = {alt, alt};
    ASSERT_EQ(::utimensat(AT_FDCWD, pfad(name).c_str(), zeiten, AT_SYMLINK_NOFOLLOW), 0) << name;
  };
  auto anlegen = [&](const std::string& name, bool veraltet) {
    schreibe(pfad(name), "rest");
    if (veraltet) veralten(name);
  };
  anlegen(".spiel.txt.AbC123", true);    // left by a killed save: goes
  anlegen(".spiel.txt.XyZ789", false);   // younger than a minute: a save may still be writing it
  anlegen(".spiel.txt.AbC12", true);     // not the pattern
  anlegen(".spiel.txt.AbC12-", true);
  anlegen(".spiel.txt.neu123x", true);
  anlegen(".andere.txt.AbC123", true);   // belongs to another file
  anlegen("spiel.txt.AbC123", true);
  std::filesystem::create_directory(pfad(".spiel.txt.Ordner"));
  std::filesystem::create_symlink("spiel.txt.AbC123", pfad(".spiel.txt.Link12"));
  veralten(".spiel.txt.Ordner");
  veralten(".spiel.txt.Link12");

  // Only .spiel.txt.AbC123 goes: it is a dot, the file name, a dot and six letters or digits, and
  // it is old. The suffixes of five characters, with a trailing dash or of seven characters stay.
  // So do the other file's leftover, the name without the leading dot and the young file. The
  // directory and the link stay as well, although their names fit.
  ASSERT_FALSE(zeilen_schreiben(pfad("spiel.txt"), {"neu"}));
  EXPECT_EQ(namen(), (std::vector<std::string>{".andere.txt.AbC123", ".spiel.txt.AbC12", ".spiel.txt.AbC12-",
                                               ".spiel.txt.Link12", ".spiel.txt.Ordner", ".spiel.txt.XyZ789",
                                               ".spiel.txt.neu123x", "spiel.txt", "spiel.txt.AbC123"}));
}

TEST_F(Textdatei, DateigroessengrenzeLaesstDasProgrammWeiterlaufen) {
  schreibe(pfad("spiel.txt"), "alt\r\n");
  // 1000 lines of 17 characters plus CRLF make 19000 bytes, far over the 4096-byte limit set in
  // the child.
  const std::vector<std::string> gross(1000, "___ ___ M _ _ ___");
  // The limit and the signal setting belong to a child process, which reports by its exit status.
  const pid_t kind = ::fork();
  ASSERT_GE(kind, 0);
  if (kind == 0) {
    const rlimit grenze{4096, 4096};
    // The child leaves with _exit so it skips the exit handlers and buffers inherited from the
    // test process; its status tells the parent which check failed.
    if (::setrlimit(RLIMIT_FSIZE, &grenze) != 0) ::_exit(3);
    dateigroesse_begrenzt_ohne_abbruch();
    const auto fehler = zeilen_schreiben(pfad("spiel.txt"), gross);
    if (!fehler || fehler->meldung.find("spiel.txt“ kann nicht geschrieben werden: Die Datei wäre größer, als das "
                                        "System erlaubt.") == std::string::npos) {
      ::_exit(1);
    }
    ::_exit(inhalt(pfad("spiel.txt")) == "alt\r\n" ? 0 : 2);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(kind, &status, 0), kind);
  ASSERT_FALSE(WIFSIGNALED(status)) << "beendet durch Signal " << WTERMSIG(status);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0) << "1: falsche Meldung, 2: alte Datei verändert, 3: keine Grenze";
  EXPECT_EQ(namen(), std::vector<std::string>{"spiel.txt"});
}

TEST_F(Textdatei, JedesZeilenendeTrenntZeilen) {
  struct Fall {
    std::string bytes;
    std::vector<std::string> zeilen;
  };
  // CR LF counts as one ending but LF CR as two, so "a\n\rb" has an empty line between a and b. A
  // final ending adds no empty line, while a lone "\r" still gives one empty line.
  const std::vector<Fall> faelle = {
      {"a\r\nb\r\n", {"a", "b"}},
      {"a\nb\n", {"a", "b"}},
      {"a\rb\r", {"a", "b"}},  // as old editors end lines
      {"a\rb\nc\r\nd", {"a", "b", "c", "d"}},
      {"a\r\rb", {"a", "", "b"}},
      {"a\n\rb", {"a", "", "b"}},
      {"\r", {""}},
  };
  for (const auto& f : faelle) {
    schreibe(pfad("zeilen.txt"), f.bytes);
    const auto gelesen = zeilen_lesen(pfad("zeilen.txt"));
    ASSERT_TRUE(std::holds_alternative<std::vector<std::string>>(gelesen)) << meldung(gelesen);
    EXPECT_EQ(std::get<0>(gelesen), f.zeilen) << testing::PrintToString(f.bytes);
  }
}

TEST(Anzeigename, SteuerzeichenMaskiertUngueltigeBytesErsetzt) {
  // U+FFFD in UTF-8. Each byte of an invalid sequence becomes one such character, so the overlong
  // form gives two, the surrogate three, the out-of-range form four and the cut-short sequence
  // two.
  const std::string ersatz = "\xEF\xBF\xBD";
  struct Fall {
    std::string name, anzeige;
  };
  // Valid multi-byte letters pass unchanged. Control characters of both blocks and DEL become
  // escapes: \n, \r and \t for those three, and \xHH for the rest.
  for (const auto& [name, anzeige] : {
           Fall{"Spiele/spiel.txt", "Spiele/spiel.txt"},
           Fall{"J\xC3\xB6rg \xE2\x82\xAC \xF0\x9F\x98\x80.txt", "J\xC3\xB6rg \xE2\x82\xAC \xF0\x9F\x98\x80.txt"},
           Fall{"a\nb.txt", "a\\nb.txt"},
           Fall{"a\rb\tc", "a\\rb\\tc"},
           Fall{"\x1B[31m\x7F", "\\x1B[31m\\x7F"},
           Fall{"\xC2\x85", "\\x85"},                      // a control character of the second block
           Fall{"sp\xFCiel.txt", "sp" + ersatz + "iel.txt"},   // Windows-1252
           Fall{"\xC0\xAF", ersatz + ersatz},                 // overlong "/"
           Fall{"\xED\xA0\x80", ersatz + ersatz + ersatz},     // a surrogate
           Fall{"\xF4\x90\x80\x80", ersatz + ersatz + ersatz + ersatz},  // beyond U+10FFFF
           Fall{"ende\xE2\x82", "ende" + ersatz + ersatz},    // cut short
       }) {
    EXPECT_EQ(anzeigename(name), anzeige) << testing::PrintToString(name);
  }
}

TEST(Feld, GequoteterWertReichtBisZumLetztenAnfuehrungszeichen) {
  struct Fall {
    std::string_view zeile, feld;
  };
  // Leading blanks are skipped. A value that opens with a quote runs to the last quote on the
  // line, so inner quotes stay, and one that never closes runs to the end. An unquoted value stops
  // at the first comma.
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
