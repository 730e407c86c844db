#include "finder/gaddag.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>

#include "finder/file_chunks.h"
#include "finder/letters.h"

namespace kw::finder {
namespace {

using Bogen = Wortgraph::Bogen;

constexpr Bogen kEndet = 0x20;
constexpr Bogen kLetzter = 0x40;
// Fifteen letters and the separator.
constexpr std::size_t kTiefe = 16;

// Thrown by the builder when the graph outgrows its bound; bauen turns it into its message.
struct ZuVieleBoegen {};

// A path of the graph as one sortable key: one byte per symbol from the most significant one, the separator as 1,
// letter k as k + 1, unused places 0, so that a key sorts like its path with shorter paths before their extensions.
struct Schluessel {
  std::uint64_t hoch = 0, tief = 0;
  auto operator<=>(const Schluessel&) const = default;

  int symbol(std::size_t i) const {
    const std::uint64_t teil = i < 8 ? hoch : tief;
    return static_cast<int>((teil >> (56 - 8 * (i % 8))) & 0xFF) - 1;
  }
  void setze(std::size_t i, int symbol) {
    std::uint64_t& teil = i < 8 ? hoch : tief;
    teil |= static_cast<std::uint64_t>(symbol + 1) << (56 - 8 * (i % 8));
  }
  // Symbols both keys share from the start.
  std::size_t gemeinsam(const Schluessel& s) const {
    if (hoch != s.hoch) return static_cast<std::size_t>(std::countl_zero(hoch ^ s.hoch)) / 8;
    if (tief != s.tief) return 8 + static_cast<std::size_t>(std::countl_zero(tief ^ s.tief)) / 8;
    return 16;
  }
  std::size_t laenge() const {
    if (tief != 0) return 16 - static_cast<std::size_t>(std::countr_zero(tief)) / 8;
    return hoch == 0 ? 0 : 8 - static_cast<std::size_t>(std::countr_zero(hoch)) / 8;
  }
};

// A Schluessel as one number, for making keys by shifts.
__extension__ using Pfad = unsigned __int128;

// The byte i from the top.
constexpr int symbol_an(Pfad p, std::size_t i) { return static_cast<int>((p >> (8 * (15 - i))) & 0xFF); }

// The sixteen bytes in the opposite order.
constexpr Pfad umgedreht(Pfad p) {
  const auto hoch = static_cast<std::uint64_t>(p >> 64);
  const auto tief = static_cast<std::uint64_t>(p);
  return static_cast<Pfad>(__builtin_bswap64(tief)) << 64 | __builtin_bswap64(hoch);
}

// Builds the minimal graph of sorted paths (Daciuk's incremental method): the nodes of the path added last stay
// open; a node is closed once no later path can reach it, and a closed node equal to one closed before is replaced
// by that one. Closed nodes are written straight into the arc array, so equal nodes are found by their arcs.
class Bauer {
 public:
  explicit Bauer(std::size_t hoechstens) : hoechstens_(hoechstens) {
    boegen_.push_back(0);  // the root pointer, set at the end
    tabelle_.assign(1u << 16, 0);
  }

  void hinzufuegen(const Schluessel& s) {
    const std::size_t n = s.laenge();
    const std::size_t p = std::min(letzter_.gemeinsam(s), std::min(n, laenge_));
    schliessen_bis(p);
    for (std::size_t d = p; d < n; ++d) {
      offen_[d].push_back(static_cast<Bogen>(s.symbol(d)));
      offen_[d + 1].clear();
    }
    offen_[n - 1].back() |= kEndet;
    letzter_ = s;
    laenge_ = n;
  }

  std::vector<Bogen> fertig() {
    schliessen_bis(0);
    boegen_[0] = Wortgraph::mit_ziel(0, schliessen(offen_[0]));
    return std::move(boegen_);
  }

 private:
  // Closes the open nodes below depth p; the last arc of each node above then points to its closed child.
  void schliessen_bis(std::size_t p) {
    for (std::size_t d = laenge_; d > p; --d) {
      offen_[d - 1].back() = Wortgraph::mit_ziel(offen_[d - 1].back(), schliessen(offen_[d]));
      offen_[d].clear();
    }
    laenge_ = std::min(laenge_, p);
  }

