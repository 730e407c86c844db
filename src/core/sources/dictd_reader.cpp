#include "sources/dictd_reader.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <system_error>

#include "sources/entry_text.h"
#include "sources/line_reader.h"

namespace kw::sources {
namespace {

// dictd writes offsets and lengths in base 64, most significant digit first.
std::optional<std::uint64_t> basis64(std::string_view text) {
  if (text.empty() || text.size() > 10) return std::nullopt;
  std::uint64_t wert = 0;
  for (const char c : text) {
    int ziffer = -1;
    if (c >= 'A' && c <= 'Z') ziffer = c - 'A';
    if (c >= 'a' && c <= 'z') ziffer = c - 'a' + 26;
    if (c >= '0' && c <= '9') ziffer = c - '0' + 52;
    if (c == '+') ziffer = 62;
    if (c == '/') ziffer = 63;
    if (ziffer < 0) return std::nullopt;
    wert = wert * 64 + static_cast<std::uint64_t>(ziffer);
  }
  return wert;
}

std::filesystem::path index_zu(const std::filesystem::path& dict) {
  auto name = dict.filename().string();
  name = name.substr(0, name.size() - std::string_view(".dict.dz").size()) + ".index";
  return dict.parent_path() / name;
}

// Where the entries start; the entries about the dictionary itself ("00-database-...") left out.
std::optional<std::string> anfaenge_lesen(const std::filesystem::path& index, std::vector<std::uint64_t>& anfaenge,
                                          const std::atomic<bool>* abbrechen) {
  std::optional<std::string> schaden;
  auto meldung = zeilen_lesen(
      index,
      [&](const Zeile& z) {
        const auto tab1 = z.text.find('\t');
        const auto tab2 = tab1 == std::string_view::npos ? tab1 : z.text.find('\t', tab1 + 1);
        const auto anfang = tab2 == std::string_view::npos ? std::nullopt
                                                           : basis64(z.text.substr(tab1 + 1, tab2 - tab1 - 1));
        if (!anfang) {
          if (!schaden && !z.text.empty()) {
            schaden = genannt(index) + ", Zeile " + std::to_string(z.nummer) + ": keine Angabe „Wort, Stelle, Länge“.";
          }
          return;
        }
        const auto wort = z.text.substr(0, tab1);
        if (wort.starts_with("00-database") || wort.starts_with("00database")) return;
        anfaenge.push_back(*anfang);
      },
      abbrechen);
  std::sort(anfaenge.begin(), anfaenge.end());
  anfaenge.erase(std::unique(anfaenge.begin(), anfaenge.end()), anfaenge.end());
  return meldung ? meldung : schaden;
}

}  // namespace

std::vector<std::filesystem::path> deutsche_woerterbuecher(const std::filesystem::path& verzeichnis) {
  std::vector<std::filesystem::path> dateien;
  std::error_code ec;
  for (std::filesystem::directory_iterator it(verzeichnis, ec), ende; !ec && it != ende; it.increment(ec)) {
    const auto name = it->path().filename().string();
    // The German-Turkish dictionary's headwords are machine-made: forms cut off ("lnehmen" for "teilnehmen") and
    // made up ("Apfelsaften"); it would bring hundreds of false words and no true one the others lack.
    if (name.starts_with("freedict-deu-") && name.ends_with(".dict.dz") && name != "freedict-deu-tur.dict.dz") {
      dateien.push_back(it->path());
    }
  }
  std::sort(dateien.begin(), dateien.end());
  return dateien;
}

Quellbericht dictd_lesen(const std::filesystem::path& dict, const Eintragsziel& ziel,
                         const std::atomic<bool>* abbrechen) {
  Quellbericht bericht;
  std::vector<std::uint64_t> anfaenge;
  auto schaden = anfaenge_lesen(index_zu(dict), anfaenge, abbrechen);
  if (anfaenge.empty()) {
    // Without its index the entries cannot be told from the lines of their text.
    bericht.meldung = schaden.value_or(genannt(index_zu(dict)) + " nennt keinen Eintrag.");
    return bericht;
  }
  std::size_t naechster = 0;
  std::size_t verfehlt = 0;
  std::optional<std::string> kein_text;  // the first headword that is no UTF-8
  // The headword waits for the rest of its entry, whose glosses may say it is a name.
  std::optional<Eintrag> offen;
  const auto abgeben = [&] {
    if (offen) {
      ziel(*offen);
      ++bericht.eintraege;
      offen.reset();
    }
  };
  const auto meldung = zeilen_lesen(
      dict,
      [&](const Zeile& z) {
        while (naechster < anfaenge.size() && anfaenge[naechster] < z.anfang) {
          ++naechster;
          ++verfehlt;
        }
        if (naechster == anfaenge.size() || anfaenge[naechster] != z.anfang) {
          // A noun, or a capitalised word without part of speech, whose gloss says it is a name.
          if (offen && (offen->art == Wortart::substantiv ||
                        (offen->art == Wortart::unbekannt && grossbuchstabe_am_anfang(offen->wort))) &&
              namensglosse(z.text)) {
            offen->art = Wortart::eigenname;
          }
          return;
        }
        ++naechster;
        abgeben();
        // "Wort /ˈvɔʁt/ <n, neut>": the headword ends where the pronunciation or the tags begin.
        const auto ende = std::min(z.text.find(" /"), z.text.find(" <"));
        const auto wort = ohne_rand(z.text.substr(0, ende));
        if (!ein_wort(wort) || wort.find(',') != std::string_view::npos) return;
        if (!gueltiges_utf8(wort)) {
          if (!kein_text) kein_text = kein_utf8(dict, z.nummer);
          return;
        }
        std::optional<Wortangabe> angabe;
        const auto zu = z.text.rfind('>');
        const auto auf = z.text.rfind('<', zu);
        if (zu != std::string_view::npos && auf != std::string_view::npos && auf > ende &&
            ohne_rand(z.text.substr(zu + 1)).empty()) {
          angabe = wortangabe(z.text.substr(auf + 1, zu - auf - 1), false);
        }
        const auto a = angabe.value_or(Wortangabe{});
        if (a.art == Wortart::wortteil) return;
        offen = Eintrag{std::string(wort), a.art, a.genus};
      },
      abbrechen);
  abgeben();
  verfehlt += anfaenge.size() - naechster;
  if (meldung) {
    bericht.meldung = *meldung;
  } else if (schaden) {
    bericht.meldung = *schaden;
  } else if (kein_text) {
    bericht.meldung = *kein_text;
  } else if (verfehlt > 0 && !abgebrochen(abbrechen)) {
    bericht.meldung = genannt(dict) + ": " + std::to_string(verfehlt) + " Einträge des Index beginnen nicht am "
                      "Anfang einer Zeile; Index und Wörterbuch passen nicht zusammen.";
  }
  bericht.gelesen = true;
  return bericht;
}

Quellbericht woerterbuecher_lesen(const std::filesystem::path& verzeichnis, const Eintragsziel& ziel,
                                  const std::atomic<bool>* abbrechen) {
  return dateien_lesen(
      deutsche_woerterbuecher(verzeichnis), "dict-freedict-deu-*",
      [&](const std::filesystem::path& dict) { return dictd_lesen(dict, ziel, abbrechen); }, abbrechen);
}

}  // namespace kw::sources
