// The save and load panels and the commands behind them, start-up and exit, driven as the window drives them: the
// shell forwards clicks and names, the core decides paths, questions and the saved flag.

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <optional>

#include "files/file_panels.h"
#include "engine/scoring.h"
#include "fake_dialogs.h"
#include "finder/vocabulary.h"
#include "finder/word_sources.h"
#include "files/options_file.h"
#include "files/personal_dictionary.h"
#include "files/proposal_settings.h"
#include "files/save_load.h"
#include "files/start_exit.h"
#include "lists/result_list.h"
#include "position.h"
#include "temp_dir.h"

namespace kw {
namespace {

namespace fs = std::filesystem;

class Dateipanels_ : public test::MitVerzeichnis {
 protected:
  void SetUp() override {
    MitVerzeichnis::SetUp();
    fs::create_directories(pfad("prog"));
    const auto ort = spiele_verzeichnis_waehlen(pfad("prog"), pfad("daten"));
    ASSERT_EQ(ort.pfad, pfad("daten") / "Spiele") << ort.meldung;
    spiele = ort.pfad;
    EXPECT_TRUE(programmstart(st, spiele).empty());
  }

  Dateipanel& panel(int i) { return st.dateien.panel[static_cast<std::size_t>(i)]; }

  // A move laid and taken into the result list, the board unsaved as after a drop.
  void zug_legen() {
    test::fixiere(st, "H6", 'w', "ÄRGER");
    test::lege(st, "I9", 'w', "öS");
    test::auf_die_bank(st, "ENT");
    rechnen(st);
    ergebnis_aufnehmen(st, test::cp(" 12 RÖSTE H8 - H12"));
    ergebnis_aufnehmen(st, "  7 BAR A1 - A3");
    liste_aktualisieren(st);
    st.brett_gesichert = false;
  }

  // Opens the load panel, clicks the file and presses "&laden".
  Laden lade(const std::string& dateiname) {
    EXPECT_EQ(l_Command_Click(st, dialoge), Weiter::ja);
    datei_geklickt(st.dateien, kLadepanel, dateiname);
    return laden_Click(st);
  }

  static std::string titel_mit(const std::string& name) {
    return grundtitel().substr(0, kTitelKern) + "      Spiel: " + name;
  }

