#pragma once
// Which word lists the finder reads: the player's own list mein_wörterbuch.txt (always), the system's German list
// when it is installed, and the further lists the player added in the options window. The further lists are kept
// in wortlisten.txt beside optionen.ini (one path a line), so the options file keeps its own layout.

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "files/text_file.h"

namespace kw::finder {

// The system's German word list (Debian package wngerman).
inline const std::filesystem::path kSystemliste = "/usr/share/dict/ngerman";

enum class Quellenart {
  eigene,   // mein_wörterbuch.txt; missing only means the player has not saved one yet
  system,   // the system list; used when it is there, silently left out when it is not
  weitere,  // a list the player added; missing or unreadable gives a message
};

struct Wortquelle {
  std::filesystem::path datei;
  Quellenart art = Quellenart::weitere;
  bool operator==(const Wortquelle&) const = default;
};

// wortlisten.txt in the Spiele directory.
std::filesystem::path listen_einstellung_datei(const std::filesystem::path& spiele);

struct Listeneinstellung {
  std::vector<std::filesystem::path> weitere;  // in the order the player added them, each once
  std::vector<std::string> hinweise;           // German, naming the file; empty when all went well
};

// Reads wortlisten.txt: one path a line, blank lines and lines starting with "#" passed over, duplicates kept
// once, relative paths taken from the directory of the file (the data directory). A file written by
// listen_einstellung_schreiben has its paths escaped; one without that heading holds them as they are. A missing
// file gives no lists and no notes; an unreadable one gives no lists and a note, a line naming no file a note.
Listeneinstellung listen_einstellung_lesen(const std::filesystem::path& datei);

// Writes the paths, one a line, replacing the file only once the new one is on disk. Every path, whatever bytes it
// holds, reads back as it was: backslashes, control characters, bytes that are no UTF-8 and blanks or a "#" at the
// edges are written as escapes (\\, \n, \r, \t, \xHH), announced by the file's first line.
std::optional<Dateifehler> listen_einstellung_schreiben(const std::filesystem::path& datei,
                                                        const std::vector<std::filesystem::path>& weitere);

// The lists in the order they are read: the player's own list in `spiele` (none when `spiele` is empty), the
// system list when `systemliste` exists, then the further ones (each path once).
std::vector<Wortquelle> aktive_quellen(const std::filesystem::path& spiele,
                                       const std::vector<std::filesystem::path>& weitere,
                                       const std::filesystem::path& systemliste = kSystemliste);

// Only the named lists, as the command line's --liste gives them.
std::vector<Wortquelle> nur_diese_quellen(const std::vector<std::filesystem::path>& listen);

}  // namespace kw::finder
