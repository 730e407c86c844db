/*
 * Lists the installable word sources with whether each is on disk, turns a source into a reader
 * that fills the word collection, and reads and writes the player's on/off choice. paketquellen
 * and lesequelle take the same Paketorte, so a test that moves the paths sees the same files in
 * both. The keys come from schluesselname, which both quellenwahl_lesen and quellenwahl_schreiben
 * use, so a written file reads back to the same choice.
 */
#include "finder/package_sources.h"

#include <system_error>

#include "sources/dictd_reader.h"
#include "sources/first_names_reader.h"
#include "sources/hunspell_reader.h"
#include "sources/name_list_reader.h"
#include "sources/openthesaurus_reader.h"
#include "sources/place_names_reader.h"
#include "sources/trans_reader.h"
#include "sources/word_list_reader.h"

namespace kw::finder {
namespace {

// The error_code overload makes a missing or unreadable path count as absent instead of throwing.
bool da(const std::filesystem::path& p) {
  std::error_code ec;
  return std::filesystem::is_regular_file(p, ec);
}

// Trims spaces and tabs only; a line of blanks gives an empty view.
std::string_view ohne_rand(std::string_view s) {
  const auto a = s.find_first_not_of(" \t");
  if (a == std::string_view::npos) return {};
  return s.substr(a, s.find_last_not_of(" \t") - a + 1);
}

// Keys of the two switches that are not packages; they share the file with the package keys.
constexpr std::string_view kFilter = "filter";
constexpr std::string_view kErzeugt = "erzeugte-formen";

}  // namespace

std::string_view schluesselname(Paket p) {
  switch (p) {
    case Paket::ngerman: return "ngerman";
    case Paket::hunspell: return "hunspell";
    case Paket::trans: return "trans-de-en";
    case Paket::woerterbuecher: return "woerterbuecher";
    case Paket::thesaurus: return "openthesaurus";
    case Paket::namen: return "namen";
    case Paket::namen_huge: return "namen-huge";
    case Paket::orte: return "ortsnamen";
    case Paket::vornamen: return "vornamen";
  }
  // Reached only by a value outside the enum, such as one cast from an integer.
  return "";
}

std::vector<Paketquelle> paketquellen(const Paketorte& orte) {
  std::vector<Paketquelle> q;
  q.push_back({Paket::ngerman, "ngerman", "wngerman", {orte.ngerman}, da(orte.ngerman)});
  q.push_back({Paket::hunspell, "hunspell (de_DE_frami)", "hunspell-de-de-frami",
               {orte.hunspell_aff, orte.hunspell_dic}, da(orte.hunspell_aff) && da(orte.hunspell_dic)});
  q.push_back({Paket::trans, "trans-de-en", "trans-de-en", {orte.trans}, da(orte.trans)});
  auto woerterbuecher = sources::deutsche_woerterbuecher(orte.dictd);
  const bool gefunden = !woerterbuecher.empty();
  // With no dictionary found, the entry keeps the directory itself as its one file and counts as
  // not installed.
  q.push_back({Paket::woerterbuecher, "Wörterbücher (dict-freedict-deu)", "dict-freedict-deu-*",
               gefunden ? std::move(woerterbuecher) : std::vector<std::filesystem::path>{orte.dictd}, gefunden});
  q.push_back({Paket::thesaurus, "openthesaurus", "openthesaurus-de-text", {orte.thesaurus}, da(orte.thesaurus)});
  q.push_back({Paket::namen, "Namen (englische Wortliste)", "wamerican-insane", {orte.namen}, da(orte.namen)});
  q.push_back({Paket::namen_huge, "Namen (englische Wortliste, huge)", "wamerican-huge", {orte.namen_huge},
               da(orte.namen_huge)});
  // Each directory is there when one of its files is; the key of the vocabulary counts those that are.
  const auto verzeichnis = [&q](Paket p, std::string name, std::string debian, std::vector<std::filesystem::path> d) {
    // Example: of three catalogue files two exist, so dateien holds those two and the source is
    // installed; with none, dateien keeps all three and installiert is false.
    auto vorhanden = d;
    std::erase_if(vorhanden, [](const auto& datei) { return !da(datei); });
    const bool installiert = !vorhanden.empty();
    q.push_back({p, std::move(name), std::move(debian), installiert ? std::move(vorhanden) : std::move(d), installiert});
  };
  verzeichnis(Paket::orte, "Ortsnamen (geonames)", "libgeonames-common", sources::ortsnamen_dateien(orte.orte));
  verzeichnis(Paket::vornamen, "Vornamen (fake-factory)", "python3-fake-factory",
              sources::vornamen_dateien(orte.vornamen));
  return q;
}

Lesequelle lesequelle(const Paketquelle& q, const Paketorte& orte) {
  using sources::Eintragsziel;
  using Abbruch = const std::atomic<bool>*;
  // Defaults are role woerterbuch with names not split; each case sets only what differs.
  Lesequelle l{q.name, Quellrolle::woerterbuch, false, {}};
  switch (q.paket) {
    case Paket::ngerman:
      l.rolle = Quellrolle::rechtschreibung;
      // Each reader captures its paths by value, so the returned Lesequelle does not refer to
      // `orte` after this call.
      l.lesen = [d = orte.ngerman](const Eintragsziel& z, Abbruch a) {
        return sources::wortliste_lesen(d, "wngerman", z, a);
      };
      break;
    case Paket::hunspell:
      l.rolle = Quellrolle::rechtschreibung;
      l.lesen = [aff = orte.hunspell_aff, dic = orte.hunspell_dic](const Eintragsziel& z, Abbruch a) {
        return sources::hunspell_lesen(aff, dic, z, a);
      };
      break;
    case Paket::trans:
      // Its nouns carry a gender and its names none.
      l.trennt_namen = true;
      l.lesen = [d = orte.trans](const Eintragsziel& z, Abbruch a) { return sources::trans_lesen(d, z, a); };
      break;
    case Paket::woerterbuecher:
      l.lesen = [d = orte.dictd](const Eintragsziel& z, Abbruch a) {
        return sources::woerterbuecher_lesen(d, z, a);
      };
      break;
    case Paket::thesaurus:
      l.lesen = [d = orte.thesaurus](const Eintragsziel& z, Abbruch a) {
        return sources::openthesaurus_lesen(d, z, a);
      };
      break;
    case Paket::namen:
      l.rolle = Quellrolle::namen;
      l.lesen = [d = orte.namen](const Eintragsziel& z, Abbruch a) {
        return sources::namensliste_lesen(d, "wamerican-insane", z, a);
      };
      break;
    case Paket::namen_huge:
      // It writes German nouns of persons as English names (Maoist, Pakistani): a weak witness only.
      l.rolle = Quellrolle::verzeichnis;
      l.lesen = [d = orte.namen_huge](const Eintragsziel& z, Abbruch a) {
        return sources::namensliste_lesen(d, "wamerican-huge", z, a);
      };
      break;
    case Paket::orte:
      l.rolle = Quellrolle::verzeichnis;
      l.lesen = [d = orte.orte](const Eintragsziel& z, Abbruch a) { return sources::ortsnamen_lesen(d, z, a); };
      break;
    case Paket::vornamen:
      l.rolle = Quellrolle::verzeichnis;
      l.lesen = [d = orte.vornamen](const Eintragsziel& z, Abbruch a) { return sources::vornamen_lesen(d, z, a); };
      break;
  }
  return l;
}

std::filesystem::path quellenwahl_datei(const std::filesystem::path& daten) { return daten / "wortquellen.txt"; }

GeleseneQuellenwahl quellenwahl_lesen(const std::filesystem::path& datei) {
  GeleseneQuellenwahl g;
  // At most 64 KiB are read; when the call yields nothing, the default choice with every source on
  // is returned.
  const auto gelesen = zeilen_lesen_falls_da(datei, 64 * 1024);
  if (!gelesen) return g;
  // A file that is there but cannot be read leaves every source on and says so.
  if (const auto* fehler = std::get_if<Dateifehler>(&*gelesen)) {
    g.hinweise.push_back(fehler->meldung + " Alle Wortquellen werden benutzt.");
    return g;
  }
  const auto& zeilen = std::get<std::vector<std::string>>(*gelesen);
  for (std::size_t i = 0; i < zeilen.size(); ++i) {
    const std::string_view zeile = ohne_rand(zeilen[i]);
    if (zeile.empty() || zeile.front() == '#') continue;
    const auto gleich = zeile.find('=');
    const auto name = ohne_rand(zeile.substr(0, gleich));
    // A line without '=' gets an empty value, which the check below rejects.
    const auto wert = gleich == std::string_view::npos ? std::string_view() : ohne_rand(zeile.substr(gleich + 1));
    bool* ziel = nullptr;
    // Package keys fill `aus`, the sources switched off, so for them "aus" stores true; the two
    // switches store true for "an".
    bool aus_heisst_wahr = false;
    for (int p = 0; p < kPakete; ++p) {
      if (name == schluesselname(static_cast<Paket>(p))) {
        ziel = &g.wahl.aus[static_cast<std::size_t>(p)];
        aus_heisst_wahr = true;
      }
    }
    if (name == kFilter) ziel = &g.wahl.filtern;
    if (name == kErzeugt) ziel = &g.wahl.erzeugen;
    // Unknown keys and any value other than exactly "an" or "aus" (case counts) are reported with
    // the 1-based line number and skipped, leaving the earlier value.
    if (ziel == nullptr || (wert != "an" && wert != "aus")) {
      g.hinweise.push_back("„" + anzeigename(datei) + "“, Zeile " + std::to_string(i + 1) +
                           ": erwartet „Name = an“ oder „Name = aus“; die Zeile wird übergangen.");
      continue;
    }
    *ziel = (wert == "aus") == aus_heisst_wahr;
  }
  return g;
}

std::optional<Dateifehler> quellenwahl_schreiben(const std::filesystem::path& datei, const Quellenwahl& wahl) {
  // Every key is written, in enum order and then the two switches, and what zeilen_schreiben
  // reports is passed on.
  std::vector<std::string> zeilen{"# Wortquellen der Zugvorschläge: an oder aus"};
  const auto zeile = [&](std::string_view name, bool an) {
    zeilen.push_back(std::string(name) + " = " + (an ? "an" : "aus"));
  };
  for (int p = 0; p < kPakete; ++p) zeile(schluesselname(static_cast<Paket>(p)), wahl.an(static_cast<Paket>(p)));
  zeile(kErzeugt, wahl.erzeugen);
  zeile(kFilter, wahl.filtern);
  return zeilen_schreiben(datei, zeilen);
}

}  // namespace kw::finder
