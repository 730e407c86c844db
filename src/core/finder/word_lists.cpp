/*
 * Reads the word lists line by line into one set of normalised words shared by all lists, keeps a
 * report per list and mixes a key from each list's kind, name and reading. listen_lesen feeds each
 * file's pieces from quelle_lesen to a Listenleser, which joins them into lines and adds each
 * line's word to the shared Wortmenge up to `hoechstens` different words. listen_schluessel
 * repeats the reads without keeping words and adds the same fields in the same order, so for the
 * same bytes it gives the key listen_lesen gives. The report's totals and summary are derived from
 * the entries of the lists.
 */
#include "finder/word_lists.h"

#include <algorithm>
#include <cstring>
#include <system_error>

#include "finder/checksum.h"
#include "finder/file_chunks.h"
#include "finder/word_set.h"

namespace kw::finder {
namespace {

// Longer lines cannot hold a word of fifteen letters; they are counted without being kept.
constexpr std::size_t kLaengsteZeile = 256;
constexpr std::string_view kBom = "\xEF\xBB\xBF";

std::string genannt(const std::filesystem::path& datei) { return "„" + anzeigename(datei) + "“"; }

std::string zeilen_text(std::size_t n) { return mit_tausenderpunkten(n) + (n == 1 ? " Zeile" : " Zeilen"); }

// What goes into the key for one list: its kind, its name (the bytes, as two names may look alike) and what
// reading it gave.
void schluessel_dazu(Pruefsumme& key, const Wortquelle& q, const Quelllesung& l) {
  key.dazu(static_cast<std::uint64_t>(q.art));
  key.dazu(std::string_view(q.datei.native()));
  key.dazu(std::uint64_t{0});
  key.dazu(l.summe);
  key.dazu(l.fehler ? std::string_view(l.fehler->meldung) : std::string_view());
  key.dazu(std::uint64_t{l.binaer});
}

// Splits the pieces of one file into lines and adds their words to the words of all lists, in bounded memory.
class Listenleser {
 public:
  Listenleser(Wortmenge& menge, std::size_t hoechstens, Listenbericht& bericht)
      : menge_(menge), hoechstens_(hoechstens), bericht_(bericht) {}

  // A piece may end mid-line: the text after its last line end stays in zeile_ and the next piece
  // continues it. CR and LF each end a line, so a CR LF split across two pieces still gives one
  // word plus a blank line. Once a line passes 256 bytes nothing more of it is kept; it is only
  // marked too long.
  void stueck(std::string_view daten) {
    while (!daten.empty()) {
      const auto ende = daten.find_first_of("\r\n");
      const auto teil = daten.substr(0, ende);
      if (zeile_.size() + teil.size() <= kLaengsteZeile) {
        zeile_.append(teil);
      } else {
        zu_lang_ = true;
      }
      if (ende == std::string_view::npos) return;
      zeile_fertig();
      daten.remove_prefix(ende + 1);
    }
  }

  // The last line may lack its line end.
  void ende() {
    // Nothing is pending when the data ended on a line end; a too long line counts even with
    // nothing kept.
    if (!zeile_.empty() || zu_lang_) zeile_fertig();
  }
  // Lines whose word came after the lists together had given `hoechstens` different words.
  std::size_t ueber_grenze() const { return ueber_grenze_; }

 private:
  void zeile_fertig() {
    // The byte-order mark is dropped only from the first line of the file.
    if (erste_ && std::string_view(zeile_).starts_with(kBom)) zeile_.erase(0, kBom.size());
    erste_ = false;
    // Blank lines (and the empty one between CR and LF) are neither words nor skipped words.
    const bool leer = !zu_lang_ && zeile_.find_first_not_of(" \t") == std::string::npos;
    if (!leer) {
      const auto wort = zu_lang_ ? std::nullopt : wort_normalisieren(zeile_);
      // Four outcomes: no word is skipped; below the limit the word is added; at the limit a word
      // already in the set still counts for this list; a new one is skipped and counted over the
      // limit. With hoechstens 2 and the set AB, CD, a line "ab" counts as a word and "EF" as
      // skipped.
      if (!wort) {
        ++bericht_.uebergangen;
      } else if (menge_.groesse() < hoechstens_) {
        menge_.einfuegen(*wort);
        ++bericht_.woerter;
      } else if (menge_.enthaelt(*wort)) {
        ++bericht_.woerter;
      } else {
        ++bericht_.uebergangen;
        ++ueber_grenze_;
      }
    }
    zeile_.clear();
    zu_lang_ = false;
  }

