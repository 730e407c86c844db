// The result list driven as the player drives it: taking moves over, laying listed words again, deleting and
// cleaning entries, the top totals and the clipboard texts.

#include <gtest/gtest.h>

#include "board/fixing.h"
#include "engine/scoring.h"
#include "fake_dialogs.h"
#include "lists/clipboard.h"
#include "commands/relay.h"
#include "lists/result_list.h"
#include "commands/take_over.h"
#include "position.h"

namespace kw {
namespace {

using test::auf_die_bank;
using test::feld;
using test::felder;
using test::fixiere;
using test::lege;
using test::mit_haus;

// Board, rack, log and score in one text, to see that an operation changed nothing.
std::string abbild(const Spielstand& st) {
  std::string s;
  for (const auto& p : st.a) s += p.satz.str() + std::to_string(p.bild.vorlage_nr() + 100 * p.bild.blanko_nr());
  for (const auto& p : st.bb) s += p.satz.str() + std::to_string(p.bild.vorlage_nr());
  for (const auto& e : st.gelegt) s += e.text();
  return s + std::to_string(st.punkte) + std::to_string(st.Text1);
}

// The letters on the rack, left to right.
std::string bank(const Spielstand& st) {
  std::string s;
  for (const auto& p : st.bb) {
    if (p.satz.hat_stein()) s += p.satz.buchstabe();
  }
  return s;
}

// The letters on squares von..bis of one row, "." for an empty square.
std::string reihe_lesen(const Spielstand& st, std::string_view von, std::string_view bis) {
  std::string s;
  for (int n = feld(von); n <= feld(bis); ++n) {
    const auto& satz = st.a[static_cast<std::size_t>(n)].satz;
    s += satz.hat_stein() ? satz.buchstabe() : '.';
  }
  return s;
}

int bewegliche(const Spielstand& st) {
  int n = 0;
  for (const auto& p : st.a) n += p.satz.hat_stein() && !p.satz.fest();
  return n;
}

void liste_setzen(Spielstand& st, const std::vector<std::string>& eintraege) {
  for (const auto& e : eintraege) ergebnis_aufnehmen(st, e);
  liste_aktualisieren(st);
}

// The line of ergebnis_sortiert that shows this entry.
int zeile_von(const Spielstand& st, const std::string& eintrag) {
  for (std::size_t i = 0; i < st.ergebnis_sortiert.size(); ++i) {
    if (st.ergebnis_sortiert[i] == eintrag) return static_cast<int>(i);
  }
  ADD_FAILURE() << "nicht in der Liste: " << eintrag;
  return -1;
}


// ---------------------------------------------------------------------------------------------------------------
// Taking a move over

TEST(Eintrag, TextDerPunkteUndFelder) {
  EXPECT_EQ(ergebnis_eintrag(5, "HAUS", feld("H8"), feld("H11")), "  5 HAUS H8 - H11");
  EXPECT_EQ(ergebnis_eintrag(23, "HAUS", feld("E8"), feld("H8")), " 23 HAUS E8 - H8");
  EXPECT_EQ(ergebnis_eintrag(112, "HAuS", feld("A12"), feld("A15")), "112 HAuS A12 - A15");
  EXPECT_EQ(ergebnis_eintrag(1000, "ZY", feld("O14"), feld("O15")), "1000 ZY O14 - O15");
}

TEST(Uebernehmen, ErsterZugUebernehmenAufraeumenUndWiederLegen) {
  Spielstand st;
  test::FakeDialoge dialoge;
  lege(st, "H8", 'w', "HAUS");
  auf_die_bank(st, "ERT");
  rechnen(st);
  ASSERT_EQ(st.punkte, 10);  // (2 + 1 + 1 + 1) on the double-word centre

  wort_uebernehmen(st, dialoge);
  wort_uebernehmen(st, dialoge);  // the same move again is not listed twice
  const std::vector<std::string> liste = {" 10 HAUS H8 - H11"};
  EXPECT_EQ(st.Ergebnisliste, liste);
  EXPECT_EQ(st.ergebnis_sortiert, liste);
  EXPECT_EQ(st.Top_5, "");
  EXPECT_EQ(st.gelegt.size(), 4u);  // the move stays on the board
  EXPECT_TRUE(dialoge.fragen.empty());

  aufraeumen(st);
  EXPECT_EQ(reihe_lesen(st, "H8", "H11"), "....");
  EXPECT_EQ(bank(st), "ERTHAUS");
  EXPECT_EQ(st.punkte, 0);

  auswahl_setzen(st, 0);
  wort_legen(st);
  EXPECT_EQ(reihe_lesen(st, "H7", "H12"), ".HAUS.");
  EXPECT_EQ(bank(st), "ERT");
  EXPECT_EQ(st.Text1, 3);
  EXPECT_EQ(st.punkte, 10);
  EXPECT_EQ(felder(st.protokoll[0]), "H8 H9 H10 H11");
  ASSERT_EQ(st.gelegt.size(), 4u);
  const auto& h = st.a[113];
  EXPECT_EQ(h.satz.text(), "113 H02 M 1 2 034");
  EXPECT_EQ(h.bild, Bild::vorlage(34));
  EXPECT_EQ(st.gelegt[0].text(), "+113 H02 M 1 2 034");
  EXPECT_EQ(st.Ergebnisliste, liste);  // laying again leaves the list alone
  for (int k = 0; k < 8; ++k) EXPECT_EQ(st.bb[static_cast<std::size_t>(k)].satz.hat_stein(), k < 3) << k;
}

TEST(Uebernehmen, UngueltigerOderFehlenderZugWirdNichtUebernommen) {
  Spielstand st;
  test::FakeDialoge dialoge;
  wort_uebernehmen(st, dialoge);  // nothing laid
  lege(st, "G7", 'w', "HAUS");    // beside the centre: scored 0
  auf_die_bank(st, "ERT");
  rechnen(st);
  ASSERT_EQ(st.punkte, 0);
  ASSERT_FALSE(st.protokoll[0].empty());
  wort_uebernehmen(st, dialoge);
  EXPECT_TRUE(st.Ergebnisliste.empty());
  EXPECT_TRUE(st.ergebnis_sortiert.empty());
}

TEST(Uebernehmen, EinzelnerSteinNimmtDasLaengereWort) {
  struct Fall {
    const char* name;
    std::vector<std::pair<const char*, const char*>> feste;  // square, letter
    const char* eintrag;
  };
  // B laid on the centre H8.
  const std::vector<Fall> faelle = {
      {"senkrecht laenger", {{"H7", "A"}, {"G8", "A"}, {"I8", "C"}}, " 24 ABC G8 - I8"},   // AB 8 + ABC 16
      {"gleich lang: waagrecht", {{"H7", "A"}, {"G8", "A"}}, " 16 AB H7 - H8"},           // 8 + 8
      {"waagrecht laenger", {{"H7", "A"}, {"H9", "C"}}, " 16 ABC H7 - H9"},
  };
  for (const auto& f : faelle) {
    Spielstand st;
    test::FakeDialoge dialoge;
    for (const auto& [wo, was] : f.feste) fixiere(st, wo, 'w', was);
    test::saeckchen_leeren_bis(st, 88);
    lege(st, "H8", 'w', "B");
    rechnen(st);
    wort_uebernehmen(st, dialoge);
    EXPECT_EQ(st.Ergebnisliste, std::vector<std::string>{f.eintrag}) << f.name;
  }
}

TEST(Uebernehmen, BlankoOhneBuchstabenWirdFuerDenEintragErfragt) {
  Spielstand st;
  test::FakeDialoge dialoge;
  lege(st, "H8", 'w', "HA_S");
  auf_die_bank(st, "ERT");
  rechnen(st);
  ASSERT_EQ(st.punkte, 8);
  dialoge.blanko_eingaben = {std::string("uu"), std::string("7"), std::string("U")};
  wort_uebernehmen(st, dialoge);
  EXPECT_EQ(dialoge.blanko_dialoge, 3);  // asked again until one letter came
  EXPECT_EQ(st.Ergebnisliste, std::vector<std::string>{"  8 HAuS H8 - H11"});
  EXPECT_EQ(st.a[feld("H10")].satz.text(), "115 _00 M 1 1 101");
  EXPECT_EQ(st.a[feld("H10")].bild, Bild::vorlage(101));
}

// ---------------------------------------------------------------------------------------------------------------
// The view and the top totals

TEST(Ansicht, ReihenfolgeNachPunktenGleichePunkteRueckwaertsAlphabetisch) {
  Spielstand st;
  liste_setzen(st, {"  7 OHR H8 - H10", "112 QUIZ H8 - H11", " 23 ABER H8 - H11", " 23 zebra H8 - H12"});
  const std::vector<std::string> ansicht = {"112 QUIZ H8 - H11", " 23 zebra H8 - H12", " 23 ABER H8 - H11",
                                           "  7 OHR H8 - H10"};
  EXPECT_EQ(st.ergebnis_sortiert, ansicht);
}

TEST(Ansicht, TrennlinienUndTopsummen) {
  struct Fall {
    int anzahl;
    bool maximal_10;
    const char* aufbau;  // one character per line: e entry, - separator
    const char *top5, *top10, *top20;
  };
  // Entries score 1..anzahl, so the best five of n score 5n - 10, the best ten 10n - 45, the best twenty 20n - 190.
  const std::vector<Fall> faelle = {
      {4, false, "eeee", "", "", ""},
      {5, false, "eeeee-", "15", "", ""},
      {9, false, "eeeee-eeee", "35", "", ""},
      {10, false, "eeeee-eeeee-", "40", "55", ""},
      {15, false, "eeeee-eeeee-eeeee", "65", "105", ""},
      {20, false, "eeeee-eeeee-eeeeeeeeee-", "90", "155", "210"},
      {23, false, "eeeee-eeeee-eeeeeeeeee-eee", "105", "185", "270"},
      {4, true, "eeee", "", "", ""},
      {9, true, "eeeee-eeee", "35", "", ""},
      {10, true, "eeeee-eeeee-", "40", "55", ""},
      {15, true, "eeeee-eeeee-", "65", "105", ""},
      {23, true, "eeeee-eeeee-", "105", "185", ""},
  };
  for (const auto& f : faelle) {
    Spielstand st;
    if (f.maximal_10) st.optionen.waehlen(0);
    std::vector<std::string> eintraege;
    for (int p = 1; p <= f.anzahl; ++p) eintraege.push_back(ergebnis_eintrag(p, "WORT", feld("H8"), feld("H11")));
    liste_setzen(st, eintraege);
    std::string aufbau;
    for (const auto& z : st.ergebnis_sortiert) aufbau += z == kTrennlinie ? '-' : 'e';
    const std::string name = std::to_string(f.anzahl) + (f.maximal_10 ? " maximal 10" : "");
    EXPECT_EQ(aufbau, f.aufbau) << name;
    EXPECT_EQ(st.ergebnis_sortiert.front(), ergebnis_eintrag(f.anzahl, "WORT", feld("H8"), feld("H11"))) << name;
    EXPECT_EQ(st.Top_5, f.top5) << name;
    EXPECT_EQ(st.Top_10, f.top10) << name;
    EXPECT_EQ(st.Top_20, f.top20) << name;
    EXPECT_EQ(st.Ergebnisliste.size(), static_cast<std::size_t>(f.anzahl)) << name;  // the option cuts the view only
  }
}

// ---------------------------------------------------------------------------------------------------------------
// Reading an entry back

TEST(EintragLesen, GueltigeUndUnvollstaendigeZeilen) {
  struct Fall {
    std::string zeile;
    std::optional<Ergebnis> erwartet;
  };
  const std::vector<Fall> faelle = {
      {" 23 HAUS H8 - H11", Ergebnis{23, "HAUS", 113, 116}},
      {"  5 HAuS E8 - H8", Ergebnis{5, "HAuS", 68, 113}},
      {"112 Z A15 - A15", Ergebnis{112, "Z", 15, 15}},
      {"1000 QUIZ O12 - O15", Ergebnis{1000, "QUIZ", 222, 225}},
      {" 23 \xC4RGER H8 - H12", Ergebnis{23, "\xC4RGER", 113, 117}},
      {std::string(kTrennlinie), std::nullopt},
      {"", std::nullopt},
      {" 23", std::nullopt},
      {" 23 HAUS", std::nullopt},
      {" 23 HAUS H8", std::nullopt},
      {" 23 HAUS H8 - ", std::nullopt},
      {" 23 HAUS H8 - H", std::nullopt},
      {" 23 HAUS H8 - HX", std::nullopt},
      {" 23 HAUS H0 - H3", std::nullopt},
      {" 23 HAUS H14 - H17", std::nullopt},
      {" 23 HAUS P1 - P4", std::nullopt},
      {" 23 HAUS h8 - h11", std::nullopt},
      {" 23 HAUS H8-H11", std::nullopt},
      {" 23 HAUS H8 - H11 ", std::nullopt},
      {" 23  HAUS H8 - H11", std::nullopt},
      {"    HAUS H8 - H11", std::nullopt},
      {"99999 HAUS H8 - H11", std::nullopt},
  };
  for (const auto& f : faelle) {
    const auto e = eintrag_lesen(f.zeile);
    ASSERT_EQ(e.has_value(), f.erwartet.has_value()) << '"' << f.zeile << '"';
    if (!e) continue;
    EXPECT_EQ(e->punkte, f.erwartet->punkte) << f.zeile;
    EXPECT_EQ(e->wort, f.erwartet->wort) << f.zeile;
    EXPECT_EQ(e->erstes_feld, f.erwartet->erstes_feld) << f.zeile;
    EXPECT_EQ(e->letztes_feld, f.erwartet->letztes_feld) << f.zeile;
  }
}

// ---------------------------------------------------------------------------------------------------------------
// Laying a listed word again

class Legen : public ::testing::Test {
 protected:
  Spielstand st = mit_haus();

