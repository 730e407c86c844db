#include "finder/generator.h"

#include <algorithm>
#include <bit>
#include <limits>

#include "engine/scoring.h"
#include "finder/cross_checks.h"
#include "finder/letters.h"

namespace kw::finder {
namespace {

constexpr int kHoechstensSteine = static_cast<int>(kMaxGelegt);
constexpr int kKeinBuchstabe = 31;

// One square of the line being worked on, with everything the search reads there.
struct Linienfeld {
  int buchstabe = 0;  // fixed tile's letter number, 0 free
  int punkte = 0;     // fixed tile: value times its letter premium
  int bfaktor = 1;
  int wfaktor = 1;
  bool anker = false;
  Querfeld quer;
};

// The points gathered along the path so far. Letter sums and premium products alone stay small (at most
// 15 × 99 × 3 and 3^15 for what a file can hold); their products and the cross words' sum need Punkte.
struct Summen {
  int haupt = 0;     // main word: values times letter premiums
  int faktor = 1;    // main word: word premiums
  Punkte kreuz = 0;  // cross words, complete
  bool anschluss = false;
};

class Suche {
 public:
  Suche(const Wortgraph& g, const Stellung& s, std::vector<Zug>& ziel, const std::atomic<bool>* abbrechen)
      : g_(g), s_(s), ziel_(ziel), abbrechen_(abbrechen) {
    for (const auto& stein : s.bank) {
      if (stein.buchstabe == '_') {
        ++blankos_;
        continue;
      }
      // Laying takes a tile by its capital; a blank that kept its letter can be laid by no proposal.
      const int k = buchstaben_code(stein.buchstabe);
      if (k == 0 || gross_buchstabe(k) != stein.buchstabe) continue;
      ++rest_[k];
      wert_[k] = stein.wert;
      noch_da_ |= Buchstabenmenge{1} << k;
    }
    anschluss_pruefen_ = anschluss_pruefen(s);
  }

  void alle() {
    // With more tiles in play than a move may lay, laying refuses every tile (hinweis_ohne_zuege says why).
    if (g_.wurzel() == 0 || s_.bank.empty() || s_.bank.size() > kMaxGelegt) return;
    const auto anker_felder = anker(s_);
    for (const bool waagrecht : {true, false}) {
      waagrecht_ = waagrecht;
      const auto quer = querfelder(g_, s_, waagrecht);
      for (int linie = 0; linie < 15; ++linie) {
        bool irgendein_anker = false;
        for (int i = 0; i < 15; ++i) {
          const int n = feld(linie, i);
          const auto& f = s_.felder[static_cast<std::size_t>(n)];
          auto& z = zeile_[i];
          // A blank fixed without a letter is in no word of the lists: a letter number no arc carries.
          const int k = buchstaben_code(f.buchstabe);
          z.buchstabe = f.buchstabe == 0 ? 0 : (k != 0 ? k : kKeinBuchstabe);
          z.punkte = f.wert * f.bfaktor;
          z.bfaktor = f.bfaktor;
          z.wfaktor = f.wfaktor;
          z.anker = anker_felder[static_cast<std::size_t>(n)];
          z.quer = quer[static_cast<std::size_t>(n)];
          irgendein_anker |= z.anker;
        }
        if (!irgendein_anker) continue;
        linie_ = linie;
        for (int a = 0; a < 15; ++a) {
          if (!zeile_[a].anker) continue;
          // One anchor's search is short; a flag asked this often stops the whole soon.
          if (abbrechen_ != nullptr && abbrechen_->load(std::memory_order_relaxed)) return;
          anker_ = a;
          if (g_.weiter_mit(0) & passt_auf(a)) erzeugen(a, g_.wurzel(), g_.weiter_mit(0), true, Summen{});
        }
      }
    }
  }

 private:
  int feld(int linie, int i) const { return waagrecht_ ? linie * 15 + i + 1 : i * 15 + linie + 1; }