  Spielstand st;
  test::FakeDialoge dialoge;
  fs::path spiele;
};

TEST(Spieldateipfad, NameWirdAlsTextAngehaengt) {
  EXPECT_EQ(spieldatei("/a/Spiele", "Spaß am Ärger"), fs::path(u8"/a/Spiele/Spaß am Ärger.txt"));
  EXPECT_EQ(spieldatei("/a/Spiele/", "x"), fs::path("/a/Spiele/x.txt"));
  EXPECT_EQ(spieldatei("", "x"), fs::path("x.txt"));  // the working directory
  EXPECT_EQ(spieldatei("", ""), fs::path(".txt"));
  // A name that looks like a root path stays below the directory.
  EXPECT_EQ(spieldatei("/a", "/etc/x").lexically_normal(), fs::path("/a/etc/x.txt"));
}

TEST_F(Dateipanels_, StartLegtSpieleUndOptionenAn) {
  EXPECT_TRUE(fs::is_directory(spiele));
  EXPECT_EQ(zeilen(spiele / "optionen.ini"),
            (std::vector<std::string>{"0", "1", "0", "1", "1", "0", "1", "0", "1", "0", "1", "0"}));
  EXPECT_TRUE(st.brett_gesichert);
  EXPECT_EQ(steine_im_saeckchen(st), 102);
  EXPECT_EQ(st.titel, grundtitel().substr(0, kTitelKern));
  for (int i : {kSpeicherpanel, kLadepanel}) {
    EXPECT_EQ(panel(i).Dir, spiele);
    EXPECT_EQ(panel(i).Datei, "");
    EXPECT_FALSE(panel(i).sichtbar);
  }
  // Only the options file: no game was read or written.
  EXPECT_EQ(std::distance(fs::directory_iterator(spiele), fs::directory_iterator()), 1);

  // A saved option is read back at the next start.
  schreibe_zeilen(spiele / "optionen.ini", {"0", "1", "0", "1", "1", "0", "1", "0", "0", "Wahr"});
  Spielstand zweiter;
  EXPECT_TRUE(programmstart(zweiter, spiele).empty());
  EXPECT_TRUE(zweiter.optionen.speichern_ohne_nachfrage());
}

TEST_F(Dateipanels_, SpieleLiegenBeiDenDatenDesSpielersNieImProgrammverzeichnis) {
  // The first start made Spiele in the data directory, with its parents, and nothing beside the program (which
  // may lie in a build tree that a clean build deletes).
  EXPECT_TRUE(fs::is_directory(pfad("daten") / "Spiele"));
  EXPECT_TRUE(fs::is_empty(pfad("prog")));

  // A Spiele that already stands beside the program is a portable installation: it is used instead.
  fs::create_directories(pfad("portabel") / "Spiele");
  EXPECT_EQ(spiele_verzeichnis_waehlen(pfad("portabel"), pfad("daten")).pfad, pfad("portabel") / "Spiele");

  // Spiele beside the program that is no directory: the data directory, made with its parents.
  fs::create_directories(pfad("p2"));
  schreibe(pfad("p2") / "Spiele", "keine Ablage");
  auto ort = spiele_verzeichnis_waehlen(pfad("p2"), pfad("daten") / "tief");
  EXPECT_EQ(ort.pfad, pfad("daten") / "tief" / "Spiele");
  EXPECT_TRUE(ort.meldung.empty());
  EXPECT_TRUE(fs::is_directory(ort.pfad));

  // Neither: no directory and a German message naming both.
  schreibe(pfad("daten2"), "auch keine");
  ort = spiele_verzeichnis_waehlen(pfad("p2"), pfad("daten2"));
  EXPECT_TRUE(ort.pfad.empty());
  EXPECT_NE(ort.meldung.find("p2/Spiele"), std::string::npos) << ort.meldung;
  EXPECT_NE(ort.meldung.find("daten2/Spiele"), std::string::npos) << ort.meldung;
  ort = spiele_verzeichnis_waehlen(pfad("prog"), {});
  EXPECT_TRUE(ort.pfad.empty());
  EXPECT_FALSE(ort.meldung.empty());
  EXPECT_TRUE(fs::is_empty(pfad("prog")));
}

TEST_F(Dateipanels_, SchreibgeschuetztesSpieleBeimProgramm) {
  // A program directory no one may write in, not even root.
  if (fs::is_directory("/proc/self")) {
    EXPECT_EQ(spiele_verzeichnis_waehlen("/proc/self", pfad("daten")).pfad, pfad("daten") / "Spiele");
  }
  if (::geteuid() == 0) GTEST_SKIP() << "root writes in every directory";
  fs::create_directories(pfad("nur_lesen") / "Spiele");
  fs::permissions(pfad("nur_lesen") / "Spiele", fs::perms::owner_read | fs::perms::owner_exec);
  const auto ort = spiele_verzeichnis_waehlen(pfad("nur_lesen"), pfad("daten"));
  fs::permissions(pfad("nur_lesen") / "Spiele", fs::perms::owner_all);
  EXPECT_EQ(ort.pfad, pfad("daten") / "Spiele");
}

TEST(Datenverzeichnis, FolgtXdgUndSonstHome) {
  struct Umgebung {
    const char* xdg;
    const char* home;
    const char* erwartet;
  };
  const Umgebung faelle[] = {
      {"/x/daten", "/home/anna", "/x/daten/Kachelwort"},
      {nullptr, "/home/anna", "/home/anna/.local/share/Kachelwort"},
      {"relativ/daten", "/home/anna", "/home/anna/.local/share/Kachelwort"},  // XDG: a relative value is ignored
      {nullptr, nullptr, ""},
  };
  const auto merken = [](const char* name) -> std::optional<std::string> {
    const char* w = std::getenv(name);
    return w ? std::optional<std::string>(w) : std::nullopt;
  };
  const auto setzen = [](const char* name, const char* wert) {
    if (wert) {
      ::setenv(name, wert, 1);
    } else {
      ::unsetenv(name);
    }
  };
  const auto xdg = merken("XDG_DATA_HOME");
  const auto home = merken("HOME");
  for (const auto& f : faelle) {
    setzen("XDG_DATA_HOME", f.xdg);
    setzen("HOME", f.home);
    EXPECT_EQ(datenverzeichnis_der_plattform(), fs::path(f.erwartet)) << (f.xdg ? f.xdg : "-");
  }
  setzen("XDG_DATA_HOME", xdg ? xdg->c_str() : nullptr);
  setzen("HOME", home ? home->c_str() : nullptr);
}

TEST_F(Dateipanels_, OhneSpieleWirdNichtsInsArbeitsverzeichnisGeschrieben) {
  // The program started without Spiele, in a working directory of its own.
  const auto arbeit = pfad("arbeit");
  fs::create_directories(arbeit);
  const auto vorher = fs::current_path();
  fs::current_path(arbeit);
  Spielstand ohne;
  EXPECT_TRUE(programmstart(ohne, {}).empty());
  EXPECT_EQ(ohne.optionen, Optionen{});

  EXPECT_TRUE(optionen_datei({}).empty());
  EXPECT_TRUE(optionen_schreiben(ohne.optionen, optionen_datei({})).has_value());
  Woerterbuch wb;
  EXPECT_EQ(woerterbuch_oeffnen(wb, woerterbuch_datei({})), std::nullopt);
  woerter_aufnehmen(wb, {" 10 HAUS H8 - H11"});
  EXPECT_TRUE(woerterbuch_speichern(wb).has_value());

  // "Spiel speichern" of a game without a file opens the save panel; the close box tells and asks.
  ohne.brett_gesichert = false;
  EXPECT_EQ(Command12_Click(ohne), std::nullopt);
  EXPECT_TRUE(ohne.dateien.panel[kSpeicherpanel].sichtbar);
  EXPECT_FALSE(ohne.brett_gesichert);
  ohne.dateien.panel[kSpeicherpanel].sichtbar = false;
  dialoge.antworten = {true, false};  // save it: yes; end anyway: no
  EXPECT_EQ(form_schliessen(ohne, dialoge), Schliessen::offen_bleiben);
  EXPECT_TRUE(ohne.dateien.panel[kSpeicherpanel].sichtbar);
  ASSERT_EQ(dialoge.fragen.size(), 2u);
  EXPECT_NE(dialoge.fragen[1].text.find("kein Verzeichnis „Spiele“"), std::string::npos) << dialoge.fragen[1].text;

  fs::current_path(vorher);
  EXPECT_TRUE(fs::is_empty(arbeit));
}

TEST_F(Dateipanels_, DateiKlickenNamenAendernVerzeichnisWechseln) {
  // A file clicked in the load panel: its name, and both full paths.
  panel(kSpeicherpanel).Datei = "eigener";
  datei_geklickt(st.dateien, kLadepanel, "Ärger im Spiel.txt");
  EXPECT_EQ(panel(kLadepanel).Datei, "Ärger im Spiel");
  EXPECT_EQ(panel(kSpeicherpanel).Datei, "eigener");
  for (int i : {kSpeicherpanel, kLadepanel}) EXPECT_EQ(panel(i).file_komplett, spiele / u8"Ärger im Spiel.txt");

  // Another directory alone keeps the full path; the next name typed moves it there.
  verzeichnis_waehlen(st.dateien, kLadepanel, pfad("anders"));
  EXPECT_EQ(panel(kLadepanel).file_komplett, spiele / u8"Ärger im Spiel.txt");
  EXPECT_FALSE(datei_aendern(st.dateien, kLadepanel, "Ärger im Spiel"));  // the same text is no change
  EXPECT_EQ(panel(kLadepanel).file_komplett, spiele / u8"Ärger im Spiel.txt");
  EXPECT_TRUE(datei_aendern(st.dateien, kLadepanel, "neu"));
  EXPECT_EQ(panel(kLadepanel).file_komplett, pfad("anders") / "neu.txt");
  EXPECT_EQ(panel(kSpeicherpanel).file_komplett, spiele / u8"Ärger im Spiel.txt");

  // The last four characters go, counted as characters; shorter names are taken whole.
  const std::vector<std::pair<std::string, std::string>> namen = {
      {"optionen.ini", "optionen"}, {"Spaß", "Spaß"}, {"Öl", "Öl"}, {"Größe", "G"}, {".txt", ".txt"}};
  for (const auto& [datei, name] : namen) {
    datei_geklickt(st.dateien, kSpeicherpanel, datei);
    EXPECT_EQ(panel(kSpeicherpanel).Datei, name) << datei;
  }

  panel(kLadepanel).sichtbar = true;
  abbruch_Click(st.dateien, kLadepanel);
  EXPECT_FALSE(panel(kLadepanel).sichtbar);
  EXPECT_EQ(panel(kLadepanel).Datei, "neu");
}

TEST_F(Dateipanels_, SpeichernUndLadenGebenDasselbeSpiel) {
  zug_legen();
  speichern_vorbereiten(st.dateien);
  EXPECT_TRUE(panel(kSpeicherpanel).sichtbar);
  datei_aendern(st.dateien, kSpeicherpanel, "Spaß mit Ärger");
  const auto gespeichert = speichern_Click(st, dialoge);
  ASSERT_EQ(gespeichert.art, Gespeichert::Art::geschrieben) << gespeichert.meldung;
  EXPECT_TRUE(dialoge.fragen.empty());  // a new file: no question
  EXPECT_FALSE(panel(kSpeicherpanel).sichtbar);
  EXPECT_TRUE(st.brett_gesichert);
  EXPECT_EQ(st.titel, titel_mit("Spaß mit Ärger"));
  EXPECT_EQ(panel(kLadepanel).Datei, "Spaß mit Ärger");
  const Spielstand vorher = st;

  neu_Click(st, dialoge);
  EXPECT_TRUE(dialoge.fragen.empty());
  EXPECT_EQ(st.titel, grundtitel().substr(0, kTitelKern));

  const auto geladen = lade("Spaß mit Ärger.txt");
  ASSERT_EQ(geladen.art, Laden::Art::geladen) << geladen.meldung;
  EXPECT_FALSE(panel(kLadepanel).sichtbar);
  EXPECT_EQ(st.titel, vorher.titel);
  EXPECT_EQ(st.punkte, vorher.punkte);
  EXPECT_EQ(st.gelegt, vorher.gelegt);
  EXPECT_EQ(st.Ergebnisliste, vorher.Ergebnisliste);
  EXPECT_EQ(st.ergebnis_sortiert, vorher.ergebnis_sortiert);
  EXPECT_EQ(st.Top_5, vorher.Top_5);
  for (std::size_t n = 1; n < st.a.size(); ++n) {
    EXPECT_EQ(st.a[n].satz, vorher.a[n].satz) << n;
    EXPECT_EQ(st.a[n].bild, vorher.a[n].bild) << n;
  }
  for (std::size_t i = 1; i < st.s.size(); ++i) EXPECT_EQ(st.s[i].satz, vorher.s[i].satz) << i;
  for (std::size_t k = 0; k < st.bb.size(); ++k) EXPECT_EQ(st.bb[k].bild, vorher.bb[k].bild) << k;
}

TEST_F(Dateipanels_, UeberschreibenNurNachJa) {
  schreibe(spiele / "N.txt", "alt");
  ASSERT_EQ(lade("N.txt").art, Laden::Art::fehler);  // not a game, but it is there
  zug_legen();

  // "Spiel speichern unter" offers the current game's name and file; the file exists, so it asks.
  datei_aendern(st.dateien, kLadepanel, "N");
  speichern_vorbereiten(st.dateien);
  EXPECT_EQ(panel(kSpeicherpanel).Datei, "N");
  EXPECT_EQ(panel(kSpeicherpanel).file_komplett, spiele / "N.txt");
  dialoge.antworten = {false};
  auto ergebnis = speichern_Click(st, dialoge);
  EXPECT_EQ(ergebnis.art, Gespeichert::Art::abgelehnt);
  ASSERT_EQ(dialoge.fragen.size(), 1u);
  EXPECT_EQ(dialoge.fragen[0].titel, "A c h t u n g !!!");
  EXPECT_EQ(dialoge.fragen[0].text, "die Datei exisiert schon, soll sie überschrieben werden");
  EXPECT_EQ(inhalt(spiele / "N.txt"), "alt");
  EXPECT_TRUE(panel(kSpeicherpanel).sichtbar);
  EXPECT_EQ(st.titel, titel_mit("N"));
  EXPECT_FALSE(st.brett_gesichert);  // nothing was saved, so the exit question must still come

  dialoge.antworten = {true};
  ergebnis = speichern_Click(st, dialoge);
  EXPECT_EQ(ergebnis.art, Gespeichert::Art::geschrieben);
  EXPECT_NE(inhalt(spiele / "N.txt"), "alt");
  EXPECT_FALSE(panel(kSpeicherpanel).sichtbar);
  EXPECT_TRUE(st.brett_gesichert);

  // The last-board file is replaced without a question.
  schreibe(spiele / "letztes_brett.txt", "alt");
  speichern_vorbereiten(st.dateien);
  datei_aendern(st.dateien, kSpeicherpanel, "letztes_brett");
  EXPECT_EQ(speichern_Click(st, dialoge).art, Gespeichert::Art::geschrieben);
  EXPECT_EQ(dialoge.fragen.size(), 2u);
  EXPECT_NE(inhalt(spiele / "letztes_brett.txt"), "alt");
}

TEST_F(Dateipanels_, OhneNamenWirdNichtsGespeichert) {
  zug_legen();
  speichern_vorbereiten(st.dateien);  // no current game yet: the name field is empty
  const auto ergebnis = speichern_Click(st, dialoge);
  EXPECT_EQ(ergebnis.art, Gespeichert::Art::fehler);
  EXPECT_NE(ergebnis.meldung.find("Namen"), std::string::npos);
  EXPECT_FALSE(st.brett_gesichert);
  EXPECT_EQ(std::distance(fs::directory_iterator(spiele), fs::directory_iterator()), 1);
  // The load panel's button without a chosen file closes it without a message.
  dialoge.antworten = {false};
  EXPECT_EQ(l_Command_Click(st, dialoge), Weiter::ja);
  EXPECT_EQ(laden_Click(st).art, Laden::Art::uebergangen);
}

TEST_F(Dateipanels_, GetippteNamen) {
  // What a name typed in the save panel becomes: the file written, or the message, the typed name staying.
  const struct {
    std::string name;
    std::string datei;    // written in Spiele; empty: refused
    std::string meldung;  // part of the message when refused
  } faelle[] = {
      {"laufendes_spiel.txt", "laufendes_spiel.txt", ""},
      {"zwei.txt.txt", "zwei.txt.txt", ""},
      {"Groß.TXT", "Groß.TXT.txt", ""},
      {"unter/verzeichnis", "", "Schrägstrich"},
      {"../draussen", "", "Schrägstrich"},
      {".txt", "", "Namen"},
      {"mein_wörterbuch", "", "das eigene Wörterbuch dieses Programms"},
      {"wortlisten.txt", "", "die Liste der Wortlisten"},
      {"letztes_brett", "letztes_brett.txt", ""},
  };
  zug_legen();
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.name);
    speichern_vorbereiten(st.dateien);
    datei_aendern(st.dateien, kSpeicherpanel, f.name);
    dialoge.antworten = {true};  // overwrite what an earlier case wrote
    const auto ergebnis = speichern_Click(st, dialoge);
    if (f.datei.empty()) {
      EXPECT_EQ(ergebnis.art, Gespeichert::Art::fehler);
      EXPECT_NE(ergebnis.meldung.find(f.meldung), std::string::npos) << ergebnis.meldung;
      EXPECT_EQ(panel(kSpeicherpanel).Datei, f.name);
      EXPECT_TRUE(panel(kSpeicherpanel).sichtbar);
      EXPECT_EQ(dialoge.fragen.size(), 0u);  // refused before any question
    } else {
      EXPECT_EQ(ergebnis.art, Gespeichert::Art::geschrieben) << ergebnis.meldung;
      EXPECT_TRUE(fs::exists(spiele / fs::path(std::u8string(f.datei.begin(), f.datei.end()))));
      const auto name = f.datei.substr(0, f.datei.size() - 4);
      EXPECT_EQ(panel(kLadepanel).Datei, name);
      EXPECT_EQ(st.titel, titel_mit(name));
    }
    dialoge.fragen.clear();
  }
  EXPECT_FALSE(fs::exists(spiele / "unter"));
  EXPECT_FALSE(fs::exists(pfad("daten") / "draussen.txt"));

