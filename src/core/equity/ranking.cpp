/*
 * Ranks moves and exchanges by equity: a move's points plus a surcharge for the tiles it keeps.
 * Bewerter precomputes that surcharge for every way of using the rack's tiles, indexed as a
 * mixed-radix number over the rack's kinds, so valuing a move or an exchange takes one table
 * lookup. The public functions either add equity to finder's point-ranked proposals, or generate
 * all moves, rank them by equity, add the best exchanges and trim the result to the requested
 * count.
 */
#include "equity/ranking.h"

#include <algorithm>
#include <cstdio>
#include <numeric>
#include <set>

#include "engine/cp1252.h"

namespace kw::equity {

// Kinds are listed in the order they first appear on the rack; characters that are no tile are
// ignored.
Bewerter::Bewerter(const finder::Stellung& s, const Restwerte* werte) {
  std::array<int, kArten> anzahl{};
  for (const auto& b : s.bank) {
    const int art = art_von(b.buchstabe);
    if (art < 0) continue;
    if (anzahl[static_cast<std::size_t>(art)]++ == 0) arten_.push_back(art);
    bank_.push_back(b.buchstabe);
  }
  // Digit j of the index counts the tiles of kind j that are used, in base count + 1. For rack
  // EER? this gives E step 1, R step 3, blank step 6 and 12 cases, where index 0 uses nothing.
  std::size_t faelle = 1;
  for (const int art : arten_) {
    schritt_[static_cast<std::size_t>(art)] = faelle;
    auf_bank_.push_back(anzahl[static_cast<std::size_t>(art)]);
    faelle *= static_cast<std::size_t>(auf_bank_.back() + 1);
  }
  zuschlag_.assign(faelle, 0.0);
  // Without values every case stays 0, and tausch_erlaubt_ is not set here.
  if (werte == nullptr) return;

  // Counts the bag tiles beyond seven; zero or less switches to the end-of-game rule below.
  const int ziehbar = s.im_saeckchen - 7;
  tausch_erlaubt_ = s.im_saeckchen >= kTauschAb && !bank_.empty();

  // The leave's value is summed here from the terms as Restwerte::wert sums them (kinds in ascending order, each
  // kind's term, then its pairs with the kinds before it, the balance last), from the terms of this rack's kinds
  // fetched once.
  const std::size_t m = arten_.size();
  std::vector<std::size_t> folge(m);
  std::iota(folge.begin(), folge.end(), std::size_t{0});
  // folge lists the rack positions by ascending kind, so r below is the rank in kind order and
  // paar is filled with the smaller kind first.
  std::sort(folge.begin(), folge.end(), [&](std::size_t a, std::size_t b) { return arten_[a] < arten_[b]; });
  std::vector<std::array<double, kLaengsterRest + 1>> einzeln(m);
  std::vector<double> paar(m * m);
  std::array<std::array<double, kLaengsterRest + 1>, kLaengsterRest + 1> balance{};
  for (std::size_t r = 0; r < m; ++r) {
    const int art = arten_[folge[r]];
    for (int n = 1; n <= std::min(auf_bank_[folge[r]], kLaengsterRest); ++n) {
      einzeln[r][static_cast<std::size_t>(n)] = werte->einzeln(art, n);
    }
    for (std::size_t p = 0; p < r; ++p) paar[p * m + r] = werte->paar(arten_[folge[p]], art);
  }
  for (int v = 0; v <= kLaengsterRest; ++v) {
    for (int k = 0; v + k <= kLaengsterRest; ++k) {
      if (v + k > 0) balance[static_cast<std::size_t>(v)][static_cast<std::size_t>(k)] = werte->vokale(v, k);
    }
  }
  std::vector<int> genutzt(m, 0);  // tiles of each kind the part at index i uses, counted up with i
  std::vector<std::size_t> da(m);
  for (std::size_t i = 0; i < faelle; ++i) {
    if (i > 0) {
      // Advances genutzt as a mixed-radix counter in step with i: digit 0 rises, and a digit past
      // its count resets to 0 and carries. For EER?, (2,1,0) becomes (0,0,1).
      for (std::size_t j = 0; ++genutzt[j] > auf_bank_[j]; ++j) genutzt[j] = 0;
    }
    int behalten = 0, behalten_wert = 0;
    for (std::size_t j = 0; j < m; ++j) {
      const int bleibt = auf_bank_[j] - genutzt[j];
      behalten += bleibt;
      behalten_wert += bleibt * wert_im_satz()[static_cast<std::size_t>(arten_[j])];
    }
    double z = 0.0;
    // With seven or fewer tiles in the bag, using every tile earns twice s.saeckchen_wert, and
    // keeping any tiles costs their face value.
    if (ziehbar <= 0) {
      z = behalten == 0 ? 2.0 * s.saeckchen_wert : -behalten_wert;
    } else if (behalten <= kLaengsterRest) {
      double summe = 0.0;
      std::size_t verschiedene = 0;
      int vokale = 0, konsonanten = 0;
      for (std::size_t r = 0; r < m; ++r) {
        const int bleibt = auf_bank_[folge[r]] - genutzt[folge[r]];
        if (bleibt == 0) continue;
        summe += einzeln[r][static_cast<std::size_t>(bleibt)];
        for (std::size_t p = 0; p < verschiedene; ++p) summe += paar[da[p] * m + r];
        da[verschiedene++] = r;
        const int art = arten_[folge[r]];
        if (art != kBlanko) (ist_vokal(art) ? vokale : konsonanten) += bleibt;
      }
      if (vokale + konsonanten > 0) {
        summe += balance[static_cast<std::size_t>(vokale)][static_cast<std::size_t>(konsonanten)];
      }
      z = summe * std::min(1.0, ziehbar / 7.0);
    }
    zuschlag_[i] = z;
  }
}

// Counts each rack kind in the rest, takes the number used as the rack count minus that (not below
// 0), and sums used × step. For EER? and rest "R" this gives 2·1 + 0·3 + 1·6 = 8.
double Bewerter::zuschlag_bei_rest(const std::string& rest) const {
  std::size_t i = 0;
  for (std::size_t j = 0; j < arten_.size(); ++j) {
    const auto bleibt = std::count_if(rest.begin(), rest.end(), [&](char c) { return art_von(c) == arten_[j]; });
    const auto genutzt = std::max<std::ptrdiff_t>(0, auf_bank_[j] - bleibt);
    i += schritt_[static_cast<std::size_t>(arten_[j])] * static_cast<std::size_t>(genutzt);
  }
  return i < zuschlag_.size() ? zuschlag_[i] : 0.0;
}

std::vector<Bewerter::Tausch> Bewerter::taeusche(std::size_t hoechstens) const {
  std::vector<Tausch> t;
  if (!tausch_erlaubt_) return t;
  // The best by equity; among equal ones the earlier choice in the order of the parts.
  std::vector<std::size_t> wahl(zuschlag_.size() - 1);
  // Leaves out index 0, which exchanges nothing; only the best hoechstens indices are fully
  // sorted.
  std::iota(wahl.begin(), wahl.end(), std::size_t{1});
  const auto besser = [&](std::size_t a, std::size_t b) {
    return zuschlag_[a] != zuschlag_[b] ? zuschlag_[a] > zuschlag_[b] : a < b;
  };
  const auto n = static_cast<std::ptrdiff_t>(std::min(hoechstens, wahl.size()));
  std::partial_sort(wahl.begin(), wahl.begin() + n, wahl.end(), besser);
  wahl.resize(static_cast<std::size_t>(n));
  for (const std::size_t i : wahl) {
    // Which tiles of each kind go: the first ones of the rack, so each choice is listed once.
    std::vector<int> weg(arten_.size());
    // Decodes the index digit by digit back into counts per kind. For EER?, index 8 gives E 2 (8 %
    // 3), R 0 and blank 1, so "EE_" go and "R" stays.
    std::size_t x = i;
    for (std::size_t j = 0; j < arten_.size(); ++j) {
      const auto basis = static_cast<std::size_t>(auf_bank_[j] + 1);
      weg[j] = static_cast<int>(x % basis);
      x /= basis;
    }
    Tausch tausch;
    for (const char c : bank_) {
      const auto j = static_cast<std::size_t>(std::find(arten_.begin(), arten_.end(), art_von(c)) - arten_.begin());
      if (weg[j] > 0) {
        --weg[j];
        tausch.weg += c;
      } else {
        tausch.bleibt += c;
      }
    }
    // An exchange scores no points, so its equity is the surcharge alone.
    tausch.gleichwert = zuschlag_[i];
    t.push_back(std::move(tausch));
  }
  return t;
}

namespace {

// Higher equity comes first. At equal equity, moves come before exchanges, exchanges with fewer
// tiles come first and then by string order, and moves are ordered by finder::besser.
bool besser_bewertet(const Bewertet& a, const Bewertet& b) {
  if (a.gleichwert != b.gleichwert) return a.gleichwert > b.gleichwert;
  if (a.ist_tausch() != b.ist_tausch()) return !a.ist_tausch();
  if (a.ist_tausch()) {
    return a.tausch.size() != b.tausch.size() ? a.tausch.size() < b.tausch.size() : a.tausch < b.tausch;
  }
  return finder::besser(a.v, b.v);
}

// The best `anzahl` (0: all) by equity, with the best exchanges. With `einmal` each word only at its best place:
// the moves go by falling equity, each group of equal equity in the order of finder::besser, until `anzahl`
// different words are found.
std::vector<Bewertet> nach_gleichwert(std::vector<finder::Zug>& zuege, const finder::Stellung& s,
                                      const Bewerter& bewerter, std::size_t anzahl, bool einmal) {
  std::vector<Bewertet> ergebnis;
  std::vector<double> gw(zuege.size());
  for (std::size_t i = 0; i < zuege.size(); ++i) gw[i] = bewerter.gleichwert(zuege[i]);
  if (einmal) {
    std::vector<std::size_t> reihe(zuege.size());
    std::iota(reihe.begin(), reihe.end(), std::size_t{0});
    std::sort(reihe.begin(), reihe.end(), [&](std::size_t a, std::size_t b) { return gw[a] > gw[b]; });
    std::set<std::string> gesehen;
    // Takes each group of equal equity whole and keeps the first proposal for each word key after
    // sorting the group. The check at the top can therefore let a group run past anzahl; the final
    // resize trims it.
    for (std::size_t k = 0; k < reihe.size();) {
      if (anzahl > 0 && ergebnis.size() >= anzahl) break;
      std::size_t ende = k;
      while (ende < reihe.size() && gw[reihe[ende]] == gw[reihe[k]]) ++ende;
      std::vector<Bewertet> gleich;
      for (std::size_t j = k; j < ende; ++j) {
        gleich.push_back({finder::vorschlag_aus(zuege[reihe[j]], s), gw[reihe[j]], {}});
      }
      std::sort(gleich.begin(), gleich.end(), besser_bewertet);
      for (auto& x : gleich) {
        if (gesehen.insert(finder::wortschluessel(x.v)).second) ergebnis.push_back(std::move(x));
      }
      k = ende;
    }
  } else {
    // Only moves that can be among the best become proposals (ties at the edge included).
    double schwelle = -1e300;
    // The anzahl-th largest equity becomes the threshold, and every move at least that good is
    // kept, so all ties at the edge enter before the final sort.
    if (anzahl > 0 && anzahl < gw.size()) {
      std::vector<double> sortiert = gw;
      std::nth_element(sortiert.begin(), sortiert.begin() + static_cast<std::ptrdiff_t>(anzahl - 1), sortiert.end(),
                       std::greater<>());
      schwelle = sortiert[anzahl - 1];
    }
    for (std::size_t i = 0; i < zuege.size(); ++i) {
      if (gw[i] >= schwelle) ergebnis.push_back({finder::vorschlag_aus(zuege[i], s), gw[i], {}});
    }
  }
  // Exchanges are added in both branches and compete with the moves before the trim.
  for (const auto& t : bewerter.taeusche(kHoechstensTausche)) {
    Bewertet b;
    b.v.rest = t.bleibt;
    b.gleichwert = t.gleichwert;
    b.tausch = t.weg;
    ergebnis.push_back(std::move(b));
  }
  std::sort(ergebnis.begin(), ergebnis.end(), besser_bewertet);
  if (anzahl > 0 && ergebnis.size() > anzahl) ergebnis.resize(anzahl);
  return ergebnis;
}

std::vector<Bewertet> mit_gleichwert(std::vector<finder::Vorschlag> vorschlaege, const Bewerter& bewerter) {
  std::vector<Bewertet> ergebnis;
  for (auto& v : vorschlaege) {
    // The order here is finder's; the equity only adds the surcharge for the rest each proposal
    // leaves, and no exchanges are added.
    const double gw = static_cast<double>(v.punkte) + bewerter.zuschlag_bei_rest(v.rest);
    ergebnis.push_back({std::move(v), gw, {}});
  }
  return ergebnis;
}

bool abgebrochen(const std::atomic<bool>* abbrechen) { return abbrechen != nullptr && abbrechen->load(); }

}  // namespace

std::vector<Bewertet> bewertete_vorschlaege(const finder::Wortgraph& g, const finder::Stellung& s,
                                            const Restwerte* werte, Ordnung ordnung, std::size_t anzahl,
                                            const std::atomic<bool>* abbrechen) {
  const Bewerter bewerter(s, werte);
  if (ordnung == Ordnung::punkte) return mit_gleichwert(finder::vorschlaege(g, s, anzahl, abbrechen), bewerter);
  std::vector<finder::Zug> zuege;
  finder::alle_zuege(g, s, zuege, abbrechen);
  // A cancelled search returns nothing rather than a partial list.
  if (abgebrochen(abbrechen)) return {};
  return nach_gleichwert(zuege, s, bewerter, anzahl, false);
}

std::vector<Bewertet> gezeigte_bewertete(const finder::Wortgraph& g, const finder::Stellung& s,
                                         const Restwerte* werte, Ordnung ordnung, const finder::Vorschlagswahl& wahl,
                                         const std::atomic<bool>* abbrechen) {
  const Bewerter bewerter(s, werte);
  if (ordnung == Ordnung::punkte) {
    return mit_gleichwert(finder::gezeigte_vorschlaege(g, s, wahl, abbrechen), bewerter);
  }
  std::vector<finder::Zug> zuege;
  finder::alle_zuege(g, s, zuege, abbrechen);
  if (abgebrochen(abbrechen)) return {};
  // When finder::spiegelgleich(s) holds, only horizontal moves are ranked.
  if (finder::spiegelgleich(s)) std::erase_if(zuege, [](const finder::Zug& z) { return !z.waagrecht; });
  return nach_gleichwert(zuege, s, bewerter, wahl.anzahl, wahl.jedes_wort_einmal);
}

std::string tausch_steine(const Bewertet& b) {
  std::string weg = b.tausch;
  // The blank '_' is shown as '?', then the Windows-1252 text becomes UTF-8, so "EE_" becomes
  // "EE?".
  std::replace(weg.begin(), weg.end(), '_', '?');
  return cp1252::nach_utf8(weg);
}

std::string tausch_text(const Bewertet& b) { return "Tausch " + tausch_steine(b); }

std::string gleichwert_text(double gleichwert) {
  char text[32];
  std::snprintf(text, sizeof text, "%.1f", gleichwert);
  std::string t = text;
  // A small negative such as -0.04 prints as "-0.0" and is shown as 0. The decimal point becomes a
  // comma, so 12.345 becomes "12,3".
  if (t == "-0.0") t = "0.0";
  std::replace(t.begin(), t.end(), '.', ',');
  return t;
}

}  // namespace kw::equity
