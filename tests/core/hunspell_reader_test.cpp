// The hunspell affix expander on small hand-written dictionaries: each rule of the format the German dictionaries
// use, the part of speech of stems, and damaged files.

#include "sources/hunspell_reader.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "sources/hunspell_stems.h"
#include "hunspell_fixtures.h"
#include "temp_dir.h"

namespace kw::sources {
namespace {

class HunspellLeser : public test::MitVerzeichnis {
 protected:
  // Writes both texts to t.aff and t.dic in the test directory and reads them back; entries are
  // collected only when a vector is given, and the abort flag is passed through unchanged.
  Quellbericht lesen(const std::string& aff, const std::string& dic, std::vector<Eintrag>* eintraege = nullptr,
                     const std::atomic<bool>* abbrechen = nullptr) {
    schreibe(pfad("t.aff"), aff);
    schreibe(pfad("t.dic"), dic);
    return hunspell_lesen(pfad("t.aff"), pfad("t.dic"), [&](const Eintrag& e) {
      if (eintraege) eintraege->push_back(e);
    }, abbrechen);
  }
  // Expects a clean read (no message, and a reported count equal to the callbacks made) and
  // returns the distinct words, so a form produced twice counts once.
  std::set<std::string> formen(const std::string& aff, const std::string& dic) {
    std::vector<Eintrag> e;
    const auto b = lesen(aff, dic, &e);
    EXPECT_TRUE(b.gelesen);
    EXPECT_EQ(b.meldung, "");
    EXPECT_EQ(b.eintraege, e.size());
    std::set<std::string> f;
    for (const auto& x : e) f.insert(x.wort);
    return f;
  }
};

// Each fixture's set must match exactly: a missing form and an extra form both fail.
TEST_F(HunspellLeser, JedeRegelGibtGenauDieFormenDieAlleinStehen) {
  for (const auto& f : test::hunspell_faelle()) {
    SCOPED_TRACE(f.name);
    EXPECT_EQ(formen(f.aff, f.dic), f.formen);
  }
}

TEST_F(HunspellLeser, StammTraegtWortartAndereFormenKeine) {
  // Six one-rule suffix classes; X replaces a final t with st, and the others append to any stem.
  const std::string aff =
      "SET UTF-8\nSFX D Y 1\nSFX D 0 d n\nSFX X Y 1\nSFX X t st t\nSFX S Y 1\nSFX S 0 s .\n"
      "SFX F Y 1\nSFX F 0 in .\nSFX T Y 1\nSFX T 0 es .\nSFX A Y 1\nSFX A 0 e .\n";
  std::vector<Eintrag> e;
  // The first line gives the count of the eight stems; the expander reports each stem and each
  // form its flags produce.
  lesen(aff, "8\nkämpfen/DX\nabbricht/X\nLehrer/FS\nHaus/T\nklug/A\nHerzen/SD\naufzuheitern/D\nBottnische/Am\n", &e);
  // A missing word yields verb-free sonstiges/plural, a pair no expectation below uses, so the
  // comparison fails as well as the EXPECT_NE.
  const auto art = [&](const std::string& w) {
    const auto it = std::find_if(e.begin(), e.end(), [&](const Eintrag& x) { return x.wort == w; });
    EXPECT_NE(it, e.end()) << w;
    return it == e.end() ? std::pair{Wortart::sonstiges, Genus::plural} : std::pair{it->art, it->genus};
  };
  EXPECT_EQ(art("kämpfen"), std::pair(Wortart::verb, Genus::unbekannt));
  EXPECT_EQ(art("kämpfend"), std::pair(Wortart::unbekannt, Genus::unbekannt));
  EXPECT_EQ(art("abbricht"), std::pair(Wortart::unbekannt, Genus::unbekannt));
  EXPECT_EQ(art("Lehrer"), std::pair(Wortart::substantiv, Genus::maskulin));
  EXPECT_EQ(art("Lehrerin"), std::pair(Wortart::unbekannt, Genus::unbekannt));
  EXPECT_EQ(art("Haus"), std::pair(Wortart::substantiv, Genus::unbekannt));
  EXPECT_EQ(art("klug"), std::pair(Wortart::unbekannt, Genus::unbekannt));
  EXPECT_EQ(art("Herzen"), std::pair(Wortart::substantiv, Genus::unbekannt));
  EXPECT_EQ(art("aufzuheitern"), std::pair(Wortart::unbekannt, Genus::unbekannt));
  EXPECT_EQ(art("Bottnische"), std::pair(Wortart::unbekannt, Genus::unbekannt));
  // A feminine or a plural marks a common noun, a genitive alone does not (names take it too).
  const auto mehrzahl = [&](const std::string& w) {
    return std::any_of(e.begin(), e.end(), [&](const Eintrag& x) { return x.wort == w && x.mehrzahl; });
  };
  EXPECT_TRUE(mehrzahl("Lehrer"));
  EXPECT_TRUE(mehrzahl("Lehrerin"));  // the forms keep their stem's mark
  EXPECT_FALSE(mehrzahl("Haus"));
  EXPECT_FALSE(mehrzahl("Hauses"));
  EXPECT_FALSE(mehrzahl("Herzen"));

  // hunspell_infinitiv looks at a word and its flag string; an infinitive with zu inside loses it
  // (aufzuheitern gives aufheitern), and words not taken as infinitives give nullopt.
  EXPECT_EQ(hunspell_infinitiv("anstreichen", "DIX"), "anstreichen");
  EXPECT_EQ(hunspell_infinitiv("geschehen", "D"), "geschehen");
  EXPECT_EQ(hunspell_infinitiv("bezuschussen", "DIXY"), "bezuschussen");
  EXPECT_EQ(hunspell_infinitiv("aufzuheitern", "D"), "aufheitern");
  EXPECT_EQ(hunspell_infinitiv("zuzuordnen", "D"), "zuordnen");
  EXPECT_EQ(hunspell_infinitiv("begossen", "AWX"), std::nullopt);
  EXPECT_EQ(hunspell_infinitiv("abbricht", "X"), std::nullopt);
  EXPECT_EQ(hunspell_infinitiv("ging", "VZ"), std::nullopt);
  EXPECT_EQ(hunspell_infinitiv("Herzen", "SW"), std::nullopt);
}

// The dictionary is valid in every case, so only the affix file can cause the failure.
TEST_F(HunspellLeser, BeschaedigteAffixdateiNenntDateiUndZeile) {
  const struct {
    std::string aff;
    std::string erwartet;
  } faelle[] = {
      {"SFX A Y 2\nSFX A 0 e .\n", "Zeile 1: Block A kündigt 2 Regeln an, die Datei endet nach 1"},
      {"SFX A Y 2\nSFX A 0 e .\nSFX B Y 1\nSFX B 0 s .\n", "Zeile 3: Block A kündigt 2 Regeln an"},
      {"SFX A Y 4000000000\nSFX A 0 e .\n", "Zeile 1: Block A kündigt 4000000000 Regeln an"},
      {"SFX A Y 99999999999999999999999\n", "Zeile 1: ungültige Zahl der Regeln"},
      {"SFX A Y -1\n", "Zeile 1: ungültige Zahl der Regeln"},
      {"SFX A Y 1\nSFX A 0", "Zeile 2: Regel unvollständig"},
      {"# x\nSFX A Y 1\nSFX A 0 e [^ae\n", "Zeile 3: Bedingung mit offener Klammer: [^ae"},
      {"SFX A Y 1\nSFX A 0 e []\n", "Zeile 2: Bedingung mit leerer Klammer"},
      {"SFX A Y\n", "Zeile 1: Kopf des Blocks SFX unvollständig"},
      {"SFX A X 1\n", "Zeile 1: Kreuzprodukt muss Y oder N sein"},
      {"SFX AB Y 1\n", "Zeile 1: Affixklasse braucht ein Flag aus einem Zeichen"},
      {"SFX A Y 1\nSFX A 0 e .\nSFX A Y 1\nSFX A 0 s .\n", "Zeile 3: Affixklasse A ist schon bestimmt"},
      {"FLAG long\n", "Zeile 1: Flags der Art long werden nicht unterstützt"},
      {"\nFLAG num\n", "Zeile 2: Flags der Art num"},
      {"AF 2\n", "Zeile 1: Flag-Aliase (AF) werden nicht unterstützt"},
      {"SET KOI8-R\n", "Zeile 1: Zeichensatz KOI8-R wird nicht unterstützt"},
      {"SET UTF-8\nSFX A Y 1\nSFX A 0 \xC3 .\n", "Zeile 3: kein gültiges UTF-8"},
      {"NEEDAFFIX\n", "Zeile 1: NEEDAFFIX ohne Flag"},
      {"FORBIDDENWORD dd\n", "Zeile 1: FORBIDDENWORD braucht ein Flag aus einem Zeichen"},
  };
  // Each case must fail as a whole, with no entries delivered before the error.
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.aff);
    std::vector<Eintrag> e;
    const auto b = lesen(f.aff, "1\nHaus\n", &e);
    EXPECT_FALSE(b.gelesen);
    EXPECT_TRUE(e.empty());
    // A position of 0 means the message begins with the affix file's path and a comma.
    EXPECT_EQ(b.meldung.find(pfad("t.aff").string() + ", "), 0u) << b.meldung;
    // Only a fragment is compared, so the text may continue after it (as in the num and
    // open-bracket cases).
    EXPECT_NE(b.meldung.find(f.erwartet), std::string::npos) << b.meldung;
  }
}

