#include "finder/word_lists.h"

#include <algorithm>
#include <cstring>
#include <system_error>

#include "finder/file_chunks.h"

namespace kw::finder {
namespace {

// Longer lines cannot hold a word of fifteen letters; they are counted without being kept.
constexpr std::size_t kLaengsteZeile = 256;

std::string genannt(const std::filesystem::path& datei) { return "„" + anzeigename(datei) + "“"; }

std::string zeilen_text(std::size_t n) { return mit_tausenderpunkten(n) + (n == 1 ? " Zeile" : " Zeilen"); }

void sortieren(std::vector<std::string>& woerter) {
  std::sort(woerter.begin(), woerter.end());
  woerter.erase(std::unique(woerter.begin(), woerter.end()), woerter.end());
}

// Splits the pieces of one file into lines and keeps the words, in bounded memory.
class Listenleser {
 public:
  Listenleser(Listenbericht& bericht, std::size_t hoechstens) : bericht_(bericht), hoechstens_(hoechstens) {}

  void stueck(std::string_view daten) {
    if (binaer_) {
      bericht_.uebergangen += static_cast<std::size_t>(std::count(daten.begin(), daten.end(), '\n'));
      return;
    }
    if (std::memchr(daten.data(), 0, daten.size()) != nullptr) {
      // A file with NUL bytes is no word list; nothing of it is trusted, every line counts as skipped.
      binaer_ = true;
      bericht_.uebergangen += bericht_.woerter;
      bericht_.uebergangen += static_cast<std::size_t>(std::count(daten.begin(), daten.end(), '\n'));
      bericht_.woerter = 0;
      woerter_.clear();
      return;
    }
    while (!daten.empty()) {
      const auto ende = daten.find('\n');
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
  std::vector<std::string> ende() {
    if (!binaer_ && (!zeile_.empty() || zu_lang_)) zeile_fertig();
    if (!binaer_) sortieren(woerter_);
    return std::move(woerter_);
  }
  bool binaer() const { return binaer_; }
  bool voll() const { return voll_; }

 private:
  void zeile_fertig() {
    // Blank lines are neither words nor skipped words.
    const bool leer = !zu_lang_ && zeile_.find_first_not_of(" \t\r") == std::string::npos;
    if (!leer) {
      std::optional<std::string> wort;
      if (!zu_lang_ && !voll_) wort = wort_normalisieren(zeile_);
      if (wort) {
        ++bericht_.woerter;
        woerter_.push_back(std::move(*wort));
        // Repeated words are only found by sorting; a list that is still full then takes no more.
        if (woerter_.size() >= 2 * hoechstens_) {
          sortieren(woerter_);
          if (woerter_.size() > hoechstens_) woerter_.resize(hoechstens_);
          voll_ = woerter_.size() >= hoechstens_;
        }
      } else {
        ++bericht_.uebergangen;
      }
    }
    zeile_.clear();
    zu_lang_ = false;
  }

  Listenbericht& bericht_;
  const std::size_t hoechstens_;
  std::vector<std::string> woerter_;
  std::string zeile_;
  bool zu_lang_ = false;
  bool binaer_ = false;
  bool voll_ = false;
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
  return mit_tausenderpunkten(bericht.woerter) + (bericht.woerter == 1 ? " Wort" : " verschiedene Wörter") +
         " aus " + mit_tausenderpunkten(listen) + (listen == 1 ? " Liste" : " Listen");
}

std::string zeilenbericht(const Listenbericht& liste) {
  std::string text = zeilen_text(liste.woerter) + (liste.woerter == 1 ? " mit einem Wort" : " mit Wörtern");
  if (liste.uebergangen > 0) text += ", " + zeilen_text(liste.uebergangen) + " übergangen";
  return text;
}

std::string bericht_details(const Ladebericht& bericht) {
  std::string text = zusammenfassung(bericht) + ".\n";
  for (const auto& l : bericht.listen) {
    text += "\n" + genannt(l.datei) + ": ";
    text += l.gelesen ? zeilenbericht(l) + "." : std::string("nicht gelesen.");
    if (!l.meldung.empty()) text += "\n  " + l.meldung;
  }
  if (bericht.uebergangen() > 0) {
    text += "\n\nÜbergangen werden Zeilen ohne ein Wort aus 2 bis 15 Buchstaben (A–Z, Ä, Ö, Ü), etwa Abkürzungen, "
            "Wörter mit Ziffern oder Bindestrich und Wortgruppen.";
  }
  return text;
}

std::optional<Wortsammlung> listen_lesen(const std::vector<Wortquelle>& quellen,
                                         const std::function<void(int)>& fortschritt,
                                         const std::atomic<bool>* abbrechen, std::size_t hoechstens) {
  std::uintmax_t gesamt = 0;
  for (const auto& q : quellen) gesamt += dateigroesse(q.datei);
  std::uintmax_t gelesen = 0;
  int gemeldet = -1;
  auto melden = [&] {
    const int prozent = gesamt == 0 ? 100 : static_cast<int>(gelesen * 100 / gesamt);
    if (fortschritt && prozent != gemeldet) fortschritt(prozent);
    gemeldet = prozent;
  };
  melden();

  Wortsammlung s;
  for (const auto& q : quellen) {
    Listenbericht b;
    b.datei = q.datei;
    b.art = q.art;
    std::error_code ec;
    if (q.art == Quellenart::eigene && !std::filesystem::exists(q.datei, ec)) {
      s.bericht.listen.push_back(std::move(b));  // not saved yet: nothing to say
      continue;
    }
    Listenleser leser(b, hoechstens);
    const auto fehler = stueckweise_lesen(
        q.datei,
        [&](std::string_view stueck) {
          leser.stueck(stueck);
          gelesen += stueck.size();
          melden();
          return true;
        },
        abbrechen);
    if (abgebrochen(abbrechen)) return std::nullopt;
    auto woerter = leser.ende();
    if (fehler) {
      b.meldung = fehler->meldung + " Die übrigen Listen gelten weiter.";
      b.woerter = 0;
      b.uebergangen = 0;
    } else {
      b.gelesen = true;
      if (leser.binaer()) {
        b.meldung = genannt(q.datei) +
                    " ist keine Textdatei in UTF-8 oder Windows-1252 (sie enthält Nullbytes) "
                    "und wird nicht als Wortliste verwendet.";
      } else if (leser.voll()) {
        b.meldung = genannt(q.datei) + " enthält mehr als " + mit_tausenderpunkten(hoechstens) +
                    " verschiedene Wörter; nur so viele werden verwendet, " + zeilen_text(b.uebergangen) +
                    " übergangen.";
      } else if (woerter.empty()) {
        b.meldung = genannt(q.datei) + " enthält kein brauchbares Wort (2 bis 15 Buchstaben A–Z, Ä, Ö, Ü); " +
                    zeilen_text(b.uebergangen) + " übergangen.";
      }
      const auto mitte = static_cast<std::ptrdiff_t>(s.woerter.size());
      s.woerter.insert(s.woerter.end(), std::make_move_iterator(woerter.begin()),
                       std::make_move_iterator(woerter.end()));
      std::inplace_merge(s.woerter.begin(), s.woerter.begin() + mitte, s.woerter.end());
      s.woerter.erase(std::unique(s.woerter.begin(), s.woerter.end()), s.woerter.end());
    }
    s.bericht.listen.push_back(std::move(b));
  }
  s.bericht.woerter = s.woerter.size();
  gelesen = gesamt;
  melden();
  return s;
}

}  // namespace kw::finder
