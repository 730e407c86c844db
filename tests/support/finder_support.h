#pragma once
// For the move finder's tests and benchmarks: made-up word lists, an independent brute-force finder written from
// the rules, positions of games played with random proposals, and laying a proposal with the player's operations.

#include <algorithm>
#include <bit>
#include <map>
#include <random>
#include <set>
#include <string>
#include <unordered_set>
#include <utility>
#include <vector>

#include "board/bag_rack.h"
#include "board/placing.h"
#include "engine/move_log.h"
#include "engine/scoring.h"
#include "fake_dialogs.h"
#include "finder/gaddag.h"
#include "finder/generator.h"
#include "position.h"

namespace kw::test {

// Capitals of a Windows-1252 letter, small or capital (a blank on the board shows a small one).
inline char gross(char c) {
  const auto b = static_cast<unsigned char>(c);
  if ((b >= 'a' && b <= 'z') || b == 0xE4 || b == 0xF6 || b == 0xFC) return static_cast<char>(b - 0x20);
  return c;
}

// Made-up words over the letters of the set, drawn as often as the set holds them: many short ones so that words
// cross, some long ones up to fifteen letters. Windows-1252 capitals, sorted, each once.
inline std::vector<std::string> kunstwoerter(std::uint32_t saat, std::size_t anzahl) {
  std::string beutel;
  for (int i = 1; i <= 100; ++i) beutel += stein_code(i)[0];
  std::mt19937 zufall(saat);
  std::set<std::string> woerter;
  while (woerter.size() < anzahl) {
    const int r = static_cast<int>(zufall() % 100);
    const std::size_t laenge = r < 25   ? 2
                               : r < 50 ? 3
                               : r < 70 ? 4
                               : r < 85 ? 5
                               : r < 95 ? 2 + zufall() % 7
                                        : 9 + zufall() % 7;
    std::string w;
    for (std::size_t i = 0; i < laenge; ++i) w += beutel[zufall() % beutel.size()];
    woerter.insert(w);
  }
  return {woerter.begin(), woerter.end()};
}

// A move as the tests compare them: the laid tiles in reading order (square, letter; small for a blank).
using Zugschluessel = std::vector<std::pair<int, char>>;

inline std::map<Zugschluessel, Punkte> als_schluessel(const std::vector<finder::Vorschlag>& vorschlaege) {
  std::map<Zugschluessel, Punkte> m;
  for (const auto& v : vorschlaege) {
    Zugschluessel k;
    for (const auto& s : v.steine) k.emplace_back(s.feld, s.buchstabe);
    m.emplace(k, v.punkte);
  }
  return m;
}

// Every move from the rules alone: every line, start square and length; the words of that length that fit the
// fixed tiles there; the rack's letters matched (every way of spending the blanks); every cross word looked up;
// the connection and centre rules checked; the points taken from `rechnen` with the tiles laid on a copy.
inline std::map<Zugschluessel, Punkte> brute_force(const Spielbrett& b,
                                                   const std::unordered_set<std::string>& woerter) {
  std::vector<std::vector<std::string>> nach_laenge(16);
  for (const auto& w : woerter) {
    if (w.size() <= 15) nach_laenge[w.size()].push_back(w);
  }
  std::array<int, 256> bank{};
  int blankos = 0, auf_der_bank = 0;
  for (const auto& slot : b.bb) {
    if (!slot.satz.hat_stein()) continue;
    ++auf_der_bank;
    if (slot.satz.buchstabe() == '_') {
      ++blankos;
    } else {
      ++bank[static_cast<unsigned char>(slot.satz.buchstabe())];
    }
  }
  const bool erster_zug = steine_im_saeckchen(b) == kSteine - 7;
  auto fest = [&](int n) { return b.a[static_cast<std::size_t>(n)].satz.fest(); };
  auto buchstabe = [&](int n) { return gross(b.a[static_cast<std::size_t>(n)].satz.buchstabe()); };

  // May letter c lie on square n, as far as the word across the move's line (step `schritt`) is concerned?
  std::vector<signed char> quer(2 * (kFelder + 1) * 256, -1);  // -1: not looked up yet
  auto quer_erlaubt = [&](int n, char c, int schritt) {
    auto& ja = quer[(static_cast<std::size_t>(schritt == 1) * (kFelder + 1) + static_cast<std::size_t>(n)) * 256 +
                    static_cast<unsigned char>(c)];
    if (ja < 0) {
      const int erstes = schritt == 1 ? reihenanfang(n) : spaltenkopf(n);
      const int letztes = erstes + 14 * schritt;
      int a = n, e = n;
      while (a != erstes && fest(a - schritt)) a -= schritt;
      while (e != letztes && fest(e + schritt)) e += schritt;
      std::string w;
      for (int p = a; p <= e; p += schritt) w += p == n ? c : buchstabe(p);
      ja = w.size() < 2 || woerter.count(w) > 0;
    }
    return ja == 1;
  };

  Spielbrett arbeit = b;
  std::map<Zugschluessel, Punkte> zuege;
  std::vector<int> frei, offen;
  std::vector<std::pair<int, char>> feste;
  for (const bool waagrecht : {true, false}) {
    const int schritt = waagrecht ? 1 : 15;
    for (int linie = 0; linie < 15; ++linie) {
      const int anfang = waagrecht ? linie * 15 + 1 : linie + 1;
      for (int von = 0; von < 15; ++von) {
        for (int laenge = 2; von + laenge <= 15; ++laenge) {
          const int erstes = anfang + von * schritt;
          const int letztes = erstes + (laenge - 1) * schritt;
          if ((von > 0 && fest(erstes - schritt)) || (von + laenge < 15 && fest(letztes + schritt))) continue;
          frei.clear();
          bool anschluss = erster_zug, mitte = fest(kMitte);
          for (int n = erstes; n <= letztes; n += schritt) {
            if (fest(n)) {
              anschluss = true;
              continue;
            }
            frei.push_back(n);
            mitte |= n == kMitte;
            const int sp = spalte(n);
            anschluss |= (sp > 1 && fest(n - 1)) || (sp < 15 && fest(n + 1)) || (n > 15 && fest(n - 15)) ||
                         (n <= kFelder - 15 && fest(n + 15));
          }
          if (frei.empty() || frei.size() > 7 || static_cast<int>(frei.size()) > auf_der_bank || !anschluss || !mitte) {
            continue;
          }
          // The squares of the span as offsets: the fixed letters to match, the free squares to fill.
          feste.clear();
          offen.clear();
          for (int i = 0; i < laenge; ++i) {
            const int n = erstes + i * schritt;
            if (fest(n)) {
              feste.emplace_back(i, buchstabe(n));
            } else {
              offen.push_back(i);
            }
          }
          for (const auto& w : nach_laenge[static_cast<std::size_t>(laenge)]) {
            bool passt = true;
            for (const auto& [i, c] : feste) {
              if (w[static_cast<std::size_t>(i)] != c) {
                passt = false;
                break;
              }
            }
            if (!passt) continue;
            // More letters missing from the rack than there are blanks: no way to lay it.
            std::array<int, 256> fehlt = bank;
            int ohne = 0;
            for (int i : offen) {
              ohne += --fehlt[static_cast<unsigned char>(w[static_cast<std::size_t>(i)])] < 0;
              if (ohne > blankos) break;
            }
            if (ohne > blankos) continue;
            std::string noetig;
            for (int i : offen) noetig += w[static_cast<std::size_t>(i)];
            for (std::size_t i = 0; i < frei.size() && passt; ++i)
              passt = quer_erlaubt(frei[i], noetig[i], 16 - schritt);
            if (!passt) continue;
            // Every set of new tiles that blanks may take: at most as many as there are, and the rack must have
            // the rest.
            const std::size_t k = frei.size();
            for (unsigned maske = 0; maske < (1u << k); ++maske) {
              if (std::popcount(maske) > blankos) continue;
              std::array<int, 256> rest = bank;
              bool reicht = true;
              for (std::size_t i = 0; i < k; ++i) {
                if (!((maske >> i) & 1u)) reicht &= --rest[static_cast<unsigned char>(noetig[i])] >= 0;
              }
              if (!reicht) continue;
              Zugschluessel schluessel;
              for (std::size_t i = 0; i < k; ++i) {
                const bool blanko = (maske >> i) & 1u;
                const char c = blanko ? cp1252::klein(noetig[i]) : noetig[i];
                schluessel.emplace_back(frei[i], c);
                auto& satz = arbeit.a[static_cast<std::size_t>(frei[i])].satz;
                int stein = 101;
                if (!blanko) {
                  while (stein_code(stein)[0] != c) stein = stein % kSteine + 1;
                }
                satz.setze(5, stein_code(stein));
                satz.setze(15, dreistellig(stein));
                if (blanko) satz.setze(5, c);
                arbeit.a[static_cast<std::size_t>(frei[i])].bild = Bild::vorlage(stein);
                protokollieren(arbeit, '+', satz);
              }
              rechnen(arbeit);
              zuege.emplace(schluessel, arbeit.punkte);
              for (int n : frei) arbeit.a[static_cast<std::size_t>(n)] = b.a[static_cast<std::size_t>(n)];
              arbeit.gelegt.clear();
            }
          }
        }
      }
    }
  }
  return zuege;
}

inline int auf_der_bank(const Spielstand& st) {
  return static_cast<int>(std::count_if(st.bb.begin(), st.bb.end(), [](const Platz& p) { return p.satz.hat_stein(); }));
}

// Moves tile `stein` from the bag onto the first free rack slot.
inline void ziehen(Spielstand& st, int stein) {
  for (auto& slot : st.bb) {
    if (!slot.satz.hat_stein()) {
      slot = st.o[static_cast<std::size_t>(stein)];
      st.s[static_cast<std::size_t>(stein)] = Platz{leerer_tag, Bild::leer()};
      return;
    }
  }
}

// Fixes the proposal on the board as if it had been played, taking its tiles from the rack.
inline void fest_legen(Spielstand& st, const finder::Vorschlag& v) {
  for (const auto& s : v.steine) {
    const bool blanko = s.buchstabe == cp1252::klein(s.buchstabe);
    for (auto& slot : st.bb) {
      if (slot.satz.hat_stein() && slot.satz.buchstabe() == (blanko ? '_' : s.buchstabe)) {
        auto& feld = st.a[static_cast<std::size_t>(s.feld)];
        feld.satz.uebernimm(slot.satz, 5, 7);
        feld.satz.uebernimm(slot.satz, 15, 17);
        feld.bild = slot.bild;
        if (blanko) {
          feld.satz.setze(5, s.buchstabe);
          feld.bild = Bild::blanko(blanko_position(s.buchstabe));
        }
        feld.satz.setze(9, "F 1 1");
        slot = Platz{leerer_tag, Bild::leer()};
        break;
      }
    }
  }
}

// The positions of a game played with proposals chosen at random: before each move the rack is filled up from
// the bag at random, now and then with a blank swapped in while the bag has one. The first position is the empty
// board with seven tiles drawn.
inline std::vector<Spielstand> zufallsstellungen(const finder::Wortgraph& g, std::mt19937& zufall, int zuege) {
  Spielstand st;
  std::vector<Spielstand> stellungen;
  int ohne_zug = 0;
  for (int z = 0; z < zuege && ohne_zug < 3; ++z) {
    std::vector<int> im_sack;
    for (int i = 1; i <= kSteine; ++i) {
      if (st.s[static_cast<std::size_t>(i)].satz.hat_stein()) im_sack.push_back(i);
    }
    std::shuffle(im_sack.begin(), im_sack.end(), zufall);
    for (int i : im_sack) {
      if (auf_der_bank(st) >= 7) break;
      ziehen(st, i);
    }
    if (zufall() % 3 == 0 && st.s[101].satz.hat_stein() && st.bb[0].satz.hat_stein()) {
      // The first tile goes back into the bag for a blank.
      const int stein = st.bb[0].satz.stein_nummer();
      st.s[static_cast<std::size_t>(stein)] = st.o[static_cast<std::size_t>(stein)];
      st.bb[0] = Platz{leerer_tag, Bild::leer()};
      ziehen(st, 101);
    }
    if (auf_der_bank(st) == 0) break;
    stellungen.push_back(st);
    const auto v = finder::vorschlaege(g, finder::stellung_aus(st), 0);
    if (v.empty()) {
      // Exchanged: the rack goes back into the bag.
      ++ohne_zug;
      for (auto& slot : st.bb) {
        if (!slot.satz.hat_stein()) continue;
        const int stein = slot.satz.stein_nummer();
        st.s[static_cast<std::size_t>(stein)] = st.o[static_cast<std::size_t>(stein)];
        slot = Platz{leerer_tag, Bild::leer()};
      }
      continue;
    }
    ohne_zug = 0;
    fest_legen(st, v[zufall() % v.size()]);
  }
  return stellungen;
}

// Lays the proposal with the player's own operations (each tile pressed on its rack slot and dropped on its square,
// a blank named in its dialog) on a copy of the game in move mode, and returns the points the window then shows.
inline Punkte von_hand_gelegt(Spielstand st, const finder::Vorschlag& v) {
  FakeDialoge dialoge;
  st.zugmodus = true;
  for (const auto& s : v.steine) {
    const bool blanko = s.buchstabe == cp1252::klein(s.buchstabe);
    int slot = 0;
    while (slot < 8 && !(st.bb[static_cast<std::size_t>(slot)].satz.hat_stein() &&
                         st.bb[static_cast<std::size_t>(slot)].satz.buchstabe() == (blanko ? '_' : s.buchstabe))) {
      ++slot;
    }
    if (slot == 8) {
      ADD_FAILURE() << "kein Stein für " << s.buchstabe << " auf dem Bänkchen";
      return -1;
    }
    if (blanko) dialoge.blanko_eingaben.push_back(cp1252::nach_utf8(std::string(1, s.buchstabe)));
    bank_druecken(st, slot);
    auf_brett_fallen(st, dialoge, s.feld, Ort::bank(slot));
  }
  return st.punkte;
}

}  // namespace kw::test
