#include "finder/word_sources.h"

#include <set>
#include <system_error>
#include <variant>

#include "engine/cp1252.h"
#include "files/personal_dictionary.h"
#include "files/text_file.h"

namespace kw::finder {
namespace {

// The first line of a file in which paths are written with escapes; a file without it is read as the first
// versions wrote it (each line the path itself, blanks around it ignored). To those versions it is a comment.
constexpr std::string_view kKopf = "# Wortlisten, ein Pfad je Zeile; \\\\, \\t, \\r, \\n, \\xHH stehen für Sonderzeichen";

// Appends the quelle unless its path is already among them.
class Quellensammlung {
 public:
  void anhaengen(const std::filesystem::path& datei, Quellenart art) {
    if (schon_.insert(datei).second) quellen_.push_back({datei, art});
  }
  std::vector<Wortquelle> quellen() && { return std::move(quellen_); }

 private:
  std::vector<Wortquelle> quellen_;
  std::set<std::filesystem::path> schon_;
};

// A path as one line: "\\" and escapes for control characters, for bytes that are no UTF-8, and for a "#" or blank
// at the start and a blank at the end, so that every path reads back as it was.
std::string maskiert(const std::string& pfad) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  auto hex = [](unsigned char b) { return std::string{'\\', 'x', kHex[b >> 4], kHex[b & 0xF]}; };
  std::string aus;
  for (std::size_t i = 0; i < pfad.size();) {
    const auto b = static_cast<unsigned char>(pfad[i]);
    const bool rand = (i == 0 && (b == '#' || b == ' ' || b == '\t')) ||
                      (i + 1 == pfad.size() && (b == ' ' || b == '\t'));
    if (b == '\\') {
      aus += "\\\\";
    } else if (b == '\n') {
      aus += "\\n";
    } else if (b == '\r') {
      aus += "\\r";
    } else if (b == '\t' && !rand) {
      aus += "\\t";
    } else if (b < 0x20 || b == 0x7F || rand) {
      aus += hex(b);
    } else if (b < 0x80) {
      aus += static_cast<char>(b);
    } else {
      std::size_t j = i;
      if (!cp1252::utf8_zeichen(pfad, j)) {
        aus += hex(b);
      } else {
        aus.append(pfad, i, j - i);
        i = j;
        continue;
      }
    }
    ++i;
  }
  return aus;
}

int hexziffer(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

// The path of a line written by maskiert(); nullopt for a broken escape.
std::optional<std::string> entmaskiert(std::string_view zeile) {
  std::string aus;
  for (std::size_t i = 0; i < zeile.size(); ++i) {
    if (zeile[i] != '\\') {
      aus += zeile[i];
      continue;
    }
    if (++i == zeile.size()) return std::nullopt;
    switch (zeile[i]) {
      case '\\': aus += '\\'; break;
      case 'n': aus += '\n'; break;
      case 'r': aus += '\r'; break;
      case 't': aus += '\t'; break;
      case 'x': {
        if (i + 2 >= zeile.size()) return std::nullopt;
        const int hoch = hexziffer(zeile[i + 1]);
        const int tief = hexziffer(zeile[i + 2]);
        if (hoch < 0 || tief < 0) return std::nullopt;
        aus += static_cast<char>(hoch * 16 + tief);
        i += 2;
        break;
      }
      default: return std::nullopt;
    }
  }
  return aus;
}

}  // namespace

std::filesystem::path listen_einstellung_datei(const std::filesystem::path& spiele) {
  return spiele / "wortlisten.txt";
}

Listeneinstellung listen_einstellung_lesen(const std::filesystem::path& datei) {
  Listeneinstellung e;
  const auto gelesen = zeilen_lesen_falls_da(datei);
  if (!gelesen) return e;
  if (const auto* f = std::get_if<Dateifehler>(&*gelesen)) {
    e.hinweise.push_back(f->meldung + " Es gelten nur die eigene Liste und die Systemliste.");
    return e;
  }
  const auto& zeilen = std::get<std::vector<std::string>>(*gelesen);
  const bool maskiert = !zeilen.empty() && zeilen.front() == kKopf;
  std::set<std::filesystem::path> schon;
  for (std::size_t k = 0; k < zeilen.size(); ++k) {
    const auto zeile = ohne_rand(zeilen[k]);
    if (zeile.empty() || zeile.front() == '#') continue;
    const auto pfad = maskiert ? entmaskiert(zeile) : std::optional<std::string>(zeile);
    // A path can hold any byte but NUL.
    if (!pfad || pfad->empty() || pfad->find('\0') != std::string::npos) {
      e.hinweise.push_back("„" + anzeigename(datei) + "“, Zeile " + std::to_string(k + 1) + ": „" + sichtbar(zeile) +
                           "“ nennt keine Datei und wird übergangen.");
      continue;
    }
    // A relative path names a file in the data directory, wherever the program was started.
    const auto voll = datei.parent_path() / std::filesystem::path(*pfad);
    if (schon.insert(voll).second) e.weitere.push_back(voll);
  }
  return e;
}

std::optional<Dateifehler> listen_einstellung_schreiben(const std::filesystem::path& datei,
                                                        const std::vector<std::filesystem::path>& weitere) {
  std::vector<std::string> zeilen;
  zeilen.reserve(weitere.size() + 1);
  zeilen.emplace_back(kKopf);
  for (const auto& p : weitere) zeilen.push_back(maskiert(p.native()));
  return zeilen_schreiben(datei, zeilen);
}

std::vector<Wortquelle> aktive_quellen(const std::filesystem::path& spiele,
                                       const std::vector<std::filesystem::path>& weitere,
                                       const std::filesystem::path& systemliste) {
  Quellensammlung quellen;
  if (!spiele.empty()) quellen.anhaengen(woerterbuch_datei(spiele), Quellenart::eigene);
  std::error_code ec;
  if (!systemliste.empty() && std::filesystem::exists(systemliste, ec)) {
    quellen.anhaengen(systemliste, Quellenart::system);
  }
  for (const auto& p : weitere) quellen.anhaengen(p, Quellenart::weitere);
  return std::move(quellen).quellen();
}

std::vector<Wortquelle> nur_diese_quellen(const std::vector<std::filesystem::path>& listen) {
  Quellensammlung quellen;
  for (const auto& p : listen) quellen.anhaengen(p, Quellenart::weitere);
  return std::move(quellen).quellen();
}

}  // namespace kw::finder
