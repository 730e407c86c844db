#pragma once
// The six yes/no preferences, each a pair of members of one group (indices 0..11). The state holds them; the file
// optionen.ini is read and written in files/.

#include <array>
#include <cstddef>

namespace kw {

class Optionen {
 public:
  static constexpr int kAnzahl = 12;

  // Member k (0..11) selected?
  bool gewaehlt(int k) const { return gewaehlt_[static_cast<std::size_t>(k)]; }
  // Selects member k and clears the other member of its pair.
  void waehlen(int k) {
    gewaehlt_[static_cast<std::size_t>(k)] = true;
    gewaehlt_[static_cast<std::size_t>(partner(k))] = false;
  }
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

}  // namespace kw
