#pragma once
// Squares 1..225 row by row; rows "A".."O" from the top, columns 1..15 from the left; 113 is the centre (H8).

#include <array>
#include <string>

namespace kw {

inline constexpr int kFelder = 225;
inline constexpr int kMitte = 113;

constexpr int reihe(int n) { return (n - 1) / 15 + 1; }
constexpr int spalte(int n) { return n - (reihe(n) - 1) * 15; }
// First square of the row of p.
constexpr int reihenanfang(int p) { return 15 * ((p - 1) / 15) + 1; }
// Top square of the column of p.
constexpr int spaltenkopf(int p) { return p % 15 == 0 ? 15 : p % 15; }

// "H8", "A15": row letter and column number without a leading zero.
std::string feldname(int n);

// The printed premiums, in the order in which they are applied.
enum class Praemie { dreifach_wort, doppelt_wort, doppelt_buchstabe, dreifach_buchstabe, keine };

struct Praemienliste {
  Praemie art;
  int faktor;
  std::array<int, 24> felder;
  int anzahl;
};

inline constexpr std::array<Praemienliste, 4> kPraemien = {{
    {Praemie::dreifach_wort, 3, {1, 8, 15, 106, 120, 211, 218, 225}, 8},
    {Praemie::doppelt_wort, 2, {17, 29, 33, 43, 49, 57, 65, 71, 113, 155, 161, 169, 177, 183, 193, 197, 209}, 17},
    {Praemie::doppelt_buchstabe, 2, {4,   12,  37,  39,  46,  53,  60,  93,  97,  99,  103, 109,
                                     117, 123, 127, 129, 133, 166, 173, 180, 187, 189, 214, 222}, 24},
    {Praemie::dreifach_buchstabe, 3, {21, 25, 77, 81, 85, 89, 137, 141, 145, 149, 201, 205}, 12},
}};

// The printed premium of square n; the shell colours the square by it.
Praemie praemie(int n);

}  // namespace kw
