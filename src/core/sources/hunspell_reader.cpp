#include "sources/hunspell_reader.h"

#include <charconv>
#include <fstream>
#include <unordered_set>

#include "sources/affix_expander.h"
#include "sources/affix_file.h"
#include "sources/dictionary_file.h"
#include "sources/hunspell_stems.h"
#include "sources/hunspell_text.h"

namespace kw::sources {
namespace {

// The first problem of a file that is read on past it.
class Zeilenfehler {
 public:
  void merken(std::size_t zeile, std::string text) {
    if (anzahl_++ == 0) erster_ = "Zeile " + std::to_string(zeile) + ": " + std::move(text);
  }
  std::string meldung(const std::filesystem::path& datei) const {
    if (anzahl_ == 0) return {};
    std::string m = datei.string() + ", " + erster_;
    if (anzahl_ > 1) m += " (und " + std::to_string(anzahl_ - 1) + " weitere Zeilen übergangen)";
    return m;
  }

 private:
  std::size_t anzahl_ = 0;
  std::string erster_;
};

// Looks up forms without copying them.
struct Text_hash {
  using is_transparent = void;
  std::size_t operator()(std::u32string_view t) const { return std::hash<std::u32string_view>{}(t); }
};
using Wortmenge = std::unordered_set<std::u32string, Text_hash, std::equal_to<>>;

bool ist_zahl(std::string_view z) {
  while (!z.empty() && (z.back() == '\r' || z.back() == ' ' || z.back() == '\t')) z.remove_suffix(1);
  if (z.starts_with("\xEF\xBB\xBF")) z.remove_prefix(3);
  std::size_t n = 0;
  const auto [p, ec] = std::from_chars(z.data(), z.data() + z.size(), n);
  return !z.empty() && ec == std::errc() && p == z.data() + z.size();
}

// Runs `je_zeile(nummer, zeile)` over the stems of the .dic (after its count); false with `meldung` when the file
// cannot be opened.
template <typename F>
bool stammzeilen(const std::filesystem::path& dic, std::string& meldung, Zeilenfehler& fehler, F&& je_zeile) {
  std::ifstream ein(dic, std::ios::binary);
  if (!ein) {
    meldung = dic.string() + (std::filesystem::exists(dic) ? " lässt sich nicht öffnen" : " nicht gefunden");
    return false;
  }
  std::string zeile;
  std::size_t nummer = 0;
  while (std::getline(ein, zeile)) {
    ++nummer;
    if (nummer == 1) {
      // The count is only a hint for the size of the table; a stem there is read as a stem.
      if (ist_zahl(zeile)) continue;
      fehler.merken(1, "die erste Zeile nennt nicht die Zahl der Einträge");
    }
    if (!je_zeile(nummer, zeile)) break;
  }
  if (ein.bad()) {
    meldung = dic.string() + " lässt sich nicht zu Ende lesen";
    return false;
  }
  return true;
}

}  // namespace

Quellbericht hunspell_lesen(const std::filesystem::path& aff, const std::filesystem::path& dic,
                            const Eintragsziel& ziel, const std::atomic<bool>* abbrechen) {
  Quellbericht bericht;
  const auto affixe = affixdatei_lesen(aff, bericht.meldung);
  if (!affixe) return bericht;

  const Affixentfalter entfalter(*affixe);
  // The spelling checker refuses a word the .dic marks as forbidden, and every form of it, whichever other stem's
  // rules would give it too (weißmachen/dDIXY beside weißmachen/nDIXY).
  Wortmenge verbotene;
  Zeilenfehler vorlauf;
  if (affixe->verboten.any()) {
    const bool da = stammzeilen(dic, bericht.meldung, vorlauf, [&](std::size_t, const std::string& zeile) {
      const auto z = dic_zeile(zeile);
      if (!z || !(flagmenge(z->flags) & affixe->verboten).any()) return true;
      const auto stamm = hunspell_text(z->stamm, affixe->utf8);
      if (!stamm) return true;
      verbotene.insert(*stamm);
      std::string flags;
      for (const char f : z->flags) {
        if (!affixe->verboten.test(static_cast<unsigned char>(f))) flags += f;
      }
      entfalter.entfalten(*stamm, flags, [&](std::u32string_view f, bool) { verbotene.emplace(f); });
      return true;
    });
    if (!da) return bericht;
  }

  Zeilenfehler fehler;
  bool abgebrochen = false;
  std::size_t staemme = 0;
  Eintrag form;
  const bool da = stammzeilen(dic, bericht.meldung, fehler, [&](std::size_t nummer, const std::string& zeile) {
    if (abbrechen && staemme++ % 512 == 0 && abbrechen->load(std::memory_order_relaxed)) {
      abgebrochen = true;
      return false;
    }
    const auto z = dic_zeile(zeile);
    if (!z) return true;
    if (z->stamm.empty()) {
      fehler.merken(nummer, "Eintrag ohne Wort");
      return true;
    }
    // The spelling checker keeps such a blank in the word, so it never accepts the word it was meant to be.
    if (z->stamm.front() == ' ' || z->stamm.back() == ' ') {
      fehler.merken(nummer, "Leerzeichen vor oder nach dem Wort");
      return true;
    }
    const auto stamm = hunspell_text(z->stamm, affixe->utf8);
    if (!stamm) {
      fehler.merken(nummer, "kein gültiges UTF-8");
      return true;
    }
    // Every form keeps its stem's plural mark: Tange is the plural of Tang/EPS, not the town a gazetteer knows.
    std::string stammtext;
    utf8_anhaengen(*stamm, stammtext);
    const bool mehrzahl = hunspell_stammeintrag(stammtext, z->flags).mehrzahl;
    entfalter.entfalten(*stamm, z->flags, [&](std::u32string_view f, bool ist_stamm) {
      if (!verbotene.empty() && verbotene.contains(f)) return;
      form.wort.clear();
      utf8_anhaengen(f, form.wort);
      if (ist_stamm) {
        form = hunspell_stammeintrag(form.wort, z->flags);
      } else {
        form.art = Wortart::unbekannt;
        form.genus = Genus::unbekannt;
        form.mehrzahl = mehrzahl;
      }
      ziel(form);
      ++bericht.eintraege;
    });
    return true;
  });
  if (!da) return bericht;
  bericht.gelesen = !abgebrochen;
  bericht.meldung = fehler.meldung(dic);
  return bericht;
}

}  // namespace kw::sources
