#pragma once
// What the tiles kept on the rack are worth, in points: a factored model learned by self-play. A leave's value is
// the sum of a few learned terms: each kind by how many of it are kept (one E, two E, ...; so doubled letters
// are priced by themselves), each pair of different kinds kept together (C with H, Q with U, ...), and the balance
// of vowels and consonants. 551 numbers instead of a table of all 1.44 million leaves: every game teaches
// every term of every leave it sees, so rare leaves borrow from common ones, the file stays a few kilobytes and a
// value is a couple of dozen additions.
//
// The file (UTF-8 text, one term a line): "# ..." lines tell how it was made, then the first other line
// "Kachelwort-Restwerte 1", then lines "einzeln E 2 -1.25", "paar C H 3.5", "vokale 2 3 0.75" and last
// "ende N" with the number of terms, so a cut-off file is noticed.

#include <array>
#include <filesystem>
#include <string>
#include <variant>
#include <vector>

#include "equity/leave.h"
#include "files/text_file.h"

namespace kw::equity {

inline constexpr const char* kRestwerteDatei = "restwerte.txt";

// Which terms a leave holds: at most six kinds, fifteen pairs and one balance.
inline constexpr int kHoechstensMerkmale = kLaengsterRest + 15 + 1;
struct Merkmale {
  std::array<int, kHoechstensMerkmale> nr{};
  int anzahl = 0;
};

class Restwerte {
 public:
  // Every term 0: each leave worth nothing, ranking by points.
  Restwerte();
  // `gewichte` holds one number per term (merkmalszahl()); missing ones count 0.
  explicit Restwerte(std::vector<double> gewichte);

  static int merkmalszahl();
  static Merkmale merkmale(const Rest& r);
  // What term i stands for, as its file line starts: "einzeln E 2", "paar C H", "vokale 2 3".
  static std::string merkmal_name(int i);

  double wert(const Rest& r) const;
  // The terms one by one, for a caller that sums the parts of one rack itself. wert() adds, kind by kind in
  // ascending order, the kind's term and its pairs with the kinds before it, then the balance; a caller that adds
  // in the same order gets the same number to the last bit.
  double einzeln(int art, int anzahl) const;
  double paar(int kleinere_art, int groessere_art) const;
  double vokale(int vokale, int konsonanten) const;
  const std::vector<double>& gewichte() const { return w_; }

  // The "# ..." lines the file began with (without "# "): how the values were made.
  std::vector<std::string> herkunft;

 private:
  std::vector<double> w_;
};

// Reads a file written by restwerte_schreiben; a German message naming the file (and the line) when it is missing
// or damaged.
std::variant<Restwerte, Dateifehler> restwerte_lesen(const std::filesystem::path& datei);

// Writes beside the file and renames, so an interrupted write keeps the old one.
std::optional<Dateifehler> restwerte_schreiben(const std::filesystem::path& datei, const Restwerte& w);

// A few hand-set values of the kind every player knows: blank and S good, Q, J, X, Y and the umlauts costly,
// doubled letters and a lopsided vowel balance bad. A yardstick for the learned values.
Restwerte handregel();

// Where the program's own table lies: share/kachelwort beside the program's bin directory, installed or in the
// build tree (where the build copies it); empty when there is none.
std::filesystem::path restwerte_datei_finden();

}  // namespace kw::equity
