/*
 * Reads source files line by line and builds the German messages and reports about them.
 * zeilen_lesen decompresses the file in 256 KiB pieces and joins lines that cross piece borders.
 * It numbers lines, tracks their offsets and skips over-long lines. paketdatei_lesen wraps it so
 * that entries are counted and words that are not UTF-8 are dropped. dateien_lesen sums such
 * reports over the files of one package.
 */
#include "sources/line_reader.h"

#include <zlib.h>

#include <memory>
#include <string>
#include <system_error>
#include <vector>

#include "engine/cp1252.h"
#include "files/text_file.h"

namespace kw::sources {

std::string genannt(const std::filesystem::path& datei) { return "„" + anzeigename(datei) + "“"; }

std::string nicht_installiert(std::string_view paket) {
  return "Paket " + std::string(paket) + " nicht installiert";
}

bool gueltiges_utf8(std::string_view text) {
  for (std::size_t i = 0; i < text.size();) {
    if (!cp1252::utf8_zeichen(text, i)) return false;
  }
  return true;
}

std::string kein_utf8(const std::filesystem::path& datei, std::size_t zeile) {
  return genannt(datei) + ", Zeile " + std::to_string(zeile) + ": kein gültiges UTF-8.";
}

Quellbericht paketdatei_lesen(const std::filesystem::path& datei, std::string_view paket, const Eintragsziel& ziel,
                              const std::function<void(const Zeile&, const Eintragsziel&)>& zeile,
                              const std::atomic<bool>* abbrechen) {
  Quellbericht bericht;
  std::error_code ec;
  if (!std::filesystem::exists(datei, ec)) {
    bericht.meldung = nicht_installiert(paket);
    return bericht;
  }
  std::size_t nummer = 0;
  std::optional<std::string> schaden;
  const Eintragsziel zaehlen = [&](const Eintrag& e) {
    if (!gueltiges_utf8(e.wort)) {
      if (!schaden) schaden = kein_utf8(datei, nummer);
      return;
    }
    ziel(e);
    ++bericht.eintraege;
  };
  const auto meldung = zeilen_lesen(
      datei,
      [&](const Zeile& z) {
        nummer = z.nummer;
        zeile(z, zaehlen);
      },
      abbrechen);
  // A read failure's message replaces any earlier word damage; the report carries only one
  // message.
  bericht.meldung = meldung ? *meldung : schaden.value_or("");
  bericht.gelesen = true;
  return bericht;
}

Quellbericht dateien_lesen(const std::vector<std::filesystem::path>& dateien, std::string_view paket,
                           const std::function<Quellbericht(const std::filesystem::path&)>& lesen,
                           const std::atomic<bool>* abbrechen) {
  Quellbericht gesamt;
  bool da = false;
  for (const auto& datei : dateien) {
    std::error_code ec;
    if (!std::filesystem::exists(datei, ec)) continue;
    da = true;
    // The check comes after `da` is set, so a cancelled read of an installed package is not
    // reported as missing.
    if (abgebrochen(abbrechen)) break;
    const auto b = lesen(datei);
    gesamt.eintraege += b.eintraege;
    if (!b.meldung.empty()) gesamt.meldung += (gesamt.meldung.empty() ? "" : "\n") + b.meldung;
  }
  if (!da) {
    gesamt.meldung = nicht_installiert(paket);
    return gesamt;
  }
  // A cancelled run counts as not read, even if some files were finished.
  gesamt.gelesen = !abgebrochen(abbrechen);
  return gesamt;
}

std::optional<std::string> zeilen_lesen(const std::filesystem::path& datei,
                                        const std::function<void(const Zeile&)>& zeile,
                                        const std::atomic<bool>* abbrechen) {
  std::error_code ec;
  const auto status = std::filesystem::status(datei, ec);
  if (!std::filesystem::exists(status)) return genannt(datei) + " gibt es nicht.";
  // A pipe or device would never end.
  if (!std::filesystem::is_regular_file(status)) return genannt(datei) + " ist keine gewöhnliche Datei.";
  // gzread passes a file that is not compressed through unchanged.
  const std::unique_ptr<gzFile_s, decltype(&gzclose)> gz(gzopen(datei.c_str(), "rb"), &gzclose);
  if (!gz) return genannt(datei) + " kann nicht geöffnet werden.";
  gzbuffer(gz.get(), 256 * 1024);

  std::optional<std::string> schaden;
  std::vector<char> puffer(256 * 1024);
  std::string rest;  // the start of a line that a piece cut off
  bool zu_lang = false;
  std::size_t nummer = 1;
  std::uint64_t anfang = 0;     // offset of the line in `rest` or starting in the next piece
  std::uint64_t gelesen = 0;    // bytes before the current piece
  // Ends the current line. A line flagged too long is only reported, and only the first time; any
  // other line loses a trailing CR and is handed on. `nummer` advances either way, so later lines
  // keep their true numbers.
  const auto fertig = [&](std::string_view text) {
    if (zu_lang) {
      if (!schaden) schaden = genannt(datei) + ", Zeile " + std::to_string(nummer) + ": die Zeile ist zu lang.";
    } else {
      if (!text.empty() && text.back() == '\r') text.remove_suffix(1);
      zeile(Zeile{text, nummer, anfang});
    }
    zu_lang = false;
    ++nummer;
  };
  while (!abgebrochen(abbrechen)) {
    const int n = gzread(gz.get(), puffer.data(), static_cast<unsigned>(puffer.size()));
    if (n < 0) {
      // nummer - 1 is the last line that was ended before the failure.
      return genannt(datei) + " ist beschädigt (nach Zeile " + std::to_string(nummer - 1) +
             " nicht mehr lesbar).";
    }
    if (n == 0) break;
    std::string_view daten(puffer.data(), static_cast<std::size_t>(n));
    std::size_t pos = 0;
    while (pos < daten.size()) {
      const auto ende = daten.find('\n', pos);
      const auto teil = daten.substr(pos, ende == std::string_view::npos ? std::string_view::npos : ende - pos);
      // No newline is left in this piece, so the tail is kept in `rest`. Once the limit is passed,
      // `rest` is dropped and later pieces of the same line are not stored until its newline
      // arrives.
      if (ende == std::string_view::npos) {
        if (rest.size() + teil.size() > kLaengsteZeile) {
          zu_lang = true;
          rest.clear();
        } else if (!zu_lang) {
          rest.append(teil);
        }
        break;
      }
      // A line lying wholly inside this piece is passed as a view into the buffer without copying;
      // otherwise its stored start is joined to it.
      if (rest.empty()) {
        fertig(teil);
      } else {
        if (rest.size() + teil.size() > kLaengsteZeile) zu_lang = true;
        rest.append(teil);
        fertig(rest);
        rest.clear();
      }
      pos = ende + 1;
      // Offset of the next line in the whole text: in a first piece "ab\ncd", after the newline
      // pos = 3, so anfang = 0 + 3.
      anfang = gelesen + pos;
    }
    gelesen += static_cast<std::uint64_t>(n);
  }
  // A cancelled read ends without a message and without the unfinished last line.
  if (abgebrochen(abbrechen)) return std::nullopt;
  int fehler = Z_OK;
  // A zero read alone does not tell a clean end from a failure; zlib's recorded error state
  // decides, and Z_STREAM_END counts as a clean end.
  gzerror(gz.get(), &fehler);
  if (fehler != Z_OK && fehler != Z_STREAM_END) {
    return genannt(datei) + " ist beschädigt (nach Zeile " + std::to_string(nummer - 1) + " nicht mehr lesbar).";
  }
  // A last line without a newline, or an over-long one, is still ended here.
  if (!rest.empty() || zu_lang) fertig(rest);
  return schaden;
}

}  // namespace kw::sources
