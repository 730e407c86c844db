// The vocabulary of the lists and the installed word sources together: filtered, with generated forms, each source
// reported, switchable, and cached under a key that follows the choice.

#include <gtest/gtest.h>

#include "finder/vocabulary.h"
#include "source_places.h"
#include "temp_dir.h"

namespace kw {
namespace {

// Fixture that writes two small sources into the temporary directory: a plain word list and a
// dictionary of "word {tag} :: translation" lines.
class Wortschatzplan : public test::MitVerzeichnis {
 protected:
  void SetUp() override {
    MitVerzeichnis::SetUp();
    std::filesystem::create_directories(pfad("spiele"));
    std::filesystem::create_directories(pfad("daten"));
    schreibe(pfad("ngerman"), "Haus\nBND\nvgl\nBjörn\nsingen\n");
    schreibe(pfad("de-en"),
             "Haus {n} | Häuser {pl} :: house | houses\n"
             "vergleiche /vgl./ :: compare\n"
             "singen {vi} :: to sing\n"
             "Björn :: Bjorn\n");
    // Points every package location into the temporary directory, so packages whose files are not
    // written there count as missing.
    orte_ = test::orte_in(pfad(""));
  }

  // Builds the plan from the active sources of the spiele directory and the given choice. bereit()
  // then builds the vocabulary, or loads it from daten.
  finder::Wortschatzplan plan(const finder::Quellenwahl& wahl = {}) {
    return finder::voller_plan(finder::aktive_quellen(pfad("spiele"), {}, orte_.ngerman), wahl, orte_);
  }
  finder::Bereitstellung bereit(const finder::Quellenwahl& wahl = {}) {
    return finder::wortschatz_bereitstellen(plan(wahl), pfad("daten"));
  }

  finder::Paketorte orte_;
};

TEST_F(Wortschatzplan, GefiltertErgaenztBerichtetUndGespeichert) {
  schreibe(pfad("spiele") / "mein_wörterbuch.txt", "BND\r\n");
  const auto b = bereit();
  ASSERT_TRUE(b.wortschatz);
  const auto& g = b.wortschatz->graph;
  // Words are compared as cp1252 bytes. HÄUSERN is the dative plural generated from "Häuser {pl}",
  // and SING and SINGT come from "singen {vi}".
  for (const char* w : {"HAUS", "H\xC4USERN", "SING", "SINGT", "BND"}) EXPECT_TRUE(g.enthaelt(w)) << w;
  for (const char* w : {"VGL", "BJ\xD6RN"}) EXPECT_FALSE(g.enthaelt(w)) << w;

  const auto& listen = b.wortschatz->bericht.listen;
  // If no list has the name, the helper records a failure and returns the first list, so the test
  // can continue.
  const auto quelle = [&](std::string_view name) -> const finder::Listenbericht& {
    for (const auto& l : listen) {
      if (l.name == name) return l;
    }
    ADD_FAILURE() << name;
    return listen.front();
  };
  EXPECT_EQ(listen.front().art, finder::Quellenart::eigene);
  const auto& ngerman = quelle("ngerman");
  EXPECT_TRUE(ngerman.benutzt);
  // Counts all five lines of the ngerman file, including the three that the filter removes.
  EXPECT_EQ(ngerman.woerter, 5u);
  EXPECT_EQ(ngerman.entfernt[static_cast<int>(finder::Filterregel::grossbuchstaben)], 1u);  // BND
  EXPECT_EQ(ngerman.entfernt[static_cast<int>(finder::Filterregel::abkuerzung)], 1u);       // vgl
  EXPECT_EQ(ngerman.entfernt[static_cast<int>(finder::Filterregel::eigenname)], 1u);        // Björn
  // No hunspell file is written in the fixture, so that source is reported as unread, with a
  // message.
  EXPECT_EQ(quelle("hunspell (de_DE_frami)").meldung, "Paket hunspell-de-de-frami nicht installiert");
  EXPECT_FALSE(quelle("hunspell (de_DE_frami)").gelesen);
  EXPECT_GT(quelle("erzeugte Formen").woerter, 0u);
  EXPECT_EQ(finder::zusammenfassung(b.wortschatz->bericht),
            std::to_string(b.wortschatz->bericht.woerter) + " verschiedene Wörter aus 4 Quellen");

  // A later start loads it, report and all.
  const auto wieder = bereit();
  // The same choice with unchanged files loads the stored vocabulary together with its report.
  EXPECT_TRUE(wieder.wortschatz->aus_cache);
  EXPECT_EQ(wieder.wortschatz->bericht.listen.size(), listen.size());
  // The helper still reads the first run's listen by reference, so this compares the old ngerman
  // counts with the reloaded ones.
  EXPECT_EQ(quelle("ngerman").entfernt, wieder.wortschatz->bericht.listen[1].entfernt);
}

TEST_F(Wortschatzplan, AbgeschalteteQuellenUndFilter) {
  bereit();
  finder::Quellenwahl ohne_trans;
  // Switching off a package changes the cache key, so the vocabulary is rebuilt.
  ohne_trans.aus[static_cast<std::size_t>(finder::Paket::trans)] = true;
  const auto b = bereit(ohne_trans);
  EXPECT_FALSE(b.wortschatz->aus_cache);
  EXPECT_FALSE(b.wortschatz->graph.enthaelt("SING"));  // its lemma came from trans-de-en
  EXPECT_TRUE(b.wortschatz->graph.enthaelt("HAUS"));

  finder::Quellenwahl ohne_filter;
  ohne_filter.filtern = false;
  const auto alle = bereit(ohne_filter);
  EXPECT_FALSE(alle.wortschatz->aus_cache);
  EXPECT_TRUE(alle.wortschatz->graph.enthaelt("VGL"));
  // Asking for the same choice a second time hits the cache built just above.
  EXPECT_TRUE(bereit(ohne_filter).wortschatz->aus_cache);
}

TEST_F(Wortschatzplan, EineNeueFassungEinerQuelleBautNeu) {
  bereit();
  ASSERT_TRUE(bereit().wortschatz->aus_cache);
  // A package update replaces the file.
  std::filesystem::remove(pfad("de-en"));
  schreibe(pfad("de-en"), "Haus {n} :: house\nBaum {m} :: tree\n");
  const auto b = bereit();
  EXPECT_FALSE(b.wortschatz->aus_cache);
  EXPECT_TRUE(b.wortschatz->graph.enthaelt("BAUMS"));
}

}  // namespace
}  // namespace kw
