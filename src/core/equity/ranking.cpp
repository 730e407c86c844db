#include "equity/ranking.h"

#include <algorithm>
#include <numeric>

#include "engine/cp1252.h"

namespace kw::equity {

Bewerter::Bewerter(const finder::Stellung& s, const Restwerte* werte) {
  std::array<int, kArten> anzahl{};
  int bank_wert = 0;
  for (const auto& b : s.bank) {
    const int art = art_von(b.buchstabe);
    if (art < 0) continue;
    if (anzahl[static_cast<std::size_t>(art)]++ == 0) arten_.push_back(art);
    bank_.push_back(b.buchstabe);
    bank_wert += b.wert;
  }
  std::size_t faelle = 1;
  for (const int art : arten_) {
    schritt_[static_cast<std::size_t>(art)] = faelle;
    auf_bank_.push_back(anzahl[static_cast<std::size_t>(art)]);
    faelle *= static_cast<std::size_t>(auf_bank_.back() + 1);
  }
  zuschlag_.assign(faelle, 0.0);
  if (werte == nullptr) return;

  // The tiles not yet seen and what they are worth: the set less the board and the rack.
  int ungesehen_wert = bank_wert;
  for (int art = 0; art < kArten; ++art) {
    ungesehen_wert += anzahl_im_satz()[static_cast<std::size_t>(art)] * wert_im_satz()[static_cast<std::size_t>(art)];
  }
  ungesehen_wert -= 2 * bank_wert;
  for (int n = 1; n <= kFelder; ++n) ungesehen_wert -= s.felder[static_cast<std::size_t>(n)].wert;
  const int ziehbar = s.im_saeckchen - 7;
  tausch_erlaubt_ = s.im_saeckchen >= kTauschAb && !bank_.empty();

  for (std::size_t i = 0; i < faelle; ++i) {
    Rest rest{};
    int behalten = 0, behalten_wert = 0;
    std::size_t x = i;
    for (std::size_t j = 0; j < arten_.size(); ++j) {
      const auto basis = static_cast<std::size_t>(auf_bank_[j] + 1);
      const int bleibt = auf_bank_[j] - static_cast<int>(x % basis);
      x /= basis;
      rest[static_cast<std::size_t>(arten_[j])] = static_cast<std::uint8_t>(bleibt);
      behalten += bleibt;
      behalten_wert += bleibt * wert_im_satz()[static_cast<std::size_t>(arten_[j])];
    }
    double z = 0.0;
    if (ziehbar <= 0) {
      z = behalten == 0 ? 2.0 * ungesehen_wert : -behalten_wert;
    } else if (behalten <= kLaengsterRest) {
      z = werte->wert(rest) * std::min(1.0, ziehbar / 7.0);
    }
    zuschlag_[i] = z;
  }
}

double Bewerter::zuschlag_bei_rest(const std::string& rest) const {
  std::size_t i = 0;
  for (std::size_t j = 0; j < arten_.size(); ++j) {
    const auto bleibt = std::count_if(rest.begin(), rest.end(), [&](char c) { return art_von(c) == arten_[j]; });
    i += schritt_[static_cast<std::size_t>(arten_[j])] * static_cast<std::size_t>(std::max<std::ptrdiff_t>(0, auf_bank_[j] - bleibt));
  }
  return i < zuschlag_.size() ? zuschlag_[i] : 0.0;
}

std::vector<Bewerter::Tausch> Bewerter::taeusche() const {
  std::vector<Tausch> t;
  if (!tausch_erlaubt_) return t;
  for (std::size_t i = 1; i < zuschlag_.size(); ++i) {
    // Which tiles of each kind go: the first ones of the rack, so each choice is listed once.
    std::vector<int> weg(arten_.size());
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
    tausch.gleichwert = zuschlag_[i];
    t.push_back(std::move(tausch));
  }
  std::stable_sort(t.begin(), t.end(), [](const Tausch& a, const Tausch& b) { return a.gleichwert > b.gleichwert; });
  return t;
}

std::vector<Bewertet> bewertete_vorschlaege(const finder::Wortgraph& g, const finder::Stellung& s,
                                            const Restwerte* werte, Ordnung ordnung, std::size_t anzahl) {
  const Bewerter bewerter(s, werte);
  std::vector<Bewertet> ergebnis;
  if (ordnung == Ordnung::punkte) {
    for (auto& v : finder::vorschlaege(g, s, anzahl)) {
      const double gw = v.punkte + bewerter.zuschlag_bei_rest(v.rest);
      ergebnis.push_back({std::move(v), gw, {}});
    }
    return ergebnis;
  }
  std::vector<finder::Zug> zuege;
  finder::alle_zuege(g, s, zuege);
  std::vector<double> gw(zuege.size());
  for (std::size_t i = 0; i < zuege.size(); ++i) gw[i] = bewerter.gleichwert(zuege[i]);
  // Only moves that can be among the best become proposals (ties at the edge included).
  double schwelle = -1e300;
  if (anzahl > 0 && anzahl < gw.size()) {
    std::vector<double> sortiert = gw;
    std::nth_element(sortiert.begin(), sortiert.begin() + static_cast<std::ptrdiff_t>(anzahl - 1), sortiert.end(),
                     std::greater<>());
    schwelle = sortiert[anzahl - 1];
  }
  for (std::size_t i = 0; i < zuege.size(); ++i) {
    if (gw[i] >= schwelle) ergebnis.push_back({finder::vorschlag_aus(zuege[i], s), gw[i], {}});
  }
  const auto taeusche = bewerter.taeusche();
  for (std::size_t i = 0; i < std::min(taeusche.size(), kHoechstensTausche); ++i) {
    Bewertet b;
    b.v.rest = taeusche[i].bleibt;
    b.gleichwert = taeusche[i].gleichwert;
    b.tausch = taeusche[i].weg;
    ergebnis.push_back(std::move(b));
  }
  auto besser = [](const Bewertet& a, const Bewertet& b) {
    if (a.gleichwert != b.gleichwert) return a.gleichwert > b.gleichwert;
    if (a.ist_tausch() != b.ist_tausch()) return !a.ist_tausch();
    if (a.ist_tausch()) return a.tausch.size() < b.tausch.size() || (a.tausch.size() == b.tausch.size() && a.tausch < b.tausch);
    return finder::besser(a.v, b.v);
  };
  std::sort(ergebnis.begin(), ergebnis.end(), besser);
  if (anzahl > 0 && ergebnis.size() > anzahl) ergebnis.resize(anzahl);
  return ergebnis;
}

std::string tausch_text(const Bewertet& b) {
  std::string weg = b.tausch;
  std::replace(weg.begin(), weg.end(), '_', '?');
  return "Tausch " + cp1252::nach_utf8(weg);
}

}  // namespace kw::equity
