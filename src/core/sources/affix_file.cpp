/*
 * Reads a .aff file line by line into an `Affixdatei`. `Leser` splits each line into words, skips
 * comments and dispatches on the first word. A PFX or SFX head pulls its announced rule lines from
 * the same stream and keeps the line counter current. Reading stops at the first bad line with a
 * message naming the file and line. The encoding chosen by SET applies only to lines read after
 * it.
 */
#include "sources/affix_file.h"

#include <algorithm>
#include <charconv>
#include <fstream>
#include <utility>

#include "sources/hunspell_text.h"

namespace kw::sources {
namespace {

// Words are the runs without blank or tab: "SFX  A Y 2" gives four, and an empty line gives none.
std::vector<std::string_view> woerter(std::string_view zeile) {
  std::vector<std::string_view> w;
  std::size_t i = 0;
  while (true) {
    i = zeile.find_first_not_of(" \t", i);
    if (i == std::string_view::npos) break;
    // `find_first_of` gives npos at the end; `min` turns that into the line's length.
    const auto e = std::min(zeile.find_first_of(" \t", i), zeile.size());
    w.push_back(zeile.substr(i, e - i));
    i = e;
  }
  return w;
}

class Leser {
 public:
  explicit Leser(std::string name) : name_(std::move(name)) {}

  std::optional<Affixdatei> lesen(std::istream& ein, std::string& meldung) {
    std::string zeile;
    while (std::getline(ein, zeile)) {
      ++nummer_;
      // A UTF-8 byte order mark at the very start is dropped so that the first directive is still
      // recognised.
      if (nummer_ == 1 && zeile.starts_with("\xEF\xBB\xBF")) zeile.erase(0, 3);
      // Lines ending in CRLF would otherwise keep the CR on their last word.
      if (!zeile.empty() && zeile.back() == '\r') zeile.pop_back();
      const auto w = woerter(zeile);
      if (w.empty() || w[0].starts_with('#')) continue;
      if (!anweisung(w, ein)) {
        meldung = name_ + ", Zeile " + std::to_string(nummer_) + ": " + fehler_;
        return std::nullopt;
      }
    }
    // Reaching the end of the file sets eof and fail but not bad, so only a real read failure ends
    // up here.
    if (ein.bad()) {
      meldung = name_ + " lässt sich nicht lesen";
      return std::nullopt;
    }
    return std::move(datei_);
  }

 private:
  bool fehler(std::string text) {
    fehler_ = std::move(text);
    return false;
  }

  bool ein_flag(std::string_view wort, Flagmenge& ziel, std::string_view wozu) {
    if (wort.size() != 1) return fehler(std::string(wozu) + " braucht ein Flag aus einem Zeichen");
    ziel.reset();
    // The byte's unsigned value (0..255) is the bit index. `reset` leaves only this flag set, so a
    // repeated directive replaces the earlier flag.
    ziel.set(static_cast<unsigned char>(wort[0]));
    return true;
  }

  std::optional<std::u32string> text(std::string_view bytes) {
    // Decoding follows `datei_.utf8` as it stands when this line is read.
    auto t = hunspell_text(bytes, datei_.utf8);
    if (!t) fehler("kein gültiges UTF-8");
    return t;
  }

  bool anweisung(const std::vector<std::string_view>& w, std::istream& ein) {
    const auto& a = w[0];
    if (a == "SET") {
      if (w.size() < 2) return fehler("SET ohne Zeichensatz");
      if (w[1] == "UTF-8") {
        datei_.utf8 = true;
      } else if (w[1] == "ISO8859-1" || w[1] == "ISO-8859-1") {
        datei_.utf8 = false;
      } else {
        return fehler("Zeichensatz " + std::string(w[1]) + " wird nicht unterstützt (nur ISO8859-1 und UTF-8)");
      }
      return true;
    }
    // Any FLAG line is refused, whatever flag type it names.
    if (a == "FLAG") {
      return fehler("Flags der Art " + std::string(w.size() > 1 ? w[1] : "?") +
                    " werden nicht unterstützt (nur Flags aus einem Zeichen)");
    }
    if (a == "AF") return fehler("Flag-Aliase (AF) werden nicht unterstützt");
    if (a == "FULLSTRIP") {
      datei_.ganz_abtrennen = true;
      return true;
    }
    // NEEDAFFIX and PSEUDOROOT both fill `braucht_affix`, so whichever comes later wins.
    const std::pair<std::string_view, Flagmenge*> sonderflags[] = {
        {"FORBIDDENWORD", &datei_.verboten},   {"ONLYINCOMPOUND", &datei_.nur_in_komposita},
        {"NEEDAFFIX", &datei_.braucht_affix},  {"PSEUDOROOT", &datei_.braucht_affix},
        {"CIRCUMFIX", &datei_.zirkumfix},
    };
    for (const auto& [name, ziel] : sonderflags) {
      if (a != name) continue;
      if (w.size() < 2) return fehler(std::string(name) + " ohne Flag");
      return ein_flag(w[1], *ziel, name);
    }
    if (a == "PFX" || a == "SFX") return block(w, ein);
    // Any other directive is accepted and ignored.
    return true;  // what only suggestions and compounds need
  }