  // The load panel refuses such a name before anything changes; the typed name stays.
  datei_aendern(st.dateien, kLadepanel, "unter/verzeichnis");
  const auto geladen = laden_Click(st);
  EXPECT_EQ(geladen.art, Laden::Art::fehler);
  EXPECT_NE(geladen.meldung.find("Schrägstrich"), std::string::npos);
  EXPECT_EQ(panel(kLadepanel).Datei, "unter/verzeichnis");
}

TEST_F(Dateipanels_, EigeneDateienNimmtKeinSpiel) {
  // The names are those the program's files are written under.
  for (const auto& datei : {woerterbuch_datei(spiele), optionen_datei(spiele), vorschlagseinstellung_datei(spiele),
                            finder::cache_datei(spiele), finder::listen_einstellung_datei(spiele)}) {
    const auto u8 = datei.filename().u8string();
    EXPECT_TRUE(eigene_datei(std::string(u8.begin(), u8.end()))) << datei;
    schreibe(datei, "eigen");
  }
  EXPECT_FALSE(eigene_datei("letztes_brett.txt"));
  EXPECT_FALSE(eigene_datei("Wortlisten.txt"));
  // Names that are no UTF-8 are compared, never converted.
  EXPECT_TRUE(kein_spielziel(fs::path("/ort/\xFC/wortlisten.txt")));
  EXPECT_FALSE(kein_spielziel(fs::path("/ort/\xFC.txt")));

  // Neither "Spiel speichern" nor the close box write over them; the player is told why.
  zug_legen();
  datei_aendern(st.dateien, kLadepanel, "wortlisten");
  const auto fehler = Command12_Click(st);
  ASSERT_TRUE(fehler);
  EXPECT_NE(fehler->meldung.find("wortlisten.txt"), std::string::npos);
  EXPECT_NE(fehler->meldung.find("kein Spiel"), std::string::npos);
  EXPECT_FALSE(st.brett_gesichert);
  dialoge.antworten = {true, false};
  EXPECT_EQ(form_schliessen(st, dialoge), Schliessen::offen_bleiben);
  for (const auto& datei : {woerterbuch_datei(spiele), finder::listen_einstellung_datei(spiele)}) {
    EXPECT_EQ(inhalt(datei), "eigen") << datei;
  }
}

