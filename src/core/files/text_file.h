#pragma once
// The data files are Windows-1252 text, one value per line, lines ended by CR LF. This is their only reader and
// writer: reading splits lines (a lone LF is accepted too), writing replaces a file only once the new content is
// safely on disk, so a failed write never destroys the old file.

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

// The lines of a file, without their line ends.
std::variant<std::vector<std::string>, Dateifehler> zeilen_lesen(const std::filesystem::path& datei);

// Writes the lines, each followed by CR LF; std::nullopt on success.
std::optional<Dateifehler> zeilen_schreiben(const std::filesystem::path& datei, const std::vector<std::string>& zeilen);

// A line read as one field: leading blanks skipped; a field opened by a double quote runs to the next double quote
// and keeps its blanks; any other field ends at the first comma.
std::string_view feld_lesen(std::string_view zeile);

// A count written as " 3 ": surrounding blanks ignored; nullopt when it is no whole number.
std::optional<long> zahl_lesen(std::string_view feld);

// A path for messages, in UTF-8.
std::string anzeigename(const std::filesystem::path& datei);

}  // namespace kw
