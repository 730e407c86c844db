#include "files/file_panels.h"

namespace kw {
namespace {

std::filesystem::path aus_utf8(const std::string& text) {
  return std::filesystem::path(std::u8string(text.begin(), text.end()));
}

// Byte length of the text without its last n characters; UTF-8 continuation bytes belong to their character.
std::size_t ohne_letzte_zeichen(const std::string& text, std::size_t n) {
  std::size_t ende = text.size();
  while (n > 0 && ende > 0) {
    --ende;
    if ((static_cast<unsigned char>(text[ende]) & 0xC0) != 0x80) --n;
  }
  return ende;
}

std::size_t zeichenzahl(const std::string& text) {
  std::size_t n = 0;
  for (char c : text) n += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
  return n;
}

Dateipanel& panel(Dateipanels& p, int i) { return p.panel[static_cast<std::size_t>(i)]; }

}  // namespace

std::filesystem::path spieldatei(const std::filesystem::path& dir, const std::string& name_utf8) {
  std::filesystem::path p = dir;
  if (!p.empty()) p /= "";
  p += aus_utf8(name_utf8 + ".txt");
  return p;
}

bool datei_aendern(Dateipanels& p, int i, const std::string& name_utf8) {
  auto& d = panel(p, i);
  if (d.Datei == name_utf8) return false;
  d.Datei = name_utf8;
  d.file_komplett = spieldatei(d.Dir, d.Datei);
  return true;
}

void datei_geklickt(Dateipanels& p, int i, const std::string& dateiname_utf8) {
  std::string name = dateiname_utf8;
  if (zeichenzahl(name) > 4) name.resize(ohne_letzte_zeichen(name, 4));
  datei_aendern(p, i, name);
  const auto komplett = spieldatei(panel(p, i).Dir, panel(p, i).Datei);
  for (auto& d : p.panel) d.file_komplett = komplett;
}

void verzeichnis_waehlen(Dateipanels& p, int i, const std::filesystem::path& dir) { panel(p, i).Dir = dir; }

void abbruch_Click(Dateipanels& p, int i) { panel(p, i).sichtbar = false; }

void speicherpanel_fuellen(Dateipanels& p) {
  auto& speichern = panel(p, kSpeicherpanel);
  const auto& laden = panel(p, kLadepanel);
  // Without a Spiele directory the panel stays where it was.
  if (!p.spiele.empty()) speichern.Dir = p.spiele;
  speichern.file_komplett = spieldatei(laden.Dir, laden.Datei);
  // Only a different name moves the path into the save panel's directory; the same name keeps the current file.
  datei_aendern(p, kSpeicherpanel, laden.Datei);
}

bool ohne_ablage(const Dateipanels& p) { return p.spiele.empty() && p.panel[kLadepanel].Datei.empty(); }

void speichern_vorbereiten(Dateipanels& p) {
  panel(p, kSpeicherpanel).sichtbar = true;
  speicherpanel_fuellen(p);
}

}  // namespace kw
