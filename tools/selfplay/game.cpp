/*
 * Plays one self-play game between two players, deterministically from a seed. The constructor
 * fills the bag with one code per tile, shuffles it with the seeded generator and draws both
 * racks. spielen then alternates turns: stellung turns the board, rack and bag into a
 * finder::Stellung, finder::alle_zuege lists every move, the equity::Bewerter picks the highest
 * equity, and legen or tauschen changes the board, racks and bag and refills the rack. brett_,
 * bank_, beutel_ and zufall_ are shared by all these steps, so the same seed replays the same
 * game.
 */
#include "game.h"

#include <algorithm>
#include <sstream>

#include "engine/board_geometry.h"
#include "engine/tile_set.h"
#include "equity/ranking.h"
#include "finder/letters.h"

namespace kw::selbstspiel {
namespace {

constexpr int kHoechstensNullrunden = 6;  // scoreless turns in a row that end the game

// A draw from 0..n-1 that is the same on every platform (std::uniform_int_distribution is not).
std::size_t wuerfeln(std::mt19937_64& z, std::size_t n) { return static_cast<std::size_t>(z() % n); }

// Fisher–Yates: for each i from the size down to 2, swaps position i−1 with a draw from 0..i−1,
// all from the shared generator. Vectors of zero or one element stay unchanged.
void mischen(std::vector<char>& v, std::mt19937_64& z) {
  for (std::size_t i = v.size(); i > 1; --i) std::swap(v[i - 1], v[wuerfeln(z, i)]);
}

// A character whose art_von kind is negative counts 0, so it never indexes the value table.
int steinwert(char c) {
  const int art = equity::art_von(c);
  return art < 0 ? 0 : equity::wert_im_satz()[static_cast<std::size_t>(art)];
}

}  // namespace

// Derives the i-th game's seed from one base seed with a multiply-add and then xor-shift and
// multiply rounds, so neighbouring i give unrelated seeds. Unsigned overflow wraps, and equal
// inputs always give the same seed.
std::uint64_t saat_fuer(std::uint64_t saat, std::uint64_t i) {
  std::uint64_t x = saat * 0x9E3779B97F4A7C15ull + i + 0x632BE59BD9B4E019ull;
  x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ull;
  x = (x ^ (x >> 27)) * 0x94D049BB133111EBull;
  return x ^ (x >> 31);
}

// Fixed notation with `stellen` decimals, then the point becomes a comma: mit_komma(3.14159, 2)
// gives "3,14".
std::string mit_komma(double x, int stellen) {
  std::ostringstream s;
  s.setf(std::ios::fixed);
  s.precision(stellen);
  s << x;
  auto t = s.str();
  std::replace(t.begin(), t.end(), '.', ',');
  return t;
}

// The bag is shuffled before any draw, and player 0 draws before player 1, so the seed fixes both
// opening racks.
Partie::Partie(const finder::Wortgraph& g, std::uint64_t saat) : g_(g), zufall_(saat) {
  for (int i = 1; i <= kSteine; ++i) beutel_.push_back(stein_code(i)[0]);
  mischen(beutel_, zufall_);
  ziehen(0);
  ziehen(1);
}

// Takes tiles from the back of the bag until the rack holds 7 or the bag is empty.
void Partie::ziehen(int wer) {
  auto& b = bank_[static_cast<std::size_t>(wer)];
  while (b.size() < 7 && !beutel_.empty()) {
    b.push_back(beutel_.back());
    beutel_.pop_back();
  }
}

int Partie::bankwert(int wer) const {
  int w = 0;
  for (const char c : bank_[static_cast<std::size_t>(wer)]) w += steinwert(c);
  return w;
}

// Squares are indexed 1..kFelder. Occupied squares get their letter and value; only empty squares
// get premium factors.
finder::Stellung Partie::stellung(int wer) const {
  finder::Stellung s;
  int gelegt = 0;
  for (int n = 1; n <= kFelder; ++n) {
    auto& f = s.felder[static_cast<std::size_t>(n)];
    const char c = brett_[static_cast<std::size_t>(n)];
    if (c != 0) {
      f.buchstabe = c;
      f.wert = equity::art_von(c) >= 0 ? steinwert(c) : 0;  // a blank's small letter is worth nothing
      ++gelegt;
      continue;
    }
    for (const auto& p : kPraemien) {
      // Skips a premium whose first `anzahl` squares don't include n. Word premiums set wfaktor,
      // all others set bfaktor.
      if (std::find(p.felder.begin(), p.felder.begin() + p.anzahl, n) == p.felder.begin() + p.anzahl) continue;
      (p.art == Praemie::dreifach_wort || p.art == Praemie::doppelt_wort ? f.wfaktor : f.bfaktor) = p.faktor;
    }
  }
  for (const char c : bank_[static_cast<std::size_t>(wer)]) s.bank.push_back({c, steinwert(c)});
  // As the program sees it: the bag holds every tile not yet seen, the opponent's rack among them.
  s.im_saeckchen = kSteine - gelegt - static_cast<int>(s.bank.size());
  // Counts the opponent's rack plus the real bag, matching im_saeckchen's view of the unseen
  // tiles.
  s.saeckchen_wert = bankwert(1 - wer);
  for (const char c : beutel_) s.saeckchen_wert += steinwert(c);
  return s;
}

// Walks z.laenge squares from z.start, one step across or 15 down. Bit i of z.neu marks a new tile
// there, and z.steine holds the new tiles in order, consumed by j. A blank goes on the board as a
// small letter and takes '_' from the rack.
void Partie::legen(int wer, const finder::Zug& z) {
  auto& b = bank_[static_cast<std::size_t>(wer)];
  const int schritt = z.waagrecht ? 1 : 15;
  int j = 0;
  for (int i = 0; i < z.laenge; ++i) {
    if (!((z.neu >> i) & 1u)) continue;
    const auto code = z.steine[static_cast<std::size_t>(j++)];
    const bool blanko = (code & finder::Zug::kBlankoBit) != 0;
    const int k = code & ~finder::Zug::kBlankoBit;
    brett_[static_cast<std::size_t>(z.start + i * schritt)] =
        blanko ? finder::klein_buchstabe(k) : finder::gross_buchstabe(k);
    // Removes the first matching tile, so a doubled letter loses one copy per placed tile.
    b.erase(std::find(b.begin(), b.end(), blanko ? '_' : finder::gross_buchstabe(k)));
  }
  ziehen(wer);
}

// Replacements are drawn before the exchanged tiles go back, so a player can't draw their own
// tiles again. The bag is then reshuffled.
void Partie::tauschen(int wer, const std::string& weg) {
  auto& b = bank_[static_cast<std::size_t>(wer)];
  for (const char c : weg) b.erase(std::find(b.begin(), b.end(), c));
  ziehen(wer);
  beutel_.insert(beutel_.end(), weg.begin(), weg.end());
  mischen(beutel_, zufall_);
}

Ergebnis Partie::spielen(const std::array<Spieler, 2>& spieler,
                         const std::function<void(const Beobachtung&)>& beobachten) {
  Ergebnis e;
  int nullrunden = 0;
  for (int wer = 0;; wer = 1 - wer) {
    const auto s = stellung(wer);
    // With no werte no exchange is weighed: an exchange of the whole rack happens only when no
    // move exists and the bag still holds 7 tiles.
    const auto* werte = spieler[static_cast<std::size_t>(wer)].werte;
    const equity::Bewerter bewerter(s, werte);
    zuege_.clear();
    finder::alle_zuege(g_, s, zuege_);
    const finder::Zug* bester = nullptr;
    double best = -1e300;
    for (const auto& z : zuege_) {
      const double gw = bewerter.gleichwert(z);
      // The comparison is strict, so on a tie the first move in alle_zuege's order wins. With no
      // moves bester stays null.
      if (gw > best) {
        best = gw;
        bester = &z;
      }
    }
    std::string weg;
    if (werte != nullptr) {
      const auto t = bewerter.taeusche(1);
      // An exchange replaces the lay only when its equity is strictly higher.
      if (!t.empty() && t.front().gleichwert > best) {
        best = t.front().gleichwert;
        bester = nullptr;
        weg = t.front().weg;
      }
    } else if (bester == nullptr && beutel_.size() >= 7) {
      weg.assign(bank_[static_cast<std::size_t>(wer)].begin(), bank_[static_cast<std::size_t>(wer)].end());
    }
    // Observations are taken only with a full rack and at least equity::kTauschAb unseen tiles.
    if (beobachten && bank_[static_cast<std::size_t>(wer)].size() == 7 && s.im_saeckchen >= equity::kTauschAb) {
      Beobachtung b;
      for (const char c : bank_[static_cast<std::size_t>(wer)]) ++b.bank[static_cast<std::size_t>(equity::art_von(c))];
      // Clamped because best stays at -1e300 when neither a move nor an exchange exists.
      b.bester = std::max(best, 0.0);
      beobachten(b);
    }
    ++e.zuege;
    if (bester != nullptr) {
      e.punkte[static_cast<std::size_t>(wer)] += bester->punkte;
      // A zero-point lay counts as scoreless; any scoring lay resets the count.
      nullrunden = bester->punkte == 0 ? nullrunden + 1 : 0;
      legen(wer, *bester);
      // The rack can be empty after legen's refill only if the bag was empty: the player has gone
      // out. If the opponent holds tiles worth 5, the scores move by +5 and −5.
      if (bank_[static_cast<std::size_t>(wer)].empty()) {
        const int rest = bankwert(1 - wer);
        e.punkte[static_cast<std::size_t>(wer)] += rest;
        e.punkte[static_cast<std::size_t>(1 - wer)] -= rest;
        return e;
      }
    } else {
      if (!weg.empty()) tauschen(wer, weg);
      // Passes and exchanges both count as scoreless turns.
      ++nullrunden;
    }
    // A stalled game, or one capped at 400 turns, ends with each player losing the value of their
    // own rack.
    if (nullrunden >= kHoechstensNullrunden || e.zuege >= 400) {
      e.punkte[0] -= bankwert(0);
      e.punkte[1] -= bankwert(1);
      return e;
    }
  }
}

}  // namespace kw::selbstspiel
