// The board operations driven as a player drives them: double clicks, presses and drops, the bag, fixing,
// releasing, tidying, the game situation and a new game.

#include <gtest/gtest.h>

#include "board/bag_rack.h"
#include "board/fixing.h"
#include "files/new_game.h"
#include "board/option_choice.h"
#include "board/placing.h"
#include "engine/scoring.h"
#include "fake_dialogs.h"
#include "lists/result_list.h"
#include "position.h"

namespace kw {
namespace {

using test::feld;

class Brett : public ::testing::Test {
 protected:
  Spielstand st;
  test::FakeDialoge dialoge;

  // Bag place of the first tile with this letter still in the bag.
  int sackplatz(char buchstabe) const {
    for (int i = 1; i <= kSteine; ++i) {
      const auto& satz = st.s[static_cast<std::size_t>(i)].satz;
      if (satz.hat_stein() && satz.buchstabe() == buchstabe) return i;
    }
    ADD_FAILURE() << "kein " << buchstabe << " im Säckchen";
    return 1;
  }
  // Rack slot holding this letter.
  int bankplatz(char buchstabe) const {
    for (int k = 0; k < 8; ++k) {
      const auto& satz = st.bb[static_cast<std::size_t>(k)].satz;
      if (satz.hat_stein() && satz.buchstabe() == buchstabe) return k;
    }
    ADD_FAILURE() << "kein " << buchstabe << " auf dem Bänkchen";
    return 0;
  }
  // Opens the bag, double-clicks these letters onto the rack and closes it again.
  void bank_fuellen(std::string_view buchstaben) {
    saeckchen_umschalten(st, dialoge);
    for (char c : buchstaben) sack_doppelklick(st, sackplatz(c));
    saeckchen_umschalten(st, dialoge);
  }
  // Drags the rack tile with this letter onto square `ziel`.
  void vom_bank_legen(char buchstabe, std::string_view ziel) {
    const int k = bankplatz(buchstabe);
    ASSERT_TRUE(bank_druecken(st, k));
    auf_brett_fallen(st, dialoge, feld(ziel), Ort::bank(k));
  }
  // Drags the board tile on `von` to `nach`.
  void ziehen(std::string_view von, std::string_view nach) {
    ASSERT_TRUE(brett_druecken(st, feld(von)));
    auf_brett_fallen(st, dialoge, feld(nach), Ort::brett(feld(von)));
  }
  std::string satz(std::string_view f) const { return st.a[static_cast<std::size_t>(feld(f))].satz.str(); }
  std::string bank(int k) const { return st.bb[static_cast<std::size_t>(k)].satz.str(); }
};

TEST_F(Brett, ErsterZugVomSaeckchenBisZumAufraeumen) {
  bank_fuellen("HAUSERT");
  EXPECT_TRUE(dialoge.fragen.empty());
  EXPECT_TRUE(st.zugmodus);
  EXPECT_FALSE(st.saeckchen_offen);
  EXPECT_EQ(steine_im_saeckchen(st), 95);
  EXPECT_EQ(bank(0), "___ H02 M _ _ 034");

  vom_bank_legen('H', "H8");
  EXPECT_EQ(satz("H8"), "113 H02 M 1 2 034");
  EXPECT_EQ(bank(0), "___ ___ M _ _ ___");
  EXPECT_EQ(st.lage, Lage::eins);
  EXPECT_EQ(st.punkte, 0);  // a single tile forms no word
  EXPECT_FALSE(st.brett_gesichert);

  vom_bank_legen('A', "H9");
  vom_bank_legen('U', "H10");
  vom_bank_legen('S', "H11");
  EXPECT_EQ(dialoge.pieptoene, (std::vector<int>{1, 1, 1, 1}));
  EXPECT_EQ(st.lage, Lage::waagrecht);
  EXPECT_EQ(st.gelegt.size(), 4u);
  EXPECT_EQ(st.punkte, (2 + 1 + 1 + 1) * 2);
  EXPECT_EQ(st.Text1, 3);  // E, R, T left on the rack

  aufraeumen(st);
  EXPECT_EQ(satz("H8"), "113 ___ M 1 2 ___");
  EXPECT_EQ(steine_im_spiel(st), 7);
  EXPECT_TRUE(st.gelegt.empty());
  EXPECT_EQ(st.punkte, 0);
  EXPECT_FALSE(st.brett_gesichert);
  // The board tiles fill the free slots in the order of their squares.
  EXPECT_EQ(bank(0), "___ H02 M _ _ 034");
  EXPECT_EQ(bank(1), "___ A01 M _ _ 001");
}

TEST_F(Brett, SteinZurueckAufsEigeneFeldUndWeiterziehen) {
  bank_fuellen("HAUSERT");
  vom_bank_legen('H', "H8");
  vom_bank_legen('A', "H9");
  const auto gelegt = st.gelegt;
  const Punkte punkte = st.punkte;

  // Pressed and released without moving: dropped back on its own square.
  ASSERT_TRUE(brett_druecken(st, feld("H9")));
  EXPECT_EQ(st.gelegt.size(), 1u);  // lifted: no longer part of the move
  EXPECT_EQ(st.punkte, 0);
  auf_brett_fallen(st, dialoge, feld("H9"), Ort::brett(feld("H9")));
  EXPECT_EQ(st.gelegt, gelegt);
  EXPECT_EQ(st.punkte, punkte);

  // Carried to another square: the old square gets its empty record back.
  ziehen("H9", "I8");
  EXPECT_EQ(satz("H9"), "114 ___ M 1 1 ___");
  EXPECT_EQ(satz("I8"), "128 A01 M 1 1 001");
  EXPECT_EQ(st.lage, Lage::senkrecht);
  EXPECT_EQ(st.punkte, (2 + 1) * 2);
}

TEST_F(Brett, AblageRegelnAufDemBrett) {
  // Before the bag was ever opened and closed nothing can be laid.
  test::auf_die_bank(st, "HAUSERT");
  ASSERT_TRUE(bank_druecken(st, 0));
  auf_brett_fallen(st, dialoge, feld("H8"), Ort::bank(0));
  EXPECT_FALSE(st.a[113].hat_bild());
  EXPECT_TRUE(dialoge.pieptoene.empty());

  saeckchen_umschalten(st, dialoge);
  saeckchen_umschalten(st, dialoge);
  test::fixiere(st, "G8", 'w', "Z");
  vom_bank_legen('H', "H8");
  dialoge.pieptoene.clear();

  vom_bank_legen('A', "G8");  // on a fixed tile: one beep
  vom_bank_legen('A', "H8");  // on a movable tile: two beeps
  EXPECT_EQ(dialoge.pieptoene, (std::vector<int>{1, 2}));
  EXPECT_EQ(satz("G8").substr(4, 3), "Z03");
  EXPECT_EQ(satz("H8").substr(4, 3), "H02");
  EXPECT_EQ(st.gelegt.size(), 1u);

  // Eight tiles in play (here: an eighth on the rack) refuse every drop silently.
  test::auf_die_bank(st, "E");
  ASSERT_EQ(steine_im_spiel(st), 8);
  dialoge.pieptoene.clear();
  vom_bank_legen('E', "H9");
  EXPECT_FALSE(st.a[feld("H9")].hat_bild());
  EXPECT_TRUE(dialoge.pieptoene.empty());
}

TEST_F(Brett, BlankoBekommtSeinenBuchstaben) {
  bank_fuellen("_AB");
  struct Fall {
    std::vector<std::optional<std::string>> eingaben;
    std::string satz;
    Bild bild;
    int dialoge;
  };
  const std::vector<Fall> faelle = {
      {{"E"}, "113 e00 M 1 2 101", Bild::blanko(5), 1},
      {{"ä"}, "113 \xE4" "00 M 1 2 101", Bild::blanko(27), 1},
      {{""}, "113 _00 M 1 2 101", Bild::blanko(30), 1},
      {{"ß", "ab", "7", std::nullopt, "q"}, "113 q00 M 1 2 101", Bild::blanko(17), 5},
  };
  for (const auto& f : faelle) {
    dialoge.blanko_eingaben.assign(f.eingaben.begin(), f.eingaben.end());
    dialoge.blanko_dialoge = 0;
    vom_bank_legen('_', "H8");
    EXPECT_EQ(satz("H8"), f.satz);
    EXPECT_EQ(st.a[113].bild, f.bild);
    EXPECT_EQ(dialoge.blanko_dialoge, f.dialoge);
    // Back to the rack by double click: a plain blank again.
    brett_doppelklick(st, 113);
    EXPECT_EQ(bank(0), "___ _00 M _ _ 101");
    EXPECT_EQ(st.bb[0].bild, Bild::vorlage(101));
    EXPECT_TRUE(st.gelegt.empty());
  }

  // A blank with its letter keeps it when moved on the board; back in the bag it is plain again.
  dialoge.blanko_eingaben = {"E"};
  dialoge.blanko_dialoge = 0;
  vom_bank_legen('_', "H8");
  ziehen("H8", "H9");
  EXPECT_EQ(satz("H9"), "114 e00 M 1 1 101");
  EXPECT_EQ(dialoge.blanko_dialoge, 1);
  ASSERT_TRUE(brett_druecken(st, 114));
  auf_sack_fallen(st, dialoge, 5, Ort::brett(114));
  EXPECT_EQ(st.s[101].satz.text(), "___ _00 M _ _ 101");
  EXPECT_EQ(st.s[101].bild, Bild::vorlage(101));
  EXPECT_EQ(satz("H9"), "114 ___ M 1 1 ___");
}

TEST_F(Brett, SiebenSteineImSpiel) {
  bank_fuellen("HAUSERT");
  saeckchen_umschalten(st, dialoge);  // open again
  const int e = sackplatz('E');
  sack_doppelklick(st, e);
  EXPECT_TRUE(st.s[static_cast<std::size_t>(e)].hat_bild());
  fokus_erhalten(st, Ort::Art::sack);
  auf_bank_fallen(st, dialoge, 7, Ort::sack(e));
  EXPECT_FALSE(st.bb[7].hat_bild());
  EXPECT_TRUE(dialoge.pieptoene.empty());

  // A tile from the board may still come back to the rack.
  saeckchen_umschalten(st, dialoge);
  vom_bank_legen('H', "H8");
  ASSERT_TRUE(brett_druecken(st, 113));
  auf_bank_fallen(st, dialoge, 7, Ort::brett(113));
  EXPECT_EQ(bank(7), "___ H02 M _ _ 034");
  EXPECT_EQ(satz("H8"), "113 ___ M 1 2 ___");
}

TEST_F(Brett, BankUndSaeckchenUntereinander) {
  test::auf_die_bank(st, "ABCDEFG");
  bank_doppelklick(st, 0);  // to the rightmost free slot
  EXPECT_EQ(bank(7), "___ A01 M _ _ 001");
  EXPECT_EQ(bank(0), "___ ___ M _ _ ___");
  test::auf_die_bank(st, "H");
  const auto vorher = st.bb;
  bank_doppelklick(st, 3);  // all eight full
  EXPECT_EQ(st.bb[3].satz, vorher[3].satz);

  // A rack tile dropped anywhere in the bag returns to its own place.
  auf_sack_fallen(st, dialoge, 50, Ort::bank(1));
  EXPECT_EQ(st.s[6].satz.text(), "___ B03 M _ _ 006");
  EXPECT_EQ(st.s[6].bild, Bild::vorlage(6));
  EXPECT_EQ(bank(1), "___ ___ M _ _ ___");
  // A bag tile dropped on the bag, or an empty place dragged, only beeps.
  auf_sack_fallen(st, dialoge, 50, Ort::sack(6));
  auf_sack_fallen(st, dialoge, 50, Ort::sack(1));
  EXPECT_EQ(dialoge.pieptoene, (std::vector<int>{1, 1}));
  EXPECT_EQ(st.s[6].satz.text(), "___ B03 M _ _ 006");

  // Dropping on an occupied rack slot beeps and keeps both tiles.
  auf_bank_fallen(st, dialoge, 2, Ort::sack(6));
  EXPECT_EQ(dialoge.pieptoene.size(), 3u);
  EXPECT_TRUE(st.s[6].hat_bild());
}

TEST_F(Brett, ZufallsziehungFuelltAufSieben) {
  zufall_festlegen(st, 42);
  test::auf_die_bank(st, "ABCDEF");
  buchstaben_ziehen(st);
  EXPECT_EQ(steine_im_spiel(st), 7);
  EXPECT_EQ(steine_im_saeckchen(st), 95);
  EXPECT_TRUE(st.zugmodus);  // the board takes the drawn tiles at once
  buchstaben_ziehen(st);
  EXPECT_EQ(steine_im_saeckchen(st), 95);

  Spielstand leer;
  test::saeckchen_leeren_bis(leer, 2);
  buchstaben_ziehen(leer);  // the bag runs out: two tiles, no error
  EXPECT_EQ(steine_im_spiel(leer), 2);
  EXPECT_EQ(steine_im_saeckchen(leer), 0);
  buchstaben_ziehen(leer);
  EXPECT_EQ(steine_im_spiel(leer), 2);
}

TEST_F(Brett, SpielsituationMitZwoelfSteinen) {
  saeckchen_umschalten(st, dialoge);
  spielsituation_legen(st);
  EXPECT_TRUE(st.spielsituation_sichtbar);
  const std::string wort = "KACHELWORTES";
  for (std::size_t k = 0; k < wort.size(); ++k) {
    const int i = sackplatz(wort[k]);
    EXPECT_TRUE(sack_druecken(st, i));
    auf_brett_fallen(st, dialoge, feld("H2") + static_cast<int>(k), Ort::sack(i));
  }
  EXPECT_EQ(st.gelegt.size(), 12u);
  EXPECT_EQ(bewegliche_steine(st), 12);
  EXPECT_EQ(st.punkte, 0);  // not scored while the situation is laid

  dialoge.antworten = {true};
  saeckchen_umschalten(st, dialoge);
  ASSERT_EQ(dialoge.fragen.size(), 1u);
  EXPECT_EQ(dialoge.fragen[0].titel, "A c h t u n g !!!");
  EXPECT_EQ(dialoge.fragen[0].text, "Sollen die gelegten Buchstaben jetzt fixiert werden?");
  EXPECT_EQ(bewegliche_steine(st), 0);
  EXPECT_EQ(satz("H8"), "113 W03 F 1 1 094");
  EXPECT_TRUE(st.gelegt.empty());
  EXPECT_TRUE(st.zugmodus);
  EXPECT_FALSE(st.situationsmodus);
  EXPECT_FALSE(st.spielsituation_sichtbar);
}

TEST_F(Brett, LeererSaeckchenplatzMachtKeinenStein) {
  saeckchen_umschalten(st, dialoge);
  spielsituation_legen(st);
  const int h = sackplatz('H');
  auf_brett_fallen(st, dialoge, feld("H8"), Ort::sack(h));
  st.brett_gesichert = true;
  dialoge.pieptoene.clear();
  const auto gelegt = st.gelegt;

  ASSERT_TRUE(sack_druecken(st, h));  // the place is empty now, yet it can be dragged
  auf_brett_fallen(st, dialoge, feld("H9"), Ort::sack(h));
  EXPECT_EQ(satz("H9"), "114 ___ M 1 1 ___");
  EXPECT_FALSE(st.a[feld("H9")].hat_bild());
  EXPECT_EQ(dialoge.blanko_dialoge, 0);
  EXPECT_EQ(st.gelegt, gelegt);
  EXPECT_TRUE(dialoge.pieptoene.empty());
  EXPECT_TRUE(st.brett_gesichert);
}

TEST_F(Brett, SaeckchensteinAufsStartfeldEinesZugesWirdGelegt) {
  saeckchen_umschalten(st, dialoge);
  spielsituation_legen(st);
  auf_brett_fallen(st, dialoge, feld("H8"), Ort::sack(sackplatz('H')));
  ziehen("H8", "H9");  // startfeld stays H8
  ASSERT_EQ(st.startfeld, feld("H8"));
  dialoge.pieptoene.clear();

  const int a = sackplatz('A');
  auf_brett_fallen(st, dialoge, feld("H8"), Ort::sack(a));
  EXPECT_EQ(satz("H8"), "113 A01 M 1 2 001");
  EXPECT_EQ(st.a[feld("H8")].bild, Bild::vorlage(a));
  EXPECT_FALSE(st.s[static_cast<std::size_t>(a)].hat_bild());
  EXPECT_EQ(st.gelegt.size(), 2u);
  EXPECT_EQ(dialoge.pieptoene, std::vector<int>{1});
}

TEST_F(Brett, ZiehenBeiOffenemSaeckchenLaesstDenZugmodusAus) {
  zufall_festlegen(st, 3);
  saeckchen_umschalten(st, dialoge);
  buchstaben_ziehen(st);
  EXPECT_EQ(steine_im_spiel(st), 7);
  EXPECT_FALSE(st.zugmodus);
  vom_bank_legen(st.bb[0].satz.buchstabe(), "H8");  // still drawing: nothing goes to the board
  EXPECT_FALSE(st.a[feld("H8")].hat_bild());
}

TEST_F(Brett, SaeckchenSchliessenFixiertUndLeertDieListen) {
  ASSERT_TRUE(st.optionen.liste_beim_fixieren_loeschen());
  saeckchen_umschalten(st, dialoge);
  spielsituation_legen(st);
  auf_brett_fallen(st, dialoge, feld("H8"), Ort::sack(sackplatz('H')));
  for (const char* e : {" 10 HA H8 - H9", "  9 AB A1 - A2", "  8 AC A1 - A2", "  7 AD A1 - A2", "  6 AE A1 - A2"}) {
    ergebnis_aufnehmen(st, e);
  }
  liste_aktualisieren(st);
  ASSERT_EQ(st.Top_5, "40");

  dialoge.antworten = {true};
  saeckchen_umschalten(st, dialoge);
  EXPECT_EQ(satz("H8"), "113 H02 F 1 1 034");
  EXPECT_TRUE(st.Ergebnisliste.empty());
  EXPECT_TRUE(st.ergebnis_sortiert.empty());
  EXPECT_EQ(st.Top_5, "");
}

TEST_F(Brett, SaeckchenSchliessenOhneFixieren) {
  // No movable tile and the option "nein": no question, nothing fixed.
  saeckchen_umschalten(st, dialoge);
  saeckchen_umschalten(st, dialoge);
  EXPECT_TRUE(dialoge.fragen.empty());

  // Answer No: the tiles stay movable and situationsmodus stays on.
  saeckchen_umschalten(st, dialoge);
  spielsituation_legen(st);
  const int h = sackplatz('H');
  auf_brett_fallen(st, dialoge, 113, Ort::sack(h));
  dialoge.antworten = {false};
  saeckchen_umschalten(st, dialoge);
  EXPECT_EQ(satz("H8"), "113 H02 M 1 2 034");
  EXPECT_TRUE(st.situationsmodus);
  EXPECT_TRUE(st.zugmodus);

  // The option "ja" fixes without asking.
  option_waehlen(st, 2);
  saeckchen_umschalten(st, dialoge);
  saeckchen_umschalten(st, dialoge);
  EXPECT_EQ(dialoge.fragen.size(), 1u);
  EXPECT_EQ(satz("H8"), "113 H02 F 1 1 034");
}

TEST_F(Brett, FixierenUndWiederLoesen) {
  bank_fuellen("HAUSERT");
  vom_bank_legen('H', "H8");
  vom_bank_legen('A', "H9");
  ergebnis_aufnehmen(st, " 10 HA H8 - H9");
  liste_aktualisieren(st);
  option_waehlen(st, 7);  // keep the list when fixing
  fixieren(st);
  EXPECT_EQ(satz("H8"), "113 H02 F 1 1 034");
  EXPECT_TRUE(st.gelegt.empty());
  EXPECT_EQ(st.Ergebnisliste.size(), 1u);
  fixieren(st);
  EXPECT_EQ(satz("H8"), "113 H02 F 1 1 034");

  sos_umschalten(st);
  sos_umschalten(st);
  EXPECT_FALSE(st.sos_markiert);
  brett_klick(st, dialoge, 113);  // not armed: nothing
  EXPECT_TRUE(dialoge.fragen.empty());

  sos_umschalten(st);
  dialoge.antworten = {false};
  brett_klick(st, dialoge, 113);
  EXPECT_EQ(dialoge.fragen.back().text, "Sollen der Buchstabe H wieder gelöst werden?");
  EXPECT_EQ(satz("H8"), "113 H02 F 1 1 034");
  EXPECT_FALSE(st.sos_markiert);

  sos_umschalten(st);
  dialoge.antworten = {true};
  brett_klick(st, dialoge, 113);
  EXPECT_EQ(satz("H8"), "113 H02 M 1 2 034");
  EXPECT_TRUE(st.saeckchen_offen);
  EXPECT_TRUE(st.spielsituation_sichtbar);
  EXPECT_TRUE(st.situationsmodus);
  EXPECT_FALSE(st.zugmodus);
  EXPECT_FALSE(st.sos_markiert);
  EXPECT_TRUE(st.gelegt.empty());

  // An empty square asks about "_" and still opens the game situation.
  Spielstand leer;
  sos_umschalten(leer);
  dialoge.antworten = {true};
  brett_klick(leer, dialoge, 1);
  EXPECT_EQ(dialoge.fragen.back().text, "Sollen der Buchstabe _ wieder gelöst werden?");
  EXPECT_EQ(leer.a[1].satz.text(), "001 ___ M 1 3 ___");
  EXPECT_TRUE(leer.spielsituation_sichtbar);

  // Fixing with the option "ja" clears the lists.
  option_waehlen(st, 6);
  fixieren(st);
  EXPECT_TRUE(st.Ergebnisliste.empty());
  EXPECT_TRUE(st.ergebnis_sortiert.empty());
}

TEST_F(Brett, AufraeumenMitWenigerFreienPlaetzenAlsSteinen) {
  bank_fuellen("HAUS_ER");
  dialoge.blanko_eingaben = {"T"};
  vom_bank_legen('H', "H8");
  vom_bank_legen('_', "H9");
  vom_bank_legen('U', "H10");
  vom_bank_legen('S', "H11");
  test::auf_die_bank(st, "LMNO");  // four more: one free slot left
  aufraeumen(st);
  EXPECT_EQ(bewegliche_steine(st), 3);
  EXPECT_EQ(satz("H8"), "113 ___ M 1 2 ___");
  EXPECT_TRUE(st.gelegt.empty());

  aufraeumen(st);  // nothing free: the tiles stay, the log stays empty
  EXPECT_EQ(bewegliche_steine(st), 3);
  EXPECT_EQ(satz("H9"), "114 t00 M 1 1 101");

  // With room the blank comes back plain.
  auf_sack_fallen(st, dialoge, 1, Ort::bank(0));
  auf_sack_fallen(st, dialoge, 1, Ort::bank(1));
  aufraeumen(st);
  EXPECT_EQ(bank(0), "___ _00 M _ _ 101");
  EXPECT_EQ(st.bb[0].bild, Bild::vorlage(101));
}

// Only tidying that has something to tidy makes the board count as unsaved.
TEST_F(Brett, AufraeumenOhneBeweglicheSteineLaesstDasBrettGesichert) {
  bank_fuellen("HAUSERT");
  aufraeumen(st);
  EXPECT_TRUE(st.brett_gesichert);
  vom_bank_legen('H', "H8");
  vom_bank_legen('A', "H9");
  fixieren(st);
  st.brett_gesichert = true;  // saved after fixing
  aufraeumen(st);
  EXPECT_TRUE(st.brett_gesichert);
  vom_bank_legen('U', "H10");
  st.brett_gesichert = true;  // saved with the U lying loose
  aufraeumen(st);
  EXPECT_FALSE(st.brett_gesichert);
  EXPECT_EQ(bewegliche_steine(st), 0);
}

TEST_F(Brett, DoppelklickAufsBrettRechnetAuchInDerSpielsituation) {
  saeckchen_umschalten(st, dialoge);
  spielsituation_legen(st);
  for (const char* f : {"H8", "H9"}) auf_brett_fallen(st, dialoge, feld(f), Ort::sack(sackplatz('E')));
  EXPECT_EQ(st.punkte, 0);
  EXPECT_EQ(st.gelegt.size(), 2u);
  const bool gesichert = st.brett_gesichert;
  brett_doppelklick(st, feld("H9"));
  EXPECT_EQ(st.lage, Lage::eins);
  EXPECT_EQ(st.gelegt.size(), 1u);
  EXPECT_EQ(st.brett_gesichert, gesichert);
  // An empty or fixed square changes nothing.
  brett_doppelklick(st, feld("A1"));
  EXPECT_EQ(st.gelegt.size(), 1u);
}

TEST_F(Brett, ZeigerUndText2) {
  test::fixiere(st, "H8", 'w', "Q");
  test::lege(st, "H9", 'w', "I");
  test::auf_die_bank(st, "E");
  struct Fall {
    Ort ort;
    Zeiger zeiger;
    std::string text2;
  };
  const std::vector<Fall> faelle = {
      {Ort::brett(113), Zeiger::pfeil, "113 Q10 F 1 1 067"},
      {Ort::brett(114), Zeiger::stein, "114 I01 M 1 1 038"},
      {Ort::brett(1), Zeiger::pfeil, "001 ___ M 1 3 ___"},
      {Ort::bank(0), Zeiger::stein, "___ E01 M _ _ 014"},
      {Ort::bank(1), Zeiger::pfeil, "___ ___ M _ _ ___"},
      {Ort::sack(2), Zeiger::stein, "___ A01 M _ _ 002"},
  };
  for (const auto& f : faelle) {
    EXPECT_EQ(zeigen(st, f.ort), f.zeiger) << f.text2;
    EXPECT_EQ(st.Text2, f.text2);
  }
  EXPECT_FALSE(brett_druecken(st, 113));
  EXPECT_FALSE(brett_druecken(st, 1));
  EXPECT_FALSE(bank_druecken(st, 1));
  EXPECT_TRUE(bank_druecken(st, 0));
}

TEST_F(Brett, SaeckchenRaeumtLeerePlaetzeAuf) {
  st.s[5].satz = TileRecord("___ A01 M _ _ 005");
  st.s[5].bild = Bild::leer();
  st.a[21].satz = TileRecord("___ ___ F 1 1 ___");
  st.bb[2].satz = TileRecord("___ Z03 M _ _ 097");
  saeckchen(st);
  EXPECT_EQ(st.s[5].satz, leerer_tag);
  EXPECT_EQ(st.a[21].satz.text(), "021 ___ M 1 1 ___");
  EXPECT_EQ(st.bb[2].satz, leerer_tag);
}

TEST_F(Brett, NeuesSpiel) {
  neu_Click(st, dialoge);  // saved board: no question
  EXPECT_TRUE(dialoge.fragen.empty());

  bank_fuellen("HAUSERT");
  vom_bank_legen('H', "H8");
  fixieren(st);
  ergebnis_aufnehmen(st, " 10 HA H8 - H9");
  liste_aktualisieren(st);
  st.titel = st.titel.substr(0, kTitelKern) + "      Spiel: alt";

  dialoge.antworten = {true};
  neu_Click(st, dialoge);
  ASSERT_EQ(dialoge.fragen.size(), 1u);
  EXPECT_EQ(dialoge.fragen[0].titel, "A C H T U N G !!!");
  EXPECT_EQ(dialoge.fragen[0].text, "Sollte das derzeitige Brett noch gesichert werden?");
  EXPECT_EQ(dialoge.fragen[0].symbol, Symbol::frage);
  EXPECT_TRUE(st.dateien.panel[kSpeicherpanel].sichtbar);
  EXPECT_TRUE(st.a[113].hat_bild());  // untouched

  // "Nein": the command goes on without the save panel, and the board counts as saved.
  Spielstand nein = st;
  nein.brett_gesichert = false;
  nein.dateien.panel[kSpeicherpanel].sichtbar = false;
  dialoge.antworten = {false};
  neu_Click(nein, dialoge);
  ASSERT_EQ(dialoge.fragen.size(), 2u);
  EXPECT_EQ(dialoge.fragen[1].text, "Sollte das derzeitige Brett noch gesichert werden?");
  EXPECT_FALSE(nein.dateien.panel[kSpeicherpanel].sichtbar);
  EXPECT_TRUE(nein.brett_gesichert);
  EXPECT_FALSE(nein.a[113].hat_bild());
  EXPECT_TRUE(nein.Ergebnisliste.empty());
  dialoge.fragen.pop_back();

  neu_Click(st, dialoge);  // counts as saved now
  EXPECT_EQ(dialoge.fragen.size(), 1u);
  EXPECT_EQ(satz("H8"), "113 ___ M 1 2 ___");
  EXPECT_EQ(steine_im_saeckchen(st), 102);
  EXPECT_EQ(st.s[101].satz.text(), "___ _00 M _ _ 101");
  EXPECT_EQ(steine_im_spiel(st), 0);
  EXPECT_TRUE(st.Ergebnisliste.empty());
  EXPECT_TRUE(st.ergebnis_sortiert.empty());
  EXPECT_EQ(st.titel, grundtitel().substr(0, kTitelKern));
  EXPECT_TRUE(st.zugmodus);  // the mode is kept
}

TEST_F(Brett, OptionenWirkenSofort) {
  for (int i = 1; i <= 15; ++i) ergebnis_aufnehmen(st, (i < 10 ? "  " : " ") + std::to_string(i) + " WORT H8 - H11");
  liste_aktualisieren(st);
  EXPECT_EQ(st.ergebnis_sortiert.size(), 17u);
  option_waehlen(st, 0);
  EXPECT_EQ(st.ergebnis_sortiert.size(), 12u);
  EXPECT_EQ(st.Top_20, "");
  option_waehlen(st, 1);
  EXPECT_EQ(st.ergebnis_sortiert.size(), 17u);

  EXPECT_FALSE(ziehen_sichtbar(st));
  EXPECT_TRUE(saeckchen_knopf_sichtbar(st));
  EXPECT_FALSE(spiel_speichern_aktiv(st));
  option_waehlen(st, 5);
  option_waehlen(st, 9);
  EXPECT_TRUE(ziehen_sichtbar(st));
  EXPECT_FALSE(saeckchen_knopf_sichtbar(st));
  EXPECT_TRUE(spiel_speichern_aktiv(st));
  st.saeckchen_offen = true;  // an open bag can still be closed
  EXPECT_TRUE(saeckchen_knopf_sichtbar(st));
}

}  // namespace
}  // namespace kw