  void lege_eintrag(const std::string& eintrag) {
    liste_setzen(st, {eintrag});
    auswahl_setzen(st, 0);
    wort_legen(st);
  }
};

TEST_F(Legen, SenkrechtVonObenNachUnten) {
  auf_die_bank(st, "DACH");
  lege_eintrag("  9 DACH D7 - G7");  // down onto the fixed H of HAUS
  std::string spalte;
  for (int n = feld("C7"); n <= feld("H7"); n += 15) {
    const auto& satz = st.a[static_cast<std::size_t>(n)].satz;
    spalte += satz.hat_stein() ? satz.buchstabe() : '.';
  }
  EXPECT_EQ(spalte, ".DACHH");
  EXPECT_EQ(st.gelegt.size(), 4u);
  EXPECT_EQ(felder(st.protokoll[0]), "D7 E7 F7 G7 H7");
  EXPECT_EQ(bank(st), "");
}

TEST_F(Legen, FesteSteineGehoerenZumWortFehlendeLassenLuecken) {
  auf_die_bank(st, "BUS");
  lege_eintrag("  9 BAUS H6 - H9");
  EXPECT_EQ(reihe_lesen(st, "H5", "H10"), ".BHAUS");  // H6 laid, H7..H9 fixed
  EXPECT_EQ(st.gelegt.size(), 1u);
  EXPECT_EQ(bank(st), "US");

  Spielstand erster;
  auf_die_bank(erster, "HUS");
  lege(erster, "O1", 'w', "EEEE");  // seven tiles drawn, so the bag allows a first move
  aufraeumen(erster);
  ASSERT_EQ(bank(erster), "HUSEEEE");
  liste_setzen(erster, {" 10 HAUS H8 - H11"});
  auswahl_setzen(erster, 0);
  wort_legen(erster);
  EXPECT_EQ(reihe_lesen(erster, "H8", "H11"), "H.US");  // no A: U and S still go to their own squares
  EXPECT_EQ(erster.punkte, 0);                          // a gap
}

TEST_F(Legen, BlankoBekommtDenKleinbuchstaben) {
  Spielstand erster;
  auf_die_bank(erster, "HA_S_");
  lege(erster, "O1", 'w', "EE");  // seven tiles drawn
  aufraeumen(erster);
  liste_setzen(erster, {"  8 HAuS H8 - H11"});
  auswahl_setzen(erster, 0);
  wort_legen(erster);
  const auto& u = erster.a[feld("H10")];
  EXPECT_EQ(u.satz.text(), "115 u00 M 1 1 101");
  EXPECT_EQ(u.bild, Bild::blanko(21));
  EXPECT_EQ(erster.punkte, 8);
  EXPECT_EQ(erster.bb[4].satz.text(), "___ _00 M _ _ 102");  // one blank named, the other untouched

  // The blank's square already holds a U: the blank is not laid and stays a plain blank on the rack.
  Spielstand besetzt;
  fixiere(besetzt, "H10", 'w', "U");
  auf_die_bank(besetzt, "HA_S");
  liste_setzen(besetzt, {"  8 HAuS H8 - H11"});
  auswahl_setzen(besetzt, 0);
  wort_legen(besetzt);
  EXPECT_EQ(reihe_lesen(besetzt, "H8", "H11"), "HAUS");
  EXPECT_EQ(bank(besetzt), "_");
  EXPECT_EQ(besetzt.bb[2].satz.text(), "___ _00 M _ _ 101");
}

TEST_F(Legen, InDerSpielsituationWirdNichtGerechnet) {
  auf_die_bank(st, "DACH");
  spielsituation_legen(st);
  lege_eintrag("  9 DACH D7 - G7");
  EXPECT_EQ(st.gelegt.size(), 4u);  // laid, but not scored
  EXPECT_EQ(st.punkte, 0);
  EXPECT_EQ(st.lage, Lage::ungueltig);
  EXPECT_TRUE(st.protokoll[0].empty());
}

TEST_F(Legen, OhneAuswahlTrennlinieOderUnlesbareZeileGeschiehtNichts) {
  auf_die_bank(st, "ERNTE");
  lege(st, "I7", 's', "ER");  // a trial on the board
  rechnen(st);
  bb_summe(st);
  std::vector<std::string> eintraege;
  for (int p = 1; p <= 5; ++p) eintraege.push_back(ergebnis_eintrag(p, "NET", feld("I8"), feld("I10")));
  eintraege.push_back(" 12 NET I8 - I16");
  liste_setzen(st, eintraege);
  ASSERT_EQ(st.ergebnis_sortiert[5], kTrennlinie);
  const std::string vorher = abbild(st);
  for (int zeile : {-1, 5, 7, 99, zeile_von(st, " 12 NET I8 - I16")}) {
    st.auswahl = zeile;
    wort_legen(st);
    EXPECT_EQ(abbild(st), vorher) << zeile;
  }
}

// ---------------------------------------------------------------------------------------------------------------
// Deleting

TEST(Loeschen, FrageJaUndNein) {
  Spielstand st;
  test::FakeDialoge dialoge;
  liste_setzen(st, {" 12 \xC4RGER H8 - H12", " 12 \xC4RGER H8 - H12", "  7 OHR H8 - H10", " 30 QUIZ A1 - A4"});
  const auto ansicht = st.ergebnis_sortiert;

  auswahl_setzen(st, 1);
  dialoge.antworten = {false};
  wort_loeschen(st, dialoge);
  ASSERT_EQ(dialoge.fragen.size(), 1u);
  EXPECT_EQ(dialoge.fragen[0].titel, "A c h t u n g !!!");
  EXPECT_EQ(dialoge.fragen[0].text, "Soll \" 12 ÄRGER H8 - H12\" gelöscht werden?");
  EXPECT_EQ(dialoge.fragen[0].symbol, Symbol::stopp);
  EXPECT_EQ(st.ergebnis_sortiert, ansicht);

  dialoge.antworten = {true};
  wort_loeschen(st, dialoge);  // both copies go
  EXPECT_EQ(st.Ergebnisliste, (std::vector<std::string>{"  7 OHR H8 - H10", " 30 QUIZ A1 - A4"}));
  EXPECT_EQ(st.ergebnis_sortiert, (std::vector<std::string>{" 30 QUIZ A1 - A4", "  7 OHR H8 - H10"}));

  st.auswahl = -1;
  wort_loeschen(st, dialoge);
  st.auswahl = 2;
  wort_loeschen(st, dialoge);
  EXPECT_EQ(dialoge.fragen.size(), 2u);  // no selection, no question
  EXPECT_EQ(st.Ergebnisliste.size(), 2u);
}

TEST(Loeschen, TopsummenNachNeinNeuBerechnet) {
  Spielstand st;
  test::FakeDialoge dialoge;
  std::vector<std::string> eintraege;
  for (int p = 1; p <= 12; ++p) eintraege.push_back(ergebnis_eintrag(p, "WORT", feld("H8"), feld("H11")));
  liste_setzen(st, eintraege);
  st.Top_5 = st.Top_10 = "alt";
  auswahl_setzen(st, 0);
  dialoge.antworten = {false};
  wort_loeschen(st, dialoge);
  EXPECT_EQ(st.Top_5, "50");
  EXPECT_EQ(st.Top_10, "75");

  liste_loeschen(st);  // no question
  EXPECT_TRUE(st.Ergebnisliste.empty());
  EXPECT_TRUE(st.ergebnis_sortiert.empty());
  EXPECT_EQ(st.Top_5 + st.Top_10 + st.Top_20, "");
  EXPECT_EQ(dialoge.fragen.size(), 1u);
}

// ---------------------------------------------------------------------------------------------------------------
// Cleaning the list

// HAUS fixed on H7..H10 and ERNSTEI on the rack. Trials are scored by laying them with the test helper on a copy,
// so the list holds what taking them over would have listed.
class Bereinigen : public ::testing::Test {
 protected:
  Spielstand st = mit_haus();
  test::FakeDialoge dialoge;

