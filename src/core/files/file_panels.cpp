/*
 * Builds full game-file paths from a directory and a UTF-8 name, rejects names that would leave
 * the shown directory or hit the program's own files, and applies the file panels' events to the
 * shared Dateipanels state. Name edits and list clicks go through datei_aendern, which recomputes
 * a panel's file_komplett only when the name text really changes. speichern_vorbereiten makes the
 * save panel visible and then fills it from the load panel's current game via
 * speicherpanel_fuellen.
 */
#include "files/file_panels.h"

#include <array>
#include <string_view>

#include "files/text_file.h"

namespace kw {
namespace {

constexpr std::string_view kEndung = ".txt";

struct EigeneDatei {
  std::string_view name;
  std::string_view was;
};

// Everything the program keeps in Spiele besides the games.
constexpr std::array<EigeneDatei, 5> kEigeneDateien = {{
    {"mein_wörterbuch.txt", "das eigene Wörterbuch"},
    {"wortlisten.txt", "die Liste der Wortlisten für die Zugvorschläge"},
    {"optionen.ini", "die Optionen"},
    {"vorschlaege.ini", "die Einstellungen der Zugvorschläge"},
    {"wortgraph.bin", "der Wortgraph der Zugvorschläge"},
}};

// Built from a u8string, so the bytes are read as UTF-8 whatever the platform's narrow encoding
// is.
std::filesystem::path aus_utf8(const std::string& text) {
  return std::filesystem::path(std::u8string(text.begin(), text.end()));
}

// Byte length of the text without its last n characters; UTF-8 continuation bytes belong to their character.
std::size_t ohne_letzte_zeichen(const std::string& text, std::size_t n) {
  std::size_t ende = text.size();
  while (n > 0 && ende > 0) {
    --ende;
    // A byte of the form 10xxxxxx continues a character, so only lead bytes use up n: for
    // "Spiel.txt" and n = 4 the result is 5.
    if ((static_cast<unsigned char>(text[ende]) & 0xC0) != 0x80) --n;
  }
  return ende;
}

std::size_t zeichenzahl(const std::string& text) {
  std::size_t n = 0;
  // Counts lead bytes only: "Höhe" has 5 bytes and 4 characters.
  for (char c : text) n += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
  return n;
}

Dateipanel& panel(Dateipanels& p, int i) { return p.panel[static_cast<std::size_t>(i)]; }

}  // namespace

std::filesystem::path spieldatei(const std::filesystem::path& dir, const std::string& name_utf8) {
  std::filesystem::path p = dir;
  // Appending an empty element adds just a separator, and += then joins the name as text, so even
  // a name starting with a separator stays inside dir; an empty dir gives the bare name.
  if (!p.empty()) p /= "";
  p += aus_utf8(name_utf8 + ".txt");
  return p;
}

std::string spielname(const std::string& name_utf8) {
  // "x.txt" gives "x", and ".txt" alone gives an empty name.
  if (name_utf8.ends_with(kEndung)) {
    return name_utf8.substr(0, name_utf8.size() - kEndung.size());
  }
  return name_utf8;
}

std::optional<std::string> namensfehler(const std::string& name_utf8) {
#if defined(_WIN32)
  // Windows accepts both slash and backslash as separators, other systems only the slash.
  const bool trenner = name_utf8.find_first_of("/\\") != std::string::npos;
#else
  const bool trenner = name_utf8.find('/') != std::string::npos;
#endif
  if (!trenner) return std::nullopt;
  return "Der Name „" + name_utf8 +
         "“ enthält einen Schrägstrich; ein Spielname kann kein Verzeichnis nennen. Bitte das Verzeichnis in der "
         "Liste wählen und nur den Namen eingeben.";
}

std::optional<std::string> eigene_datei(const std::string& dateiname_utf8) {
  for (const auto& e : kEigeneDateien) {
    if (dateiname_utf8 == e.name) return std::string(e.was);
  }
  return std::nullopt;
}

std::optional<std::string> kein_spielziel(const std::filesystem::path& ziel) {
  // Compared as paths, never converted: a file name need not be UTF-8.
  const auto name = ziel.filename();
  for (const auto& e : kEigeneDateien) {
    // Only the last path element is compared, so an own file is refused in any directory.
    if (name == aus_utf8(std::string(e.name))) {
      return "„" + anzeigename(ziel) + "“ ist " + std::string(e.was) +
             " dieses Programms, kein Spiel; ein Spiel wird nie darüber gespeichert. Bitte einen anderen Namen wählen.";
    }
  }
  return std::nullopt;
}

bool datei_aendern(Dateipanels& p, int i, const std::string& name_utf8) {
  auto& d = panel(p, i);
  // An unchanged name returns early, so a file_komplett set some other way is kept.
  if (d.Datei == name_utf8) return false;
  d.Datei = name_utf8;
  d.file_komplett = spieldatei(d.Dir, spielname(d.Datei));
  return true;
}

void datei_geklickt(Dateipanels& p, int i, const std::string& dateiname_utf8) {
  std::string name = dateiname_utf8;
  // Drops the last four characters, meant for ".txt": "Spiel.txt" becomes "Spiel".
  if (zeichenzahl(name) > 4) name.resize(ohne_letzte_zeichen(name, 4));
  datei_aendern(p, i, name);
  // The name is joined as it stands, without spielname, and the same path is given to both panels.
  const auto komplett = spieldatei(panel(p, i).Dir, panel(p, i).Datei);
  for (auto& d : p.panel) d.file_komplett = komplett;
}

void verzeichnis_waehlen(Dateipanels& p, int i, const std::filesystem::path& dir) { panel(p, i).Dir = dir; }

void abbruch_Click(Dateipanels& p, int i) {
  panel(p, i).sichtbar = false;
  // Only the save panel's cancel clears the command waiting for its write.
  if (i == kSpeicherpanel) p.nach_dem_sichern = Danach::nichts;
}

void speicherpanel_fuellen(Dateipanels& p) {
  auto& speichern = panel(p, kSpeicherpanel);
  const auto& laden = panel(p, kLadepanel);
  // Without a Spiele directory the panel stays where it was.
  if (!p.spiele.empty()) speichern.Dir = p.spiele;
  speichern.file_komplett = spieldatei(laden.Dir, spielname(laden.Datei));
  // Only a different name moves the path into the save panel's directory; the same name keeps the current file.
  datei_aendern(p, kSpeicherpanel, laden.Datei);
}

bool ohne_ablage(const Dateipanels& p) { return p.spiele.empty() && p.panel[kLadepanel].Datei.empty(); }

void speichern_vorbereiten(Dateipanels& p) {
  panel(p, kSpeicherpanel).sichtbar = true;
  speicherpanel_fuellen(p);
}

}  // namespace kw
