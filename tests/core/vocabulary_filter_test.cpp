// The words of all sources judged together: abbreviations, acronyms and names dropped, short real words kept,
// the player's list never touched; the forms generated from lemmas.

#include <gtest/gtest.h>

#include <map>
#include <set>

#include "engine/cp1252.h"
#include "finder/generated_forms.h"
#include "finder/source_words.h"
#include "finder/word_lists.h"
#include "judge/word_judge.h"

namespace kw {
namespace {

using finder::Bildungsregel;
using finder::Filterregel;
using finder::Quellrolle;
using sources::Eintrag;
using sources::Genus;
using sources::Wortart;

finder::Lesequelle quelle(std::string name, Quellrolle rolle, std::vector<Eintrag> eintraege,
                          bool trennt_namen = false) {
  return {std::move(name), rolle, trennt_namen,
          [eintraege = std::move(eintraege)](const sources::Eintragsziel& ziel, const std::atomic<bool>*) {
            for (const auto& e : eintraege) ziel(e);
            return sources::Quellbericht{true, eintraege.size(), ""};
          }};
}

Eintrag wort(std::string w, Wortart art = Wortart::unbekannt, Genus genus = Genus::unbekannt) {
  return Eintrag{std::move(w), art, genus};
}

// A small world of sources as the installed ones look.
std::vector<finder::Lesequelle> quellen() {
  return {
      quelle("mein_wörterbuch.txt", Quellrolle::spieler, {wort("BND"), wort("qwx")}),
      // A spelling list writes abbreviations without their dots.
      quelle("ngerman", Quellrolle::rechtschreibung,
             {wort("BND"), wort("IBM"), wort("VGA"), wort("MiB"), wort("NetBSD"), wort("vgl"), wort("bzw"),
              wort("usw"), wort("jmdn"), wort("galv"), wort("Björn"), wort("Sh"), wort("Std"), wort("war"),
              wort("am"), wort("so"), wort("hm"), wort("pst"), wort("oh"), wort("ach"), wort("Gaul"), wort("Hode"),
              wort("Mannes"), wort("Be"), wort("Paris"), wort("Tag"), wort("Nato"), wort("vag"), wort("Pkw"),
              wort("Hans"), wort("Uwe")}),
      quelle("hunspell", Quellrolle::rechtschreibung,
             {wort("vgl."), wort("bzw."), wort("usw."), wort("jmdn."), wort("Std."), wort("miB"),
              wort("singen", Wortart::verb), wort("Björn", Wortart::substantiv),
              Eintrag{"Hode", Wortart::substantiv, Genus::unbekannt, true}, wort("Lublin", Wortart::substantiv)}),
      quelle("trans-de-en", Quellrolle::woerterbuch,
             {wort("galv."), wort("Gaul", Wortart::substantiv, Genus::maskulin),
              wort("Mann", Wortart::substantiv, Genus::maskulin), wort("hm", Wortart::sonstiges),
              wort("pst", Wortart::sonstiges), wort("BH", Wortart::substantiv, Genus::maskulin),
              wort("WaR", Wortart::abkuerzung), wort("am"), wort("Paris", Wortart::eigenname),
              wort("Tag", Wortart::substantiv, Genus::maskulin), wort("Tage", Wortart::substantiv, Genus::plural),
              wort("Junge", Wortart::substantiv, Genus::maskulin),
              // An acronym's gender is no noun's, an acronym in capitals no list's small word, a noun
              // without vowel an abbreviation, and the genitive of HAN no reason to keep the name Hans.
              wort("NATO", Wortart::substantiv, Genus::feminin), wort("VAG", Wortart::abkuerzung),
              wort("Pkw", Wortart::substantiv, Genus::maskulin), wort("Han", Wortart::substantiv, Genus::maskulin)},
             true),
      quelle("wikdict", Quellrolle::woerterbuch,
             {wort("Björn", Wortart::eigenname, Genus::maskulin), wort("Hode", Wortart::substantiv, Genus::feminin),
              wort("UFO", Wortart::abkuerzung), wort("Ufo", Wortart::substantiv, Genus::neutrum),
              wort("Be", Wortart::substantiv, Genus::neutrum), wort("ach", Wortart::sonstiges), wort("oh"),
              wort("Hans", Wortart::eigenname, Genus::maskulin), wort("Uwe", Wortart::eigenname, Genus::maskulin),
              wort("Lublin", Wortart::substantiv, Genus::neutrum)}),
      // English lists write names, and only names, with a capital.
      quelle("englisch", Quellrolle::namen,
             {wort("Bjorn", Wortart::eigenname), wort("Gaul", Wortart::eigenname), wort("Hode", Wortart::eigenname),
              wort("Mannes", Wortart::eigenname), wort("Mark", Wortart::eigenname), wort("mark"),
              wort("Lublin", Wortart::eigenname)}),
  };
}

std::string cp(std::string_view utf8) { return *cp1252::aus_utf8(utf8); }

TEST(Wortfilter, AbkuerzungenUndNamenFallenKurzeWoerterBleiben) {
  const auto bestand = finder::wortbestand_sammeln(quellen(), {});
  ASSERT_TRUE(bestand);
  const std::map<std::string, Filterregel> faelle = {
      {"IBM", Filterregel::grossbuchstaben},  {"VGA", Filterregel::grossbuchstaben},
      {"MIB", Filterregel::grossbuchstaben},  {"NETBSD", Filterregel::grossbuchstaben},
      {"BH", Filterregel::grossbuchstaben},   {"VGL", Filterregel::abkuerzung},
      {"BZW", Filterregel::abkuerzung},       {"USW", Filterregel::abkuerzung},
      {"JMDN", Filterregel::abkuerzung},      {"GALV", Filterregel::abkuerzung},
      {"STD", Filterregel::abkuerzung},       {"BJÖRN", Filterregel::eigenname},
      {"PARIS", Filterregel::eigenname},      {"SH", Filterregel::ohne_vokal},
      {"NATO", Filterregel::grossbuchstaben}, {"VAG", Filterregel::abkuerzung},
      {"PKW", Filterregel::ohne_vokal},       {"HANS", Filterregel::eigenname},
      // A dictionary's noun outweighs an English list's capitals only when a spelling list gives it a plural.
      {"LUBLIN", Filterregel::eigenname},     {"UWE", Filterregel::eigenname},
      // A spelling list's "war" is no "WaR.", and a dictionary writes "am" as a word.
      {"WAR", Filterregel::keine},            {"AM", Filterregel::keine},
      {"SO", Filterregel::keine},             {"HM", Filterregel::keine},
      {"PST", Filterregel::keine},            {"OH", Filterregel::keine},
      {"ACH", Filterregel::keine},            {"BE", Filterregel::keine},
      {"UFO", Filterregel::keine},
      // English capitals lose against a German dictionary, and against the noun a form belongs to.
      {"GAUL", Filterregel::keine},           {"HODE", Filterregel::keine},
      {"MANNES", Filterregel::keine},
  };
  for (const auto& [w, regel] : faelle) {
    const auto i = bestand->finden(cp(w));
    ASSERT_TRUE(i) << w;
    EXPECT_EQ(bestand->herkunft(*i).regel, regel) << w;
    EXPECT_EQ(bestand->herkunft(*i).aktiv(), regel == Filterregel::keine) << w;
  }
  // The player's own list is never filtered; the names of an English list join nothing.
  for (const char* w : {"BND", "QWX"}) {
    const auto i = bestand->finden(w);
    ASSERT_TRUE(i) << w;
    EXPECT_TRUE(bestand->herkunft(*i).aktiv()) << w;
    EXPECT_TRUE(bestand->herkunft(*i).spieler) << w;
  }
  EXPECT_EQ(bestand->herkunft(*bestand->finden("QWX")).regel, Filterregel::keine);
  EXPECT_FALSE(bestand->finden("MARK"));
  EXPECT_FALSE(bestand->finden("BJORN"));

  // How many words each rule drops from each source.
  const auto& ngerman = bestand->quellen[1];
  EXPECT_EQ(ngerman.name, "ngerman");
  EXPECT_EQ(ngerman.woerter, 31u);
  EXPECT_EQ(ngerman.entfernt[static_cast<int>(Filterregel::grossbuchstaben)], 6u);  // BND IBM VGA MIB NETBSD NATO
  EXPECT_EQ(ngerman.entfernt[static_cast<int>(Filterregel::abkuerzung)], 7u);  // VGL BZW USW JMDN GALV STD VAG
  EXPECT_EQ(ngerman.entfernt[static_cast<int>(Filterregel::eigenname)], 4u);   // BJÖRN PARIS HANS UWE
  EXPECT_EQ(ngerman.entfernt[static_cast<int>(Filterregel::ohne_vokal)], 2u);  // SH PKW
  EXPECT_EQ(bestand->quellen[0].entfernt[static_cast<int>(Filterregel::grossbuchstaben)], 0u);
}

TEST(Wortfilter, NamensverzeichnisseEigeneListeUndGenitiveVonNamen) {
  const std::vector<finder::Lesequelle> q = {
      quelle("ngerman", Quellrolle::rechtschreibung,
             {wort("Herne"), wort("Hernes"), wort("Udo"), wort("Essen"), wort("Rose"), wort("Mark"), wort("Mozart"),
              wort("Lublins"), wort("Tang"), wort("Tange"), wort("Aldi"), wort("Aldis"), wort("mmol"), wort("Fiat")}),
      // The hunspell dictionary declines Tang with a plural: its forms are no town.
      quelle("hunspell", Quellrolle::rechtschreibung,
             {Eintrag{"Tang", Wortart::substantiv, Genus::unbekannt, true},
              Eintrag{"Tange", Wortart::unbekannt, Genus::unbekannt, true}}),
      quelle("trans-de-en", Quellrolle::woerterbuch,
             {wort("Essen", Wortart::substantiv, Genus::neutrum), wort("Rose", Wortart::substantiv, Genus::feminin),
              wort("Fiat", Wortart::substantiv, Genus::neutrum)},
             true),
      quelle("wikdict", Quellrolle::woerterbuch, {wort("Lublin", Wortart::eigenname)}),
      // Each English list judged on its own: the big one writes "mozart" too, the smaller one only "Mozart".
      quelle("gross", Quellrolle::namen, {wort("Mozart", Wortart::eigenname), wort("mozart")}),
      quelle("kleiner", Quellrolle::namen, {wort("Mozart", Wortart::eigenname)}),
      quelle("orte", Quellrolle::verzeichnis,
             {wort("Herne", Wortart::eigenname), wort("Essen", Wortart::eigenname), wort("Tange", Wortart::eigenname),
              wort("Mark", Wortart::eigenname), wort("mark")}),
      quelle("vornamen", Quellrolle::verzeichnis, {wort("Udo", Wortart::eigenname), wort("Rose", Wortart::eigenname)}),
  };
  const auto bestand = finder::wortbestand_sammeln(q, {});
  ASSERT_TRUE(bestand);
  const std::map<std::string, Filterregel> faelle = {
      {"HERNE", Filterregel::eigenname},  {"HERNES", Filterregel::eigenname}, {"UDO", Filterregel::eigenname},
      {"MOZART", Filterregel::eigenname}, {"LUBLINS", Filterregel::eigenname},
      // A dictionary's word, a spelling list's plural and a list's small letters outweigh a directory.
      {"ESSEN", Filterregel::keine},      {"ROSE", Filterregel::keine},       {"TANGE", Filterregel::keine},
      {"MARK", Filterregel::keine},
      // What no source marks, the program's own list names; a dictionary's noun outweighs it.
      {"ALDI", Filterregel::eigenname},   {"ALDIS", Filterregel::eigenname},  {"MMOL", Filterregel::abkuerzung},
      {"FIAT", Filterregel::keine},
  };
  for (const auto& [w, regel] : faelle) {
    const auto i = bestand->finden(w);
    ASSERT_TRUE(i) << w;
    EXPECT_EQ(bestand->herkunft(*i).regel, regel) << w;
  }
  EXPECT_FALSE(bestand->finden("MAILAND"));  // a directory's names join nothing

  const auto ohne_filter = finder::wortbestand_sammeln(q, {.filtern = false, .erzeugen = false});
  ASSERT_TRUE(ohne_filter);
  EXPECT_EQ(ohne_filter->aktive(), ohne_filter->size());
}

TEST(Wortfilter, AbschaltbarWieDieErzeugtenFormen) {
  const auto ohne_filter = finder::wortbestand_sammeln(quellen(), {.filtern = false, .erzeugen = true});
  ASSERT_TRUE(ohne_filter);
  EXPECT_EQ(ohne_filter->aktive(), ohne_filter->size());
  EXPECT_TRUE(ohne_filter->finden("TAGS"));

  const auto ohne_formen = finder::wortbestand_sammeln(quellen(), {.filtern = true, .erzeugen = false});
  ASSERT_TRUE(ohne_formen);
  EXPECT_FALSE(ohne_formen->finden("TAGS"));
  EXPECT_EQ(ohne_formen->quellen.back().name, "englisch");
}

TEST(Wortfilter, ErzeugteFormenNurAusBehaltenenLemmata) {
  const auto bestand = finder::wortbestand_sammeln(quellen(), {});
  ASSERT_TRUE(bestand);
  const auto& erzeugt = bestand->quellen.back();
  EXPECT_EQ(erzeugt.name, finder::kErzeugteFormen);
  const auto regel = [&](const char* w) -> std::optional<std::uint8_t> {
    const auto i = bestand->finden(w);
    if (!i || !bestand->herkunft(*i).aktiv()) return std::nullopt;
    return bestand->herkunft(*i).erzeugt;
  };
  EXPECT_EQ(regel("SING"), 1u << static_cast<int>(Bildungsregel::befehlsform));
  EXPECT_EQ(regel("SINGT"), 1u << static_cast<int>(Bildungsregel::verbform));
  EXPECT_EQ(regel("TAGS"), 1u << static_cast<int>(Bildungsregel::genitiv));
  EXPECT_EQ(regel("TAGEN"), 1u << static_cast<int>(Bildungsregel::dativ_plural));
  EXPECT_EQ(regel("TAG"), 0u);  // known from the sources, made by no rule
  EXPECT_FALSE(regel("PARISS"));
  EXPECT_FALSE(regel("JUNGES"));
}

TEST(ErzeugteFormen, VierRegelnUndIhreGrenzen) {
  struct Fall {
    std::string lemma;
    Wortart art;
    Genus genus;
    std::set<std::string> formen;
  };
  const Fall faelle[] = {
      {"singen", Wortart::verb, Genus::unbekannt,
       {"SING", "SINGE", "SINGEST", "SINGET", "SINGT", "SINGEND", "SINGENDE", "SINGENDER", "SINGENDES", "SINGENDEM",
        "SINGENDEN"}},
      {"wandern", Wortart::verb, Genus::unbekannt,
       {"WANDER", "WANDERE", "WANDEREST", "WANDERT", "WANDERND", "WANDERNDE", "WANDERNDER", "WANDERNDES",
        "WANDERNDEM", "WANDERNDEN"}},
      // A stem in T or D takes -ET, one in a consonant before M or N needs its E.
      {"arbeiten", Wortart::verb, Genus::unbekannt,
       {"ARBEIT", "ARBEITE", "ARBEITEST", "ARBEITET", "ARBEITEND", "ARBEITENDE", "ARBEITENDER", "ARBEITENDES",
        "ARBEITENDEM", "ARBEITENDEN"}},
      {"atmen", Wortart::verb, Genus::unbekannt,
       {"ATME", "ATMEST", "ATMET", "ATMEND", "ATMENDE", "ATMENDER", "ATMENDES", "ATMENDEM", "ATMENDEN"}},
      // GIB, not GEB.
      {"abgeben", Wortart::verb, Genus::unbekannt,
       {"ABGEBE", "ABGEBEST", "ABGEBET", "ABGEBT", "ABGEBEND", "ABGEBENDE", "ABGEBENDER", "ABGEBENDES",
        "ABGEBENDEM", "ABGEBENDEN"}},
      {"sein", Wortart::verb, Genus::unbekannt, {}},
      {"Tag", Wortart::substantiv, Genus::maskulin, {"TAGS"}},
      {"Auge", Wortart::substantiv, Genus::neutrum, {"AUGES"}},
      {"Junge", Wortart::substantiv, Genus::maskulin, {}},
      {"Haus", Wortart::substantiv, Genus::neutrum, {}},
      {"Fuß", Wortart::substantiv, Genus::maskulin, {}},
      {"Tisch", Wortart::substantiv, Genus::maskulin, {}},
      {"Frau", Wortart::substantiv, Genus::feminin, {}},
      {"Tage", Wortart::substantiv, Genus::plural, {"TAGEN"}},
      {"Kinder", Wortart::substantiv, Genus::plural, {"KINDERN"}},
      {"Vögel", Wortart::substantiv, Genus::plural, {"VÖGELN"}},
      {"Autos", Wortart::substantiv, Genus::plural, {}},
      {"schön", Wortart::adjektiv, Genus::unbekannt, {}},
      {"Schifffahrtsamt", Wortart::substantiv, Genus::neutrum, {}},  // the genitive would have sixteen letters
  };
  for (const auto& f : faelle) {
    std::set<std::string> formen;
    finder::formen_bilden(*finder::wort_normalisieren(f.lemma, true), f.art, f.genus,
                          [&](std::string_view form, Bildungsregel) { formen.insert(cp1252::nach_utf8(form)); });
    EXPECT_EQ(formen, f.formen) << f.lemma;
  }
}

}  // namespace
}  // namespace kw