  static std::uint64_t streuwert(const std::vector<Bogen>& knoten) {
    std::uint64_t h = 0x9E3779B97F4A7C15ull;
    for (Bogen b : knoten) h = (h ^ b) * 0xFF51AFD7ED558CCDull;
    return h ^ (h >> 29);
  }

  bool gleich(std::uint32_t stelle, const std::vector<Bogen>& knoten) const {
    for (std::size_t i = 0; i < knoten.size(); ++i) {
      const Bogen soll = knoten[i] | (i + 1 == knoten.size() ? kLetzter : 0);
      if (stelle + i >= boegen_.size() || boegen_[stelle + i] != soll) return false;
    }
    return true;
  }

  // A slot of the table holds a node's index (below 2^27) and, above it, the top bits of the node's hash: a probe
  // compares the arcs (somewhere in a large array, likely not in the cache) only of a node that may be equal.
  static constexpr int kMarkeStelle = Wortgraph::kFolgeStelle - Wortgraph::kZielStelle;
  static constexpr std::uint32_t kStelle = (std::uint32_t{1} << kMarkeStelle) - 1;
  static std::uint32_t marke(std::uint64_t streu) {
    return static_cast<std::uint32_t>(streu >> (64 - (32 - kMarkeStelle))) << kMarkeStelle;
  }

  // Index of the closed node with these arcs, written now unless an equal one exists; 0 for a node without arcs.
  std::uint32_t schliessen(const std::vector<Bogen>& knoten) {
    if (knoten.empty()) return 0;
    if (2 * belegt_ >= tabelle_.size()) vergroessern();
    const std::size_t maske = tabelle_.size() - 1;
    const std::uint64_t streu = streuwert(knoten);
    const std::uint32_t m = marke(streu);
    for (std::size_t i = streu & maske;; i = (i + 1) & maske) {
      const std::uint32_t eintrag = tabelle_[i];
      if (eintrag == 0) {
        if (boegen_.size() + knoten.size() > hoechstens_) throw ZuVieleBoegen{};
        const auto neu = static_cast<std::uint32_t>(boegen_.size());
        boegen_.insert(boegen_.end(), knoten.begin(), knoten.end());
        boegen_.back() |= kLetzter;
        tabelle_[i] = neu | m;
        ++belegt_;
        return neu;
      }
      if ((eintrag & ~kStelle) == m && gleich(eintrag & kStelle, knoten)) return eintrag & kStelle;
    }
  }

  void vergroessern() {
    std::vector<std::uint32_t> alt(tabelle_.size() * 2, 0);
    alt.swap(tabelle_);
    const std::size_t maske = tabelle_.size() - 1;
    std::vector<Bogen> knoten;
    for (std::uint32_t eintrag : alt) {
      if (eintrag == 0) continue;
      knoten.clear();
      for (std::uint32_t i = eintrag & kStelle;; ++i) {
        knoten.push_back(boegen_[i] & ~kLetzter);
        if (boegen_[i] & kLetzter) break;
      }
      std::size_t i = streuwert(knoten) & maske;
      while (tabelle_[i] != 0) i = (i + 1) & maske;
      tabelle_[i] = eintrag;
    }
  }