  // Lays the next letter on square `pos` of the line, going left from the anchor or right after the separator.
  // The path is searched once per word: which of its letters are blanks is only decided when a word is recorded,
  // so a rack with blanks does not search the same path once for every way of spending them.
  // `symbole` are those on the arcs of `knoten`, so the arc of each fitting letter is found without a search.
  void erzeugen(int pos, std::uint32_t knoten, std::uint32_t symbole, bool nach_links, Summen sum) {
    const Linienfeld& f = zeile_[pos];
    if (f.buchstabe != 0) {
      sum.haupt += f.punkte;
      sum.faktor *= f.wfaktor;
      sum.anschluss = true;
      weiter(pos, Wortgraph::bogen_fuer(knoten, symbole, f.buchstabe), nach_links, sum);
      return;
    }
    Buchstabenmenge treffer = symbole & passt_auf(pos);
    neu_[gelegt_++] = static_cast<std::uint8_t>(pos);
    for (; treffer != 0; treffer &= treffer - 1) {
      const int k = std::countr_zero(treffer);
      // A letter beyond the rack's own tiles of it takes a blank.
      const int eigene = rest_[k]--;
      const bool mit_blanko = eigene <= 0;
      bedarf_ += mit_blanko;
      if (eigene == 1) noch_da_ &= ~(Buchstabenmenge{1} << k);
      code_[pos] = static_cast<std::uint8_t>(k);
      weiter(pos, Wortgraph::bogen_fuer(knoten, symbole, k), nach_links, gelegt(sum, f, wert_[k]));
      if (eigene == 1) noch_da_ |= Buchstabenmenge{1} << k;
      bedarf_ -= mit_blanko;
      ++rest_[k];
    }
    --gelegt_;
  }

  // The letter's value counts as if a tile of the rack were laid; festhalten takes it off again where a blank lies.
  static Summen gelegt(Summen sum, const Linienfeld& f, int wert) {
    sum.haupt += wert * f.bfaktor;
    sum.faktor *= f.wfaktor;
    if (f.quer.hat_kreuz) {
      sum.kreuz += Punkte{f.quer.kreuz_summe + wert * f.bfaktor} * f.quer.kreuz_faktor;
      sum.anschluss = true;
    }
    return sum;
  }

  bool frei(int pos) const { return zeile_[pos].buchstabe == 0; }

  // The letters that may come next on square `pos` with the rack as it is now (1 << kKeinBuchstabe fits no arc).
  Buchstabenmenge passt_auf(int pos) const {
    const Linienfeld& f = zeile_[pos];
    if (f.buchstabe != 0) return Buchstabenmenge{1} << f.buchstabe;
    if (gelegt_ == kHoechstensSteine) return 0;
    return f.quer.erlaubt & (bedarf_ < blankos_ ? kAlleBuchstaben : noch_da_);
  }

  // The letter on `pos` is on the path: record the word if it ends here, then grow it further.
  void weiter(int pos, std::uint32_t bogen_nr, bool nach_links, const Summen& sum) {
    const auto bogen = g_.bogen(bogen_nr);
    const auto knoten = Wortgraph::ziel(bogen);
    if (nach_links) {
      const bool links_frei = pos == 0 || frei(pos - 1);
      if (Wortgraph::endet(bogen) && links_frei && (anker_ == 14 || frei(anker_ + 1))) festhalten(pos, anker_, sum);
      if (knoten == 0) return;
      const auto symbole = g_.weiter_mit(bogen_nr);
      // A free anchor further left is where this move is generated from; the tiles stop before it.
      if (pos > 0 && !(frei(pos - 1) && zeile_[pos - 1].anker) && (symbole & passt_auf(pos - 1))) {
        erzeugen(pos - 1, knoten, symbole, true, sum);
      }
      // The separator sorts first among the arcs of a node.
      if (links_frei && anker_ < 14 && (symbole & 1u) && (g_.weiter_mit(knoten) & passt_auf(anker_ + 1))) {
        links_ = pos;
        erzeugen(anker_ + 1, Wortgraph::ziel(g_.bogen(knoten)), g_.weiter_mit(knoten), false, sum);
      }
    } else {
      if (Wortgraph::endet(bogen) && (pos == 14 || frei(pos + 1))) festhalten(links_, pos, sum);
      const auto symbole = g_.weiter_mit(bogen_nr);
      if (pos < 14 && (symbole & passt_auf(pos + 1))) erzeugen(pos + 1, knoten, symbole, false, sum);
    }
  }

