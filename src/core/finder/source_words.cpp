#include "finder/source_words.h"

#include <algorithm>
#include <bit>
#include <cstring>

#include "finder/unmarked_words.h"
#include "finder/word_lists.h"

namespace kw::finder {
namespace {

using sources::Genus;
using sources::Wortart;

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

// All that the sources say about one word.
struct Sammelwort {
  Schluessel wort;
  std::uint32_t quellen = 0;   // bit q: source q gives it (name witnesses are no sources of words)
  Befund befund = 0;           // of the sources that are filtered
  std::uint8_t lemma = 0;
  std::uint8_t erzeugt = 0;    // bit r: Bildungsregel r made it
  bool spieler = false;
  bool gefiltert = false;      // a source that is filtered knows it
  Filterregel regel = Filterregel::keine;

  void urteilen(bool filtern) {
    regel = Filterregel::keine;
    if (!filtern || !gefiltert) return;
    const std::string w = text(wort);
    regel = urteil(befund, w);
    // The program's own short list, where no dictionary knows the word.
    if (regel == Filterregel::keine && (befund & (kImWoerterbuch | kGewoehnlich)) == 0) {
      regel = ungekennzeichnet(w).value_or(Filterregel::keine);
    }
  }
};

// The words of all sources, found by a hash of their key while the sources are read: every source hands on each
// word many times, and no list of all its readings is kept.
class Sammlung {
 public:
  Sammelwort& eintragen(const Schluessel& s) {
    if (2 * (woerter_.size() + 1) > tabelle_.size()) vergroessern();
    auto i = platz(s);
    if (tabelle_[i] == 0) {
      woerter_.push_back(Sammelwort{s});
      tabelle_[i] = static_cast<std::uint32_t>(woerter_.size());
    }
    return woerter_[tabelle_[i] - 1];
  }
  const Sammelwort* finden(const Schluessel& s) const {
    if (tabelle_.empty()) return nullptr;
    const auto i = platz(s);
    return tabelle_[i] == 0 ? nullptr : &woerter_[tabelle_[i] - 1];
  }
  std::vector<Sammelwort>& woerter() { return woerter_; }

 private:
  static std::size_t streuung(const Schluessel& s) {
    const std::uint64_t h = (s.hoch ^ (s.tief * 0x9E3779B97F4A7C15ull)) * 0xBF58476D1CE4E5B9ull;
    return static_cast<std::size_t>(h ^ (h >> 31));
  }
  // The slot holding `s`, or the empty one where it belongs.
  std::size_t platz(const Schluessel& s) const {
    const std::size_t maske = tabelle_.size() - 1;
    for (std::size_t i = streuung(s) & maske;; i = (i + 1) & maske) {
      if (tabelle_[i] == 0 || woerter_[tabelle_[i] - 1].wort == s) return i;
    }
  }
  void vergroessern() {
    tabelle_.assign(std::max<std::size_t>(1024, tabelle_.size() * 2), 0);
    for (std::size_t w = 0; w < woerter_.size(); ++w) tabelle_[platz(woerter_[w].wort)] = static_cast<std::uint32_t>(w + 1);
  }

