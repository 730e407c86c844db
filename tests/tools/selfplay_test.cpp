// Self-play: games that follow the rules and the seed, and a learning run that gives the same table whatever the
// threads and however often it is stopped.

#include <gtest/gtest.h>

#include <sstream>

#include "finder_support.h"
#include "learning.h"
#include "match.h"
#include "temp_dir.h"

namespace kw {
namespace {

const finder::Wortgraph& graph() {
  static const auto g = *finder::Wortgraph::bauen(test::kunstwoerter(3, 2500));
  return g;
}

TEST(Selbstspiel, DieSaatBestimmtDiePartie) {
  const auto handregel = equity::handregel();
  const std::array<selbstspiel::Spieler, 2> spieler{selbstspiel::Spieler{&handregel}, selbstspiel::Spieler{}};
  const auto a = selbstspiel::Partie(graph(), 17).spielen(spieler);
  const auto b = selbstspiel::Partie(graph(), 17).spielen(spieler);
  EXPECT_EQ(a.punkte, b.punkte);
  EXPECT_EQ(a.zuege, b.zuege);
  EXPECT_GT(a.zuege, 10);
  EXPECT_GT(a.punkte[0] + a.punkte[1], 200);
}

// Sets the flag once the log says the first generation is done: a player pressing Ctrl+C at that moment.
class HaltNach : public std::stringbuf {
 public:
  HaltNach(std::atomic<bool>& halt) : halt_(halt) {}
  int sync() override {
    if (str().find("Generation 1 fertig") != std::string::npos) halt_ = true;
    return 0;
  }

 private:
  std::atomic<bool>& halt_;
};

class Lernlauf : public test::MitVerzeichnis {
 protected:
  selbstspiel::Lernauftrag auftrag(const std::string& name, int threads) {
    selbstspiel::Lernauftrag a;
    a.aus = pfad(name);
    a.stand = pfad(name + ".stand");
    a.partien = {6, 6};
    a.stapel = 4;
    a.threads = threads;
    return a;
  }
};

TEST_F(Lernlauf, GleicheTabelleMitJederZahlVonThreadsUndNachEinemHalt) {
  std::atomic<bool> nie{false};
  std::ostringstream log;
  ASSERT_EQ(selbstspiel::lernen(graph(), auftrag("eins.txt", 1), nie, log), 0) << log.str();
  ASSERT_EQ(selbstspiel::lernen(graph(), auftrag("drei.txt", 3), nie, log), 0) << log.str();
  EXPECT_EQ(inhalt(pfad("eins.txt")).substr(inhalt(pfad("eins.txt")).find("Kachelwort-Restwerte")),
            inhalt(pfad("drei.txt")).substr(inhalt(pfad("drei.txt")).find("Kachelwort-Restwerte")));

  std::atomic<bool> halt{false};
  HaltNach puffer(halt);
  std::ostream angehalten(&puffer);
  ASSERT_EQ(selbstspiel::lernen(graph(), auftrag("halt.txt", 2), halt, angehalten), 3) << puffer.str();
  const std::string nach_einer = inhalt(pfad("halt.txt"));
  EXPECT_NE(nach_einer.find("Generation 1 von 2"), std::string::npos);
  // The same call goes on; a call with other numbers is refused and leaves the state alone.
  auto anders = auftrag("halt.txt", 2);
  anders.partien = {6, 7};
  EXPECT_EQ(selbstspiel::lernen(graph(), anders, nie, log), 1);
  EXPECT_NE(log.str().find("anderen Partienzahlen"), std::string::npos);
  ASSERT_EQ(selbstspiel::lernen(graph(), auftrag("halt.txt", 2), nie, log), 0) << log.str();
  const std::string fertig = inhalt(pfad("halt.txt"));
  EXPECT_EQ(fertig.substr(fertig.find("Kachelwort-Restwerte")),
            inhalt(pfad("eins.txt")).substr(inhalt(pfad("eins.txt")).find("Kachelwort-Restwerte")));
  EXPECT_NE(fertig.find("Generation 2 von 2"), std::string::npos);
}

TEST_F(Lernlauf, BeschaedigterStandWirdNichtFortgesetzt) {
  std::atomic<bool> nie{false};
  std::ostringstream log;
  schreibe(pfad("r.txt.stand"), "KWSTAND1 kaputt");
  schreibe(pfad("r.txt"), "alt");
  EXPECT_EQ(selbstspiel::lernen(graph(), auftrag("r.txt", 1), nie, log), 1);
  EXPECT_NE(log.str().find("ist beschädigt"), std::string::npos);
  EXPECT_EQ(inhalt(pfad("r.txt")), "alt");
}

TEST(Vergleich, GespiegeltePaareGegenSichSelbstSindAusgeglichen) {
  std::atomic<bool> nie{false};
  std::ostringstream log;
  const auto e = selbstspiel::vergleichen(graph(), {}, {}, 4, 9, 2, nie, log);
  EXPECT_EQ(e.paare, 4);
  // The same ranking on both seats plays the same two games, mirrored: every pair is one win and one loss (or two
  // draws).
  EXPECT_EQ(e.anteil, 0.5);
  EXPECT_EQ(e.fehler, 0.0);
  EXPECT_EQ(e.siege, e.niederlagen);
}

}  // namespace
}  // namespace kw