  bool block(const std::vector<std::string_view>& kopf, std::istream& ein) {
    const bool praefix = kopf[0] == "PFX";
    if (kopf.size() < 4) return fehler("Kopf des Blocks " + std::string(kopf[0]) + " unvollständig");
    if (kopf[1].size() != 1) return fehler("Affixklasse braucht ein Flag aus einem Zeichen");
    if (kopf[2] != "Y" && kopf[2] != "N") return fehler("Kreuzprodukt muss Y oder N sein");
    std::size_t anzahl = 0;
    // `from_chars` must consume the whole field, so "3x" and "-1" are refused.
    const auto* ende = kopf[3].data() + kopf[3].size();
    const auto [p, ec] = std::from_chars(kopf[3].data(), ende, anzahl);
    if (ec != std::errc() || p != ende) return fehler("ungültige Zahl der Regeln: " + std::string(kopf[3]));
    Affixklasse k;
    k.flag = static_cast<unsigned char>(kopf[1][0]);
    k.praefix = praefix;
    k.kreuzbar = kopf[2] == "Y";
    // A flag names at most one class, prefix and suffix classes together.
    for (const auto& vorhanden : datei_.klassen) {
      if (vorhanden.flag == k.flag) return fehler("Affixklasse " + std::string(kopf[1]) + " ist schon bestimmt");
    }
    // Kept so that a file ending early is reported at the block's head line rather than its last
    // rule line.
    const std::size_t kopfzeile = nummer_;
    std::string zeile;
    for (std::size_t r = 0; r < anzahl; ++r) {
      if (!std::getline(ein, zeile)) {
        nummer_ = kopfzeile;
        return fehler("Block " + std::string(kopf[1]) + " kündigt " + std::to_string(anzahl) +
                      " Regeln an, die Datei endet nach " + std::to_string(r));
      }
      ++nummer_;
      if (!zeile.empty() && zeile.back() == '\r') zeile.pop_back();
      const auto w = woerter(zeile);
      // Each rule line must repeat the head's PFX/SFX and flag. Comment lines and blank lines
      // inside a block are errors here, not skipped.
      if (w.size() < 2 || w[0] != kopf[0] || w[1] != kopf[1]) {
        return fehler("Block " + std::string(kopf[1]) + " kündigt " + std::to_string(anzahl) +
                      " Regeln an, dies ist die " + std::to_string(r + 1) + ". und keine Regel des Blocks");
      }
      if (w.size() < 5) return fehler("Regel unvollständig (Abtrennen, Anfügen und Bedingung gehören dazu)");
      Affixregel regel;
      // "0" stands for an empty strip or addition.
      if (w[2] != "0") {
        auto t = text(w[2]);
        if (!t) return false;
        regel.abtrennen = std::move(*t);
      }
      auto anfuegen = w[3];
      // Continuation flags follow a slash: "en/XY" adds "en" and carries the flags X and Y.
      if (const auto strich = anfuegen.find('/'); strich != std::string_view::npos) {
        regel.fortsetzung = flagmenge(anfuegen.substr(strich + 1));
        anfuegen = anfuegen.substr(0, strich);
      }
      if (anfuegen != "0") {
        auto t = text(anfuegen);
        if (!t) return false;
        regel.anfuegen = std::move(*t);
      }
      // The condition goes through the same decoding, so non-ASCII letters are compared as code
      // points.
      const auto bedingung = text(w[4]);
      if (!bedingung) return false;
      std::string warum;
      auto b = Affixbedingung::lesen(*bedingung, warum);
      if (!b) return fehler(warum + ": " + std::string(w[4]));
      regel.bedingung = std::move(*b);
      k.regeln.push_back(std::move(regel));
    }
    // The class is stored only after all its rules have been read.
    datei_.klassen.push_back(std::move(k));
    return true;
  }

  std::string name_;
  std::size_t nummer_ = 0;
  std::string fehler_;
  Affixdatei datei_;
};

}  // namespace

Flagmenge flagmenge(std::string_view flags) {
  Flagmenge m;
  // Repeated flags collapse: "AAB" sets the bits for 'A' and 'B'.
  for (const char c : flags) m.set(static_cast<unsigned char>(c));
  return m;
}

std::optional<Affixdatei> affixdatei_lesen(const std::filesystem::path& datei, std::string& meldung) {
  // Binary mode keeps bytes and CRs as they are; the reader strips CRs itself.
  std::ifstream ein(datei, std::ios::binary);
  if (!ein) {
    // `exists` separates a missing file from one that cannot be opened.
    meldung = datei.string() + (std::filesystem::exists(datei) ? " lässt sich nicht öffnen" : " nicht gefunden");
    return std::nullopt;
  }
  return Leser(datei.string()).lesen(ein, meldung);
}

}  // namespace kw::sources
