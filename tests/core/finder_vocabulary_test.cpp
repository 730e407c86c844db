// The word graph and its cache: every word and nothing else, built once, loaded later, never trusted when damaged.

#include <gtest/gtest.h>

#include <fstream>
#include <utility>

#include "engine/cp1252.h"
#include "finder/checksum.h"
#include "finder/gaddag.h"
#include "finder/vocabulary.h"
#include "finder_support.h"
#include "bytes_read.h"
#include "temp_dir.h"

namespace kw {
namespace {

using finder::Wortgraph;

TEST(Wortgraph, KenntJedesWortUndSonstNichts) {
  auto woerter = test::kunstwoerter(1, 3000);
  const auto g = *Wortgraph::bauen(woerter);
  EXPECT_EQ(g.woerter(), 3000u);
  const std::set<std::string> liste(woerter.begin(), woerter.end());
  for (const auto& w : woerter) {
    ASSERT_TRUE(g.enthaelt(w)) << w;
    // Its small letters (a blank's) are the same word.
    std::string klein;
    for (char c : w) klein += cp1252::klein(c);
    ASSERT_TRUE(g.enthaelt(klein)) << w;
    // Shortened, lengthened, reversed: words only when the list has them.
    for (const std::string& anders : {w.substr(1), w.substr(0, w.size() - 1), w + "E", "E" + w,
                                      std::string(w.rbegin(), w.rend())}) {
      ASSERT_EQ(g.enthaelt(anders), liste.count(anders) > 0) << anders;
    }
  }
  EXPECT_FALSE(g.enthaelt(""));
  EXPECT_FALSE(g.enthaelt("A?"));
  EXPECT_FALSE(Wortgraph().enthaelt("AB"));
  EXPECT_EQ(Wortgraph().wurzel(), 0u);
}

TEST(Wortgraph, AusSeinenBoegenWiederhergestelltUndBeschaedigtAbgelehnt) {
  const auto g = *Wortgraph::bauen({"AB", "ABER", "HAUS", cp1252::aus_utf8("ÖL").value()});
  const auto wieder = Wortgraph::aus_boegen(g.boegen(), g.woerter());
  ASSERT_TRUE(wieder);
  EXPECT_TRUE(wieder->enthaelt("ABER"));
  EXPECT_TRUE(wieder->enthaelt(*cp1252::aus_utf8("ÖL")));

  auto zeigt_hinaus = g.boegen();
  zeigt_hinaus[1] = Wortgraph::mit_ziel(zeigt_hinaus[1], zeigt_hinaus.size() + 5);
  EXPECT_FALSE(Wortgraph::aus_boegen(zeigt_hinaus, 4));
  auto ohne_ende = g.boegen();
  ohne_ende.back() &= ~Wortgraph::Bogen{0x40};
  EXPECT_FALSE(Wortgraph::aus_boegen(ohne_ende, 4));
  auto falscher_buchstabe = g.boegen();
  falscher_buchstabe[1] |= 0x1F;
  EXPECT_FALSE(Wortgraph::aus_boegen(falscher_buchstabe, 4));
  EXPECT_FALSE(Wortgraph::aus_boegen({}, 0));

  // The longest paths a graph may have: a word of fifteen letters, split after its first one.
  const std::string lang = "ABCDEFGHIJKLMNO";
  const auto mit_langem = *Wortgraph::bauen({lang});
  const auto lang_wieder = Wortgraph::aus_boegen(mit_langem.boegen(), 1);
  ASSERT_TRUE(lang_wieder);
  EXPECT_TRUE(lang_wieder->enthaelt(lang));
  EXPECT_EQ(lang_wieder->boegen(), mit_langem.boegen());
}

// The sum of bytes does not depend on the pieces they come in, and changes with any byte and with their order.
TEST(Pruefsumme, StueckeGebenDieSummeDesGanzen) {
  std::string text;
  for (int i = 0; i < 300; ++i) text += static_cast<char>(i * 37 + 11);
  auto summe = [](const std::vector<std::string_view>& stuecke) {
    finder::Pruefsumme s;
    for (const auto st : stuecke) s.dazu(st);
    return s.wert();
  };
  const std::string_view t = text;
  const auto ganz = summe({t});
  for (const std::size_t schnitt : {0, 1, 7, 8, 9, 31, 32, 33, 100, 299, 300}) {
    EXPECT_EQ(summe({t.substr(0, schnitt), t.substr(schnitt)}), ganz) << schnitt;
    EXPECT_EQ(summe({t.substr(0, schnitt / 3), t.substr(schnitt / 3, schnitt - schnitt / 3), t.substr(schnitt)}),
              ganz)
        << schnitt;
  }
  for (const std::size_t stelle : {0, 5, 31, 32, 150, 299}) {
    auto anders = text;
    anders[stelle] ^= 0x01;
    EXPECT_NE(summe({anders}), ganz) << stelle;
    auto getauscht = text;
    std::swap(getauscht[stelle], getauscht[(stelle + 8) % text.size()]);
    EXPECT_NE(summe({getauscht}), ganz) << stelle;
  }
  // Zeros at the end are bytes too.
  EXPECT_NE(summe({t.substr(0, 10)}), summe({t.substr(0, 10), std::string_view("\0", 1)}));
  EXPECT_NE(summe({}), summe({std::string_view("\0", 1)}));
}

// Arc targets reach far beyond the 2^25 arcs of a graph of 455,000 long words; a graph that would need more arcs
// than they can name is refused with a message rather than built broken.
TEST(Wortgraph, BoegenBisZurGrenzeUndDarueberAbgelehnt) {
  static_assert(Wortgraph::kHoechstensBoegen >= std::size_t{1} << 27);
  for (const std::uint64_t ziel :
       {std::uint64_t{1} << 25, (std::uint64_t{1} << 25) + 7, std::uint64_t{Wortgraph::kHoechstensBoegen - 1}}) {
    const Wortgraph::Bogen b = Wortgraph::mit_ziel(27 | 0x20 | 0x40, ziel);
    EXPECT_EQ(Wortgraph::ziel(b), ziel);
    EXPECT_EQ(Wortgraph::buchstabe(b), 27);
    EXPECT_TRUE(Wortgraph::endet(b) && Wortgraph::letzter(b));
  }

  const auto woerter = test::kunstwoerter(6, 300);
  const auto boegen = Wortgraph::bauen(woerter)->boegen().size();
  EXPECT_TRUE(Wortgraph::bauen(woerter, {}, nullptr, nullptr, boegen + 50));
  std::string fehler;
  EXPECT_FALSE(Wortgraph::bauen(woerter, {}, nullptr, &fehler, boegen / 2));
  EXPECT_NE(fehler.find("zu groß für den Wortgraphen"), std::string::npos) << fehler;
  EXPECT_NE(fehler.find("300 Wörter"), std::string::npos) << fehler;
}

TEST(Wortgraph, AbbrechenUndFortschritt) {
  const auto woerter = test::kunstwoerter(2, 500);
  std::vector<int> stufen;
  ASSERT_TRUE(Wortgraph::bauen(woerter, [&](int p) { stufen.push_back(p); }));
  EXPECT_TRUE(std::is_sorted(stufen.begin(), stufen.end()));
  EXPECT_EQ(stufen.back(), 100);
  std::atomic<bool> abbrechen = true;
  EXPECT_FALSE(Wortgraph::bauen(woerter, {}, &abbrechen));
}

class WortschatzCache : public test::MitVerzeichnis {
 protected:
  void SetUp() override {
    MitVerzeichnis::SetUp();
    std::filesystem::create_directory(pfad("daten"));
    std::string text;
    for (const auto& w : test::kunstwoerter(4, 800)) text += cp1252::nach_utf8(w) + "\n";
    schreibe(pfad("liste.txt"), text + "zu-viel\n");
    quellen_ = finder::nur_diese_quellen({pfad("liste.txt"), pfad("fehlt.txt")});
  }
  finder::Bereitstellung bereit() { return finder::wortschatz_bereitstellen(quellen_, pfad("daten")); }
  std::vector<finder::Wortquelle> quellen_;
};

TEST_F(WortschatzCache, ErstGebautDannAusDemCacheGeladenMitDemselbenBericht) {
  const auto erst = bereit();
  ASSERT_TRUE(erst.wortschatz);
  EXPECT_FALSE(erst.wortschatz->aus_cache);
  EXPECT_TRUE(erst.cache_meldung.empty()) << erst.cache_meldung;
  EXPECT_TRUE(std::filesystem::exists(finder::cache_datei(pfad("daten"))));

  const auto dann = bereit();
  ASSERT_TRUE(dann.wortschatz);
  EXPECT_TRUE(dann.wortschatz->aus_cache);
  EXPECT_EQ(dann.wortschatz->graph.boegen(), erst.wortschatz->graph.boegen());
  EXPECT_EQ(dann.wortschatz->graph.woerter(), 800u);
  EXPECT_EQ(finder::zusammenfassung(dann.wortschatz->bericht), "800 verschiedene Wörter aus 1 Liste");
  EXPECT_EQ(dann.wortschatz->bericht.meldungen(), erst.wortschatz->bericht.meldungen());
  ASSERT_EQ(dann.wortschatz->bericht.listen.size(), 2u);
  EXPECT_EQ(dann.wortschatz->bericht.listen[0].datei, pfad("liste.txt"));
}

TEST_F(WortschatzCache, GeaenderteListeBautNeu) {
  bereit();
  std::ofstream(pfad("liste.txt"), std::ios::app) << "Neuwort\n";
  const auto neu = bereit();
  EXPECT_FALSE(neu.wortschatz->aus_cache);
  EXPECT_TRUE(neu.wortschatz->graph.enthaelt("NEUWORT"));
  EXPECT_TRUE(bereit().wortschatz->aus_cache);
}

// A cache that is damaged anywhere, cut short, of another program or empty is rebuilt and replaced.
TEST_F(WortschatzCache, BeschaedigterOderFremderCacheWirdNeuGebaut) {
  const auto cache = finder::cache_datei(pfad("daten"));
  const auto echt = bereit();
  const std::string gut = inhalt(cache);
  const std::vector<std::pair<const char*, std::string>> faelle = {
      {"ein Bit in der Mitte", [&] {
         auto s = gut;
         s[s.size() / 2] ^= 0x10;
         return s;
       }()},
      {"ein Bit im Bericht", [&] {
         auto s = gut;
         s[40] ^= 0x01;
         return s;
       }()},
      {"abgeschnitten", gut.substr(0, gut.size() - 100)},
      {"fremd", std::string("GIF89a") + std::string(5000, '\x7F')},
      {"leer", ""},
  };
  for (const auto& [name, bytes] : faelle) {
    schreibe(cache, bytes);
    const auto b = bereit();
    ASSERT_TRUE(b.wortschatz) << name;
    EXPECT_FALSE(b.wortschatz->aus_cache) << name;
    EXPECT_EQ(b.wortschatz->graph.boegen(), echt.wortschatz->graph.boegen()) << name;
    EXPECT_EQ(inhalt(cache), gut) << name;
  }
}

// A list changed between the look-up of the cache and the reading for the graph: the cache holds the graph under
// the key of the bytes it was built from, so the list as it was before never gets the other words.
TEST_F(WortschatzCache, GeaenderteListeWaehrendDesLesens) {
  schreibe(pfad("eigen.txt"), "Extern\n");
  const auto quellen = finder::nur_diese_quellen({pfad("eigen.txt")});
  bool geaendert = false;
  const auto b = finder::wortschatz_bereitstellen(quellen, pfad("daten"), [&](int) {
    if (!std::exchange(geaendert, true)) schreibe(pfad("eigen.txt"), "Xersten\n");
  });
  EXPECT_TRUE(b.wortschatz->graph.enthaelt("XERSTEN"));
  schreibe(pfad("eigen.txt"), "Extern\n");
  const auto wieder = finder::wortschatz_bereitstellen(quellen, pfad("daten"));
  EXPECT_TRUE(wieder.wortschatz->graph.enthaelt("EXTERN"));
  EXPECT_FALSE(wieder.wortschatz->graph.enthaelt("XERSTEN"));
}

// Junk in place of the cache is refused after its first bytes, not read whole.
TEST_F(WortschatzCache, FremdeDateiWirdNachDemKopfAbgelehnt) {
  bereit();
  const auto cache = finder::cache_datei(pfad("daten"));
  schreibe(cache, std::string(4096, 'x'));
  std::filesystem::resize_file(cache, 200u << 20);  // sparse
  const auto vorher = test::gelesene_bytes();
  const auto b = bereit();
  EXPECT_FALSE(b.wortschatz->aus_cache);
  // The lists twice (the look-up and the build), the cache's head: far below the junk's size.
  EXPECT_LT(test::gelesene_bytes() - vorher, 4u << 20);
}

// Caches whose checksum is right but whose graph no build makes: each is refused and the graph built again. A
// graph of the right shape is no more than a graph of other lists, which the player could choose as well.
TEST_F(WortschatzCache, GefaelschterCacheMitRichtigerPruefsummeWirdNeuGebaut) {
  using B = Wortgraph::Bogen;
  const auto cache = finder::cache_datei(pfad("daten"));
  const auto echt = bereit();
  const std::string gut = inhalt(cache);
  const auto boegen = echt.wortschatz->graph.boegen();
  const std::size_t anfang = gut.size() - 8 - boegen.size() * sizeof(B);  // the arcs, then the checksum
  // The cache with other arcs, length field and checksum made to match.
  auto mit = [&](const std::vector<B>& b) {
    std::string s = gut.substr(0, anfang - 8);
    const std::uint64_t laenge = b.size() * sizeof(B);
    s.append(reinterpret_cast<const char*>(&laenge), 8);
    s.append(reinterpret_cast<const char*>(b.data()), laenge);
    finder::Pruefsumme summe;
    summe.dazu(s);
    const std::uint64_t wert = summe.wert();
    s.append(reinterpret_cast<const char*>(&wert), 8);
    return s;
  };
  ASSERT_EQ(mit(boegen), gut);
  const std::uint32_t wurzel = Wortgraph::ziel(boegen[0]);
  auto geaendert = [&](auto aendern) {
    auto b = boegen;
    aendern(b);
    return b;
  };
  // A word of seventeen letters, one node per letter.
  std::vector<B> zu_lang{Wortgraph::mit_ziel(0, 1)};
  for (std::uint64_t i = 1; i <= 17; ++i) {
    zu_lang.push_back(Wortgraph::mit_ziel(1 | 0x40 | (i == 17 ? 0x20 : 0), i == 17 ? 0 : i + 1));
  }
  const std::vector<std::pair<const char*, std::vector<B>>> faelle = {
      {"keine Bögen", {}},
      {"leerer Graph", {0}},
      {"kein Wort", {Wortgraph::mit_ziel(0, 1), 1 | 0x40}},
      {"Schleife zur Wurzel", geaendert([&](auto& b) { b[wurzel] = Wortgraph::mit_ziel(b[wurzel], wurzel); })},
      {"Wurzel mitten im Knoten", geaendert([&](auto& b) { b[0] = Wortgraph::mit_ziel(0, wurzel + 1); })},
      {"Ziel mitten im Knoten", geaendert([](auto& b) {
         std::size_t i = 1;
         while (Wortgraph::ziel(b[i]) == 0 || Wortgraph::letzter(b[Wortgraph::ziel(b[i])])) ++i;
         b[i] = Wortgraph::mit_ziel(b[i], Wortgraph::ziel(b[i]) + 1);
       })},
      {"Knoten ohne Weg dorthin", geaendert([](auto& b) { b.push_back(1 | 0x20 | 0x40); })},
      {"Buchstaben nicht aufsteigend", geaendert([&](auto& b) {
         std::swap(b[wurzel], b[wurzel + 1]);
       })},
      {"Bits über dem Ziel", geaendert([](auto& b) { b[1] |= B{1} << 40; })},
      {"Wort aus siebzehn Buchstaben", zu_lang},
      {"Ziel rückwärts", geaendert([](auto& b) {
         std::size_t i = b.size() - 1;
         while (Wortgraph::ziel(b[i]) == 0) --i;
         b[i] = Wortgraph::mit_ziel(b[i], Wortgraph::ziel(b[1]));
       })},
      {"Bogen ins Nichts ohne Wortende", geaendert([](auto& b) {
         std::size_t i = 1;
         while (Wortgraph::ziel(b[i]) != 0) ++i;
         b[i] &= ~B{0x20};
       })},
      {"Buchstabe doppelt im Knoten", geaendert([](auto& b) {
         std::size_t i = 1;
         while (Wortgraph::letzter(b[i])) ++i;
         b[i + 1] = (b[i + 1] & ~B{0x1F}) | Wortgraph::buchstabe(b[i]);
       })},
      {"Zeichen nach dem letzten Buchstaben", geaendert([](auto& b) {
         std::size_t i = 1;
         while (!Wortgraph::letzter(b[i])) ++i;
         b[i] = (b[i] & ~B{0x1F}) | 30;
       })},
      {"zwei Knoten ohne Weg dorthin, einer zum anderen", geaendert([](auto& b) {
         b.push_back(Wortgraph::mit_ziel(1 | 0x40, b.size() + 1));
         b.push_back(1 | 0x20 | 0x40);
       })},
  };
  for (const auto& [name, b] : faelle) {
    schreibe(cache, mit(b));
    const auto neu = bereit();
    ASSERT_TRUE(neu.wortschatz) << name;
    EXPECT_FALSE(neu.wortschatz->aus_cache) << name;
    EXPECT_EQ(neu.wortschatz->graph.boegen(), boegen) << name;
    EXPECT_EQ(inhalt(cache), gut) << name;
  }
}

// The cache is the program's own file: a link in its place is replaced by the file, and what it names stays as it
// is or, dangling, is not made.
TEST_F(WortschatzCache, VerknuepfungStattCacheWirdErsetztNichtBeschrieben) {
  const auto cache = finder::cache_datei(pfad("daten"));
  schreibe(pfad("notizen.txt"), "meine Notizen\n");
  for (const auto& ziel : {pfad("notizen.txt"), pfad("gibt_es_nicht.txt")}) {
    std::filesystem::remove(cache);
    std::filesystem::create_symlink(ziel, cache);
    const auto b = bereit();
    EXPECT_TRUE(b.cache_meldung.empty()) << b.cache_meldung;
    EXPECT_FALSE(std::filesystem::is_symlink(cache)) << ziel;
    EXPECT_TRUE(bereit().wortschatz->aus_cache) << ziel;
  }
  EXPECT_EQ(inhalt(pfad("notizen.txt")), "meine Notizen\n");
  EXPECT_FALSE(std::filesystem::exists(pfad("gibt_es_nicht.txt")));
}

TEST_F(WortschatzCache, OhneSchreibbarenCacheGehtEsTrotzdem) {
  std::filesystem::remove_all(pfad("daten"));
  schreibe(pfad("daten"), "eine Datei, kein Verzeichnis");
  const auto b = bereit();
  ASSERT_TRUE(b.wortschatz);
  EXPECT_EQ(b.wortschatz->graph.woerter(), 800u);
  EXPECT_NE(b.cache_meldung.find("kann nicht geschrieben werden"), std::string::npos) << b.cache_meldung;

  const auto ohne = finder::wortschatz_bereitstellen(quellen_, {});
  EXPECT_EQ(ohne.wortschatz->graph.woerter(), 800u);
  EXPECT_TRUE(ohne.cache_meldung.empty());
}

TEST_F(WortschatzCache, AbbrechenGibtNichtsZurueck) {
  std::atomic<bool> abbrechen = true;
  EXPECT_FALSE(finder::wortschatz_bereitstellen(quellen_, pfad("daten"), {}, &abbrechen).wortschatz);
  EXPECT_FALSE(std::filesystem::exists(finder::cache_datei(pfad("daten"))));
  // Stopped once the graph is built: the cache is not written, so closing need not wait for the disk.
  abbrechen = false;
  const auto spaet = finder::wortschatz_bereitstellen(quellen_, pfad("daten"), [&](int p) {
    if (p == 100) abbrechen = true;
  }, &abbrechen);
  EXPECT_FALSE(spaet.wortschatz);
  EXPECT_FALSE(std::filesystem::exists(finder::cache_datei(pfad("daten"))));
  std::vector<int> stufen;
  finder::wortschatz_bereitstellen(quellen_, pfad("daten"), [&](int p) { stufen.push_back(p); });
  EXPECT_TRUE(std::is_sorted(stufen.begin(), stufen.end()));
  EXPECT_EQ(stufen.back(), 100);
}

}  // namespace
}  // namespace kw
