// Laying a proposed move: the same drops as by hand, all or nothing, one undo-able change of the game.

#include "board/proposal_laying.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "board/bag_rack.h"
#include "board/placing.h"
#include "board/fixing.h"
#include "engine/scoring.h"
#include "engine/word_breakdown.h"
#include "fake_dialogs.h"
#include "finder/generator.h"
#include "finder/word_lists.h"
#include "position.h"

namespace kw {
namespace {

using test::feld;

// What a laid move leaves behind: every place, the move log, the points and the per-word lines.
void gleich_gelegt(const Spielstand& ist, const Spielstand& soll) {
  for (int n = 1; n <= kFelder; ++n) {
    EXPECT_EQ(ist.a[static_cast<std::size_t>(n)].satz, soll.a[static_cast<std::size_t>(n)].satz) << n;
    EXPECT_EQ(ist.a[static_cast<std::size_t>(n)].bild, soll.a[static_cast<std::size_t>(n)].bild) << n;
  }
  for (std::size_t k = 0; k < ist.bb.size(); ++k) {
    EXPECT_EQ(ist.bb[k].satz, soll.bb[k].satz) << k;
    EXPECT_EQ(ist.bb[k].bild, soll.bb[k].bild) << k;
  }
  EXPECT_EQ(ist.gelegt, soll.gelegt);
  EXPECT_EQ(ist.punkte, soll.punkte);
  EXPECT_EQ(wortpunkte_zeilen(ist), wortpunkte_zeilen(soll));
}

// HAUS fixed on H7..H10, six tiles on the rack (one a blank), and a trial tile from an earlier attempt on the board.
class VorschlagLegen : public ::testing::Test {
 protected:
  void SetUp() override {
    test::fixiere(st, "H7", 'w', "HAUS");
    test::auf_die_bank(st, "ERNST_");
    test::lege(st, "A1", 'w', "Q");
    test::saeckchen_leeren_bis(st, 80);
  }
  Spielstand st;
  test::FakeDialoge dialoge;
};

TEST_F(VorschlagLegen, LegtWieDieMausNachDemAufraeumen) {
  st.zugmodus = true;
  // By hand: "Aufräumen", then R on H11 and the blank as e on H12, answered in the blank dialog.
  Spielstand hand = st;
  test::FakeDialoge hand_dialoge;
  aufraeumen(hand);
  const auto ziehe = [&](char buchstabe, int n) {
    for (int k = 0; k < 8; ++k) {
      const Platz& slot = hand.bb[static_cast<std::size_t>(k)];
      if (!slot.hat_bild() || slot.satz.buchstabe() != buchstabe) continue;
      bank_druecken(hand, k);
      auf_brett_fallen(hand, hand_dialoge, n, Ort::bank(k));
      return;
    }
    FAIL() << buchstabe;
  };
  ziehe('R', feld("H11"));
  hand_dialoge.blanko_eingaben = {"E"};
  ziehe('_', feld("H12"));
  ASSERT_GT(hand.punkte, 0);

  EXPECT_EQ(vorschlag_legen(st, dialoge, {{feld("H11"), 'R'}, {feld("H12"), 'e'}}), std::nullopt);
  gleich_gelegt(st, hand);
  EXPECT_EQ(st.a[static_cast<std::size_t>(feld("H12"))].satz.buchstabe(), 'e');
  EXPECT_FALSE(st.a[static_cast<std::size_t>(feld("A1"))].hat_bild());  // the old trial went back to the rack
  EXPECT_EQ(dialoge.blanko_dialoge, 0);
  EXPECT_EQ(dialoge.pieptoene, std::vector<int>{1});  // one beep for the move, not one per tile
  EXPECT_EQ(st.fokus, Fokus::brett);
  EXPECT_FALSE(st.brett_gesichert);
}

// A game just loaded has its bag closed but the move mode not started: laying starts it, as drawing tiles does.
TEST_F(VorschlagLegen, StartetDenZugmodusNachDemLaden) {
  ASSERT_FALSE(st.zugmodus);
  EXPECT_EQ(vorschlag_legen(st, dialoge, {{feld("H11"), 'E'}}), std::nullopt);
  EXPECT_TRUE(st.zugmodus);
  EXPECT_TRUE(st.a[static_cast<std::size_t>(feld("H11"))].hat_bild());
  EXPECT_GT(st.punkte, 0);
}

TEST_F(VorschlagLegen, WasNichtPasstLaesstAllesWieEsWar) {
  struct Fall {
    const char* name;
    bool saeckchen_offen;
    std::vector<ZuLegen> steine;
    const char* grund;
  };
  const Fall faelle[] = {
      {"Säckchen offen", true, {{feld("H11"), 'E'}}, kSaeckchenOffen},
      {"Buchstabe fehlt", false, {{feld("H11"), 'E'}, {feld("H12"), 'X'}}, kPasstNichtMehr},
      {"zweimal dieselbe Blanko", false, {{feld("H11"), 'e'}, {feld("H12"), 'r'}}, kPasstNichtMehr},
      {"Feld besetzt", false, {{feld("H11"), 'E'}, {feld("H10"), 'R'}}, kPasstNichtMehr},
      {"Feld außerhalb", false, {{0, 'E'}}, kPasstNichtMehr},
      {"kein Stein", false, {}, kPasstNichtMehr},
  };
  st.zugmodus = true;
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.name);
    Spielstand kopie = st;
    kopie.saeckchen_offen = f.saeckchen_offen;
    const Spielstand vorher = kopie;
    test::FakeDialoge d;
    EXPECT_EQ(vorschlag_legen(kopie, d, f.steine), std::optional<std::string>(f.grund));
    EXPECT_EQ(vorschlag_nicht_legbar(kopie).has_value(), f.saeckchen_offen);
    gleich_gelegt(kopie, vorher);
    EXPECT_TRUE(kopie.a[static_cast<std::size_t>(feld("A1"))].hat_bild());  // not even tidied
    EXPECT_TRUE(d.pieptoene.empty());
  }
}

