#include "sources/place_names_reader.h"

#include <cstdint>
#include <cstring>
#include <fstream>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

#include "sources/line_reader.h"

namespace kw::sources {
namespace {

// The catalogues hold about 1 MB; a file many times that size is none of them.
constexpr std::uintmax_t kGroessteDatei = 64 * 1024 * 1024;

// A gettext catalogue: a header of 32-bit numbers in the writer's byte order, then a table of (length, offset) of
// the original strings and one of their translations.
class Katalog {
 public:
  explicit Katalog(std::string daten) : daten_(std::move(daten)) {}

  bool kopf_lesen() {
    const auto magie = zahl(0);
    if (!magie) return false;
    if (*magie == 0xDE120495u) {
      vertauscht_ = true;
    } else if (*magie != 0x950412DEu) {
      return false;
    }
    const auto n = zahl(8);
    const auto originale = zahl(12);
    const auto uebersetzungen = zahl(16);
    if (!n || !originale || !uebersetzungen) return false;
    anzahl_ = *n;
    originale_ = *originale;
    uebersetzungen_ = *uebersetzungen;
    return true;
  }
  std::uint32_t anzahl() const { return anzahl_; }
  std::optional<std::string_view> original(std::uint32_t i) const { return text(originale_, i); }
  std::optional<std::string_view> uebersetzung(std::uint32_t i) const { return text(uebersetzungen_, i); }

 private:
  std::optional<std::uint32_t> zahl(std::uint64_t stelle) const {
    if (stelle + 4 > daten_.size()) return std::nullopt;
    std::uint32_t z = 0;
    std::memcpy(&z, daten_.data() + stelle, 4);
    return vertauscht_ ? __builtin_bswap32(z) : z;
  }
  // String i of the table at `tabelle`, up to its first NUL (plural forms follow it); nullopt when it reaches
  // beyond the file.
  std::optional<std::string_view> text(std::uint64_t tabelle, std::uint32_t i) const {
    const auto laenge = zahl(tabelle + 8ull * i);
    const auto stelle = zahl(tabelle + 8ull * i + 4);
    if (!laenge || !stelle || std::uint64_t{*stelle} + *laenge > daten_.size()) return std::nullopt;
    std::string_view t(daten_.data() + *stelle, *laenge);
    return t.substr(0, t.find('\0'));
  }

  std::string daten_;
  bool vertauscht_ = false;
  std::uint32_t anzahl_ = 0;
  std::uint32_t originale_ = 0;
  std::uint32_t uebersetzungen_ = 0;
};

std::optional<std::string> katalog_lesen(const std::filesystem::path& datei, const Eintragsziel& ziel,
                                         std::size_t& eintraege, const std::atomic<bool>* abbrechen) {
  std::error_code ec;
  const auto groesse = std::filesystem::file_size(datei, ec);
  if (ec || !std::filesystem::is_regular_file(datei, ec)) return genannt(datei) + " kann nicht gelesen werden.";
  if (groesse > kGroessteDatei) return genannt(datei) + " ist zu groß für ein Ortsverzeichnis.";
  std::string daten(static_cast<std::size_t>(groesse), '\0');
  std::ifstream ein(datei, std::ios::binary);
  if (!ein.read(daten.data(), static_cast<std::streamsize>(daten.size()))) {
    return genannt(datei) + " kann nicht gelesen werden.";
  }
  Katalog k(std::move(daten));
  if (!k.kopf_lesen()) return genannt(datei) + " ist keine gettext-Datei.";
  std::optional<std::string> schaden;
  for (std::uint32_t i = 0; i < k.anzahl(); ++i) {
    if (i % 4096 == 0 && abgebrochen(abbrechen)) return std::nullopt;
    const auto original = k.original(i);
    const auto name = k.uebersetzung(i);
    if (!original || !name) {
      return genannt(datei) + ", Eintrag " + std::to_string(i + 1) + ": reicht über das Dateiende hinaus.";
    }
    // The entry of the empty original is the catalogue's own header. Any white space in a name parts it into
    // words, not only the blank.
    if (original->empty() || name->empty() || name->find_first_of(" \t\r\n") != std::string_view::npos) continue;
    if (!gueltiges_utf8(*name)) {
      if (!schaden) schaden = genannt(datei) + ", Eintrag " + std::to_string(i + 1) + ": kein gültiges UTF-8.";
      continue;
    }
    ziel(Eintrag{std::string(*name), Wortart::eigenname, Genus::unbekannt});
    ++eintraege;
  }
  return schaden;
}

}  // namespace

std::vector<std::filesystem::path> ortsnamen_dateien(const std::filesystem::path& locale) {
  return {locale / "de" / "LC_MESSAGES" / "geonames.mo", locale / "en" / "LC_MESSAGES" / "geonames.mo"};
}

Quellbericht ortsnamen_lesen(const std::filesystem::path& locale, const Eintragsziel& ziel,
                             const std::atomic<bool>* abbrechen) {
  return dateien_lesen(
      ortsnamen_dateien(locale), "libgeonames-common",
      [&](const std::filesystem::path& datei) {
        Quellbericht b;
        b.meldung = katalog_lesen(datei, ziel, b.eintraege, abbrechen).value_or("");
        return b;
      },
      abbrechen);
}

}  // namespace kw::sources