TEST_F(Dateipanels_, SpeicherpanelBehaeltDenPfadBeiGleichemNamen) {
  // The save panel already holds the current game's name: the current game's own file stays the target.
  verzeichnis_waehlen(st.dateien, kLadepanel, pfad("woanders"));
  datei_aendern(st.dateien, kLadepanel, "N");
  datei_aendern(st.dateien, kSpeicherpanel, "N");
  speichern_vorbereiten(st.dateien);
  EXPECT_EQ(panel(kSpeicherpanel).Dir, spiele);
  EXPECT_EQ(panel(kSpeicherpanel).file_komplett, pfad("woanders") / "N.txt");
}

TEST_F(Dateipanels_, SpielSpeichernOhnePanel) {
  zug_legen();
  ASSERT_FALSE(Command12_Click(st));
  EXPECT_TRUE(fs::exists(spiele / "(aktuell).txt"));
  EXPECT_EQ(panel(kSpeicherpanel).Datei, "(aktuell)");
  EXPECT_EQ(panel(kLadepanel).Datei, "(aktuell)");
  EXPECT_FALSE(panel(kSpeicherpanel).sichtbar);
  EXPECT_TRUE(st.brett_gesichert);
  EXPECT_EQ(st.titel, grundtitel().substr(0, kTitelKern));  // the caption stays
  EXPECT_TRUE(dialoge.fragen.empty());

  // Again after a new game: the same file in Spiele is replaced.
  neu_Click(st, dialoge);
  ASSERT_FALSE(Command12_Click(st));
  EXPECT_EQ(std::distance(fs::directory_iterator(spiele), fs::directory_iterator()), 2);  // and optionen.ini
  Spielstand zurueck;
  ASSERT_EQ(laden_Click(zurueck, spiele / "(aktuell).txt", "x").art, Laden::Art::geladen);
  EXPECT_EQ(steine_im_saeckchen(zurueck), 102);

  // A failed write leaves the board unsaved and brings the message.
  fs::remove_all(spiele);
  st.brett_gesichert = false;
  const auto fehler = Command12_Click(st);
  ASSERT_TRUE(fehler);
  EXPECT_NE(fehler->meldung.find("(aktuell).txt"), std::string::npos);
  EXPECT_FALSE(st.brett_gesichert);
}

