#include <gtest/gtest.h>

#include <random>
#include <set>

#include "engine/board_geometry.h"
#include "engine/move_log.h"
#include "engine/scoring.h"
#include "engine/word_search.h"
#include "position.h"

namespace kw {
namespace {

using test::auf_die_bank;
using test::feld;
using test::felder;
using test::fixiere;
using test::lege;
using test::mit_haus;


TEST(Modell, VorlagenUndLeereSaetze) {
  Spielstand st;
  EXPECT_EQ(st.o[1].satz.text(), "___ A01 M _ _ 001");
  EXPECT_EQ(st.o[14].satz.text(), "___ E01 M _ _ 014");
  EXPECT_EQ(st.o[102].satz.text(), "___ _00 M _ _ 102");
  originalwerte(st);
  EXPECT_EQ(st.o[1].satz.text(), "___ A01 M _ _ 001");
  EXPECT_EQ(st.a[1].satz.text(), "001 ___ M 1 3 ___");
  EXPECT_EQ(st.a[5].satz.text(), "005 ___ M 1 1 ___");
  EXPECT_EQ(st.a[21].satz.text(), "021 ___ M 3 1 ___");
  EXPECT_EQ(st.a[113].satz.text(), "113 ___ M 1 2 ___");
  EXPECT_EQ(st.s[67].satz.text(), "___ Q10 M _ _ 067");
  EXPECT_EQ(st.bb[3].satz, leerer_tag);
  EXPECT_EQ(steine_im_saeckchen(st), 102);
}

TEST(Modell, PraemienSindSymmetrischUndVollstaendig) {
  Spielstand st;
  int praemien = 0;
  for (int n = 1; n <= kFelder; ++n) {
    const int r = reihe(n);
    const int c = spalte(n);
    auto bei = [](int rr, int cc) { return praemie((rr - 1) * 15 + cc); };
    EXPECT_EQ(praemie(n), bei(16 - r, c)) << n;
    EXPECT_EQ(praemie(n), bei(r, 16 - c)) << n;
    EXPECT_EQ(praemie(n), bei(c, r)) << n;
    EXPECT_EQ(praemie(n), bei(16 - c, 16 - r)) << n;
    praemien += praemie(n) != Praemie::keine;
  }
  EXPECT_EQ(praemien, 61);
  for (int c = 5; c <= 11; ++c) EXPECT_EQ(praemie(105 + c) != Praemie::keine, c == 8) << c;
  EXPECT_EQ(st.wortfaktor[113], 2);
  EXPECT_EQ(st.buchstabenfaktor[21], 3);
  EXPECT_EQ(feldname(15), "A15");
  EXPECT_EQ(feldname(16), "B1");
  EXPECT_EQ(feldname(225), "O15");
}

TEST(Rechnen, ErsterZugHausMitSiebenGezogenenSteinen) {
  Spielstand st;
  lege(st, "H7", 'w', "HAUS");
  auf_die_bank(st, "ERT");
  rechnen(st);
  EXPECT_EQ(st.lage, Lage::waagrecht);
  EXPECT_EQ(felder(st.protokoll[0]), "H7 H8 H9 H10");
  for (std::size_t k = 1; k <= 4; ++k) EXPECT_EQ(st.protokoll[k].size(), 1u);
  EXPECT_EQ(st.wortpunkte[0], 10);
  EXPECT_EQ(st.punkte, 10);
}

TEST(Rechnen, ErsterZugBrauchtGenau95SteineImSaeckchenUndDieMitte) {
  {
    Spielstand st;  // only four tiles drawn: 98 left, no first move
    lege(st, "H7", 'w', "HAUS");
    rechnen(st);
    EXPECT_EQ(st.punkte, 0);
    EXPECT_EQ(st.wortpunkte[0], 10);  // the word was scored, the connection rule refused it
  }
  {
    Spielstand st;  // seven drawn but the centre stays empty
    lege(st, "G7", 'w', "HAUS");
    auf_die_bank(st, "ERT");
    rechnen(st);
    EXPECT_TRUE(st.anschluss);
    EXPECT_EQ(st.punkte, 0);
  }
}

TEST(Rechnen, OhneGelegteSteineUngueltig) {
  Spielstand st;
  rechnen(st);
  EXPECT_EQ(st.lage, Lage::ungueltig);
  EXPECT_EQ(st.punkte, 0);
  for (const auto& liste : st.protokoll) EXPECT_TRUE(liste.empty());
}

TEST(Suche, QuerwortUndHauptwortMitFestenNachbarn) {
  // Laid on 52 and 53 (D7, D8), fixed tiles on 54 (D9) and 38 (C8), centre covered.
  Spielstand st = mit_haus();
  fixiere(st, "D9", 'w', "E");
  fixiere(st, "C8", 'w', "S");
  lege(st, "D7", 'w', "AL");
  rechnen(st);
  EXPECT_EQ(st.lage, Lage::waagrecht);
  EXPECT_EQ(felder(st.protokoll[0]), "D7 D8 D9");
  EXPECT_EQ(felder(st.protokoll[1]), "D7");
  EXPECT_EQ(felder(st.protokoll[2]), "C8 D8");
  EXPECT_TRUE(st.anschluss);
  // ALE: A on D7 (plain) 1, L on D8 (2L) 2*2, E fixed 1 -> 6; SL: S 1 + L 4 -> 5.
  EXPECT_EQ(st.punkte, 11);
}

TEST(Suche, ZeilenendeWirdNichtUeberschritten) {
  Spielstand st = mit_haus();
  fixiere(st, "B1", 'w', "E");    // square 16, the start of the next row
  fixiere(st, "B15", 'w', "N");   // square 30, below 15
  lege(st, "A15", 'w', "A");      // square 15
  rechnen(st);
  EXPECT_EQ(st.lage, Lage::eins);
  EXPECT_EQ(felder(st.protokoll[0]), "A15 B15");
  EXPECT_EQ(felder(st.protokoll[1]), "A15");
  // A on the triple-word corner: (1 + 1) * 3.
  EXPECT_EQ(st.punkte, 6);
}

TEST(Lage, NurDieErstenBeidenSteineEntscheiden) {
  struct Fall {
    const char* name;
    std::vector<const char*> felder;
    Lage lage;
  };
  const std::vector<Fall> faelle = {
      {"eins", {"E5"}, Lage::eins},
      {"gleiche Reihe", {"D7", "D8"}, Lage::waagrecht},
      {"gleiche Spalte", {"D7", "F7"}, Lage::senkrecht},
      {"15 und 16", {"A15", "B1"}, Lage::ungueltig},
      {"schraeg", {"D7", "E8"}, Lage::ungueltig},
      {"dritter in anderer Reihe", {"D7", "D8", "E7"}, Lage::waagrecht},
  };
  for (const auto& f : faelle) {
    Spielstand st;
    for (const char* name : f.felder) lege(st, name, 'w', "E");
    EXPECT_EQ(lage_bestimmen(st), f.lage) << f.name;
  }
}

TEST(Rechnen, LueckeImHauptwort) {
  {
    // 52, 53, 55 with 54 empty: the main word steps from 53 to 55.
    Spielstand st = mit_haus();
    fixiere(st, "C8", 'w', "S");
    lege(st, "D7", 'w', "AL");
    lege(st, "D10", 'w', "E");
    rechnen(st);
    EXPECT_EQ(st.lage, Lage::waagrecht);
    EXPECT_EQ(felder(st.protokoll[0]), "D7 D8 D10");
    EXPECT_EQ(st.punkte, 0);
    EXPECT_EQ(st.wortpunkte[0], 0);
  }
  {
    // The same with a fixed tile on 54 closes the gap.
    Spielstand st = mit_haus();
    fixiere(st, "C8", 'w', "S");
    fixiere(st, "D9", 'w', "T");
    lege(st, "D7", 'w', "AL");
    lege(st, "D10", 'w', "E");
    rechnen(st);
    EXPECT_EQ(felder(st.protokoll[0]), "D7 D8 D9 D10");
    EXPECT_GT(st.punkte, 0);
  }
  {
    // 52, 53 and a third tile on 67 in the next row.
    Spielstand st = mit_haus();
    fixiere(st, "C8", 'w', "S");
    lege(st, "D7", 'w', "AL");
    lege(st, "E7", 'w', "E");
    rechnen(st);
    EXPECT_EQ(st.lage, Lage::waagrecht);
    EXPECT_EQ(st.punkte, 0);
  }
}

TEST(Rechnen, SpaeterZugOhneAnschlussZaehltNicht) {
  Spielstand st = mit_haus();
  lege(st, "B2", 'w', "ES");
  rechnen(st);
  EXPECT_FALSE(st.anschluss);
  EXPECT_EQ(st.wortpunkte[0], 4);  // (1 + 1) * 2 on the double-word square B2
  EXPECT_EQ(st.punkte, 0);
}

TEST(Rechnen, SiebenSteineBringen50Extra) {
  Spielstand st = mit_haus();
  lege(st, "B11", 's', "TRINKEN");  // B11..H11, the last N right of the S of HAUS
  rechnen(st);
  EXPECT_EQ(st.lage, Lage::senkrecht);
  EXPECT_EQ(felder(st.protokoll[0]), "B11 C11 D11 E11 F11 G11 H11");
  EXPECT_EQ(felder(st.protokoll[7]), "H7 H8 H9 H10 H11");
  // TRINKEN with its N on the double-word square E11: 10 * 2; HAUSN across: 6; and the bonus.
  EXPECT_EQ(st.wortpunkte[0], 20);
  EXPECT_EQ(st.wortpunkte[7], 6);
  EXPECT_EQ(st.punkte, 20 + 6 + 50);
}

TEST(Rechnen, BlankoAufDoppeltemWortfeld) {
  Spielstand st;
  lege(st, "H8", 'w', "eS");  // blank as E on the centre (2W), S beside it
  auf_die_bank(st, "ABCDE");
  rechnen(st);
  EXPECT_EQ(st.protokoll[0][0].buchstabe(), 'e');
  EXPECT_EQ(st.punkte, (0 + 1) * 2);
}

TEST(Rechnen, BuchstabenfaktorZaehltInBeidenWoertern) {
  // One tile on D8 (2L) forms a word across with a fixed tile and one down with another.
  Spielstand st = mit_haus();
  fixiere(st, "D7", 'w', "A");
  fixiere(st, "E8", 'w', "B");
  lege(st, "D8", 'w', "H");
  rechnen(st);
  EXPECT_EQ(st.lage, Lage::eins);
  EXPECT_EQ(felder(st.protokoll[0]), "D8 E8");
  EXPECT_EQ(felder(st.protokoll[1]), "D7 D8");
  EXPECT_EQ(st.wortpunkte[0], 2 * 2 + 3);
  EXPECT_EQ(st.wortpunkte[1], 1 + 2 * 2);
  EXPECT_EQ(st.punkte, 7 + 5);
}

TEST(Rechnen, EinStein_NurWaagrechtesWort) {
  Spielstand st = mit_haus();
  lege(st, "H11", 'w', "E");  // HAUSE across; nothing above or below H11
  rechnen(st);
  EXPECT_EQ(felder(st.protokoll[0]), "H11");
  EXPECT_EQ(felder(st.protokoll[1]), "H7 H8 H9 H10 H11");
  EXPECT_EQ(st.wortpunkte[0], 0);
  EXPECT_EQ(st.punkte, 6);
}

TEST(Rechnen, MehrAlsSiebenGelegteSteineZaehlenNull) {
  Spielstand st = mit_haus();
  lege(st, "G1", 'w', "EEEEEEEE");
  rechnen(st);
  EXPECT_EQ(st.gelegt.size(), 8u);
  EXPECT_EQ(st.punkte, 0);
  for (const auto& liste : st.protokoll) EXPECT_TRUE(liste.empty());
}

TEST(Rechnen, FaktorenKommenAusDenSaetzen) {
  // A (01, 1, 2), C (04, 3, 1), G (02, 1, 1) laid above the fixed A of HAUS on H8 (01, 1, 1).
  Spielstand st = mit_haus();
  for (const char* text : {"068 A01 M 1 2 001", "083 C04 M 3 1 008", "098 G02 M 1 1 031"}) {
    const TileRecord satz(text);
    st.a[static_cast<std::size_t>(satz.feld())] = Platz{satz, Bild::vorlage(satz.stein_nummer())};
    protokollieren(st, '+', satz);
  }
  rechnen(st);
  EXPECT_EQ(felder(st.protokoll[0]), "E8 F8 G8 H8");
  EXPECT_EQ(st.wortpunkte[0], (1 + 12 + 2 + 1) * 2);
}

TEST(Protokoll, GelegtUndZurueckgenommenHebtSichAuf) {
  Spielstand st;
  const TileRecord satz("100 E01 M 1 1 014");
  protokollieren(st, '+', TileRecord("099 A01 M 1 1 001"));
  protokollieren(st, '+', satz);
  protokollieren(st, '-', satz);
  ASSERT_EQ(st.gelegt.size(), 3u);
  EXPECT_EQ(st.gelegt.back().vorzeichen(), '-');
  protokoll_reinigen(st);
  ASSERT_EQ(st.gelegt.size(), 1u);
  EXPECT_EQ(st.gelegt[0].feld(), 99);

  protokollieren(st, '-', TileRecord("150 E01 M 1 1 015"));
  protokoll_reinigen(st);
  EXPECT_EQ(st.gelegt.size(), 1u);
  protokoll_reinigen(st);  // nothing pending: unchanged
  EXPECT_EQ(st.gelegt.size(), 1u);
}

TEST(Bank, SummeDerWerte) {
  Spielstand st;
  auf_die_bank(st, "AEHCKQ");  // 1, 1, 2, 4, 4, 10
  bb_summe(st);
  EXPECT_EQ(st.Text1, 22);
}

// The word lists as the rules describe them, walked square by square here without any of the engine's scan code:
// from each laid tile, scans stop at an empty square or the edge of the board, pick up fixed tiles, pass over
// tiles of the move; every list ends sorted by square without repeats.
struct Woerter {
  std::array<std::set<std::string>, 8> listen;
  bool anschluss = false;
};

Woerter von_hand(const Spielstand& st, Lage lage) {
  Woerter w;
  auto scan = [&](int p, int schritt, std::set<std::string>& ziel) {
    for (int q = p;;) {
      const int zeile = (q - 1) / 15, spalte = (q - 1) % 15;
      if ((schritt == 1 && spalte == 14) || (schritt == -1 && spalte == 0) || (schritt == 15 && zeile == 14) ||
          (schritt == -15 && zeile == 0)) {
        return;
      }
      q += schritt;
      const auto& satz = st.a[static_cast<std::size_t>(q)].satz;
      if (!satz.hat_stein()) return;
      if (satz.fest()) {
        ziel.insert("+" + satz.str());
        w.anschluss = true;
      }
    }
  };
  if (lage == Lage::ungueltig) return w;
  const auto& g = st.gelegt;
  if (lage == Lage::eins) {
    const int p = g[0].feld();
    w.listen[0].insert(std::string(g[0].text()));
    w.listen[1].insert(std::string(g[0].text()));
    scan(p, -1, w.listen[1]);
    scan(p, 1, w.listen[1]);
    scan(p, 15, w.listen[0]);
    scan(p, -15, w.listen[0]);
    return w;
  }
  const int entlang = lage == Lage::waagrecht ? 1 : 15;
  const int quer = lage == Lage::waagrecht ? 15 : 1;
  for (std::size_t i = 0; i < g.size(); ++i) {
    const int p = g[i].feld();
    w.listen[0].insert(std::string(g[i].text()));
    w.listen[i + 1].insert(std::string(g[i].text()));
    scan(p, -quer, w.listen[i + 1]);
    scan(p, quer, w.listen[i + 1]);
    scan(p, -entlang, w.listen[0]);
    scan(p, entlang, w.listen[0]);
  }
  return w;
}

// On random positions the engine's collection must give exactly the lists the plain walk gives.
TEST(Suche, SammelnGleichtDemEinfachenGang) {
  std::mt19937 zufall(7);
  auto wuerfel = [&](int von, int bis) { return std::uniform_int_distribution<int>(von, bis)(zufall); };
  auto vorraetig = [](const Spielstand& st) {
    for (int i = 1; i <= kSteine; ++i) {
      const char c = st.s[static_cast<std::size_t>(i)].satz.buchstabe();
      if (c >= 'A' && c <= 'Z') return std::string(1, c);
    }
    return std::string("_");
  };
  int mit_worten = 0;
  for (int runde = 0; runde < 2000; ++runde) {
    Spielstand st;
    const int fest = wuerfel(0, 60);
    for (int k = 0; k < fest; ++k) {
      const int n = wuerfel(1, kFelder);
      if (!st.a[static_cast<std::size_t>(n)].satz.hat_stein()) fixiere(st, feldname(n), 'w', vorraetig(st));
    }
    // Mostly a line of tiles, sometimes scattered ones, sometimes log entries of fixed or empty squares.
    const bool waagrecht = wuerfel(0, 1) == 1;
    int n = wuerfel(1, kFelder);
    for (int k = wuerfel(1, 7); k > 0 && st.gelegt.size() < 7; --k) {
      const auto& satz = st.a[static_cast<std::size_t>(n)].satz;
      if (!satz.hat_stein()) {
        lege(st, feldname(n), 'w', vorraetig(st));
      } else if (wuerfel(0, 9) == 0) {
        protokollieren(st, '+', satz);
      }
      n = wuerfel(0, 4) == 0 ? wuerfel(1, kFelder) : n + (waagrecht ? 1 : 15);
      if (n > kFelder) n = wuerfel(1, kFelder);
    }
    if (st.gelegt.empty() || st.gelegt.size() > 7) continue;

    st.lage = lage_bestimmen(st);
    woerter_sammeln(st);
    const auto erwartet = von_hand(st, st.lage);
    ASSERT_EQ(st.anschluss, erwartet.anschluss) << runde;
    for (std::size_t k = 0; k < 8; ++k) {
      std::vector<std::string> gesammelt;
      for (const auto& e : st.protokoll[k]) gesammelt.emplace_back(e.text());
      ASSERT_EQ(gesammelt, std::vector<std::string>(erwartet.listen[k].begin(), erwartet.listen[k].end()))
          << runde << " Liste " << k;
    }
    mit_worten += st.protokoll[0].size() >= 2;
  }
  EXPECT_GT(mit_worten, 500);  // the positions do make words, not just lone tiles
}

}  // namespace
}  // namespace kw
