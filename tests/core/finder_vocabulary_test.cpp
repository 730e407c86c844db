// The word graph and its cache: every word and nothing else, built once, loaded later, never trusted when damaged.

#include <gtest/gtest.h>

#include <fstream>
#include <utility>

#include "engine/cp1252.h"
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
  zeigt_hinaus[1] |= static_cast<Wortgraph::Bogen>(zeigt_hinaus.size() + 5) << 7;
  EXPECT_FALSE(Wortgraph::aus_boegen(zeigt_hinaus, 4));
  auto ohne_ende = g.boegen();
  ohne_ende.back() &= ~Wortgraph::Bogen{0x40};
  EXPECT_FALSE(Wortgraph::aus_boegen(ohne_ende, 4));
  auto falscher_buchstabe = g.boegen();
  falscher_buchstabe[1] |= 0x1F;
  EXPECT_FALSE(Wortgraph::aus_boegen(falscher_buchstabe, 4));
  EXPECT_FALSE(Wortgraph::aus_boegen({}, 0));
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