TEST_F(Dateipanels_, SchreibfehlerImPanel) {
  zug_legen();
  speichern_vorbereiten(st.dateien);
  datei_aendern(st.dateien, kSpeicherpanel, "weg");
  fs::remove_all(spiele);
  const auto ergebnis = speichern_Click(st, dialoge);
  EXPECT_EQ(ergebnis.art, Gespeichert::Art::fehler);
  EXPECT_NE(ergebnis.meldung.find("weg.txt"), std::string::npos) << ergebnis.meldung;
  EXPECT_FALSE(st.brett_gesichert);
  EXPECT_TRUE(panel(kSpeicherpanel).sichtbar);
  EXPECT_EQ(st.titel, grundtitel().substr(0, kTitelKern));
  EXPECT_EQ(panel(kLadepanel).Datei, "");
}

TEST_F(Dateipanels_, LadefehlerAendertNichts) {
  zug_legen();
  ASSERT_FALSE(Command12_Click(st));
  ASSERT_EQ(lade("(aktuell).txt").art, Laden::Art::geladen);
  const Spielstand vorher = st;

  auto z = zeilen(spiele / "(aktuell).txt");
  z.resize(300);
  schreibe_zeilen(spiele / "kurz.txt", z);
  const auto ergebnis = lade("kurz.txt");
  ASSERT_EQ(ergebnis.art, Laden::Art::fehler);
  EXPECT_NE(ergebnis.meldung.find("kurz.txt"), std::string::npos) << ergebnis.meldung;
  EXPECT_EQ(st.titel, vorher.titel);
  EXPECT_EQ(panel(kLadepanel).Datei, "(aktuell)");
  EXPECT_EQ(panel(kLadepanel).file_komplett, spiele / "(aktuell).txt");
  EXPECT_EQ(panel(kSpeicherpanel).file_komplett, vorher.dateien.panel[kSpeicherpanel].file_komplett);
  EXPECT_TRUE(panel(kLadepanel).sichtbar);  // to choose another file
  EXPECT_EQ(st.Ergebnisliste, vorher.Ergebnisliste);
  EXPECT_EQ(st.gelegt, vorher.gelegt);
  for (std::size_t n = 1; n < st.a.size(); ++n) EXPECT_EQ(st.a[n].satz, vorher.a[n].satz) << n;

  // A name typed wrong stays to be corrected; the caption and the game stay.
  datei_aendern(st.dateien, kLadepanel, "akutell");
  EXPECT_EQ(laden_Click(st).art, Laden::Art::fehler);
  EXPECT_EQ(panel(kLadepanel).Datei, "akutell");
  EXPECT_EQ(panel(kSpeicherpanel).file_komplett, vorher.dateien.panel[kSpeicherpanel].file_komplett);
  EXPECT_EQ(st.titel, vorher.titel);
  datei_aendern(st.dateien, kLadepanel, "(aktuell)");
  ASSERT_EQ(laden_Click(st).art, Laden::Art::geladen);

  // Names that are no game files close the panel without a message.
  const auto optionen = lade("optionen.ini");
  EXPECT_EQ(optionen.art, Laden::Art::uebergangen);
  EXPECT_FALSE(panel(kLadepanel).sichtbar);
  EXPECT_EQ(st.titel, vorher.titel);
}

