#pragma once
// The six yes/no preferences, each a pair of members of one group (indices 0..11), and their file optionen.ini.

#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace kw {

class Optionen {
 public:
  static constexpr int kAnzahl = 12;

  // Member k (0..11) selected?
  bool gewaehlt(int k) const { return gewaehlt_[static_cast<std::size_t>(k)]; }
  // Selects member k and clears the other member of its pair.
  void waehlen(int k);
  // Clears member k alone (the partner stays as it is).
  void abwaehlen(int k) { gewaehlt_[static_cast<std::size_t>(k)] = false; }
  static int partner(int k) { return k ^ 1; }

  bool maximal_10_woerter() const { return gewaehlt(0); }
  bool spielsituation_gleich_fixieren() const { return gewaehlt(2); }
  bool zufallsgenerator() const { return gewaehlt(5); }
  bool liste_beim_fixieren_loeschen() const { return gewaehlt(6); }
  bool speichern_ohne_nachfrage() const { return gewaehlt(9); }

  bool operator==(const Optionen&) const = default;

 private:
  // The design values: members 1, 3, 4, 6, 8 and 10.
  std::array<bool, kAnzahl> gewaehlt_{false, true, false, true, true, false, true, false, true, false, true, false};
};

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
