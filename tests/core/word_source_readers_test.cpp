// The readers of the dictionaries and word lists: the words and parts of speech their markup gives, abbreviations
// and names told apart, damaged and missing files told and survived.

#include <gtest/gtest.h>
#include <zlib.h>

#include <functional>
#include <string>
#include <vector>

#include "sources/dictd_reader.h"
#include "sources/line_reader.h"
#include "sources/name_list_reader.h"
#include "sources/openthesaurus_reader.h"
#include "sources/trans_reader.h"
#include "sources/word_list_reader.h"
#include "temp_dir.h"

namespace kw {
namespace {

using sources::Eintrag;
using sources::Genus;
using sources::Wortart;

// What one reader run delivered: the entries passed to the sink in order, and the report the
// reader returned.
struct Gelesen {
  std::vector<Eintrag> eintraege;
  sources::Quellbericht bericht;

  // Linear search for the first entry with exactly this word; nullptr when none, which the tests
  // use to check that a word was not read.
  const Eintrag* finden(std::string_view wort) const {
    for (const auto& e : eintraege) {
      if (e.wort == wort) return &e;
    }
    return nullptr;
  }
};

// Runs a reader given as a callable that takes the sink, collecting each entry into a Gelesen and
// keeping the returned report.
template <typename Leser>
Gelesen lesen(Leser leser) {
  Gelesen g;
  g.bericht = leser([&](const Eintrag& e) { g.eintraege.push_back(e); });
  return g;
}

// The ASSERT ends only this helper when the word is missing, so the test goes on; genus defaults
// to unbekannt, which words without a gender must then have.
void erwarte(const Gelesen& g, std::string_view wort, Wortart art, Genus genus = Genus::unbekannt) {
  const auto* e = g.finden(wort);
  ASSERT_NE(e, nullptr) << wort;
  EXPECT_EQ(e->art, art) << wort;
  EXPECT_EQ(e->genus, genus) << wort;
}

// Writes the text as one plain gzip stream with zlib, so the dictd reader is tested on ordinary
// gzip data.
void gzip_schreiben(const std::filesystem::path& p, const std::string& text) {
  gzFile f = gzopen(p.c_str(), "wb");
  ASSERT_NE(f, nullptr);
  gzwrite(f, text.data(), static_cast<unsigned>(text.size()));
  gzclose(f);
}

// Numbers as the dictd index writes them: base-64 digits, most significant first; e.g. 70 is 1 ×
// 64 + 6, so "BG". The do-while gives "A" for zero.
std::string basis64(std::size_t n) {
  static constexpr char kZiffern[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  std::string s;
  do {
    s.insert(s.begin(), kZiffern[n % 64]);
    n /= 64;
  } while (n > 0);
  return s;
}

// A dictd dictionary of the given entries (each starting with its headword line) and its index.
void dictd_schreiben(const std::filesystem::path& dict, const std::vector<std::string>& eintraege) {
  // The text starts with the database-info entry of a dictd file, which the reader must not take
  // as a word.
  std::string text = "00-database-info\nein Wörterbuch\n";
  std::string index = "00-database-info\tA\t" + basis64(text.size()) + "\n";
  for (const auto& e : eintraege) {
    // Each entry is indexed by its offset in the uncompressed text, the text's length so far, and
    // by its length; the index headword is always x, so the words must come from the entry's own
    // first line.
    index += "x\t" + basis64(text.size()) + "\t" + basis64(e.size()) + "\n";
    text += e;
  }
  gzip_schreiben(dict, text);
  auto name = dict.filename().string();
  // The index goes beside the dictionary, named by cutting the eight characters of ".dict.dz":
  // freedict-deu-fra.dict.dz gives freedict-deu-fra.index.
  std::ofstream(dict.parent_path() / (name.substr(0, name.size() - 8) + ".index"), std::ios::binary) << index;
}

// Takes pfad, schreibe and inhalt from test::MitVerzeichnis.
class Quellenleser : public test::MitVerzeichnis {};

TEST_F(Quellenleser, TransDeutscheSeiteMitWortartenAbkuerzungenUndNamen) {
  // German :: English, with | between forms, ; between synonyms, {} for gender or part of speech,
  // () for notes, [] for fields and /.../ for abbreviations; the eighteenth line, "ohne
  // Trennzeichen", has no :: at all.
  schreibe(pfad("de-en"),
           "# Version :: test\n"
           "Aal {m} (auf der Speisekarte) [cook.] | Aale {pl} | Aal blau :: eel | eels | eel au bleu\n"
           "Abfahrt {f} /Abf./; Abflug {m} [transp.] :: departure /dep./; take-off\n"
           "Bett {n} | Betten {pl} :: bed | beds\n"
           "etw. ablegen; abheften; einordnen {vt} | ablegend | abgelegt :: to file | filing | filed\n"
           "sich umsehen {vr}; umherblicken :: to look around\n"
           "versetzen / anreichern {vt} :: to enrich\n"
           "Ahoi! {interj} | Schiff ahoi! :: Ahoy! | Ship ahoy!\n"
           "Paris (Hauptstadt von Frankreich) [geogr.] :: Paris (capital of France)\n"
           "Dijon {n} (Stadt in Frankreich) [geogr.] :: Dijon (city in France)\n"
           "Isar {f} (Fluss) [geogr.] :: Isar (river)\n"
           "Leverkusen {n} :: Leverkusen (city in North Rhine-Westphalia, Germany)\n"
           "Eintiefung {f} (Fluss) :: deepening (river)\n"
           "Elsässer {m}; Elsässerin {f} [geogr.] [soc.] :: Alsatian\n"
           "Madagassin {f} [geogr.] :: Malagasy\n"
           "vergleiche /vgl./ :: compare /cf./\n"
           "Teil {m,n}; Kunde {m,f} :: part; customer\n"
           "ohne Trennzeichen\n"
           "Schmutzige Wäsche lag herum. :: Dirty laundry lay around.\r\n");
  const auto g = lesen([&](const auto& z) { return sources::trans_lesen(pfad("de-en"), z); });
  EXPECT_TRUE(g.bericht.gelesen);
  // The report's count is the number of entries actually handed to the sink.
  EXPECT_EQ(g.bericht.eintraege, g.eintraege.size());
  // The damaged line is named and the lines after it are read.
  EXPECT_NE(g.bericht.meldung.find("Zeile 18"), std::string::npos) << g.bericht.meldung;
  erwarte(g, "Aal", Wortart::substantiv, Genus::maskulin);
  erwarte(g, "Aale", Wortart::substantiv, Genus::plural);
  erwarte(g, "Abfahrt", Wortart::substantiv, Genus::feminin);
  erwarte(g, "Abf.", Wortart::abkuerzung);
  erwarte(g, "Bett", Wortart::substantiv, Genus::neutrum);
  erwarte(g, "ablegen", Wortart::verb);
  erwarte(g, "abheften", Wortart::verb);  // takes the section's {vt}
  // A form after | has no marker of its own and gets no part of speech; the {vt} reaches the ;
  // synonyms only.
  erwarte(g, "ablegend", Wortart::unbekannt);
  erwarte(g, "umsehen", Wortart::verb);
  erwarte(g, "anreichern", Wortart::verb);
  // The ! is dropped from Ahoi; the phrase "Schiff ahoi!" after the | gives no entry.
  erwarte(g, "Ahoi", Wortart::sonstiges);
  // Paris has no gender marker and is still read as a name.
  erwarte(g, "Paris", Wortart::eigenname);
  // A gender, but a note or the translation says it is a place; who lives there is no place.
  for (const char* ort : {"Dijon", "Isar", "Leverkusen"}) erwarte(g, ort, Wortart::eigenname);
  // The same note (Fluss) as on Isar, yet Eintiefung stays a feminine noun.
  erwarte(g, "Eintiefung", Wortart::substantiv, Genus::feminin);
  erwarte(g, "Elsässerin", Wortart::substantiv, Genus::feminin);
  erwarte(g, "Madagassin", Wortart::substantiv, Genus::feminin);
  // The word before an abbreviation gets no part of speech; the abbreviation itself is read from
  // between the slashes.
  erwarte(g, "vergleiche", Wortart::unbekannt);
  erwarte(g, "vgl.", Wortart::abkuerzung);
  erwarte(g, "Teil", Wortart::substantiv, Genus::maskulin);  // m and n both take the genitive -s
  // Kunde has {m,f}: unlike m and n, these two are given no common gender.
  erwarte(g, "Kunde", Wortart::substantiv, Genus::unbekannt);
  // Phrases and their parts, placeholders such as etw. and sich, words of a sentence and anything
  // of the English side are not read.
  for (const char* kein_wort : {"Aal blau", "blau", "etw.", "sich", "Wäsche", "dep.", "eel", "ahoi"}) {
    EXPECT_EQ(g.finden(kein_wort), nullptr) << kein_wort;
  }
}

TEST_F(Quellenleser, DictdKopfwoerterMitWortartUndNamenAusDerGlosse) {
  std::filesystem::create_directories(pfad("dictd"));
  // Headword lines give the word, an optional pronunciation between slashes and the parts of
  // speech in <>, followed by translation lines and sometimes a German gloss.
  dictd_schreiben(pfad("dictd") / "freedict-deu-fra.dict.dz",
                  {"Haus /haʊs/ <n, neut>\nmaison\nGebäude zum Wohnen\n", "laufen /ˈlaʊ̯fn̩/ <v>\ncourir\n",
                   "Anna /ˈana/ <n, fem>\nAnne\nweiblicher Vorname\n", "Aalen <n, neut>\nAalen\nStadt in Deutschland\n",
                   "Asterix <pn, masc>\nAstérix\n", "usw. /ˈʊsf/ <abbreviation>\netc.\n", "ach <interjection>\nah\n",
                   "Aal blau\nanguille au bleu\n", "abkühlen, sich ~\nse refroidir\n", "Tisch\ntable\n",
                   "iv /iːf/ <suffix>\nif\n", "Em /ɛm/ <letter, neut>\nm\n",
                   "Lublin <n, neut>\nLublin\neine Stadt in Polen\n",
                   "Malmö <n, neut>\nMalmö\nGroßstadt und Hauptstadt der Provinz Skåne\n",
                   "Nora <n, fem>\nNora\nweiblicher Vorname; Kurzform von Eleonore\n",
                   "Schreibort <n, masc>\nlieu\nOrt, an dem etwas geschrieben wird\n",
                   "Bandname <n, masc>\nnom\nName einer Musikgruppe\n",
                   "Kongressstadt <n, fem>\nville\nStadt, in der oft Kongresse abgehalten werden\n"});
  // Its headwords are machine-made ("lnehmen" for "teilnehmen"): not read.
  dictd_schreiben(pfad("dictd") / "freedict-deu-tur.dict.dz", {"lnehmen /ˈɛlnˈeːmən/\nkatılmak\n"});
  // The English dictionary gives its tags in another order, <masc, n, sg>, and a plural as <pl>;
  // the <n> on its translation line makes no entry.
  dictd_schreiben(pfad("dictd") / "freedict-deu-eng.dict.dz",
                  {"Aal /ˈɑːl/ <masc, n, sg>\n [cook.] Eel <n>\n", "Aale /ˈɑːlə/ <pl>\neels\n"});
  const auto g =
      lesen([&](const auto& z) { return sources::woerterbuecher_lesen(pfad("dictd"), z); });
  EXPECT_TRUE(g.bericht.gelesen);
  // Passing over the Turkish dictionary leaves no message.
  EXPECT_EQ(g.bericht.meldung, "");
  erwarte(g, "Haus", Wortart::substantiv, Genus::neutrum);
  erwarte(g, "laufen", Wortart::verb);
  erwarte(g, "Anna", Wortart::eigenname, Genus::feminin);
  erwarte(g, "Aalen", Wortart::eigenname, Genus::neutrum);
  erwarte(g, "Asterix", Wortart::eigenname);
  erwarte(g, "usw.", Wortart::abkuerzung);
  erwarte(g, "ach", Wortart::sonstiges);
  erwarte(g, "Tisch", Wortart::unbekannt);
  erwarte(g, "Aal", Wortart::substantiv, Genus::maskulin);
  erwarte(g, "Aale", Wortart::substantiv, Genus::plural);
  erwarte(g, "Em", Wortart::sonstiges);
  // These glosses call the word a town or a first name; the three words after them have glosses
  // that only begin a definition with Ort, Name or Stadt and stay nouns.
  for (const char* name : {"Lublin", "Malmö", "Nora"}) EXPECT_EQ(g.finden(name)->art, Wortart::eigenname) << name;
  for (const char* wort : {"Schreibort", "Bandname", "Kongressstadt"}) {
    EXPECT_EQ(g.finden(wort)->art, Wortart::substantiv) << wort;
  }
  // No phrase, no "00-database" entry, no gloss line, no suffix, nothing of the Turkish dictionary.
  EXPECT_EQ(g.finden("iv"), nullptr);
  EXPECT_EQ(g.finden("lnehmen"), nullptr);
  // 15 from the French dictionary, its 18 entries less "Aal blau", "abkühlen, sich ~" and "iv",
  // and 2 from the English one.
  EXPECT_EQ(g.eintraege.size(), 17u);
}

TEST_F(Quellenleser, DictdBeschaedigtOderFehlend) {
  std::filesystem::create_directories(pfad("dictd"));
  dictd_schreiben(pfad("dictd") / "freedict-deu-fra.dict.dz", {"Haus <n, neut>\nmaison\n"});
  // Cut off in the middle of its compressed data.
  const std::string ganz = inhalt(pfad("dictd") / "freedict-deu-fra.dict.dz");
  // Half of the compressed bytes are written back over the file.
  schreibe(pfad("dictd") / "freedict-deu-fra.dict.dz", ganz.substr(0, ganz.size() / 2));
  const auto b = lesen([&](const auto& z) { return sources::woerterbuecher_lesen(pfad("dictd"), z); }).bericht;
  EXPECT_NE(b.meldung.find("freedict-deu-fra.dict.dz"), std::string::npos) << b.meldung;
  EXPECT_NE(b.meldung.find("beschädigt"), std::string::npos) << b.meldung;

  // A directory holding no freedict-deu-* dictionary counts as the package not being installed,
  // and nothing is read.
  const auto ohne = lesen([&](const auto& z) { return sources::woerterbuecher_lesen(pfad("leer"), z); }).bericht;
  EXPECT_FALSE(ohne.gelesen);
  EXPECT_EQ(ohne.meldung, "Paket dict-freedict-deu-* nicht installiert");
}

TEST_F(Quellenleser, OpenthesaurusOhneAnmerkungenUndBruchstuecke) {
  // Synonyms are split at ;, notes in parentheses are dropped, (Abkürzung) marks an abbreviation,
  // fragments ending in ... and entries of two words are left out, and the file's order is kept.
  schreibe(pfad("ot.txt"),
           "# OpenThesaurus\n"
           "abfliegen;abreisen;(von etwas) fortfahren;abdüsen (ugs.)\n"
           "Deputat...;Konzessions...\n"
           "Diplom;Dipl. (Abkürzung);MA (Abkürzung)\n"
           "Verbotenes tun;missachten\n");
  const auto g = lesen([&](const auto& z) { return sources::openthesaurus_lesen(pfad("ot.txt"), z); });
  std::vector<std::string> woerter;
  for (const auto& e : g.eintraege) woerter.push_back(e.wort);
  EXPECT_EQ(woerter, (std::vector<std::string>{"abfliegen", "abreisen", "fortfahren", "abdüsen", "Diplom", "Dipl.",
                                               "MA", "missachten"}));
  erwarte(g, "MA", Wortart::abkuerzung);
  erwarte(g, "abdüsen", Wortart::unbekannt);
}

TEST_F(Quellenleser, WortOhneUtf8WirdUebergangenUndMitSeinerZeileGemeldet) {
  // "H\xE4user" is Windows-1252, where UTF-8 is promised.
  schreibe(pfad("de-en"), "Haus {n} :: house\nH\xE4user {pl} :: houses\nBaum {m} :: tree\n");
  // Here the bad word stands in the first line, so the expected line is 1.
  schreibe(pfad("ot.txt"), "Haus;Geb\xE4ude\nBaum\n");
  schreibe(pfad("ngerman"), "Haus\nH\xE4user\nBaum\n");
  schreibe(pfad("words"), "Haus\nH\xE4user\nBaum\n");
  // Written straight into the directory; dictd_schreiben puts its index beside it.
  dictd_schreiben(pfad("freedict-deu-eng.dict.dz"),
                  {"Haus <n, neut>\nhouse\n", "H\xE4user <n, pl>\nhouses\n", "Baum <n, masc>\ntree\n"});
  struct Fall {
    std::string datei;
    std::function<sources::Quellbericht(const sources::Eintragsziel&)> leser;
    std::string zeile;
  };
  const Fall faelle[] = {
      {"de-en", [&](const auto& z) { return sources::trans_lesen(pfad("de-en"), z); }, "Zeile 2"},
      {"ot.txt", [&](const auto& z) { return sources::openthesaurus_lesen(pfad("ot.txt"), z); }, "Zeile 1"},
      {"ngerman", [&](const auto& z) { return sources::wortliste_lesen(pfad("ngerman"), "wngerman", z); }, "Zeile 2"},
      {"words", [&](const auto& z) { return sources::namensliste_lesen(pfad("words"), "wamerican-insane", z); }, "Zeile 2"},
      // Two lines of the database entry and two of the first entry before it.
      {"freedict-deu-eng.dict.dz",
       [&](const auto& z) { return sources::dictd_lesen(pfad("freedict-deu-eng.dict.dz"), z); }, "Zeile 5"},
  };
  for (const auto& f : faelle) {
    const auto g = lesen(f.leser);
    std::vector<std::string> woerter;
    for (const auto& e : g.eintraege) woerter.push_back(e.wort);
    EXPECT_EQ(woerter, (std::vector<std::string>{"Haus", "Baum"})) << f.datei;
    // The skipped word does not count in the report.
    EXPECT_EQ(g.bericht.eintraege, 2u) << f.datei;
    EXPECT_TRUE(g.bericht.gelesen) << f.datei;
    // The message quotes the file name, then gives the line.
    EXPECT_NE(g.bericht.meldung.find(f.datei + "“, " + f.zeile + ": kein gültiges UTF-8"), std::string::npos)
        << g.bericht.meldung;
  }
}

TEST_F(Quellenleser, EinTabulatorTrenntWoerterWieEinLeerzeichen) {
  // A tab makes "etw. abheften", so abheften is a verb; "Tisch decken" is two words and gives
  // nothing, leaving one entry.
  schreibe(pfad("de-en"), "etw.\tabheften {vt} :: to file\nTisch\tdecken :: to lay the table\n");
  const auto trans = lesen([&](const auto& z) { return sources::trans_lesen(pfad("de-en"), z); });
  erwarte(trans, "abheften", Wortart::verb);
  EXPECT_EQ(trans.eintraege.size(), 1u);

  // Likewise in OpenThesaurus: the two-word synonym is dropped and only auftischen remains.
  schreibe(pfad("ot.txt"), "Tisch\tdecken;auftischen\n");
  const auto ot = lesen([&](const auto& z) { return sources::openthesaurus_lesen(pfad("ot.txt"), z); });
  ASSERT_EQ(ot.eintraege.size(), 1u);
  EXPECT_EQ(ot.eintraege[0].wort, "auftischen");
}

TEST_F(Quellenleser, TransAbkuerzungenZwischenSchraegstrichenAuchNachEinerZeileVollerSchraegstriche) {
  // Each "/a" of the damaged line once looked for its closing slash up to the line's end.
  std::string schraeg;
  // Thirty thousand slashed pieces on one line, between two lines that must still be read as
  // usual.
  for (int i = 0; i < 30000; ++i) schraeg += " /a";
  schreibe(pfad("de-en"), "Abk\xC3\xBCrzung {f} /Abk./ /Ak/ :: abbreviation\n" + schraeg + " :: x\nHaus {n} :: house\n");
  const auto g = lesen([&](const auto& z) { return sources::trans_lesen(pfad("de-en"), z); });
  // Both abbreviations after one word are read.
  erwarte(g, "Abk.", Wortart::abkuerzung);
  erwarte(g, "Ak", Wortart::abkuerzung);
  erwarte(g, "Abkürzung", Wortart::substantiv, Genus::feminin);
  erwarte(g, "Haus", Wortart::substantiv, Genus::neutrum);
  // Four entries: the long line adds none.
  EXPECT_EQ(g.eintraege.size(), 4u);
}

TEST_F(Quellenleser, FehlendesPaketIstEineFehlendeQuelle) {
  // A sink that drops every entry; only the reports are checked.
  const auto nichts = [](const Eintrag&) {};
  struct Fall {
    sources::Quellbericht bericht;
    std::string meldung;
  };
  // None of the files exists; each message names the package, for the list readers the name passed
  // in.
  const Fall faelle[] = {
      {sources::trans_lesen(pfad("de-en"), nichts), "Paket trans-de-en nicht installiert"},
      {sources::openthesaurus_lesen(pfad("ot.txt"), nichts), "Paket openthesaurus-de-text nicht installiert"},
      {sources::namensliste_lesen(pfad("words"), "wamerican-insane", nichts), "Paket wamerican-insane nicht installiert"},
      {sources::wortliste_lesen(pfad("ngerman"), "wngerman", nichts), "Paket wngerman nicht installiert"},
  };
  for (const auto& f : faelle) {
    EXPECT_FALSE(f.bericht.gelesen);
    EXPECT_EQ(f.bericht.meldung, f.meldung);
  }
}

TEST_F(Quellenleser, NamenslisteUndWortliste) {
  // Bjorn has no small twin and is read as a name; bin is small and gets no part of speech.
  schreibe(pfad("words"), "Bjorn\nbin\nMark\nmark\nAnna's\n");
  const auto namen = lesen([&](const auto& z) { return sources::namensliste_lesen(pfad("words"), "wamerican-insane", z); });
  erwarte(namen, "Bjorn", Wortart::eigenname);
  erwarte(namen, "bin", Wortart::unbekannt);
  erwarte(namen, "Mark", Wortart::eigenname);  // the filter sees "mark" beside it

  // The \r is cut, the blank line and the line of two words are skipped, and the last line is read
  // without a newline.
  schreibe(pfad("ngerman"), "Haus\r\nvgl\n  \nzwei Wörter\nNetBSD");
  const auto liste = lesen([&](const auto& z) { return sources::wortliste_lesen(pfad("ngerman"), "wngerman", z); });
  std::vector<std::string> woerter;
  for (const auto& e : liste.eintraege) woerter.push_back(e.wort);
  EXPECT_EQ(woerter, (std::vector<std::string>{"Haus", "vgl", "NetBSD"}));
}

TEST_F(Quellenleser, ZeilenleserZaehltZeilenUndStellenUndUebergehtUeberlange) {
  // Ten bytes longer than the longest line the reader takes.
  const std::string lang(sources::kLaengsteZeile + 10, 'x');
  schreibe(pfad("text"), "eins\r\nzwei\n" + lang + "\nvier");
  std::vector<std::string> texte;
  std::vector<std::size_t> nummern;
  std::vector<std::uint64_t> anfaenge;
  const auto meldung = sources::zeilen_lesen(pfad("text"), [&](const sources::Zeile& z) {
    texte.emplace_back(z.text);
    nummern.push_back(z.nummer);
    anfaenge.push_back(z.anfang);
  });
  EXPECT_EQ(texte, (std::vector<std::string>{"eins", "zwei", "vier"}));
  // The overlong line still counts, so the line after it is number 4.
  EXPECT_EQ(nummern, (std::vector<std::size_t>{1, 2, 4}));
  // Starts are byte offsets in the file: "eins\r\n" is 6 bytes, so zwei starts at 6 and its
  // newline ends at 11; the long line and its newline come next.
  EXPECT_EQ(anfaenge, (std::vector<std::uint64_t>{0, 6, 11 + lang.size() + 1}));
  ASSERT_TRUE(meldung);
  // The skipped line is reported by its number.
  EXPECT_NE(meldung->find("Zeile 3"), std::string::npos) << *meldung;

  std::filesystem::create_directories(pfad("ordner"));
  // A directory cannot be read as lines and gives a message.
  EXPECT_NE(sources::zeilen_lesen(pfad("ordner"), [](const sources::Zeile&) {}), std::nullopt);
}

}  // namespace
}  // namespace kw