  std::vector<Sammelwort> woerter_;
  std::vector<std::uint32_t> tabelle_;  // index + 1 into woerter_, 0: free
};

// The words that lists of names write only with a capital, sorted: each list judged on its own, as the biggest
// English lists also write many names in small letters (mozart) that a smaller one writes only as names.
class Namensliste {
 public:
  void eintragen(const Schluessel& s, bool gross) { gelesen_.push_back({s, gross}); }
  // Once a list is read: a word it also writes in small letters is no name of that list.
  void liste_fertig() {
    std::sort(gelesen_.begin(), gelesen_.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (std::size_t i = 0; i < gelesen_.size();) {
      std::size_t j = i;
      bool nur_gross = true;
      for (; j < gelesen_.size() && gelesen_[j].first == gelesen_[i].first; ++j) nur_gross = nur_gross && gelesen_[j].second;
      if (nur_gross) namen_.push_back(gelesen_[i].first);
      i = j;
    }
    std::vector<std::pair<Schluessel, bool>>().swap(gelesen_);
  }
  // Once all lists are read.
  void fertig() {
    std::sort(namen_.begin(), namen_.end());
    namen_.erase(std::unique(namen_.begin(), namen_.end()), namen_.end());
  }
  // Foreign lists write names without umlauts (Bjorn for Björn).
  bool name(const Schluessel& s) const {
    if (std::binary_search(namen_.begin(), namen_.end(), s)) return true;
    std::string ohne = text(s);
    bool umlaut = false;
    for (char& c : ohne) {
      if (c == '\xC4' || c == '\xD6' || c == '\xDC') {
        c = c == '\xC4' ? 'A' : c == '\xD6' ? 'O' : 'U';
        umlaut = true;
      }
    }
    return umlaut && std::binary_search(namen_.begin(), namen_.end(), schluessel(ohne));
  }

 private:
  std::vector<std::pair<Schluessel, bool>> gelesen_;
  std::vector<Schluessel> namen_;
};

// An English list writes surnames such as Mannes or Garnes with a capital; a word that is a noun the filter keeps
// plus an ending of German declension (MANN-ES, SIEL-EN, BÖRDE-N) is that noun's form, no name.
void flexionen_behalten(Sammlung& sammlung) {
  for (auto& w : sammlung.woerter()) {
    if (w.regel != Filterregel::eigenname || (w.befund & kName) != 0) continue;
    const std::string wort = text(w.wort);
    for (const std::string_view endung : {"S", "ES", "E", "N", "EN"}) {
      if (!wort.ends_with(endung)) continue;
      const auto* stamm = sammlung.finden(schluessel(std::string_view(wort).substr(0, wort.size() - endung.size())));
      if (stamm != nullptr && stamm->regel == Filterregel::keine && (stamm->lemma & kSubstantiv) != 0) {
        w.regel = Filterregel::keine;
        break;
      }
    }
  }
}

// The genitive of a name is a name (Björns, Lublins, Hernes) unless a dictionary knows the word, a spelling list
// declines it as a common noun, or a rule made it from a lemma.
void genitive_von_namen(Sammlung& sammlung) {
  std::vector<Sammelwort*> genitive;
  for (auto& w : sammlung.woerter()) {
    if (!w.gefiltert || w.regel != Filterregel::keine || w.erzeugt != 0 ||
        (w.befund & (kKlein | kImWoerterbuch | kGewoehnlich | kMehrzahl)) != 0) {
      continue;
    }
    const std::string wort = text(w.wort);
    for (const std::string_view endung : {"S", "ES"}) {
      if (!wort.ends_with(endung) || wort.size() <= endung.size()) continue;
      const auto* name = sammlung.finden(schluessel(std::string_view(wort).substr(0, wort.size() - endung.size())));
      if (name != nullptr && name->regel == Filterregel::eigenname) {
        genitive.push_back(&w);
        break;
      }
    }
  }
  // Judged from the names as the filter found them, so the order of the words does not matter.
  for (auto* w : genitive) w->regel = Filterregel::eigenname;
}

// The forms of the lemmas the filter keeps (no genitive of a name), as words of the source `quelle`.
std::size_t formen_erzeugen(Sammlung& sammlung, std::uint8_t quelle) {
  std::size_t formen = 0;
  auto& woerter = sammlung.woerter();
  const std::size_t bekannt = woerter.size();  // new forms are appended while the known words are walked
  for (std::size_t i = 0; i < bekannt; ++i) {
    if (woerter[i].lemma == 0 || woerter[i].regel != Filterregel::keine) continue;
    const std::string lemma_text = text(woerter[i].wort);
    const std::uint8_t lemma_art = woerter[i].lemma;
    const auto bilden = [&](Wortart art, Genus genus) {
      formen_bilden(lemma_text, art, genus, [&](std::string_view form, Bildungsregel r) {
        auto& w = sammlung.eintragen(schluessel(form));
        if ((w.quellen >> quelle & 1u) == 0) ++formen;
        w.quellen |= std::uint32_t{1} << quelle;
        w.gefiltert = true;
        // A form of a lemma the filter kept is a plain word, and no name unless a dictionary says so (the
        // genitive HANS of the noun HAN is the name Hans).
        w.befund |= Befund{kNormal} | kWortart | ((w.befund & kName) != 0 ? Befund{0} : Befund{kGewoehnlich}) |
                    (art == Wortart::verb ? Befund{kKlein} : Befund{0});
        w.erzeugt |= static_cast<std::uint8_t>(1u << static_cast<unsigned>(r));
      });
    };
    if (lemma_art & kVerb) bilden(Wortart::verb, Genus::unbekannt);
    // Masculine and neuter take the same -S; only a masculine in -E would not.
    if (lemma_art & kNeutrum) {
      bilden(Wortart::substantiv, Genus::neutrum);
    } else if (lemma_art & kMaskulin) {
      bilden(Wortart::substantiv, Genus::maskulin);
    }
    if (lemma_art & kPlural) bilden(Wortart::substantiv, Genus::plural);
  }
  return formen;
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
  Sammlung sammlung;
  Namensliste namen;        // strong witnesses
  Namensliste verzeichnis;  // weak ones
  for (std::size_t q = 0; q < anzahl; ++q) {
    if (fortschritt) fortschritt(q);
    const auto& quelle = quellen[q];
    const bool woerterbuch = quelle.rolle == Quellrolle::woerterbuch;
    const auto bit = std::uint32_t{1} << q;
    auto bericht = quelle.lesen(
        [&](const sources::Eintrag& e) {
          // "vgl." is the word VGL written as an abbreviation.
          std::string_view roh = e.wort;
          if (roh.ends_with('.')) roh.remove_suffix(1);
          const auto wort = wort_normalisieren(roh, true);
          if (!wort) return;
          if (quelle.rolle == Quellrolle::namen || quelle.rolle == Quellrolle::verzeichnis) {
            (quelle.rolle == Quellrolle::namen ? namen : verzeichnis)
                .eintragen(schluessel(*wort), e.art == Wortart::eigenname);
            return;
          }
          auto& w = sammlung.eintragen(schluessel(*wort));
          w.quellen |= bit;
          if (quelle.rolle == Quellrolle::spieler) {
            w.spieler = true;
            return;
          }
          w.gefiltert = true;
          w.befund |= befund(e, woerterbuch, quelle.trennt_namen);
          w.lemma |= lemma(e);
        },
        abbrechen);
    if (abgebrochen()) return std::nullopt;
    if (quelle.rolle == Quellrolle::namen) namen.liste_fertig();
    if (quelle.rolle == Quellrolle::verzeichnis) verzeichnis.liste_fertig();
    bestand.quellen.push_back(Quellergebnis{quelle.name, quelle.rolle, std::move(bericht), 0, {}});
  }
  namen.fertig();
  verzeichnis.fertig();
  const auto zeugen = [&](Sammelwort& w) {
    if (namen.name(w.wort)) w.befund |= kNameEnglisch;
    if (verzeichnis.name(w.wort)) w.befund |= kVerzeichnet;
  };

  auto& woerter = sammlung.woerter();
  for (auto& w : woerter) {
    zeugen(w);
    w.urteilen(einstellung.filtern);
  }
  if (einstellung.erzeugen && anzahl < 31) {
    const auto bekannt = woerter.size();
    const auto formen = formen_erzeugen(sammlung, static_cast<std::uint8_t>(bestand.quellen.size()));
    bestand.quellen.push_back(Quellergebnis{std::string(kErzeugteFormen), Quellrolle::woerterbuch,
                                            sources::Quellbericht{true, formen, ""}, 0, {}});
    for (std::size_t i = 0; i < woerter.size(); ++i) {
      if (i >= bekannt) zeugen(woerter[i]);
      woerter[i].urteilen(einstellung.filtern);
    }
  }
  if (abgebrochen()) return std::nullopt;
  flexionen_behalten(sammlung);
  if (einstellung.filtern) genitive_von_namen(sammlung);

  std::sort(woerter.begin(), woerter.end(), [](const Sammelwort& a, const Sammelwort& b) { return a.wort < b.wort; });
  for (const auto& w : woerter) {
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