TEST_F(Dateipanels_, SpielstandLadenFragtVorher) {
  Woerterbuch wb;
  wb.aufnehmen_aktiv = false;
  zug_legen();
  dialoge.antworten = {true};
  EXPECT_EQ(l_Command_Click(st, dialoge, &wb), Weiter::halt);
  EXPECT_EQ(dialoge.fragen.at(0).text, "Sollte das derzeitige Brett noch gesichert werden?");
  EXPECT_TRUE(panel(kSpeicherpanel).sichtbar);
  EXPECT_FALSE(panel(kLadepanel).sichtbar);
  EXPECT_FALSE(wb.aufnehmen_aktiv);

  st.brett_gesichert = false;
  dialoge.antworten = {false};
  EXPECT_EQ(l_Command_Click(st, dialoge, &wb), Weiter::ja);
  EXPECT_TRUE(panel(kLadepanel).sichtbar);
  EXPECT_EQ(panel(kLadepanel).Dir, spiele);
  EXPECT_TRUE(st.brett_gesichert);
  EXPECT_TRUE(wb.aufnehmen_aktiv);
  EXPECT_EQ(dialoge.fragen.size(), 2u);
}

TEST_F(Dateipanels_, EndeFragtNurBeiUngesichertemBrett) {
  EXPECT_EQ(Command7_Click(st, dialoge), Weiter::ja);
  EXPECT_EQ(form_schliessen(st, dialoge), Schliessen::beenden);
  EXPECT_TRUE(dialoge.fragen.empty());

  zug_legen();
  dialoge.antworten = {true};
  EXPECT_EQ(Command7_Click(st, dialoge), Weiter::halt);
  EXPECT_TRUE(panel(kSpeicherpanel).sichtbar);
  EXPECT_EQ(Command7_Click(st, dialoge), Weiter::ja);
  EXPECT_EQ(form_schliessen(st, dialoge), Schliessen::beenden);
  EXPECT_EQ(dialoge.fragen.size(), 1u);
  EXPECT_FALSE(fs::exists(spiele / "(aktuell).txt"));
}

