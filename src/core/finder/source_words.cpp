#include "finder/source_words.h"

#include <algorithm>
#include <bit>
#include <cstring>

#include "finder/word_lists.h"

namespace kw::finder {
namespace {

using sources::Genus;
using sources::Wortart;

// A finding in two bytes (the English name list's is filled in once all words are together).
enum Merkmal : std::uint16_t {
  kNormal = 1 << 0,
  kKlein = 1 << 1,
  kAbkuerzung = 1 << 2,
  kAbkuerzungKlein = 1 << 3,
  kAbkuerzungGross = 1 << 4,
  kListeKlein = 1 << 5,
  kListeGross = 1 << 6,
  kSchlicht = 1 << 7,
  kWortart = 1 << 8,
  kGewoehnlich = 1 << 9,
  kImWoerterbuch = 1 << 10,
  kName = 1 << 11,
};

std::uint16_t merkmale(const Befund& b) {
  const std::pair<bool, Merkmal> paare[] = {
      {b.normal, kNormal},           {b.klein, kKlein},
      {b.abkuerzung, kAbkuerzung},   {b.abkuerzung_klein, kAbkuerzungKlein},
      {b.abkuerzung_gross, kAbkuerzungGross}, {b.liste_klein, kListeKlein},
      {b.liste_gross, kListeGross},  {b.schlicht, kSchlicht},
      {b.wortart, kWortart},         {b.gewoehnlich, kGewoehnlich},
      {b.im_woerterbuch, kImWoerterbuch}, {b.name, kName}};
  std::uint16_t m = 0;
  for (const auto& [ja, bit] : paare) {
    if (ja) m = static_cast<std::uint16_t>(m | bit);
  }
  return m;
}

Befund befund_aus(std::uint16_t m) {
  Befund b;
  b.normal = (m & kNormal) != 0;
  b.klein = (m & kKlein) != 0;
  b.abkuerzung = (m & kAbkuerzung) != 0;
  b.abkuerzung_klein = (m & kAbkuerzungKlein) != 0;
  b.abkuerzung_gross = (m & kAbkuerzungGross) != 0;
  b.liste_klein = (m & kListeKlein) != 0;
  b.liste_gross = (m & kListeGross) != 0;
  b.schlicht = (m & kSchlicht) != 0;
  b.wortart = (m & kWortart) != 0;
  b.gewoehnlich = (m & kGewoehnlich) != 0;
  b.im_woerterbuch = (m & kImWoerterbuch) != 0;
  b.name = (m & kName) != 0;
  return b;
}

// What a lemma can make forms from.
enum Lemma : std::uint8_t { kVerb = 1, kMaskulin = 2, kNeutrum = 4, kPlural = 8, kFeminin = 16 };
constexpr std::uint8_t kSubstantiv = kMaskulin | kNeutrum | kPlural | kFeminin;

std::uint8_t lemma(const sources::Eintrag& e) {
  if (e.wort.ends_with('.')) return 0;
  if (e.art == Wortart::verb) return kVerb;
  if (e.art != Wortart::substantiv) return 0;
  switch (e.genus) {
    case Genus::maskulin: return kMaskulin;
    case Genus::neutrum: return kNeutrum;
    case Genus::plural: return kPlural;
    case Genus::feminin: return kFeminin;
    default: return 0;
  }
}

// The word padded with zeros to 16 bytes and read as two big-endian numbers: they order as the words do.
struct Schluessel {
  std::uint64_t hoch = 0;
  std::uint64_t tief = 0;
  auto operator<=>(const Schluessel&) const = default;
};

std::uint64_t big_endian(std::uint64_t x) {
  if constexpr (std::endian::native == std::endian::little) return __builtin_bswap64(x);
  return x;
}

Schluessel schluessel(std::string_view wort) {
  std::array<char, 16> bytes{};
  std::memcpy(bytes.data(), wort.data(), std::min(wort.size(), bytes.size()));
  Schluessel s;
  std::memcpy(&s.hoch, bytes.data(), 8);
  std::memcpy(&s.tief, bytes.data() + 8, 8);
  s.hoch = big_endian(s.hoch);
  s.tief = big_endian(s.tief);
  return s;
}

std::string text(const Schluessel& s) {
  std::array<char, 16> bytes{};
  const std::uint64_t hoch = big_endian(s.hoch);
  const std::uint64_t tief = big_endian(s.tief);
  std::memcpy(bytes.data(), &hoch, 8);
  std::memcpy(bytes.data() + 8, &tief, 8);
  return std::string(bytes.data(), static_cast<std::size_t>(std::find(bytes.begin(), bytes.end(), '\0') - bytes.begin()));
}

// One source's word as read, before all sources are judged together.
struct Satz {
  Schluessel wort;
  std::uint16_t merkmale;
  std::uint8_t quelle;
  std::uint8_t lemma;  // for the generated forms: the Bildungsregel bits
};

bool vor(const Satz& a, const Satz& b) {
  if (a.wort != b.wort) return a.wort < b.wort;
  return a.quelle < b.quelle;
}

// Sorts and merges the records of one word and source.
void verdichten(std::vector<Satz>& saetze) {
  std::sort(saetze.begin(), saetze.end(), vor);
  std::size_t n = 0;
  for (std::size_t i = 0; i < saetze.size(); ++i) {
    if (n > 0 && saetze[n - 1].wort == saetze[i].wort && saetze[n - 1].quelle == saetze[i].quelle) {
      saetze[n - 1].merkmale |= saetze[i].merkmale;
      saetze[n - 1].lemma |= saetze[i].lemma;
    } else {
      saetze[n++] = saetze[i];
    }
  }
  saetze.resize(n);
}

// All that the sources say about one word.
struct Sammelwort {
  Schluessel wort;
  std::uint32_t quellen = 0;  // sources of words (not name witnesses)
  std::uint16_t merkmale = 0;  // of the sources that are filtered
  std::uint8_t lemma = 0;
  std::uint8_t erzeugt = 0;
  bool spieler = false;
  bool gefiltert = false;  // a source that is filtered knows it
  bool namensliste_gross = false;
  bool namensliste_klein = false;
  bool name_englisch = false;
  Filterregel regel = Filterregel::keine;