  std::size_t hoechstens_;
  std::vector<Bogen> boegen_;
  std::vector<std::uint32_t> tabelle_;
  std::size_t belegt_ = 0;
  std::array<std::vector<Bogen>, kTiefe + 1> offen_{};
  Schluessel letzter_{};
  std::size_t laenge_ = 0;
};

// The nodes by their longest distance from the root, and in the order a search from the root meets them (breadth
// first) among those of one distance. The builder writes children before their parents, which scatters the few
// nodes near the root that every search passes through; here they lie together at the front and stay in the cache.
// Every arc so leads forward, which lets aus_boegen check a graph in one pass from the back.
Wortgraph::Bogenfeld breit_geordnet(const std::vector<Bogen>& alt) {
  // Distances from the root: parents lie behind their children, so walking the nodes backwards meets every parent
  // before its children.
  std::vector<std::uint8_t> abstand(alt.size(), 0);
  std::vector<std::uint32_t> anfaenge{1};
  for (std::uint32_t i = 1; i + 1 < alt.size(); ++i) {
    if (alt[i] & kLetzter) anfaenge.push_back(i + 1);
  }
  for (auto k = anfaenge.rbegin(); k != anfaenge.rend(); ++k) {
    for (std::uint32_t i = *k;; ++i) {
      if (const auto z = Wortgraph::ziel(alt[i]); z != 0) {
        abstand[z] = std::max(abstand[z], static_cast<std::uint8_t>(abstand[*k] + 1));
      }
      if (alt[i] & kLetzter) break;
    }
  }
  std::vector<std::uint8_t> gesehen(alt.size(), 0);
  std::vector<std::uint32_t> reihe;  // node starts in the old array, in the new order
  auto aufnehmen = [&](std::uint32_t knoten) {
    if (knoten == 0 || gesehen[knoten]) return;
    gesehen[knoten] = 1;
    reihe.push_back(knoten);
  };
  aufnehmen(Wortgraph::ziel(alt[0]));
  for (std::size_t r = 0; r < reihe.size(); ++r) {
    for (std::uint32_t i = reihe[r];; ++i) {
      aufnehmen(Wortgraph::ziel(alt[i]));
      if (alt[i] & kLetzter) break;
    }
  }
  std::stable_sort(reihe.begin(), reihe.end(),
                   [&](std::uint32_t a, std::uint32_t b) { return abstand[a] < abstand[b]; });
  std::vector<std::uint32_t> neue_stelle(alt.size(), 0);
  std::uint32_t frei = 1;
  for (const std::uint32_t knoten : reihe) {
    neue_stelle[knoten] = frei;
    for (std::uint32_t i = knoten; !(alt[i] & kLetzter); ++i) ++frei;
    ++frei;
  }
  Wortgraph::Bogenfeld neu(frei, 0);
  neu[0] = Wortgraph::mit_ziel(0, neue_stelle[Wortgraph::ziel(alt[0])]);
  for (const std::uint32_t knoten : reihe) {
    for (std::uint32_t i = knoten, j = neue_stelle[knoten];; ++i, ++j) {
      neu[j] = Wortgraph::mit_ziel(alt[i], neue_stelle[Wortgraph::ziel(alt[i])]);
      if (alt[i] & kLetzter) break;
    }
  }
  return neu;
}

}  // namespace

Wortgraph::Wortgraph() : e_{0} {}

std::vector<Wortgraph::Bogen> Wortgraph::boegen() const {
  std::vector<Bogen> b(e_.size());
  for (std::size_t i = 0; i < e_.size(); ++i) b[i] = bogen(static_cast<std::uint32_t>(i));
  return b;
}

std::optional<Wortgraph> Wortgraph::bauen(const std::vector<std::string>& woerter,
                                          const std::function<void(int)>& fortschritt,
                                          const std::atomic<bool>* abbrechen, std::string* fehler,
                                          std::size_t hoechstens_boegen) {
  // The paths are made and sorted one first letter at a time: the paths starting with letter x are the splits
  // at every x of every word, and all of them sort before those of letter x + 1. Each word is kept as its key
  // read forwards (the separator's place taken by nothing) and the letters it has, so that a pass skips the words
  // without x and makes each path of a few shifts.
  struct Wort {
    Pfad vorwaerts = 0;    // symbol j + 1 in byte j from the top, as in a Schluessel
    std::uint32_t buchstaben = 0;  // bit k for letter k
    std::uint32_t laenge = 0;      // at most 15
  };
  std::vector<Wort> liste(woerter.size());
  for (std::size_t w = 0; w < woerter.size(); ++w) {
    auto& l = liste[w];
    l.laenge = static_cast<std::uint32_t>(std::min<std::size_t>(woerter[w].size(), 15));
    for (std::size_t i = 0; i < l.laenge; ++i) {
      const int k = buchstaben_code(woerter[w][i]);
      l.vorwaerts |= static_cast<Pfad>(k + 1) << (8 * (15 - i));
      l.buchstaben |= std::uint32_t{1} << k;
    }
  }
  const std::size_t grenze = std::min(hoechstens_boegen, kHoechstensBoegen);
  Bauer bauer(grenze);
  std::vector<Schluessel> pfade;
  std::vector<Bogen> boegen;
  try {
    for (int x = 1; x <= kBuchstaben; ++x) {
      if (abgebrochen(abbrechen)) return std::nullopt;
      pfade.clear();
      for (const auto& l : liste) {
        if ((l.buchstaben >> x & 1) == 0) continue;
        const std::size_t n = l.laenge;
        const Pfad rueckwaerts = umgedreht(l.vorwaerts) << (8 * (16 - n));
        for (std::size_t i = 0; i < n; ++i) {
          if (symbol_an(l.vorwaerts, i) != x + 1) continue;
          // The letters up to the split backwards, then the separator and the letters after it.
          Pfad p = rueckwaerts << (8 * (n - 1 - i));
          if (i + 1 < n) {
            p |= Pfad{kTrenner + 1} << (8 * (14 - i));
            p |= (l.vorwaerts << (8 * (i + 1))) >> (8 * (i + 2));
          }
          pfade.push_back({static_cast<std::uint64_t>(p >> 64), static_cast<std::uint64_t>(p)});
        }
      }
      std::sort(pfade.begin(), pfade.end());
      for (const auto& s : pfade) bauer.hinzufuegen(s);
      if (fortschritt) fortschritt(x * 100 / kBuchstaben);
    }
    boegen = bauer.fertig();
  } catch (const ZuVieleBoegen&) {
    if (fehler) {
      *fehler = "Die Wortlisten sind zu groß für den Wortgraphen: " + mit_tausenderpunkten(woerter.size()) +
                " Wörter bräuchten mehr als " + mit_tausenderpunkten(grenze) +
                " Bögen. Bitte weniger oder kleinere Wortlisten wählen; bis dahin gibt es keine Zugvorschläge.";
    }
    return std::nullopt;
  }
  if (woerter.empty()) return Wortgraph();
  return aus_bogenfeld(breit_geordnet(boegen), woerter.size());
}

std::optional<Wortgraph> Wortgraph::aus_boegen(const std::vector<Bogen>& boegen, std::size_t woerter) {
  return aus_bogenfeld(Bogenfeld(boegen.begin(), boegen.end()), woerter);
}

namespace {

// What the check of a graph keeps for the node starting at each arc, packed into five bytes (the array of a large
// graph so takes 20 MB rather than 32, and more of it stays in the processor's caches): bits 0..29 the node's
// symbols (none: no node starts there), bits 30..34 the most arcs on a path from it, bit 35 "no arc leads here yet".
class Knotenfeld {
 public:
  static constexpr int kTiefeStelle = 30;
  static constexpr int kUnerreichtStelle = 35;
  static constexpr std::uint64_t kSymbole = (std::uint64_t{1} << kTiefeStelle) - 1;

