/*
 * Numbers the terms of the leave model once and names them as the file lines do, then turns a
 * leave into the list of its term numbers, so its value is a sum of weights. The weights are read
 * from and written to the text file, with every line checked, or set by hand as a yardstick. Term
 * indices follow Aufbau's fixed construction order, while the file is matched by name.
 */
#include "equity/leave_values.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <map>
#include <system_error>

namespace kw::equity {
namespace {

constexpr std::string_view kKennung = "Kachelwort-Restwerte 1";
// Far beyond any sensible leave value; a larger number means a damaged file.
constexpr double kHoechstensWert = 500.0;

// The numbering of the terms, fixed once.
struct Aufbau {
  std::array<std::array<int, kLaengsterRest + 1>, kArten> einzeln{};  // [art][anzahl], -1 where impossible
  std::array<std::array<int, kArten>, kArten> paar{};                  // [kleinere art][groessere art]
  std::array<std::array<int, kLaengsterRest + 1>, kLaengsterRest + 1> vokale{};  // [vokale][konsonanten]
  std::vector<std::string> namen;

  // Indices are handed out in one fixed order: each kind's counts from 1 up to the lesser of six
  // and the set's count, then each pair a < b, then each balance with one to six letters. The
  // index is the term's place in namen and in the weight vector; slots that no term fills stay -1.
  Aufbau() {
    for (auto& e : einzeln) e.fill(-1);
    for (auto& p : paar) p.fill(-1);
    for (auto& v : vokale) v.fill(-1);
    // A kind is named by the text of a leave that holds one of it, so the blank appears as "?" and
    // its pair with E reads "paar ? E".
    auto art_name = [](int art) { return rest_text(einzeln_rest(art)); };
    for (int art = 0; art < kArten; ++art) {
      for (int n = 1; n <= std::min(kLaengsterRest, anzahl_im_satz()[static_cast<std::size_t>(art)]); ++n) {
        einzeln[static_cast<std::size_t>(art)][static_cast<std::size_t>(n)] = neu("einzeln " + art_name(art) + " " +
                                                                                  std::to_string(n));
      }
    }
    for (int a = 0; a < kArten; ++a) {
      for (int b = a + 1; b < kArten; ++b) {
        paar[static_cast<std::size_t>(a)][static_cast<std::size_t>(b)] = neu("paar " + art_name(a) + " " + art_name(b));
      }
    }
    for (int v = 0; v <= kLaengsterRest; ++v) {
      for (int k = 0; v + k <= kLaengsterRest; ++k) {
        if (v + k > 0) {
          vokale[static_cast<std::size_t>(v)][static_cast<std::size_t>(k)] =
              neu("vokale " + std::to_string(v) + " " + std::to_string(k));
        }
      }
    }
  }
  static Rest einzeln_rest(int art) {
    Rest r{};
    r[static_cast<std::size_t>(art)] = 1;
    return r;
  }
  int neu(std::string name) {
    namen.push_back(std::move(name));
    return static_cast<int>(namen.size()) - 1;
  }
};

const Aufbau& aufbau() {
  static const Aufbau a;
  return a;
}

// Accepts a value only when from_chars consumes the whole text and the result is finite, so
// "3.5x", an empty text or "inf" give nullopt.
std::optional<double> zahl(std::string_view text) {
  double x = 0;
  const auto [ende, ec] = std::from_chars(text.data(), text.data() + text.size(), x);
  if (ec != std::errc() || ende != text.data() + text.size() || !std::isfinite(x)) return std::nullopt;
  return x;
}

}  // namespace

Restwerte::Restwerte() : w_(static_cast<std::size_t>(merkmalszahl()), 0.0) {}

// A longer vector is cut to the term count and a shorter one is filled with 0.
Restwerte::Restwerte(std::vector<double> gewichte) : w_(std::move(gewichte)) {
  w_.resize(static_cast<std::size_t>(merkmalszahl()), 0.0);
}

int Restwerte::merkmalszahl() { return static_cast<int>(aufbau().namen.size()); }

std::string Restwerte::merkmal_name(int i) { return aufbau().namen[static_cast<std::size_t>(i)]; }

// Walks the kinds in ascending order. A kept kind adds its count term, then its pair with each
// kept kind before it (smaller kind first); blanks stay out of the balance. For "EER?" the terms
// are einzeln ? 1, einzeln E 2, paar ? E, einzeln R 1, paar ? R, paar E R, then vokale 2 1.
// Expects at most six tiles, with counts within the set's.
Merkmale Restwerte::merkmale(const Rest& r) {
  const auto& a = aufbau();
  Merkmale m;
  std::array<int, kLaengsterRest> arten{};
  int verschiedene = 0, vokale = 0, konsonanten = 0;
  for (int art = 0; art < kArten; ++art) {
    const int n = r[static_cast<std::size_t>(art)];
    if (n == 0) continue;
    m.nr[static_cast<std::size_t>(m.anzahl++)] = a.einzeln[static_cast<std::size_t>(art)][static_cast<std::size_t>(n)];
    for (int j = 0; j < verschiedene; ++j) {
      m.nr[static_cast<std::size_t>(m.anzahl++)] =
          a.paar[static_cast<std::size_t>(arten[static_cast<std::size_t>(j)])][static_cast<std::size_t>(art)];
    }
    arten[static_cast<std::size_t>(verschiedene++)] = art;
    if (art == kBlanko) continue;
    (ist_vokal(art) ? vokale : konsonanten) += n;
  }
  if (vokale + konsonanten > 0) {
    m.nr[static_cast<std::size_t>(m.anzahl++)] =
        a.vokale[static_cast<std::size_t>(vokale)][static_cast<std::size_t>(konsonanten)];
  }
  return m;
}

double Restwerte::wert(const Rest& r) const {
  // A leave of more than six tiles is worth 0 and is never split into terms.
  if (steine(r) > kLaengsterRest) return 0.0;
  const Merkmale m = merkmale(r);
  double summe = 0.0;
  for (int i = 0; i < m.anzahl; ++i) summe += w_[static_cast<std::size_t>(m.nr[static_cast<std::size_t>(i)])];
  return summe;
}

// Looks up the weight directly; art and anzahl must name an existing term, paar takes the smaller
// kind first, and vokale needs one to six letters.
double Restwerte::einzeln(int art, int anzahl) const {
  const auto nr = aufbau().einzeln[static_cast<std::size_t>(art)][static_cast<std::size_t>(anzahl)];
  return w_[static_cast<std::size_t>(nr)];
}

double Restwerte::paar(int kleinere_art, int groessere_art) const {
  return w_[static_cast<std::size_t>(
      aufbau().paar[static_cast<std::size_t>(kleinere_art)][static_cast<std::size_t>(groessere_art)])];
}

double Restwerte::vokale(int vokale, int konsonanten) const {
  return w_[static_cast<std::size_t>(
      aufbau().vokale[static_cast<std::size_t>(vokale)][static_cast<std::size_t>(konsonanten)])];
}

// Before the identifier, only "#" lines are allowed; they are kept as herkunft without "# " or
// "#". After it, each line is a known name, a space and a value of at most 500 in size, each name
// at most once, until "ende N", which must be the last line and must match the number of terms
// read. Terms the file leaves out keep weight 0.
std::variant<Restwerte, Dateifehler> restwerte_lesen(const std::filesystem::path& datei) {
  auto gelesen = zeilen_lesen(datei, 1024 * 1024);
  if (auto* f = std::get_if<Dateifehler>(&gelesen)) return *f;
  const auto& zeilen = std::get<std::vector<std::string>>(gelesen);
  auto fehler = [&](std::size_t zeile, const std::string& was) {
    return Dateifehler{"Die Restwerte „" + anzeigename(datei) + "“ sind beschädigt (Zeile " + std::to_string(zeile) +
                       "): " + was + "."};
  };
  // std::less<> lets find take the line's string_view without building a string.
  std::map<std::string, int, std::less<>> nummer;
  for (int i = 0; i < Restwerte::merkmalszahl(); ++i) nummer.emplace(Restwerte::merkmal_name(i), i);

  std::vector<std::string> herkunft;
  std::vector<double> w(static_cast<std::size_t>(Restwerte::merkmalszahl()), 0.0);
  std::vector<bool> gesehen(w.size(), false);
  bool kennung = false;
  std::size_t terme = 0;
  for (std::size_t i = 0; i < zeilen.size(); ++i) {
    const std::string_view z = zeilen[i];
    const std::size_t nr = i + 1;
    if (!kennung) {
      if (z.starts_with("#")) {
        herkunft.emplace_back(z.substr(z.starts_with("# ") ? 2 : 1));
      } else if (z == kKennung) {
        kennung = true;
      } else {
        return fehler(nr, "keine Restwert-Tabelle dieses Programms");
      }
      continue;
    }
    if (z.starts_with("ende ")) {
      const auto n = zahl(z.substr(5));
      if (!n || *n != static_cast<double>(terme)) return fehler(nr, "die Zahl der Werte stimmt nicht");
      if (i + 1 != zeilen.size()) return fehler(nr + 1, "Text nach dem Ende");
      Restwerte r(std::move(w));
      r.herkunft = std::move(herkunft);
      return r;
    }
    // The name is everything before the last space, so "paar C H 3.5" splits into "paar C H" and
    // "3.5"; a line without a space counts as unknown.
    const auto leer = z.rfind(' ');
    const auto it = leer == std::string_view::npos ? nummer.end() : nummer.find(z.substr(0, leer));
    if (it == nummer.end()) return fehler(nr, "unbekannter Eintrag");
    const auto x = zahl(z.substr(leer + 1));
    if (!x || std::abs(*x) > kHoechstensWert) return fehler(nr, "kein brauchbarer Wert");
    if (gesehen[static_cast<std::size_t>(it->second)]) return fehler(nr, "Eintrag doppelt");
    gesehen[static_cast<std::size_t>(it->second)] = true;
    w[static_cast<std::size_t>(it->second)] = *x;
    ++terme;
  }
  // Running out of lines before "ende" reports the last line, or 0 for an empty file.
  return fehler(zeilen.size(), kennung ? "das Ende fehlt (abgeschnitten?)" : "keine Restwert-Tabelle dieses Programms");
}

// Writes every term in index order with three decimals, so values are rounded on the way. It ends
// with the full term count, which restwerte_lesen then finds equal to the number of lines it read.
std::optional<Dateifehler> restwerte_schreiben(const std::filesystem::path& datei, const Restwerte& w) {
  std::string text;
  for (const auto& h : w.herkunft) text += "# " + h + "\n";
  text += std::string(kKennung) + "\n";
  char zahl_text[32];
  for (int i = 0; i < Restwerte::merkmalszahl(); ++i) {
    std::snprintf(zahl_text, sizeof zahl_text, "%.3f", w.gewichte()[static_cast<std::size_t>(i)]);
    text += Restwerte::merkmal_name(i) + " " + zahl_text + "\n";
  }
  text += "ende " + std::to_string(Restwerte::merkmalszahl()) + "\n";
  return bytes_schreiben(datei, text);
}

// Pairs stay 0. A kind's single-tile value is 20 for the blank, 6 for S, -8 for Q, -3 for J, X, Y
// and kinds 27 and up, and 0 otherwise.
Restwerte handregel() {
  const auto& a = aufbau();
  std::vector<double> w(static_cast<std::size_t>(Restwerte::merkmalszahl()), 0.0);
  auto setze = [&](int nr, double x) {
    if (nr >= 0) w[static_cast<std::size_t>(nr)] = x;
  };
  for (int art = 0; art < kArten; ++art) {
    double einer = 0.0;
    if (art == kBlanko) einer = 20.0;
    if (art == art_von('S')) einer = 6.0;
    if (art == art_von('Q')) einer = -8.0;
    if (art == art_von('J') || art == art_von('X') || art == art_von('Y') || art >= 27) einer = -3.0;
    for (int n = 1; n <= kLaengsterRest; ++n) {
      // A second blank is nearly as good as the first; a second tile of a letter mostly gets in the way.
      const double mehr = art == kBlanko ? 15.0 * (n - 1) : -3.0 * (n - 1);
      // Two blanks give 2 × 20 + 15 = 55, two S give 2 × 6 − 3 = 9, and two E give −3. Counts the
      // set lacks have index -1, and setze skips them.
      setze(a.einzeln[static_cast<std::size_t>(art)][static_cast<std::size_t>(n)], n * einer + mehr);
    }
  }
  for (int v = 0; v <= kLaengsterRest; ++v) {
    for (int k = 0; v + k <= kLaengsterRest; ++k) {
      // Costs 2 for each step of imbalance beyond one: 3 vowels and 0 consonants give −4, while 2
      // and 1 give 0.
      const double schief = -2.0 * std::max(0, std::abs(v - k) - 1);
      setze(a.vokale[static_cast<std::size_t>(v)][static_cast<std::size_t>(k)], schief);
    }
  }
  Restwerte r(std::move(w));
  r.herkunft = {"Handregel"};
  return r;
}

std::filesystem::path restwerte_datei_finden() {
  std::error_code ec;
  // Resolves the running program through /proc/self/exe and gives an empty path where that fails.
  // For /usr/bin/x the first try is /usr/bin/../share/kachelwort/restwerte.txt, normalized to
  // /usr/share/kachelwort/restwerte.txt.
  const auto programm = std::filesystem::read_symlink("/proc/self/exe", ec);
  if (ec) return {};
  for (const char* oben : {"..", "../.."}) {
    const auto datei = programm.parent_path() / oben / "share" / "kachelwort" / kRestwerteDatei;
    if (std::filesystem::is_regular_file(datei, ec)) return datei.lexically_normal();
  }
  return {};
}

}  // namespace kw::equity