  // Records the word from `von` to `bis` once for every way the blanks can lie among its new tiles: where the rack
  // lacks a letter a blank must stand for it, and a spare blank may stand for any letter.
  void festhalten(int von, int bis, const Summen& sum) {
    if (anschluss_pruefen_ && !sum.anschluss) return;
    // A single tile forming words both ways is the move across; down it counts only without a word across.
    if (!waagrecht_ && gelegt_ == 1 && zeile_[anker_].quer.hat_kreuz) return;
    Zug z;
    z.start = static_cast<std::uint8_t>(feld(linie_, von));
    z.laenge = static_cast<std::uint8_t>(bis - von + 1);
    z.gelegt = static_cast<std::uint8_t>(gelegt_);
    z.waagrecht = waagrecht_;
    // The new tiles in reading order: the search laid them leftwards from the anchor, then rightwards.
    // Unused places sort last; sorting all seven keeps the range fixed (a varying one GCC 12 misjudges).
    std::array<std::uint8_t, kHoechstensSteine> stelle;
    stelle.fill(0xFF);
    for (int j = 0; j < gelegt_; ++j) stelle[static_cast<std::size_t>(j)] = neu_[static_cast<std::size_t>(j)];
    std::sort(stelle.begin(), stelle.end());
    for (int j = 0; j < gelegt_; ++j) {
      const int p = stelle[static_cast<std::size_t>(j)];
      z.neu = static_cast<std::uint16_t>(z.neu | (1u << (p - von)));
      z.steine[static_cast<std::size_t>(j)] = code_[p];
    }
    const Punkte voll =
        Punkte{sum.haupt} * sum.faktor + sum.kreuz + (gelegt_ == kHoechstensSteine ? kBonusSieben : 0);
    if (blankos_ == 0) {
      z.punkte = voll;
      ziel_.push_back(z);
      return;
    }
    // What a blank on new tile j costs: its letter's value in the main word and in its cross word.
    std::array<Punkte, kHoechstensSteine> preis{};
    for (int j = 0; j < gelegt_; ++j) {
      const auto& f = zeile_[stelle[static_cast<std::size_t>(j)]];
      const int k = z.steine[static_cast<std::size_t>(j)];
      preis[static_cast<std::size_t>(j)] =
          Punkte{wert_[k] * f.bfaktor} * (Punkte{sum.faktor} + (f.quer.hat_kreuz ? f.quer.kreuz_faktor : 0));
    }
    verteilen(z, 0, blankos_, voll, preis);
  }

  // Chooses the blanks among new tiles j.. with `frei` blanks left; a choice is kept when every letter the rack
  // lacks has its blank.
  void verteilen(Zug& z, int j, int frei, Punkte punkte, const std::array<Punkte, kHoechstensSteine>& preis) {
    if (j == gelegt_) {
      for (int i = 0; i < gelegt_; ++i) {
        const int k = z.steine[static_cast<std::size_t>(i)] & ~Zug::kBlankoBit;
        if (rest_[k] + blanko_fuer_[k] < 0) return;
      }
      z.punkte = punkte;
      ziel_.push_back(z);
      return;
    }
    const auto i = static_cast<std::size_t>(j);
    verteilen(z, j + 1, frei, punkte, preis);
    if (frei == 0) return;
    const int k = z.steine[i];
    z.steine[i] = static_cast<std::uint8_t>(k | Zug::kBlankoBit);
    ++blanko_fuer_[k];
    verteilen(z, j + 1, frei - 1, punkte - preis[i], preis);
    --blanko_fuer_[k];
    z.steine[i] = static_cast<std::uint8_t>(k);
  }

  const Wortgraph& g_;
  const Stellung& s_;
  std::vector<Zug>& ziel_;
  const std::atomic<bool>* abbrechen_;
  std::array<int, kBuchstaben + 1> wert_{};  // their value; 0 for letters the rack lacks (only a blank lays them)
  int blankos_ = 0;
  bool anschluss_pruefen_ = false;

