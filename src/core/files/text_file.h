#pragma once
// The data files are Windows-1252 text, one value per line, lines ended by CR LF. This is their only reader and
// writer: reading takes only regular files of a sane size and splits lines (a lone LF or a lone CR, as other
// editors write them, ends a line too); writing replaces a file only once the new content is safely on disk, so a
// failed write or a power cut never destroys the old file, and the file keeps its permissions and the symbolic link
// that may point to it.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace kw {

struct Dateifehler {
  std::string meldung;  // German, names the file and the reason
};

// Far above any real game, option or word-list file (a game with a million listed words is about 30 MB), and low
// enough that reading one can never exhaust the memory.
inline constexpr std::uintmax_t kHoechstensBytes = 64u * 1024 * 1024;
inline constexpr std::size_t kHoechstensZeilen = 4u * 1024 * 1024;

// The lines of a file, without their line ends. Devices, pipes and directories are refused, as are files beyond
// `hoechstens_bytes` or of kHoechstensZeilen lines and more; running out of memory comes back as a Dateifehler too.
std::variant<std::vector<std::string>, Dateifehler> zeilen_lesen(const std::filesystem::path& datei,
                                                                 std::uintmax_t hoechstens_bytes = kHoechstensBytes);

// The same for a file that need not exist, such as a settings file whose defaults hold without it: std::nullopt
// when it does not exist.
std::optional<std::variant<std::vector<std::string>, Dateifehler>> zeilen_lesen_falls_da(
    const std::filesystem::path& datei, std::uintmax_t hoechstens_bytes = kHoechstensBytes);

// Writes the lines, each followed by CR LF, and flushes them to the disk; std::nullopt on success. A write-protected
// file is refused and kept as it is. A symbolic link is followed to the file it names, which is created when it
// does not exist yet. Temporary files that an interrupted save of the same file left behind are removed.
std::optional<Dateifehler> zeilen_schreiben(const std::filesystem::path& datei, const std::vector<std::string>& zeilen);

// What a save does with a symbolic link in the file's place: follow it (a file the player keeps elsewhere), or
// replace the link itself by the file (a file of the program's own, which must not land wherever a link points).
enum class Verknuepfung { folgen, ersetzen };

// Writes the bytes as they are (a binary file), replacing the file as safely as zeilen_schreiben.
std::optional<Dateifehler> bytes_schreiben(const std::filesystem::path& datei, std::string_view inhalt,
                                           Verknuepfung verknuepfung = Verknuepfung::folgen);

// A line read as one field: leading blanks skipped; a field opened by a double quote runs to the last double quote
// of the line and keeps its blanks and any quotes inside, so that every text the writer quotes reads back as it
// was; any other field ends at the first comma.
std::string_view feld_lesen(std::string_view zeile);

// A count written as " 3 ": surrounding blanks ignored; nullopt when it is no whole number.
std::optional<long> zahl_lesen(std::string_view feld);

// The text without the blanks and tabs around it.
std::string_view ohne_rand(std::string_view zeile);

// Text quoted in a message (a file's content, a name): valid UTF-8 on one line, control characters written as
// "\n", "\x1B", ..., bytes that are no UTF-8 replaced by U+FFFD.
std::string sichtbar(std::string_view text);
// A path for messages, written as sichtbar() writes text.
std::string anzeigename(const std::filesystem::path& datei);

// The reason for a system error number, in German, as a sentence ("Der Datenträger ist voll.").
std::string fehlergrund(int fehler);

// Where the line starting at `anfang` ends and where the next one starts; a line ends at CR LF, LF or a lone CR,
// the last one also at the end of the text.
struct Zeilenende {
  std::size_t ende, naechste;
};
Zeilenende zeilenende(std::string_view text, std::size_t anfang);

}  // namespace kw