  void SetUp() override { auf_die_bank(st, "ERNSTEI"); }

  std::string versuch(std::string_view start, char richtung, std::string_view wort) {
    Spielstand probe = st;
    lege(probe, start, richtung, wort);
    rechnen(probe);
    wort_uebernehmen(probe, dialoge);
    EXPECT_EQ(probe.Ergebnisliste.size(), 1u) << wort;
    return probe.Ergebnisliste.at(0);
  }
};

TEST_F(Bereinigen, BehaeltWasNochPasstUndLoeschtWasSichGeaendertHat) {
  const std::string her = versuch("I7", 's', "ER");     // HER down from H7
  const std::string en = versuch("G10", 'w', "EN");     // EN across, ES down
  const std::string ste = versuch("I10", 's', "TE");    // STE down from H10
  const std::string na = versuch("G8", 's', "N");       // a single tile: NA down
  const std::string ane = versuch("I8", 's', "NE");     // ANE down from H8
  const std::string sein = versuch("F11", 's', "SEIN");  // crossing HAUSI
  liste_setzen(st, {her, en, ste, na, ane, sein, " 99 HAUS H1 - H44"});
  ASSERT_EQ(st.ergebnis_sortiert.size(), 8u);  // seven entries and a separator

  // The real move: a tile beside HER's R (a new cross word, other points) and one on STE's E square (another word).
  fixiere(st, "J6", 'w', "N");
  fixiere(st, "J10", 'w', "N");
  liste_bereinigen(st, dialoge);

  std::vector<std::string> erwartet = {en, na, ane, sein};
  std::sort(erwartet.begin(), erwartet.end(), TextOrdnung{});
  EXPECT_EQ(st.Ergebnisliste, erwartet);
  EXPECT_EQ(st.ergebnis_sortiert.size(), 4u);
  EXPECT_TRUE(dialoge.fragen.empty());
  EXPECT_FALSE(st.ohne_nachfrage);
  EXPECT_EQ(st.auswahl, -1);
  EXPECT_EQ(bewegliche(st), 0);  // the board is tidied, the rack whole again
  EXPECT_EQ(bank(st).size(), 7u);
  EXPECT_EQ(st.Text1, 7);
  EXPECT_EQ(st.punkte, 0);
  EXPECT_TRUE(st.gelegt.empty());
}

TEST_F(Bereinigen, EinzelnerSteinBehaeltSeinWaagrechtesWort) {
  const std::string hause = versuch("H11", 'w', "E");  // HAUSE across, E alone down
  const std::string ae = versuch("I8", 'w', "E");      // AE down, E alone across
  ASSERT_EQ(hause, "  6 HAUSE H7 - H11");
  ASSERT_EQ(ae, "  2 AE H8 - I8");
  // Wrong points: the single E scores HAUSE, not its one-letter column; wrong word: the E makes AE, not EA.
  liste_setzen(st, {hause, ae, "  9 HAUSE H7 - H11", "  2 EA H8 - I8"});
  liste_bereinigen(st, dialoge);
  std::vector<std::string> erwartet = {hause, ae};
  std::sort(erwartet.begin(), erwartet.end(), TextOrdnung{});
  EXPECT_EQ(st.Ergebnisliste, erwartet);
}

TEST_F(Bereinigen, AuchWaehrendEinerSpielsituation) {
  const std::string her = versuch("I7", 's', "ER");
  const std::string en = versuch("G10", 'w', "EN");
  liste_setzen(st, {her, en, " 20 HER H7 - J7"});  // the last one with points the move does not make
  spielsituation_legen(st);
  liste_bereinigen(st, dialoge);
  std::vector<std::string> erwartet = {her, en};
  std::sort(erwartet.begin(), erwartet.end(), TextOrdnung{});
  EXPECT_EQ(st.Ergebnisliste, erwartet);
}

TEST_F(Bereinigen, LeereListeUndDoppelteEintraege) {
  liste_bereinigen(st, dialoge);
  EXPECT_TRUE(st.Ergebnisliste.empty());
  EXPECT_FALSE(st.ohne_nachfrage);

  const std::string her = versuch("I7", 's', "ER");
  liste_setzen(st, {her, "  1 HER H7 - J7", "  1 HER H7 - J7"});  // the last two lines, listed twice
  liste_bereinigen(st, dialoge);
  EXPECT_EQ(st.Ergebnisliste, std::vector<std::string>{her});

  auswahl_setzen(st, 0);
  dialoge.antworten = {false};
  wort_loeschen(st, dialoge);  // asks as usual afterwards
  EXPECT_EQ(dialoge.fragen.size(), 1u);
}

// ---------------------------------------------------------------------------------------------------------------
// Clipboard

// The layout of the exports with the program's own line end, a lone CR.
TEST(Zwischenablage, Texte) {
  constexpr std::string_view cr = "\r";
  Spielstand st;
  EXPECT_EQ(top_5_fuer_zwischenablage(st, cr), "\r");
  EXPECT_EQ(top_10_fuer_zwischenablage(st, cr), "\r");
  EXPECT_EQ(alle_fuer_zwischenablage(st, cr), "\r");
  st.auswahl = 0;
  EXPECT_EQ(wort_fuer_zwischenablage(st), std::nullopt);

  std::vector<std::string> eintraege;
  for (int p = 1; p <= 4; ++p) eintraege.push_back(ergebnis_eintrag(p, "WORT", feld("H8"), feld("H11")));
  liste_setzen(st, eintraege);
  EXPECT_EQ(top_5_fuer_zwischenablage(st, cr), "\r");
  EXPECT_EQ(alle_fuer_zwischenablage(st, cr),
            "\r  4 WORT H8 - H11\r  3 WORT H8 - H11\r  2 WORT H8 - H11\r  1 WORT H8 - H11\r");

  for (int p = 5; p <= 9; ++p) ergebnis_aufnehmen(st, ergebnis_eintrag(p, "WORT", feld("H8"), feld("H11")));
  liste_aktualisieren(st);
  std::string top5 = "\r";
  for (int p = 9; p >= 5; --p) top5 += ergebnis_eintrag(p, "WORT", feld("H8"), feld("H11")) + "\r";
  EXPECT_EQ(top_5_fuer_zwischenablage(st, cr), top5);
  std::string top10 = top5 + std::string(kTrennlinie) + "\r";
  for (int p = 4; p >= 1; --p) top10 += ergebnis_eintrag(p, "WORT", feld("H8"), feld("H11")) + "\r";
  EXPECT_EQ(top_10_fuer_zwischenablage(st, cr), top10 + "\r");  // line 10 lies beyond the end: an empty line
  EXPECT_EQ(alle_fuer_zwischenablage(st, cr), top10);

  auswahl_setzen(st, 5);
  EXPECT_EQ(wort_fuer_zwischenablage(st), std::string(kTrennlinie));
  auswahl_setzen(st, 0);
  EXPECT_EQ(wort_fuer_zwischenablage(st), "  9 WORT H8 - H11");
  auswahl_setzen(st, 10);
  EXPECT_EQ(st.auswahl, -1);
  EXPECT_EQ(wort_fuer_zwischenablage(st), std::nullopt);
}

// On the clipboard every line end is the platform's, so the lines stay lines when pasted.
TEST(Zwischenablage, ZeilenendeDerPlattform) {
  Spielstand st;
  liste_setzen(st, {ergebnis_eintrag(9, "HAUS", feld("H8"), feld("H11")),
                    ergebnis_eintrag(4, "ES", feld("A1"), feld("A2"))});
  EXPECT_EQ(kZeilenende, "\n");
  EXPECT_EQ(alle_fuer_zwischenablage(st), "\n  9 HAUS H8 - H11\n  4 ES A1 - A2\n");
  EXPECT_EQ(top_5_fuer_zwischenablage(st), "\n");
}

}  // namespace
}  // namespace kw