// Bad dictionary lines do not stop the read: it still succeeds, naming the first bad line and
// counting the rest.
TEST_F(HunspellLeser, BeschaedigteZeilenDerDicWerdenUebergangenUndGenannt) {
  const std::string aff = "SET UTF-8\nSFX S Y 1\nSFX S 0 s .\n";
  {
    std::vector<Eintrag> e;
    const auto b = lesen(aff, "3\nHaus\n/S\nMa\xFF/S\nHemd /S\nMaus/S\n", &e);
    EXPECT_TRUE(b.gelesen);
    EXPECT_EQ(b.meldung, pfad("t.dic").string() + ", Zeile 3: Eintrag ohne Wort (und 2 weitere Zeilen übergangen)");
    EXPECT_EQ(e.size(), 3u);
  }
  {
    std::vector<Eintrag> e;
    // Without a count line the first line is read as an entry, so Haus, Hauss and Maus arrive, and
    // the missing count is still reported.
    const auto b = lesen(aff, "Haus/S\nMaus\n", &e);
    EXPECT_TRUE(b.gelesen);
    EXPECT_EQ(b.meldung, pfad("t.dic").string() + ", Zeile 1: die erste Zeile nennt nicht die Zahl der Einträge");
    EXPECT_EQ(e.size(), 3u);
  }
}