  Wortmenge& menge_;
  const std::size_t hoechstens_;
  Listenbericht& bericht_;
  std::string zeile_;
  bool zu_lang_ = false;
  bool erste_ = true;
  std::size_t ueber_grenze_ = 0;
};

}  // namespace

std::size_t Ladebericht::gelesene_listen() const {
  return static_cast<std::size_t>(std::count_if(listen.begin(), listen.end(), [](const auto& l) { return l.gelesen; }));
}

std::size_t Ladebericht::uebergangen() const {
  std::size_t n = 0;
  for (const auto& l : listen) n += l.uebergangen;
  return n;
}

std::vector<std::string> Ladebericht::meldungen() const {
  std::vector<std::string> m;
  for (const auto& l : listen) {
    if (!l.meldung.empty()) m.push_back(l.meldung);
  }
  return m;
}

std::string zusammenfassung(const Ladebericht& bericht) {
  const auto listen = bericht.gelesene_listen();
  std::string text = mit_tausenderpunkten(bericht.woerter) + (bericht.woerter == 1 ? " Wort" : " Wörter") + " aus " +
                     mit_tausenderpunkten(listen) + (listen == 1 ? " Liste" : " Listen");
  if (const auto n = bericht.uebergangen(); n > 0) text += " (" + zeilen_text(n) + " übergangen)";
  return text;
}

std::optional<Wortsammlung> listen_lesen(const std::vector<Wortquelle>& quellen,
                                         const std::function<void(int)>& fortschritt,
                                         const std::atomic<bool>* abbrechen, std::size_t hoechstens) {
  // The sum of the file sizes is the base of every percentage.
  std::uintmax_t gesamt = 0;
  for (const auto& q : quellen) gesamt += dateigroesse(q.datei);
  std::uintmax_t gelesen = 0;
  int gemeldet = -1;
  auto melden = [&] {
    // Read bytes are capped at the total, as a file may grow after its size was taken; with no
    // bytes at all the progress is 100 at once. Each percentage is reported once, and gemeldet
    // starts at -1 so that 0 is heard.
    const int prozent = gesamt == 0 ? 100 : static_cast<int>(std::min(gelesen, gesamt) * 100 / gesamt);
    if (fortschritt && prozent != gemeldet) fortschritt(prozent);
    gemeldet = prozent;
  };
  melden();

  Wortsammlung s;
  Wortmenge menge;
  Pruefsumme key;
  // The limit belongs to the key, as another limit gives other words from the same bytes.
  key.dazu(std::uint64_t{hoechstens});
  s.bericht.listen.reserve(quellen.size());
  for (const auto& q : quellen) {
    Listenbericht b;
    b.datei = q.datei;
    b.art = q.art;
    // The words of a list that turns out unusable are taken back.
    const auto vorher = menge.groesse();
    Listenleser leser(menge, hoechstens, b);
    const auto l = quelle_lesen(
        q.datei, true,
        [&](std::string_view stueck) {
          leser.stueck(stueck);
          gelesen += stueck.size();
          melden();
        },
        abbrechen);
    // Cancelled: the words and the report gathered so far are dropped.
    if (abgebrochen(abbrechen)) return std::nullopt;
    schluessel_dazu(key, q, l);
    if (l.fehler || l.binaer) {
      // A failed or binary list takes back the words it had added to the shared set and counts
      // nothing; only a usable list finishes its last line.
      menge.kuerzen(vorher);
      b.woerter = 0;
      b.uebergangen = 0;
    } else {
      leser.ende();
    }
    std::error_code ec;
    // A read error gets a message, except for an own list that does not exist yet or whose
    // existence cannot be checked.
    if (l.fehler) {
      // The player's own list not saved yet: nothing to say.
      if (q.art != Quellenart::eigene || std::filesystem::exists(q.datei, ec)) {
        b.meldung = l.fehler->meldung + " Die übrigen Listen gelten weiter.";
      }
    } else {
      // A binary file counts as read, since it was there and readable, yet it gives no word.
      b.gelesen = true;
      if (l.binaer) {
        b.meldung = genannt(q.datei) +
                    " ist keine Textdatei in UTF-8 oder Windows-1252 (sie enthält Nullbytes) und wird nicht als "
                    "Wortliste gelesen.";
      } else if (const auto n = leser.ueber_grenze(); n > 0) {
        b.meldung = genannt(q.datei) + ": " + zeilen_text(n) + " mit weiteren Wörtern übergangen, denn alle Listen "
                    "zusammen geben höchstens " + mit_tausenderpunkten(hoechstens) + " verschiedene Wörter.";
      } else if (b.woerter == 0) {
        b.meldung = genannt(q.datei) + " enthält kein brauchbares Wort (2 bis 15 Buchstaben A–Z, Ä, Ö, Ü); " +
                    zeilen_text(b.uebergangen) + " übergangen.";
      }
    }
    s.bericht.listen.push_back(std::move(b));
  }
  s.woerter = menge.entnehmen();
  s.bericht.woerter = s.woerter.size();
  s.schluessel = key.wert();
  // The end always reports 100, even when the files shrank while they were read.
  gelesen = gesamt;
  melden();
  return s;
}

std::optional<std::uint64_t> listen_schluessel(const std::vector<Wortquelle>& quellen,
                                               const std::atomic<bool>* abbrechen, std::size_t hoechstens) {
  Pruefsumme key;
  key.dazu(std::uint64_t{hoechstens});
  for (const auto& q : quellen) {
    const auto l = quelle_lesen(q.datei, true, {}, abbrechen);
    if (abgebrochen(abbrechen)) return std::nullopt;
    schluessel_dazu(key, q, l);
  }
  return key.wert();
}

}  // namespace kw::finder
