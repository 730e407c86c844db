/*
 * Moves tiles between bag places (st.s), rack slots (st.bb) and board squares (st.a), each a
 * picture plus a TileRecord. Drops and double clicks move the picture and the record together;
 * accepted drops then rescore the move or give every empty place its empty record through
 * saeckchen(). buchstaben_ziehen picks tiles at random with st.zufall.generator, seeded from the
 * clock unless a nonzero seed was set. saeckchen_umschalten switches between the open bag and move
 * mode and may fix the laid tiles on closing.
 */
#include "board/bag_rack.h"

#include <chrono>

#include "board/fixing.h"
#include "engine/move_log.h"
#include "engine/scoring.h"

namespace kw {
namespace {

// At most seven tiles in play, movable board tiles plus rack tiles; draws and drops from the bag
// stop there.
constexpr int kGrenze = 7;

// Tile and picture of bag place i go to rack slot `slot`, whose empty record goes to the bag place.
void in_die_bank(Spielstand& st, int i, int slot) {
  auto& sack = st.s[static_cast<std::size_t>(i)];
  auto& bank = st.bb[static_cast<std::size_t>(slot)];
  // Swapping hands the rack slot's tileless record to the bag place, so the bag place ends up
  // empty without building a new record.
  std::swap(sack.satz, bank.satz);
  bank.bild = sack.bild;
  sack.bild = Bild::leer();
}

// A blank off the board shows and carries the plain blank again.
void blanko_vergessen(Platz& p) {
  // A value of "00" marks a blank; writing '_' at position 5 drops its chosen letter, and the
  // picture goes back to the template for the tile's number.
  if (p.satz.wert_text() == "00") {
    p.satz.setze(5, '_');
    p.bild = Bild::vorlage(p.satz.stein_nummer());
  }
}

// Only the low 32 bits of the tick count are kept.
std::uint32_t uhrzeit_saat() {
  return static_cast<std::uint32_t>(std::chrono::steady_clock::now().time_since_epoch().count());
}

}  // namespace

void fokus_erhalten(Spielstand& st, Ort::Art bereich) {
  switch (bereich) {
    case Ort::Art::brett: st.fokus = Fokus::brett; break;
    case Ort::Art::bank: st.fokus = Fokus::baenkchen; break;
    case Ort::Art::sack: st.fokus = Fokus::saeckchen; break;
  }
}

Zeiger zeigen(Spielstand& st, Ort ort) {
  const auto& satz = platz(st, ort).satz;
  // Text2 gets the record even when the pointer stays an arrow.
  st.Text2 = satz.str();
  return satz.hat_stein() && satz.status() == 'M' ? Zeiger::stein : Zeiger::pfeil;
}

// Always true: even an empty bag place starts a drag, and the drop decides what happens.
bool sack_druecken(Spielstand& st, int /*i*/) {
  fokus_erhalten(st, Ort::Art::sack);
  return true;
}

bool bank_druecken(Spielstand& st, int i) {
  fokus_erhalten(st, Ort::Art::bank);
  // Clears any start square left by an earlier press on the board.
  st.startfeld = 0;
  return st.bb[static_cast<std::size_t>(i)].satz.stein_nr() != "___";
}

void sack_doppelklick(Spielstand& st, int i) {
  fokus_erhalten(st, Ort::Art::sack);
  // The limit is checked before a slot is sought, so with seven in play nothing moves even when a
  // slot is free.
  if (steine_im_spiel(st) >= kGrenze) return;
  const int slot = freier_bankplatz(st);
  if (slot >= 0) in_die_bank(st, i, slot);
}

void auf_bank_fallen(Spielstand& st, Dialoge& dialoge, int i, Ort quelle) {
  // Only tiles taken from the bag count against the limit; a tile from the board is already in play.
  if (st.fokus == Fokus::saeckchen && steine_im_spiel(st) >= kGrenze) return;
  auto& slot = st.bb[static_cast<std::size_t>(i)];
  auto& q = platz(st, quelle);
  // Equal pictures (the same tile, or both empty) or a slot already showing a tile: one beep and
  // nothing moves.
  if (slot.bild == q.bild || slot.hat_bild()) {
    dialoge.piep(1);
  } else {
    slot.bild = q.bild;
    slot.satz.uebernimm(q.satz, 5, 7);
    slot.satz.uebernimm(q.satz, 15, 17);
    blanko_vergessen(slot);
    q.bild = Bild::leer();
    // The source keeps its characters 1–4 and 11–14 and gets no tile and status M.
    q.satz = TileRecord(std::string(q.satz.teil(1, 4)) + "___ M " + std::string(q.satz.teil(11, 14)) + "___");
    bb_summe(st);
  }
  // In move mode the move is rescored even after a refused drop.
  if (st.zugmodus) {
    protokoll_reinigen(st);
    if (!st.spielsituation_sichtbar) rechnen(st);
  }
}

void bank_doppelklick(Spielstand& st, int i) {
  fokus_erhalten(st, Ort::Art::bank);
  // Scanning down from slot 7 puts the tile in the rightmost slot without a picture; with no such
  // slot nothing moves.
  for (int k = 7; k >= 0; --k) {
    auto& frei = st.bb[static_cast<std::size_t>(k)];
    if (frei.hat_bild()) continue;
    auto& slot = st.bb[static_cast<std::size_t>(i)];
    std::swap(frei.satz, slot.satz);
    frei.bild = slot.bild;
    slot.bild = Bild::leer();
    return;
  }
}

void auf_sack_fallen(Spielstand& st, Dialoge& dialoge, int /*i*/, Ort quelle) {
  st.startfeld = 0;
  auto& q = platz(st, quelle);
  if (q.satz.stein_nr() == "___") {
    dialoge.piep(1);
    return;
  }
  // A tile always goes back to the bag place of its own number, wherever it was dropped.
  const int ziel = q.satz.stein_nummer();
  // The bag place is chosen by the tile's number, not by the drop target.
  auto& sack = st.s[static_cast<std::size_t>(ziel)];
  if (sack.bild == q.bild || sack.hat_bild()) {
    dialoge.piep(1);
    return;
  }
  sack.bild = q.bild;
  sack.satz = TileRecord(std::string("___ ") + std::string(q.satz.stein()) + " M _ _ " + std::string(q.satz.stein_nr()));
  blanko_vergessen(sack);
  q.bild = Bild::leer();
  if (quelle.art == Ort::Art::brett) {
    q.satz = leeres_feld(st, quelle.index);  // the printed premium is restored
  } else {
    q.satz = leerer_tag;
  }
  // Resets the records of all places now empty, the bag, rack and board.
  saeckchen(st);
}

void zufall_festlegen(Spielstand& st, std::uint32_t saat) {
  st.zufall.saat = saat;
  st.zufall.generator.seed(saat);
}

void buchstaben_ziehen(Spielstand& st) {
  // With no fixed seed the generator is reseeded from the clock on every call.
  if (!st.zufall.saat) st.zufall.generator.seed(uhrzeit_saat());
  // Each round rebuilds the pool of movable bag tiles and draws one uniformly; with four in play
  // at most three rounds run, fewer when the pool or the free slots run out.
  while (steine_im_spiel(st) < kGrenze) {
    std::vector<int> vorrat;
    for (int i = 1; i <= kSteine; ++i) {
      const auto& satz = st.s[static_cast<std::size_t>(i)].satz;
      if (satz.hat_stein() && satz.status() == 'M') vorrat.push_back(i);
    }
    const int slot = freier_bankplatz(st);
    if (vorrat.empty() || slot < 0) break;
    // vorrat is not empty here, so size() - 1 cannot wrap.
    std::uniform_int_distribution<std::size_t> wahl(0, vorrat.size() - 1);
    in_die_bank(st, vorrat[wahl(st.zufall.generator)], slot);
  }
  // In random play the bag is never opened and closed, which is what otherwise starts the move mode.
  if (!st.saeckchen_offen) st.zugmodus = true;
}

void saeckchen_umschalten(Spielstand& st, Dialoge& dialoge) {
  // Opening leaves move mode so that drops go to the rack only.
  if (!st.saeckchen_offen) {
    st.zugmodus = false;
    st.saeckchen_offen = true;
    return;
  }
  st.saeckchen_offen = false;
  if (!st.zugmodus) {
    bool fixieren_ja = st.optionen.spielsituation_gleich_fixieren();
    // The question comes only with at least one movable tile on the board; otherwise nothing is
    // fixed.
    if (!fixieren_ja && bewegliche_steine(st) >= 1) {
      fixieren_ja = dialoge.frage(kAchtung, "Sollen die gelegten Buchstaben jetzt fixiert werden?", Symbol::keins);
    }
    if (fixieren_ja) {
      st.situationsmodus = false;
      fixieren(st);
    }
  }
  // Closing always starts move mode and hides the game situation, fixed or not.
  st.zugmodus = true;
  st.spielsituation_sichtbar = false;
}

void saeckchen(Spielstand& st) {
  for (int i = 1; i <= kSteine; ++i) {
    auto& p = st.s[static_cast<std::size_t>(i)];
    if (!p.hat_bild()) p.satz = leerer_tag;
  }
  for (int n = 1; n <= kFelder; ++n) {
    auto& p = st.a[static_cast<std::size_t>(n)];
    // An empty square's record is rebuilt from its three-digit number and its current characters
    // 10–14.
    if (!p.hat_bild()) p.satz = TileRecord(dreistellig(n) + " ___ M" + std::string(p.satz.teil(10, 14)) + "___");
  }
  for (auto& p : st.bb) {
    if (!p.hat_bild()) p.satz = leerer_tag;
  }
}

}  // namespace kw