// Every proposal of the position lays, scoring what it promised; how many there were.
std::size_t jeder_legbar(const finder::Wortgraph& graph, const Spielstand& st) {
  const auto vorschlaege = finder::vorschlaege(graph, finder::stellung_aus(st), 0);
  for (const auto& v : vorschlaege) {
    Spielstand kopie = st;
    test::FakeDialoge d;
    std::vector<ZuLegen> steine;
    for (const auto& g : v.steine) steine.push_back({g.feld, g.buchstabe});
    const std::string wie = finder::position_text(v) + " " + finder::wort_utf8(v);
    EXPECT_EQ(vorschlag_legen(kopie, d, steine), std::nullopt) << wie;
    EXPECT_EQ(kopie.punkte, v.punkte) << wie;
    EXPECT_EQ(d.blanko_dialoge, 0) << wie;  // the proposal names each blank's letter
  }
  return vorschlaege.size();
}

// The finder's proposals scored by the program's own operations: every one lays, and scores what it promised.
TEST(VorschlaegeLegen, JederVorschlagBringtGelegtSeinePunkte) {
  std::vector<std::string> woerter;
  for (const char* w : {"KACHELN", "ZEITUNG", "BRETTER", "SPIELE", "WORT", "REGEN", "AN", "ER", "ES", "EN", "RE",
                        "ARE", "RAT", "TAT", "SEE", "TEE", "NASE", "NEST", "REST", "ERNST", "ARENA", "ASTER",
                        "RASTEN", "RATEN", "RASEN", "TANNE", "STERN", "ERNTE", "ANTE", "SENAT", "TRAN", "ENTE",
                        "RENTE", "TEER", "SEEN", "NETT", "ERST", "ARTEN", "RENNT", "TENNE", "WORTE", "REGNEN",
                        "SPIELEN", "KACHEL", "HASE", "HASEN", "ZANK", "GANS", "GRAS", "SATT", "STAR", "RAST",
                        "TRESEN", "ERNSTE", "SENATE", "ÄSTE", "ÖSEN"}) {
    woerter.push_back(*finder::wort_normalisieren(w, true));
  }
  std::sort(woerter.begin(), woerter.end());
  woerter.erase(std::unique(woerter.begin(), woerter.end()), woerter.end());
  const auto graph = finder::Wortgraph::bauen(woerter);
  ASSERT_TRUE(graph.has_value());

  Spielstand st;
  test::mitten_im_spiel(st);
  test::auf_die_bank(st, "ERNS_A");
  test::lege(st, "O1", 'w', "T");  // a trial left lying: its tile is proposed as one of the rack
  test::saeckchen_leeren_bis(st, 40);
  st.zugmodus = true;
  EXPECT_GT(jeder_legbar(*graph, st), 100u);
}

