/*
 * Turns observed racks into integer least-squares sums and solves those sums for leave weights. It
 * also drives a learning run: worker threads play batches of games into per-thread Summen, which
 * are merged into a Stand and saved to the state file. When a generation's games are done, its
 * sums are fitted and written out as a table. A saved Stand is resumed only if its seed and game
 * counts match the request.
 */
#include "learning.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstring>
#include <fstream>
#include <iterator>
#include <ostream>
#include <thread>

#include "files/text_file.h"

namespace kw::selbstspiel {
namespace {

// Every state file starts with this tag; Stand::aus_bytes rejects any file without it.
constexpr std::string_view kKennung = "KWSTAND1";

// Appends the raw in-memory bytes of x, so a state file holds the writing machine's byte order and
// type sizes and must be read back in the same field order.
template <class T>
void schreiben(std::string& s, const T& x) {
  s.append(reinterpret_cast<const char*>(&x), sizeof x);
}
// With too few bytes left it returns false and leaves both the view and x untouched.
template <class T>
bool lesen(std::string_view& b, T& x) {
  if (b.size() < sizeof x) return false;
  std::memcpy(&x, b.data(), sizeof x);
  b.remove_prefix(sizeof x);
  return true;
}

}  // namespace

Summen::Summen() : n_(equity::Restwerte::merkmalszahl() + 1) {
  xx_.assign(static_cast<std::size_t>(n_) * static_cast<std::size_t>(n_), 0);
  xy_.assign(static_cast<std::size_t>(n_), 0);
}

// Each sub-multiset of the rack is a possible leave and becomes one sample, with the rack's best
// equity as target. Their number is the product of (count + 1): AAB has 3 × 2 = 6, the empty leave
// included.
void Summen::dazu(const Beobachtung& b) {
  std::array<int, 7> arten{}, auf_bank{};
  int verschiedene = 0;
  std::size_t faelle = 1;
  for (int art = 0; art < equity::kArten; ++art) {
    const int m = b.bank[static_cast<std::size_t>(art)];
    if (m == 0) continue;
    arten[static_cast<std::size_t>(verschiedene)] = art;
    auf_bank[static_cast<std::size_t>(verschiedene++)] = m;
    faelle *= static_cast<std::size_t>(m + 1);
  }
  // Thousandths of a point as an integer, e.g. 12.3456 gives 12346, so the sums stay exact and do
  // not depend on the order samples arrive in.
  const auto y = static_cast<std::int64_t>(std::llround(b.bester * 1000.0));
  const auto n = static_cast<std::size_t>(n_);
  // Decodes i in mixed radix with base count + 1 per kind: for AAB, i = 5 gives 5 % 3 = 2 A, then
  // 1 % 2 = 1 B, the whole rack.
  for (std::size_t i = 0; i < faelle; ++i) {
    equity::Rest rest{};
    std::size_t x = i;
    for (int j = 0; j < verschiedene; ++j) {
      const auto basis = static_cast<std::size_t>(auf_bank[static_cast<std::size_t>(j)] + 1);
      rest[static_cast<std::size_t>(arten[static_cast<std::size_t>(j)])] = static_cast<std::uint8_t>(x % basis);
      x /= basis;
    }
    if (equity::steine(rest) > equity::kLaengsterRest) continue;
    // The terms of the leave and the intercept (the last number), each pair once in the upper triangle.
    const auto m = equity::Restwerte::merkmale(rest);
    std::array<std::size_t, equity::kHoechstensMerkmale + 1> nr{};
    std::copy(m.nr.begin(), m.nr.begin() + m.anzahl, nr.begin());
    const auto k = static_cast<std::size_t>(m.anzahl) + 1;
    nr[k - 1] = n - 1;
    // Sorting the indices, the intercept n - 1 among them, puts every pair p ≤ q at row ≤ column,
    // the upper triangle that loesen mirrors; each term counts as 1, so xx_ holds co-occurrence
    // counts.
    std::sort(nr.begin(), nr.begin() + static_cast<std::ptrdiff_t>(k));
    for (std::size_t p = 0; p < k; ++p) {
      xy_[nr[p]] += y;
      for (std::size_t q = p; q < k; ++q) ++xx_[nr[p] * n + nr[q]];
    }
    ++proben_;
  }
}

// Plain integer addition, so merging the per-thread sums in any order gives the same totals.
void Summen::plus(const Summen& s) {
  for (std::size_t i = 0; i < xx_.size(); ++i) xx_[i] += s.xx_[i];
  for (std::size_t i = 0; i < xy_.size(); ++i) xy_[i] += s.xy_[i];
  proben_ += s.proben_;
}

// Mirrors the upper triangle into a full matrix and factorises it in place as L Lᵀ, with L in the
// lower triangle. It then solves L z = b and Lᵀ w = z. With no samples every weight comes out 0.
equity::Restwerte Summen::loesen(double glaettung) const {
  const auto n = static_cast<std::size_t>(n_);
  // Cholesky factorisation of the symmetric matrix, the ridge on every term but the intercept.
  std::vector<double> a(n * n);
  for (std::size_t i = 0; i < n; ++i) {
    for (std::size_t j = i; j < n; ++j) a[j * n + i] = a[i * n + j] = static_cast<double>(xx_[i * n + j]);
    if (i + 1 < n) a[i * n + i] += glaettung;
  }
  // The intercept carries no ridge; this keeps its pivot above 0 when no sample was added.
  a[n * n - 1] += 1e-9;
  for (std::size_t j = 0; j < n; ++j) {
    double d = a[j * n + j];
    for (std::size_t k = 0; k < j; ++k) d -= a[j * n + k] * a[j * n + k];
    // Clamped so that a pivot rounded to zero or below gives no NaN.
    d = std::sqrt(std::max(d, 1e-12));
    a[j * n + j] = d;
    for (std::size_t i = j + 1; i < n; ++i) {
      double s = a[i * n + j];
      for (std::size_t k = 0; k < j; ++k) s -= a[i * n + k] * a[j * n + k];
      a[i * n + j] = s / d;
    }
  }
  std::vector<double> x(n);
  for (std::size_t i = 0; i < n; ++i) {
    // Back from thousandths to points.
    double s = static_cast<double>(xy_[i]) / 1000.0;
    for (std::size_t k = 0; k < i; ++k) s -= a[i * n + k] * x[k];
    x[i] = s / a[i * n + i];
  }
  for (std::size_t i = n; i-- > 0;) {
    double s = x[i];
    for (std::size_t k = i + 1; k < n; ++k) s -= a[k * n + i] * x[k];
    x[i] = s / a[i * n + i];
  }
  // Drops the intercept; only the term weights go into the table.
  x.pop_back();
  return equity::Restwerte(std::move(x));
}

std::string Summen::als_bytes() const {
  std::string s;
  schreiben(s, n_);
  schreiben(s, proben_);
  s.append(reinterpret_cast<const char*>(xx_.data()), xx_.size() * sizeof(std::int64_t));
  s.append(reinterpret_cast<const char*>(xy_.data()), xy_.size() * sizeof(std::int64_t));
  return s;
}

// Sums saved with a different term count are refused; on success the view is advanced so the
// caller can check that nothing is left over.
bool Summen::aus_bytes(std::string_view& b) {
  int n = 0;
  if (!lesen(b, n) || n != n_ || !lesen(b, proben_)) return false;
  const std::size_t bytes = (xx_.size() + xy_.size()) * sizeof(std::int64_t);
  if (b.size() < bytes) return false;
  std::memcpy(xx_.data(), b.data(), xx_.size() * sizeof(std::int64_t));
  std::memcpy(xy_.data(), b.data() + xx_.size() * sizeof(std::int64_t), xy_.size() * sizeof(std::int64_t));
  b.remove_prefix(bytes);
  return true;
}

namespace {

// Where a run stands: the generation, its games done, the values it plays with and the sums so far.
struct Stand {
  std::uint64_t saat = 0;
  std::vector<int> partien;
  int generation = 0;
  int gespielt = 0;          // games of this generation done
  double sekunden = 0;       // time spent on games so far, all generations
  std::int64_t alle_partien = 0;
  std::vector<double> werte;  // the values this generation plays with (empty: none yet)
  Summen summen;

