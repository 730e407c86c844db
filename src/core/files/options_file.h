#pragma once
// The file optionen.ini that keeps the preferences between runs.

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "state/options.h"

namespace kw {

// optionen.ini in the Spiele directory; empty when the program runs without one.
std::filesystem::path optionen_datei(const std::filesystem::path& spiele);

// Reads optionen.ini into o as start-up does: a missing file is first written with the values of o. Lines beyond the
// twelfth are ignored and unknown words leave their member unchanged. Returns German notes for the player
// (empty when all went well); reading never fails as a whole.
std::vector<std::string> optionen_lesen(Optionen& o, const std::filesystem::path& datei);

// Writes the twelve lines "1"/"0"; on failure a German message, and an existing file stays as it was. Without a
// file (no Spiele directory) nothing is written anywhere and the message says so.
std::optional<std::string> optionen_schreiben(const Optionen& o, const std::filesystem::path& datei);

}  // namespace kw