TEST_F(Dateipanels_, AbbrechenLaesstAllesWieEsWar) {
  zug_legen();
  const Spielstand vorher = st;
  dialoge.abbrueche = 2;
  EXPECT_EQ(Command7_Click(st, dialoge), Weiter::halt);
  EXPECT_EQ(form_schliessen(st, dialoge), Schliessen::offen_bleiben);
  ASSERT_EQ(dialoge.fragen.size(), 2u);
  for (const auto& f : dialoge.fragen) {
    EXPECT_EQ(f.text, kSichernFrage);
    EXPECT_TRUE(f.mit_abbruch);
  }
  EXPECT_FALSE(st.brett_gesichert);
  EXPECT_FALSE(panel(kSpeicherpanel).sichtbar);
  EXPECT_EQ(st.gelegt, vorher.gelegt);
  EXPECT_EQ(std::distance(fs::directory_iterator(spiele), fs::directory_iterator()), 1);  // optionen.ini only
}

TEST_F(Dateipanels_, SchliessfeldSpeichertAlsAktuell) {
  zug_legen();
  dialoge.antworten = {false};
  EXPECT_EQ(form_schliessen(st, dialoge), Schliessen::beenden);
  EXPECT_FALSE(fs::exists(spiele / "(aktuell).txt"));

  st.brett_gesichert = false;
  dialoge.antworten = {true};
  EXPECT_EQ(form_schliessen(st, dialoge), Schliessen::beenden);
  ASSERT_EQ(dialoge.fragen.size(), 2u);
  EXPECT_EQ(dialoge.fragen[1].titel, "A C H T U N G !!!");
  Spielstand zurueck;
  ASSERT_EQ(laden_Click(zurueck, spiele / "(aktuell).txt", "x").art, Laden::Art::geladen);
  EXPECT_EQ(zurueck.gelegt, st.gelegt);
}

TEST_F(Dateipanels_, SchliessfeldNachSchreibfehler) {
  zug_legen();
  fs::remove_all(spiele);
  // Save, the write fails, the player is told and keeps the program running.
  dialoge.antworten = {true, false};
  EXPECT_EQ(form_schliessen(st, dialoge), Schliessen::offen_bleiben);
  ASSERT_EQ(dialoge.fragen.size(), 2u);
  EXPECT_NE(dialoge.fragen[1].text.find("(aktuell).txt"), std::string::npos) << dialoge.fragen[1].text;
  EXPECT_NE(dialoge.fragen[1].text.find("Trotzdem beenden?"), std::string::npos);
  EXPECT_TRUE(panel(kSpeicherpanel).sichtbar);
  EXPECT_FALSE(st.brett_gesichert);

  // Or ends without saving.
  dialoge.antworten = {true, true};
  EXPECT_EQ(form_schliessen(st, dialoge), Schliessen::beenden);
  EXPECT_EQ(dialoge.fragen.size(), 4u);
}

}  // namespace
}  // namespace kw