  std::string als_bytes() const {
    std::string s(kKennung);
    schreiben(s, saat);
    schreiben(s, static_cast<int>(partien.size()));
    for (const int p : partien) schreiben(s, p);
    schreiben(s, generation);
    schreiben(s, gespielt);
    schreiben(s, sekunden);
    schreiben(s, alle_partien);
    schreiben(s, static_cast<int>(werte.size()));
    s.append(reinterpret_cast<const char*>(werte.data()), werte.size() * sizeof(double));
    return s + summen.als_bytes();
  }
  // The bounds on the generation and value counts, together with the final empty check, make a
  // truncated or foreign file fail instead of being misread.
  bool aus_bytes(std::string_view b) {
    if (!b.starts_with(kKennung)) return false;
    b.remove_prefix(kKennung.size());
    int gens = 0, w = 0;
    if (!lesen(b, saat) || !lesen(b, gens) || gens < 1 || gens > 100) return false;
    partien.resize(static_cast<std::size_t>(gens));
    for (auto& p : partien) {
      if (!lesen(b, p)) return false;
    }
    if (!lesen(b, generation) || !lesen(b, gespielt) || !lesen(b, sekunden) || !lesen(b, alle_partien) ||
        !lesen(b, w) || (w != 0 && w != equity::Restwerte::merkmalszahl()))
      return false;
    werte.resize(static_cast<std::size_t>(w));
    if (b.size() < werte.size() * sizeof(double)) return false;
    std::memcpy(werte.data(), b.data(), werte.size() * sizeof(double));
    b.remove_prefix(werte.size() * sizeof(double));
    return summen.aus_bytes(b) && b.empty();
  }
};

}  // namespace

// An existing state must parse and must match the requested seed and game counts. Otherwise the
// run stops with 1 and leaves the file for the user to delete.
int lernen(const finder::Wortgraph& g, const Lernauftrag& a, const std::atomic<bool>& halt, std::ostream& log) {
  Stand st;
  st.saat = a.saat;
  st.partien = a.partien;
  if (std::filesystem::exists(a.stand)) {
    const auto zeilen = [&]() -> std::string {
      std::ifstream f(a.stand, std::ios::binary);
      return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
    }();
    Stand alt;
    if (!alt.aus_bytes(zeilen)) {
      log << "Der Stand „" << anzeigename(a.stand) << "“ ist beschädigt; zum Neubeginn die Datei löschen.\n";
      return 1;
    }
    if (alt.saat != a.saat || alt.partien != a.partien) {
      log << "Der Stand „" << anzeigename(a.stand)
          << "“ gehört zu einem Lauf mit anderer Saat oder anderen Partienzahlen; zum Neubeginn die Datei löschen.\n";
      return 1;
    }
    st = std::move(alt);
    log << "Fortgesetzt: Generation " << st.generation + 1 << ", " << st.gespielt << " Partien gespielt.\n";
  }
  auto sichern = [&]() -> bool {
    if (const auto f = bytes_schreiben(a.stand, st.als_bytes())) {
      log << f->meldung << '\n';
      return false;
    }
    return true;
  };

  const int threads = std::max(1, a.threads);
  while (st.generation < static_cast<int>(st.partien.size())) {
    const int gen = st.generation;
    const int soll = st.partien[static_cast<std::size_t>(gen)];
    const equity::Restwerte werte = st.werte.empty() ? equity::Restwerte() : equity::Restwerte(st.werte);
    // Game i always gets the seed saat_fuer(gen_saat, i), whichever thread or batch plays it, so a
    // replayed batch adds exactly the same sums.
    const std::uint64_t gen_saat = saat_fuer(a.saat, static_cast<std::uint64_t>(gen));
    auto letzte_meldung = std::chrono::steady_clock::now();
    while (st.gespielt < soll) {
      if (halt.load()) {
        log << "Angehalten; der Stand liegt in „" << anzeigename(a.stand) << "“.\n";
        return sichern() ? 3 : 1;
      }
      const auto start = std::chrono::steady_clock::now();
      // For example, with 64 done, stapel 32 and soll 80: bis = min(80, 96) = 80.
      const int bis = std::min(soll, st.gespielt + std::max(1, a.stapel));
      // Workers claim indices from this counter and add into their own Summen, so no lock is
      // needed until the merge after join.
      std::atomic<int> naechste{st.gespielt};
      std::vector<Summen> teil(static_cast<std::size_t>(threads));
      std::atomic<bool> abgebrochen{false};
      std::vector<std::thread> arbeiter;
      for (int t = 0; t < threads; ++t) {
        arbeiter.emplace_back([&, t] {
          auto& summe = teil[static_cast<std::size_t>(t)];
          for (int i = naechste++; i < bis; i = naechste++) {
            if (halt.load()) {
              abgebrochen = true;
              return;
            }
            Partie p(g, saat_fuer(gen_saat, static_cast<std::uint64_t>(i)));
            p.spielen({Spieler{&werte}, Spieler{&werte}}, [&](const Beobachtung& b) { summe.dazu(b); });
          }
        });
      }
      for (auto& w : arbeiter) w.join();
      // Nothing from the batch reached st, and halt stays set. So the next pass saves the
      // pre-batch state and returns 3, and a resume replays the batch.
      if (abgebrochen) continue;  // the batch is lost; the loop saves the state before it
      for (const auto& t : teil) st.summen.plus(t);
      st.alle_partien += bis - st.gespielt;
      st.gespielt = bis;
      st.sekunden += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
      // The state is saved at most every 20 seconds and whenever the generation is complete; a
      // crash can lose the batches played since the last save.
      if (std::chrono::steady_clock::now() - letzte_meldung > std::chrono::seconds(20) || st.gespielt == soll) {
        letzte_meldung = std::chrono::steady_clock::now();
        if (!sichern()) return 1;
        log << "Generation " << gen + 1 << "/" << st.partien.size() << ": " << st.gespielt << "/" << soll
            << " Partien, " << mit_komma(static_cast<double>(st.alle_partien) / st.sekunden, 2) << " Partien/s"
            << std::endl;
      }
    }
    auto neu = st.summen.loesen(a.glaettung);
    st.werte = neu.gewichte();
    int zusammen = 0;
    std::string je;
    for (int i = 0; i <= gen; ++i) {
      zusammen += st.partien[static_cast<std::size_t>(i)];
      je += (i ? " " : "") + std::to_string(st.partien[static_cast<std::size_t>(i)]);
    }
    neu.herkunft = a.herkunft;
    neu.herkunft.push_back("Saat: " + std::to_string(a.saat));
    neu.herkunft.push_back("Generation " + std::to_string(gen + 1) + " von " + std::to_string(st.partien.size()) +
                           "; Partien je Generation: " + je + " (zusammen " + std::to_string(zusammen) + ")");
    neu.herkunft.push_back("Rechenzeit: " + mit_komma(st.sekunden, 0) + " s mit " + std::to_string(threads) +
                           " Threads, " + mit_komma(static_cast<double>(st.alle_partien) / st.sekunden, 2) +
                           " Partien/s; " + std::to_string(st.summen.proben()) + " Proben in der letzten Generation");
    // The state was already saved with gespielt == soll, so after this failure a rerun goes
    // straight back to the fit.
    if (const auto f = equity::restwerte_schreiben(a.aus, neu)) {
      log << f->meldung << '\n';
      return 1;
    }
    log << "Generation " << gen + 1 << " fertig: " << anzeigename(a.aus) << " geschrieben." << std::endl;
    // Advanced only after the table is written; each generation fits only its own games, so the
    // sums restart.
    st.generation = gen + 1;
    st.gespielt = 0;
    st.summen = Summen();
    if (!sichern()) return 1;
  }
  log << "Fertig." << std::endl;
  return 0;
}

}  // namespace kw::selbstspiel
