#pragma once
// Replaying a recorded game with the operations a player uses: the tiles of a move are taken from the bag to the
// rack, dropped on their squares (a blank named with its letter), scored, fixed, and what stayed on the rack goes
// back into the bag.

#include <optional>
#include <string>
#include <variant>

#include "state/game_state.h"
#include "gcg/gcg_record.h"

namespace kw::gcg {

// What one move line came to on the board.
struct Zugergebnis {
  Punkte berechnet = 0;   // computed score; for a challenge bonus and a time penalty the recorded one
  bool geprueft = false;  // false where the score cannot be computed (challenge bonus, time penalty)
  std::string wort;       // laid word as it lies on the board, played-through letters included (Windows-1252)
  int von = 0, bis = 0;   // its first and last square
};

// Steps through the moves of a Partie on its own Spielstand.
class Nachspiel {
 public:
  // `start` becomes a new game; its options and other settings stay. The Partie must outlive the Nachspiel.
  Nachspiel(const Partie& partie, Spielstand start);

  // Index of the move the next call of zug() plays.
  int naechster() const { return naechster_; }
  // Plays the next move; a German message naming the move when the record cannot be laid.
  std::variant<Zugergebnis, std::string> zug();
  // Puts the recorded rack of move k on the rack, taken from the bag (nothing when k is past the last move).
  std::optional<std::string> bank_fuellen(int k);

  Spielstand& stand() { return st_; }

 private:
  std::optional<std::string> aus_dem_saeckchen(const std::string& steine, int k);
  std::optional<std::string> legen(const Zug& zug, int k, Zugergebnis& ergebnis);
  void bank_leeren();
  std::string zugname(int k) const;

  const Partie& partie_;
  Spielstand st_;
  int naechster_ = 0;
  Punkte letzte_punkte_ = 0;  // computed score of the last laid word, which "--" takes back
  bool abzug_[2] = {false, false};  // the player has a line losing his final rack
};

// Replays the first `bis_zug` moves (0 .. number of moves) on a new game built from st's settings, then puts the
// rack of the next move on the rack. The caption names the game `name`; the board counts as unsaved. On failure st
// is left as it was and the German message comes back.
std::optional<std::string> gcg_nachspielen(Spielstand& st, const Partie& partie, int bis_zug,
                                           const std::string& name);

// After gcg_nachspielen(st, partie, bis_zug): when the record names fewer than seven tiles for the rack of the next
// move while the bag still holds more, how the player completes the rack (German); nullopt otherwise. Many records
// name only the tiles a move lays, and a first move counts only with seven tiles drawn.
std::optional<std::string> bank_hinweis(const Spielstand& st, const Partie& partie, int bis_zug);

// A line of the list of moves to choose from: "3  Anna: HAUS +10" (UTF-8). The numbers stand right-aligned to the
// width of the last, so the names line up from move 10 on (" 9  Inessa", "10  Stefan").
std::string zug_zeile(const Partie& partie, int k);
// The first line of that list, replaying nothing: "0  (vor dem ersten Zug)", aligned the same way.
std::string zeile_vor_dem_ersten_zug(const Partie& partie);

}  // namespace kw::gcg