  void urteilen(bool filtern) {
    Befund b = befund_aus(merkmale);
    b.name_englisch = name_englisch;
    regel = filtern && gefiltert ? urteil(b, text(wort)) : Filterregel::keine;
  }
};

// An English list writes names, and only names, with a capital, and foreign names without umlauts (Bjorn for
// Björn).
void englische_namen(std::vector<Sammelwort>& woerter) {
  const auto name = [](const Sammelwort& w) { return w.namensliste_gross && !w.namensliste_klein; };
  for (auto& w : woerter) {
    w.name_englisch = name(w);
    std::string ohne = text(w.wort);
    bool umlaut = false;
    for (char& c : ohne) {
      if (c == '\xC4' || c == '\xD6' || c == '\xDC') {
        c = c == '\xC4' ? 'A' : c == '\xD6' ? 'O' : 'U';
        umlaut = true;
      }
    }
    if (!umlaut || w.name_englisch) continue;
    const auto s = schluessel(ohne);
    const auto it = std::lower_bound(woerter.begin(), woerter.end(), s,
                                     [](const Sammelwort& a, const Schluessel& b) { return a.wort < b; });
    w.name_englisch = it != woerter.end() && it->wort == s && name(*it);
  }
}

// An English list writes surnames such as Mannes or Garnes with a capital; a word that is a noun the filter keeps
// plus an ending of German declension (MANN-ES, SIEL-EN, BÖRDE-N) is that noun's form, no name.
void flexionen_behalten(std::vector<Sammelwort>& woerter) {
  const auto finden = [&](std::string_view wort) -> const Sammelwort* {
    const auto s = schluessel(wort);
    const auto it = std::lower_bound(woerter.begin(), woerter.end(), s,
                                     [](const Sammelwort& a, const Schluessel& b) { return a.wort < b; });
    return it != woerter.end() && it->wort == s ? &*it : nullptr;
  };
  for (auto& w : woerter) {
    if (w.regel != Filterregel::eigenname || (w.merkmale & kName) != 0) continue;
    const std::string wort = text(w.wort);
    for (const std::string_view endung : {"S", "ES", "E", "N", "EN"}) {
      if (!wort.ends_with(endung)) continue;
      const auto* stamm = finden(std::string_view(wort).substr(0, wort.size() - endung.size()));
      if (stamm != nullptr && stamm->regel == Filterregel::keine && (stamm->lemma & kSubstantiv) != 0) {
        w.regel = Filterregel::keine;
        break;
      }
    }
  }
}

}  // namespace

std::optional<std::size_t> Wortbestand::finden(std::string_view wort) const {
  std::size_t links = 0;
  std::size_t rechts = size();
  while (links < rechts) {
    const std::size_t mitte = (links + rechts) / 2;
    if (this->wort(mitte) < wort) {
      links = mitte + 1;
    } else {
      rechts = mitte;
    }
  }
  if (links < size() && this->wort(links) == wort) return links;
  return std::nullopt;
}

std::vector<std::string> Wortbestand::aktive_woerter() const {
  std::vector<std::string> woerter;
  woerter.reserve(aktive());
  for (std::size_t i = 0; i < size(); ++i) {
    if (herkunft_[i].aktiv()) woerter.emplace_back(wort(i));
  }
  return woerter;
}

std::size_t Wortbestand::aktive() const {
  return static_cast<std::size_t>(
      std::count_if(herkunft_.begin(), herkunft_.end(), [](const Wortherkunft& h) { return h.aktiv(); }));
}

void Wortbestand::anhaengen(std::string_view wort, const Wortherkunft& h) {
  zeichen_.append(wort);
  anfang_.push_back(static_cast<std::uint32_t>(zeichen_.size()));
  herkunft_.push_back(h);
}

std::optional<Wortbestand> wortbestand_sammeln(const std::vector<Lesequelle>& quellen,
                                               const Bestandseinstellung& einstellung,
                                               const std::function<void(std::size_t)>& fortschritt,
                                               const std::atomic<bool>* abbrechen) {
  const auto abgebrochen = [&] { return abbrechen != nullptr && abbrechen->load(std::memory_order_relaxed); };
  Wortbestand bestand;
  const std::size_t anzahl = std::min<std::size_t>(quellen.size(), 31);
  std::vector<Satz> alle;
  for (std::size_t q = 0; q < anzahl; ++q) {
    if (fortschritt) fortschritt(q);
    const auto& quelle = quellen[q];
    std::vector<Satz> saetze;
    const bool woerterbuch = quelle.rolle == Quellrolle::woerterbuch;
    auto bericht = quelle.lesen(
        [&](const sources::Eintrag& e) {
          // "vgl." is the word VGL written as an abbreviation.
          std::string_view roh = e.wort;
          if (roh.ends_with('.')) roh.remove_suffix(1);
          const auto wort = wort_normalisieren(roh, true);
          if (!wort) return;
          std::uint16_t m = 0;
          if (quelle.rolle == Quellrolle::namen) {
            m = e.art == Wortart::eigenname ? kName : kKlein;
          } else if (quelle.rolle != Quellrolle::spieler) {
            m = merkmale(befund(e, woerterbuch, quelle.trennt_namen));
          }
          saetze.push_back(Satz{schluessel(*wort), m, static_cast<std::uint8_t>(q), lemma(e)});
        },
        abbrechen);
    if (abgebrochen()) return std::nullopt;
    verdichten(saetze);
    alle.insert(alle.end(), saetze.begin(), saetze.end());
    bestand.quellen.push_back(Quellergebnis{quelle.name, quelle.rolle, std::move(bericht), 0, {}});
  }
  std::sort(alle.begin(), alle.end(), vor);

  std::vector<Sammelwort> woerter;
  for (const Satz& s : alle) {
    if (woerter.empty() || woerter.back().wort != s.wort) woerter.push_back(Sammelwort{s.wort});
    auto& w = woerter.back();
    switch (quellen[s.quelle].rolle) {
      case Quellrolle::namen:
        w.namensliste_gross = w.namensliste_gross || (s.merkmale & kName) != 0;
        w.namensliste_klein = w.namensliste_klein || (s.merkmale & kKlein) != 0;
        break;
      case Quellrolle::spieler:
        w.quellen |= std::uint32_t{1} << s.quelle;
        w.spieler = true;
        break;
      default:
        w.quellen |= std::uint32_t{1} << s.quelle;
        w.gefiltert = true;
        w.merkmale |= s.merkmale;
        w.lemma |= s.lemma;
        break;
    }
  }
  std::vector<Satz>().swap(alle);
  if (abgebrochen()) return std::nullopt;

  englische_namen(woerter);
  for (auto& w : woerter) w.urteilen(einstellung.filtern);
  if (einstellung.erzeugen && anzahl < 31) {
    // Forms only of lemmas the filter keeps: no genitive of a name.
    const auto erzeugt_index = static_cast<std::uint8_t>(bestand.quellen.size());
    std::vector<Satz> formen;
    for (const auto& w : woerter) {
      if (w.lemma == 0 || w.regel != Filterregel::keine) continue;
      const auto bilden = [&](Wortart art, Genus genus) {
        formen_bilden(text(w.wort), art, genus, [&](std::string_view form, Bildungsregel r) {
          // A form of a lemma the filter kept is a plain word, and no name.
          const auto m = static_cast<std::uint16_t>(kNormal | kSchlicht | kWortart | kGewoehnlich |
                                                    (art == Wortart::verb ? kKlein : 0));
          formen.push_back(Satz{schluessel(form), m, erzeugt_index,
                                static_cast<std::uint8_t>(1u << static_cast<unsigned>(r))});
        });
      };
      if (w.lemma & kVerb) bilden(Wortart::verb, Genus::unbekannt);
      // Masculine and neuter take the same -S; only a masculine in -E would not.
      if (w.lemma & kNeutrum) {
        bilden(Wortart::substantiv, Genus::neutrum);
      } else if (w.lemma & kMaskulin) {
        bilden(Wortart::substantiv, Genus::maskulin);
      }
      if (w.lemma & kPlural) bilden(Wortart::substantiv, Genus::plural);
    }
    verdichten(formen);
    std::vector<Sammelwort> zusammen;
    zusammen.reserve(woerter.size() + formen.size() / 4);
    std::size_t f = 0;
    for (std::size_t i = 0; i <= woerter.size(); ++i) {
      // The new forms that sort before the next known word.
      while (f < formen.size() && (i == woerter.size() || formen[f].wort < woerter[i].wort)) {
        zusammen.push_back(Sammelwort{formen[f].wort});
        auto& neu = zusammen.back();
        neu.quellen = std::uint32_t{1} << erzeugt_index;
        neu.gefiltert = true;
        neu.merkmale = formen[f].merkmale;
        neu.erzeugt = formen[f].lemma;
        ++f;
      }
      if (i == woerter.size()) break;
      zusammen.push_back(woerter[i]);
      if (f < formen.size() && formen[f].wort == woerter[i].wort) {
        auto& w = zusammen.back();
        w.quellen |= std::uint32_t{1} << erzeugt_index;
        w.gefiltert = true;
        w.merkmale |= formen[f].merkmale;
        w.erzeugt = formen[f].lemma;
        ++f;
      }
    }
    woerter.swap(zusammen);
    bestand.quellen.push_back(Quellergebnis{std::string(kErzeugteFormen), Quellrolle::woerterbuch,
                                            sources::Quellbericht{true, formen.size(), ""}, 0, {}});
    for (auto& w : woerter) w.urteilen(einstellung.filtern);
  }
  flexionen_behalten(woerter);

  for (const auto& w : woerter) {
    if (w.quellen == 0) continue;  // only a name witness knows it
    bestand.anhaengen(text(w.wort), Wortherkunft{w.quellen, w.regel, w.erzeugt, w.spieler});
    for (std::size_t q = 0; q < bestand.quellen.size(); ++q) {
      if ((w.quellen >> q & 1u) == 0) continue;
      auto& qe = bestand.quellen[q];
      ++qe.woerter;
      if (qe.rolle != Quellrolle::spieler) ++qe.entfernt[static_cast<std::size_t>(w.regel)];
    }
  }
  return bestand;
}

}  // namespace kw::finder