namespace kw {
namespace {

TEST(Wortrichter, BekanntUnbekanntUndWarum) {
  const auto bestand = finder::wortbestand_sammeln(quellen(), {});
  ASSERT_TRUE(bestand);
  struct Fall {
    std::string eingabe;
    bool bekannt;
    std::string text;
  };
  const Fall faelle[] = {
      {"Gaul", true, "GAUL: bekannt (ngerman, trans-de-en)"},
      {" sing ", true, "SING: bekannt (erzeugte Formen: Befehlsform)"},
      {"vgl.", false, "VGL: unbekannt, vom Filter entfernt: Abkürzung (in ngerman, hunspell)"},
      {"Björn", false, "BJÖRN: unbekannt, vom Filter entfernt: Eigenname (in ngerman, hunspell, wikdict)"},
      {"BND", true, "BND: bekannt (mein_wörterbuch.txt, ngerman)"},
      {"xqz", false, "XQZ: unbekannt, in keiner Wortquelle"},
      {"zu lang für ein Wort", false, "„zu lang für ein Wort“: kein Wort (2 bis 15 Buchstaben)"},
  };
  for (const auto& f : faelle) {
    const auto u = judge::pruefen(*bestand, f.eingabe);
    EXPECT_EQ(u.bekannt, f.bekannt) << f.eingabe;
    EXPECT_EQ(judge::text(u), f.text) << f.eingabe;
  }
}

}  // namespace
}  // namespace kw
