#pragma once
// The 17-character tile record every place carries, and the 18-character log entry (`eintrag`) made of a sign and
// a record. Both are fixed-width Windows-1252 text, byte for byte what the game file stores, so a field is always
// at the same positions. Positions in comments and in at()/teil()/setze() are 1-based, as the record is described.

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

namespace kw {

inline constexpr std::size_t kSatzLaenge = 17;

// Value of a run of digits the way the record fields are read: "___", "__" and "_" read as 0.
constexpr int zahl_aus(std::string_view ziffern) {
  int n = 0;
  for (char c : ziffern) {
    if (c < '0' || c > '9') return n;
    n = n * 10 + (c - '0');
  }
  return n;
}

class TileRecord {
 public:
  constexpr TileRecord() : TileRecord("___ ___ M _ _ ___") {}
  // The text is 17 characters (readers check that first); a shorter one is never read past its end.
  constexpr explicit TileRecord(std::string_view text) {
    z_.fill(' ');
    std::copy_n(text.begin(), std::min(text.size(), kSatzLaenge), z_.begin());
  }

  constexpr std::string_view text() const { return {z_.data(), kSatzLaenge}; }
  std::string str() const { return std::string(text()); }

  constexpr char at(int pos) const { return z_[static_cast<std::size_t>(pos - 1)]; }
  constexpr std::string_view teil(int von, int bis) const {
    return text().substr(static_cast<std::size_t>(von - 1), static_cast<std::size_t>(bis - von + 1));
  }
  constexpr void setze(int von, std::string_view s) {
    std::copy(s.begin(), s.end(), z_.begin() + (von - 1));
  }
  constexpr void setze(int pos, char c) { z_[static_cast<std::size_t>(pos - 1)] = c; }
  // Positions von..bis taken from another record: the cut-and-join every move of a tile is made of.
  constexpr void uebernimm(const TileRecord& quelle, int von, int bis) { setze(von, quelle.teil(von, bis)); }

  constexpr std::string_view feld_nr() const { return teil(1, 3); }
  constexpr int feld() const { return zahl_aus(feld_nr()); }
  constexpr std::string_view stein() const { return teil(5, 7); }
  constexpr bool hat_stein() const { return !(z_[4] == '_' && z_[5] == '_' && z_[6] == '_'); }
  constexpr char buchstabe() const { return at(5); }
  constexpr std::string_view wert_text() const { return teil(6, 7); }
  constexpr int wert() const { return zahl_aus(wert_text()); }
  constexpr char status() const { return at(9); }
  constexpr bool fest() const { return status() == 'F'; }
  constexpr char bfaktor() const { return at(11); }
  constexpr char wfaktor() const { return at(13); }
  constexpr std::string_view stein_nr() const { return teil(15, 17); }
  constexpr int stein_nummer() const { return zahl_aus(stein_nr()); }

  constexpr bool operator==(const TileRecord&) const = default;

 private:
  std::array<char, kSatzLaenge> z_{};
};

// The record of every empty bag place and rack slot.
inline constexpr TileRecord leerer_tag{};

// Three digits with leading zeros, as `feld_nr` and `stein_nr` are written.
std::string dreistellig(int n);

// Does the text have the shape of a tile record? Checks the blanks, every field's alphabet and that `stein` and
// `stein_nr` are both set or both "___"; says nothing about where the record may stand.
bool ist_satz(std::string_view text);

// One line of `gelegt` or of a word list: "+" or "-" and the square's record; the fields lie one position to the
// right of the record's. The numbers scoring needs are read once, when the entry is made.
class Eintrag {
 public:
  constexpr Eintrag() = default;
  constexpr Eintrag(char vorzeichen, const TileRecord& satz) {
    z_[0] = vorzeichen;
    std::copy_n(satz.text().begin(), kSatzLaenge, z_.begin() + 1);
    feld_ = static_cast<std::int16_t>(satz.feld());
    wert_ = static_cast<std::int8_t>(satz.wert());
    bfaktor_ = static_cast<std::int8_t>(zahl_aus(satz.teil(11, 11)));
    wfaktor_ = static_cast<std::int8_t>(zahl_aus(satz.teil(13, 13)));
    for (std::size_t i = 0; i < 4; ++i) kopf_ = (kopf_ << 8) | static_cast<unsigned char>(z_[i]);
  }

  constexpr std::string_view text() const { return {z_.data(), z_.size()}; }
  constexpr char vorzeichen() const { return z_[0]; }
  constexpr int feld() const { return feld_; }
  constexpr char buchstabe() const { return z_[5]; }
  constexpr int wert() const { return wert_; }
  constexpr int bfaktor() const { return bfaktor_; }
  constexpr int wfaktor() const { return wfaktor_; }
  // The sign and the square number as one number that orders like their text.
  constexpr std::uint32_t kopf() const { return kopf_; }

  bool operator==(const Eintrag& e) const { return std::memcmp(z_.data(), e.z_.data(), z_.size()) == 0; }

 private:
  std::array<char, kSatzLaenge + 1> z_{};
  std::uint32_t kopf_ = 0;
  std::int16_t feld_ = 0;
  std::int8_t wert_ = 0;
  std::int8_t bfaktor_ = 0;
  std::int8_t wfaktor_ = 0;
};

// A sign and a board square's record with its number 1..225.
bool ist_eintrag(std::string_view text);

}  // namespace kw