// With both files missing, the affix file is the one named, so it is checked first.
TEST_F(HunspellLeser, FehlendeDateiUndAbbruch) {
  std::vector<Eintrag> e;
  auto b = hunspell_lesen(pfad("fehlt.aff"), pfad("fehlt.dic"), [&](const Eintrag& x) { e.push_back(x); });
  EXPECT_FALSE(b.gelesen);
  EXPECT_EQ(b.meldung, pfad("fehlt.aff").string() + " nicht gefunden");

  // A valid one-line affix file, so the missing dictionary is what gets reported.
  schreibe(pfad("da.aff"), "FORBIDDENWORD d\n");
  b = hunspell_lesen(pfad("da.aff"), pfad("fehlt.dic"), [&](const Eintrag& x) { e.push_back(x); });
  EXPECT_FALSE(b.gelesen);
  EXPECT_EQ(b.meldung, pfad("fehlt.dic").string() + " nicht gefunden");
  EXPECT_TRUE(e.empty());

  // A flag already set before reading starts ends the read unfinished, with no entries delivered.
  const std::atomic<bool> abbrechen{true};
  b = lesen("SET UTF-8\n", "1\nHaus\n", &e, &abbrechen);
  EXPECT_FALSE(b.gelesen);
  EXPECT_TRUE(e.empty());
}

}  // namespace
}  // namespace kw::sources