// Premiums a file may give every square (3 and 3) and tiles worth 99: the points go far beyond 16 and 32 bits, and
// the proposal, the move laid and the rule agree. ERNSTER laid on H1..H7 before NSTERNST fixed on H8..H15.
TEST(VorschlaegeLegen, PunkteGrosserPraemienStimmenGelegtUndVorgeschlagen) {
  const std::string wort = "ERNSTERNSTERNST";
  const auto graph = finder::Wortgraph::bauen({wort});
  struct Fall {
    int wert, bfaktor, wfaktor;
    const char* bank;
  };
  for (const Fall f : {Fall{1, 1, 2, "ERNSTER"}, Fall{99, 3, 3, "ERNSTER"}, Fall{99, 3, 3, "_RNSTER"}}) {
    Spielstand st;
    test::fixiere(st, "H8", 'w', wort.substr(7));
    test::auf_die_bank(st, f.bank);
    test::saeckchen_leeren_bis(st, 60);
    st.zugmodus = true;
    const std::string faktoren = std::to_string(f.bfaktor) + " " + std::to_string(f.wfaktor);
    const std::string wert = (f.wert < 10 ? "0" : "") + std::to_string(f.wert);
    for (int n = feld("H1"); n <= feld("H15"); ++n) {
      auto& satz = st.a[static_cast<std::size_t>(n)].satz;
      satz.setze(11, faktoren);
      if (satz.hat_stein()) satz.setze(6, wert);
    }
    for (auto& slot : st.bb) {
      if (slot.satz.hat_stein() && slot.satz.buchstabe() != '_') slot.satz.setze(6, wert);
    }
    const bool blanko = f.bank[0] == '_';
    Punkte soll = (15 - blanko) * Punkte{f.wert} * f.bfaktor + kBonusSieben;
    for (int i = 0; i < 15; ++i) soll = (soll - kBonusSieben) * f.wfaktor + kBonusSieben;
    const std::string name = std::to_string(f.wert) + " " + faktoren + " " + f.bank;
    EXPECT_GE(jeder_legbar(*graph, st), 1u) << name;
    const auto beste = finder::vorschlaege(*graph, finder::stellung_aus(st), 1);
    ASSERT_EQ(beste.size(), 1u) << name;
    EXPECT_EQ(beste[0].punkte, soll) << name;
  }
}

// Positions from files that laying cannot take as they are: the finder proposes only what lays, or says why it
// proposes nothing.
TEST(VorschlaegeLegen, NurWasLegbarIstOderEinGrund) {
  const auto graph = finder::Wortgraph::bauen({"AUS", "HAUS", "HAUSE", "HAUSES", "RAUS", "SE", "ES", "RE", "ER"});
  auto stellung = [](const char* bank, void (*aendern)(Spielstand&)) {
    Spielstand st;
    test::fixiere(st, "H7", 'w', "HAUS");
    test::auf_die_bank(st, bank);
    aendern(st);
    test::saeckchen_leeren_bis(st, 60);
    st.zugmodus = true;
    return st;
  };
  struct Fall {
    const char* name;
    const char* bank;
    void (*aendern)(Spielstand&);
  };
  const Fall faelle[] = {
      {"Blanko auf dem Bänkchen mit Buchstaben", "ESR_",
       [](Spielstand& st) { st.bb[3].satz.setze(5, 'e'); }},
      {"probeweise gelegter Stein ohne Wert", "ESR",
       [](Spielstand& st) {
         test::lege(st, "A1", 'w', "E");
         st.a[1].satz.setze(6, "00");
       }},
      {"doppelte Steinnummer auf dem Bänkchen", "ESRE",
       [](Spielstand& st) {
         st.bb[3].satz.setze(15, st.bb[0].satz.stein_nr());
         st.bb[3].bild = st.bb[0].bild;
       }},
      {"Steinnummer eines festen Steins auf dem Bänkchen", "ESR",
       [](Spielstand& st) {
         const auto& fest = st.a[static_cast<std::size_t>(feld("H7"))];
         st.bb[0].satz.setze(15, fest.satz.stein_nr());
         st.bb[0].bild = fest.bild;
       }},
  };
  for (const auto& f : faelle) {
    Spielstand st = stellung(f.bank, f.aendern);
    SCOPED_TRACE(f.name);
    jeder_legbar(*graph, st);
  }

  // Eight tiles in play: laying refuses every tile, so nothing is proposed and the reason is given.
  Spielstand acht = stellung("ESRESRE", [](Spielstand& st) { test::lege(st, "A1", 'w', "T"); });
  const auto s = finder::stellung_aus(acht);
  EXPECT_TRUE(finder::vorschlaege(*graph, s, 0).empty());
  const auto grund = finder::hinweis_ohne_zuege(s);
  ASSERT_TRUE(grund);
  EXPECT_NE(grund->find("8 Steine im Spiel"), std::string::npos) << *grund;
  test::FakeDialoge d;
  EXPECT_EQ(vorschlag_legen(acht, d, {{feld("H11"), 'E'}}), kPasstNichtMehr);
}

}  // namespace
}  // namespace kw