  bool waagrecht_ = true;
  int linie_ = 0;
  int anker_ = 0;
  int links_ = 0;  // leftmost square of the word once the search turned right
  std::array<Linienfeld, 15> zeile_{};

  // The path being searched.
  int gelegt_ = 0;
  std::array<std::uint8_t, kHoechstensSteine> neu_{};  // squares of the line laid on, in the order laid
  std::array<std::uint8_t, 15> code_{};                // letter laid on each of them
  std::array<int, kBuchstaben + 1> rest_{};            // the rack's own tiles of each letter not yet laid;
                                                       // below 0 by the blanks the letter takes
  std::array<int, kBuchstaben + 1> blanko_fuer_{};     // blanks standing for each letter in the choice at hand
  int bedarf_ = 0;                                     // blanks the letters laid so far need at least
  Buchstabenmenge noch_da_ = 0;                        // letters with a tile of their own left on the rack
};

}  // namespace

void alle_zuege(const Wortgraph& g, const Stellung& s, std::vector<Zug>& zuege, const std::atomic<bool>* abbrechen) {
  Suche(g, s, zuege, abbrechen).alle();
}

Vorschlag vorschlag_aus(const Zug& z, const Stellung& s) {
  Vorschlag v;
  v.waagrecht = z.waagrecht;
  v.start = z.start;
  v.punkte = z.punkte;
  std::vector<Bankstein> bank = s.bank;
  const int schritt = z.waagrecht ? 1 : 15;
  int j = 0;
  for (int i = 0; i < z.laenge; ++i) {
    const int n = z.start + i * schritt;
    if ((z.neu >> i) & 1u) {
      const auto code = z.steine[static_cast<std::size_t>(j++)];
      const bool blanko = (code & Zug::kBlankoBit) != 0;
      const int k = code & ~Zug::kBlankoBit;
      const char c = blanko ? klein_buchstabe(k) : gross_buchstabe(k);
      v.steine.push_back({n, c});
      v.wort += c;
      const char stein = blanko ? '_' : c;
      const auto it = std::find_if(bank.begin(), bank.end(), [&](const Bankstein& b) { return b.buchstabe == stein; });
      if (it != bank.end()) bank.erase(it);
    } else {
      v.wort += s.felder[static_cast<std::size_t>(n)].buchstabe;
    }
  }
  for (const auto& b : bank) v.rest += b.buchstabe;
  return v;
}

std::vector<Vorschlag> beste_vorschlaege(const std::vector<Zug>& zuege, const Stellung& s, std::size_t anzahl) {
  // Only moves that can be among the best are turned into proposals: those with at least the points of the
  // anzahl-th best (ties included, so that the order among equal points decides).
  Punkte schwelle = std::numeric_limits<Punkte>::min();
  if (anzahl > 0 && anzahl < zuege.size()) {
    std::vector<Punkte> punkte(zuege.size());
    std::transform(zuege.begin(), zuege.end(), punkte.begin(), [](const Zug& z) { return z.punkte; });
    std::nth_element(punkte.begin(), punkte.begin() + static_cast<std::ptrdiff_t>(anzahl - 1), punkte.end(),
                     std::greater<>());
    schwelle = punkte[anzahl - 1];
  }
  std::vector<Vorschlag> v;
  for (const auto& z : zuege) {
    if (z.punkte >= schwelle) v.push_back(vorschlag_aus(z, s));
  }
  ordnen(v, anzahl);
  return v;
}

std::vector<Vorschlag> vorschlaege(const Wortgraph& g, const Stellung& s, std::size_t anzahl,
                                   const std::atomic<bool>* abbrechen) {
  std::vector<Zug> zuege;
  alle_zuege(g, s, zuege, abbrechen);
  if (abbrechen != nullptr && abbrechen->load(std::memory_order_relaxed)) return {};
  return beste_vorschlaege(zuege, s, anzahl);
}

}  // namespace kw::finder
