#include "files/text_file.h"

#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <memory>
#include <system_error>

namespace kw {
namespace {

std::string grund(int fehler) {
  switch (fehler) {
    case ENOSPC: return "Der Datenträger ist voll.";
    case EDQUOT: return "Das Speicherkontingent ist erschöpft.";
    case EACCES:
    case EPERM: return "Keine Berechtigung.";
    case ENOENT: return "Die Datei oder ihr Verzeichnis existiert nicht.";
    case EROFS: return "Der Datenträger ist schreibgeschützt.";
    case EISDIR: return "Das ist ein Verzeichnis.";
    case ENAMETOOLONG: return "Der Name ist zu lang.";
    default: return "Ein-/Ausgabefehler (" + std::to_string(fehler) + ").";
  }
}

struct DateiSchliessen {
  void operator()(std::FILE* f) const { std::fclose(f); }
};

}  // namespace

std::string anzeigename(const std::filesystem::path& datei) {
  return std::string(reinterpret_cast<const char*>(datei.u8string().c_str()));
}

std::variant<std::vector<std::string>, Dateifehler> zeilen_lesen(const std::filesystem::path& datei) {
  std::error_code ec;
  if (std::filesystem::is_directory(datei, ec)) {
    return Dateifehler{"„" + anzeigename(datei) + "“ ist ein Verzeichnis, keine Datei."};
  }
  errno = 0;
  std::ifstream ein(datei, std::ios::binary);
  if (!ein) {
    return Dateifehler{"„" + anzeigename(datei) + "“ kann nicht gelesen werden: " + grund(errno ? errno : ENOENT)};
  }
  const std::string inhalt((std::istreambuf_iterator<char>(ein)), std::istreambuf_iterator<char>());
  if (ein.bad()) return Dateifehler{"„" + anzeigename(datei) + "“ kann nicht gelesen werden: " + grund(EIO)};

  std::vector<std::string> zeilen;
  std::size_t anfang = 0;
  while (anfang < inhalt.size()) {
    auto ende = inhalt.find('\n', anfang);
    const bool letzte = ende == std::string::npos;
    if (letzte) ende = inhalt.size();
    std::string_view zeile(inhalt.data() + anfang, ende - anfang);
    if (!zeile.empty() && zeile.back() == '\r') zeile.remove_suffix(1);
    zeilen.emplace_back(zeile);
    anfang = ende + 1;
  }
  return zeilen;
}

std::optional<Dateifehler> zeilen_schreiben(const std::filesystem::path& datei, const std::vector<std::string>& zeilen) {
  auto fehler = [&](int nr) {
    return Dateifehler{"„" + anzeigename(datei) + "“ kann nicht geschrieben werden: " + grund(nr)};
  };
  std::string inhalt;
  for (const auto& z : zeilen) {
    inhalt += z;
    inhalt += "\r\n";
  }
  auto neu = datei;
  neu += ".neu";
  {
    errno = 0;
    std::unique_ptr<std::FILE, DateiSchliessen> f(std::fopen(neu.c_str(), "wb"));
    if (!f) return fehler(errno);
    if (std::fwrite(inhalt.data(), 1, inhalt.size(), f.get()) != inhalt.size() || std::fflush(f.get()) != 0) {
      const int nr = errno;
      f.reset();
      std::remove(neu.c_str());
      return fehler(nr);
    }
    if (std::fclose(f.release()) != 0) {
      const int nr = errno;
      std::remove(neu.c_str());
      return fehler(nr);
    }
  }
  std::error_code ec;
  std::filesystem::rename(neu, datei, ec);
  if (ec) {
    std::filesystem::remove(neu, ec);
    return fehler(ec.value() ? ec.value() : EIO);
  }
  return std::nullopt;
}

std::string_view feld_lesen(std::string_view zeile) {
  const auto anfang = zeile.find_first_not_of(' ');
  if (anfang == std::string_view::npos) return {};
  zeile.remove_prefix(anfang);
  if (zeile.front() == '"') {
    zeile.remove_prefix(1);
    return zeile.substr(0, zeile.find('"'));
  }
  return zeile.substr(0, zeile.find(','));
}

std::optional<long> zahl_lesen(std::string_view feld) {
  const auto anfang = feld.find_first_not_of(' ');
  if (anfang == std::string_view::npos) return std::nullopt;
  const auto ende = feld.find_last_not_of(' ');
  feld = feld.substr(anfang, ende - anfang + 1);
  long wert = 0;
  const auto [rest, ec] = std::from_chars(feld.data(), feld.data() + feld.size(), wert);
  if (ec != std::errc() || rest != feld.data() + feld.size()) return std::nullopt;
  return wert;
}

}  // namespace kw
