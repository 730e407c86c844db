// Undo and redo over a game played the way a player plays it, compared with the game file written before each step.

#include "history/undo_history.h"

#include <gtest/gtest.h>

#include <functional>

#include "board/bag_rack.h"
#include "board/fixing.h"
#include "commands/keyboard_laying.h"
#include "board/placing.h"
#include "engine/word_breakdown.h"
#include "fake_dialogs.h"
#include "files/game_file.h"
#include "commands/relay.h"
#include "commands/take_over.h"
#include "position.h"
#include "temp_dir.h"

namespace kw {
namespace {

using test::feld;

// Fixture whose state, dialogs, cursor and history are shared by every step lambda below. The base
// class supplies the temporary directory that pfad() resolves into.
class Rueckgaengig : public test::MitVerzeichnis {
 protected:
  Spielstand st;
  test::FakeDialoge dialoge;
  Schreibmarke m;
  Verlauf verlauf;

  // The game file of the state, and what the file does not hold: flags, word lists and totals.
  std::string bild() {
    // Writing goes through a copy, so taking a picture cannot alter the state that the next step
    // starts from.
    Spielstand kopie = st;
    EXPECT_FALSE(spielstand_schreiben(kopie, pfad("stand.txt")));
    std::string b = inhalt(pfad("stand.txt"));
    // Fields are concatenated, some with no separator, so the result is good only for equality
    // checks and not for parsing back.
    b += "|zug" + std::to_string(st.zugmodus) + std::to_string(st.situationsmodus) +
         std::to_string(st.spielsituation_sichtbar) + std::to_string(st.saeckchen_offen) +
         std::to_string(st.sos_markiert) + std::to_string(static_cast<int>(st.fokus)) + std::to_string(st.startfeld) +
         "|" + std::to_string(st.Text1) + "|" + lage_text(st.lage) + std::to_string(st.anschluss) + "|" + st.Top_5 +
         "|" + std::to_string(st.auswahl);
    for (const auto& zeile : wortpunkte_zeilen(st)) b += "|" + zeile;
    for (const auto& zeile : st.ergebnis_sortiert) b += "|" + zeile;
    return b;
  }
  // Each step captures this, so it may only run while the fixture is alive.
  std::function<void()> taste(std::string zeichen) {
    return [this, zeichen] { buchstabe_tippen(st, dialoge, m, zeichen); };
  }
  // Presses the bank slot first and then drops it on the target field. The raw pointer ziel must
  // outlive the step, which string literals do.
  std::function<void()> vom_bank(int slot, const char* ziel) {
    return [this, slot, ziel] {
      bank_druecken(st, slot);
      auf_brett_fallen(st, dialoge, feld(ziel), Ort::bank(slot));
    };
  }
};

TEST_F(Rueckgaengig, GemischteSchritteGebenDieDateienVorJedemSchrittZurueck) {
  auto sack = [this] { saeckchen_umschalten(st, dialoge); };
  // Every entry is one player action. Entries that change nothing must leave no history entry; the
  // count check after the loop relies on this.
  const std::vector<std::function<void()>> schritte = {
      sack, taste("H"), taste("A"), taste("U"), taste("S"), taste("E"), taste("R"), taste("T"), sack,
      [this] { marke_klicken(st, m, feld("H8")); },  // the cursor is no step
      taste("H"), taste("A"), taste("U"), taste("S"),
      taste("Q"),  // beeps, lays nothing: no step
      [this] { eingabe(st, dialoge); },
      [this] { rueckschritt(st, dialoge, m); },
      vom_bank(0, "H11"),
      [this] {
        brett_druecken(st, feld("H11"));
        auf_brett_fallen(st, dialoge, feld("I11"), Ort::brett(feld("H11")));
      },
      [this] { brett_doppelklick(st, feld("I11")); },
      [this] { fixieren(st); },
      sack, taste("E"), taste("N"), sack,
      [this] { bank_doppelklick(st, 1); },
      [this] {
        marke_klicken(st, m, feld("G9"));
        marke_drehen(m);
        buchstabe_tippen(st, dialoge, m, "E");
      },
      taste("N"),
      [this] { eingabe(st, dialoge); },
      [this] { abbrechen(st, m); },
      [this] { liste_loeschen(st); },
      sack, [this] { spielsituation_legen(st); },
      [this] {
        // Stones are searched from index 1 up to kSteine, and the first one with an image is
        // dropped on B2. If no stone has an image, the step changes nothing.
        for (int i = 1; i <= kSteine; ++i) {
          if (st.s[static_cast<std::size_t>(i)].hat_bild()) {
            auf_brett_fallen(st, dialoge, feld("B2"), Ort::sack(i));
            return;
          }
        }
      },
      [this] {
        // Queues a yes answer for the question that the bag toggle asks through the fake dialogs.
        dialoge.antworten.push_back(true);
        saeckchen_umschalten(st, dialoge);
      },
  };
  std::vector<std::string> vorher;
  // Each step follows the same order: take the picture, record, act, then close. The picture is
  // kept only when the undo count grew, so vorher[i] is the state before the i-th step that
  // counted.
  for (const auto& schritt : schritte) {
    const std::string b = bild();
    const std::size_t zahl = verlauf.schritte_zurueck();
    verlauf.aufzeichnen(st);
    schritt();
    verlauf.abschliessen(st);
    if (verlauf.schritte_zurueck() > zahl) vorher.push_back(b);
  }
  EXPECT_EQ(vorher.size(), schritte.size() - 2);  // the cursor and the beep left nothing
  const std::string ende = bild();

  // Counts i down from size-1 to 0. Testing i-- > 0 stops before the unsigned index wraps.
  for (std::size_t i = vorher.size(); i-- > 0;) {
    ASSERT_TRUE(verlauf.rueckgaengig(st));
    ASSERT_EQ(bild(), vorher[i]) << "rückgängig bis vor Schritt " << i;
    EXPECT_FALSE(st.brett_gesichert);
  }
  EXPECT_FALSE(verlauf.kann_rueckgaengig());
  EXPECT_FALSE(verlauf.rueckgaengig(st));

  // Starts at 1 because the first redo restores the state before the second counted step. The
  // extra redo after the loop reaches ende.
  for (std::size_t i = 1; i < vorher.size(); ++i) {
    ASSERT_TRUE(verlauf.wiederholen(st));
    ASSERT_EQ(bild(), vorher[i]) << "wiederholt bis vor Schritt " << i;
  }
  ASSERT_TRUE(verlauf.wiederholen(st));
  EXPECT_EQ(bild(), ende);
  EXPECT_FALSE(verlauf.kann_wiederholen());

  // A new step after an undo: what could be redone is gone.
  verlauf.rueckgaengig(st);
  verlauf.rueckgaengig(st);
  EXPECT_TRUE(verlauf.kann_wiederholen());
  verlauf.aufzeichnen(st);
  aufraeumen(st);
  EXPECT_FALSE(verlauf.kann_wiederholen());
  verlauf.leeren();
  EXPECT_FALSE(verlauf.kann_rueckgaengig());
}

// History limit: 600 steps are recorded and only 500 can be undone.
TEST_F(Rueckgaengig, DieLetzten500SchritteBleiben) {
  Verlauf v;
  for (int i = 0; i < 600; ++i) {
    // Records st while punkte still holds i, before this step changes it.
    v.aufzeichnen(st);
    st.punkte = i + 1;
  }
  int zurueck = 0;
  while (v.rueckgaengig(st)) ++zurueck;
  EXPECT_EQ(zurueck, 500);
  // Worked through: the 100 oldest entries, for i 0 to 99, are dropped. The oldest kept entry is
  // the one recorded at i = 100, when punkte was 100 from the previous step.
  EXPECT_EQ(st.punkte, 100);  // the game before step 101
}

}  // namespace
}  // namespace kw