  // Entry 0 stands for "no node": no symbols, and never waiting for an arc. Every other entry is written before it
  // is read, so the array is not zeroed; only the bytes an 8-byte read of the first or last entry takes beyond it
  // are.
  explicit Knotenfeld(std::size_t n) : d_(5 * n + 3) {
    std::memset(d_.data(), 0, 8);
    std::memset(d_.data() + 5 * n - 5, 0, 8);
  }

  // The entry k in the low five bytes; the bytes above belong to the next entry.
  std::uint64_t lesen(std::size_t k) const {
    std::uint64_t e;
    std::memcpy(&e, d_.data() + 5 * k, 8);
    if constexpr (std::endian::native == std::endian::big) e = __builtin_bswap64(e);
    return e;
  }
  // The lowest byte first, as lesen reads it.
  void schreiben(std::size_t k, std::uint64_t e) {
    for (std::size_t j = 0; j < 5; ++j) d_[5 * k + j] = static_cast<unsigned char>(e >> (8 * j));
  }
  void erreicht(std::size_t k) { d_[5 * k + 4] &= static_cast<unsigned char>(~(1u << (kUnerreichtStelle - 32))); }
  void vorholen(std::size_t k) const { __builtin_prefetch(d_.data() + 5 * k, 1); }

 private:
  std::vector<unsigned char, Grossspeicher<unsigned char>> d_;
};

}  // namespace

std::optional<Wortgraph> Wortgraph::aus_bogenfeld(Bogenfeld boegen, std::size_t woerter) {
  // The searches rely on this shape and nothing else: with it a graph from a file can hold other words than the
  // lists, as if the player had chosen other lists, but it can neither lead a search astray nor keep it going.
  const std::size_t n = boegen.size();
  if (n < 2 || n > kHoechstensBoegen || !letzter(boegen[n - 1])) return std::nullopt;
  // The root is the first node (the order bauen gives).
  if (boegen[0] != mit_ziel(0, 1)) return std::nullopt;
  // Every arc leads forward (that order too): walking backwards, a node is done before any arc to it is met. So
  // there is no cycle, and one pass finds for each node the symbols on its arcs, the most arcs on a path from it (at
  // most a word's letters and its separator) and whether an arc leads to it, and gives each arc the symbols of the
  // node it leads to.
  //
  // The pass is the whole cost of loading a graph, so it is written for the processor: no branch that depends on
  // the arcs (a fault is noted and judged at the end), the flags as whole numbers, and the entries the arcs a little
  // further on will read fetched ahead, as the targets lie all over the array.
  Knotenfeld knoten(n);
  constexpr std::size_t kVoraus = 64;
  boegen[0] |= kLetzter;        // so that arc 1 starts a node like every arc after a last one
  std::uint64_t fehler = 0;     // any bit set: a fault
  std::uint64_t worte = 0;      // bit 5 set: an arc ends a word (on a letter, not on the separator)
  std::uint64_t symbole = 0;    // of the node walked, from its arcs so far
  std::uint64_t tiefe = 0;      // of that node
  std::uint64_t offen = 0;      // nodes walked that no arc has led to yet, the root among them
  for (std::size_t i = n - 1; i >= 1; --i) {
    if (i > kVoraus) {
      const std::uint32_t v = ziel(boegen[i - kVoraus]);
      knoten.vorholen(v < n ? v : 0);
    }
    const Bogen b = boegen[i];
    const std::uint64_t symbol = b & 0x1F;
    const std::uint64_t weiter = ((b >> 6) & 1) - 1;  // all ones within a node, 0 at its last arc
    const std::uint64_t z = ziel(b);
    // A target behind this arc or outside the array is read as "no node" (and so never an entry not written yet).
    const std::uint64_t k = z & (std::uint64_t{0} - ((z > i) & (z < n)));
    const std::uint64_t e = knoten.lesen(k);
    const std::uint64_t ihre = e & Knotenfeld::kSymbole;
    const std::uint64_t unten = ((e >> Knotenfeld::kTiefeStelle) & 0x1F) + 1;
    // Nothing above the target; symbols known and ascending within a node (bogen_fuer counts on it), so those met
    // before in the node, walking backwards, all lie above this one; no path longer than a word and its separator
    // (unten is at most 32).
    const std::uint64_t bisher = symbole & weiter;
    symbole = bisher | std::uint64_t{1} << symbol;
    fehler |= (b >> kFolgeStelle) | (symbole >> (kBuchstaben + 1)) | (bisher & ((std::uint64_t{2} << symbol) - 1)) |
              ((unten + (31 - kTiefe)) >> 5);
    // An arc leads forward to the start of a node (which has symbols), or nowhere where a word ends.
    fehler |= (ihre == 0) & ((z != 0) | (((b >> 5) & 1) ^ 1));
    offen -= (e >> Knotenfeld::kUnerreichtStelle) & 1;
    knoten.erreicht(k);
    boegen[i] = b | ihre << kFolgeStelle;
    tiefe = std::max(tiefe & weiter, unten);
    worte |= b & (std::uint64_t{0} - symbol);
    // Nodes start after every last arc.
    const std::uint64_t anfang = (boegen[i - 1] >> 6) & 1;
    offen += anfang;
    knoten.schreiben(i, (symbole | (tiefe & 0x1F) << Knotenfeld::kTiefeStelle |
                         std::uint64_t{1} << Knotenfeld::kUnerreichtStelle) &
                            (std::uint64_t{0} - anfang));
  }
  // Only the root is left without an arc to it.
  if (fehler != 0 || (worte & kEndet) == 0 || offen != 1) return std::nullopt;
  boegen[0] = mit_ziel(0, 1) | (knoten.lesen(1) & Knotenfeld::kSymbole) << kFolgeStelle;
  Wortgraph g;
  g.e_ = std::move(boegen);
  g.woerter_ = woerter;
  return g;
}

bool Wortgraph::enthaelt(std::string_view wort) const {
  if (wort.empty()) return false;
  // The whole word reversed, without the separator.
  std::uint32_t knoten = wurzel();
  std::uint32_t bogen_nr = 0;
  for (std::size_t i = wort.size(); i-- > 0;) {
    const int k = buchstaben_code(wort[i]);
    if (k == 0) return false;
    bogen_nr = folge(knoten, k);
    if (bogen_nr == 0) return false;
    knoten = ziel(bogen(bogen_nr));
  }
  return endet(bogen(bogen_nr));
}

}  // namespace kw::finder
