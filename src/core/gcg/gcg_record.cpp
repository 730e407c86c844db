/*
 * Parses game records in GCG text into a Partie. Leser splits the input into lines, turns each
 * into Windows-1252, and hands "#" lines to angabe_lesen and ">" lines to zug_lesen; the first
 * error ends reading, with its line number. The free helpers check racks, positions and words,
 * filling a Zug. After reading, wort_text, zug_beschreibung and partie_name turn moves and games
 * back into UTF-8 text for display.
 */
#include "gcg/gcg_record.h"

#include <charconv>
#include <optional>
#include <variant>

#include "engine/board_geometry.h"
#include "engine/cp1252.h"
#include "engine/tile_record.h"
#include "engine/tile_set.h"

namespace kw::gcg {
namespace {

// A line in UTF-8 becomes Windows-1252 (a character it cannot write becomes "?"); a line that is no valid UTF-8 is
// taken as Windows-1252 already.
std::string dekodieren(std::string_view z) {
  std::string out;
  out.reserve(z.size());
  for (std::size_t i = 0; i < z.size();) {
    const auto b = static_cast<unsigned char>(z[i]);
    if (b < 0x80) {
      out += z[i++];
      continue;
    }
    // The lead byte gives the number of continuation bytes: 0xC3 gives 1, 0xE2 gives 2, 0xF0 gives
    // 3; any other byte of 0x80 or above is no lead byte.
    const std::size_t folge = (b & 0xE0) == 0xC0 ? 1 : (b & 0xF0) == 0xE0 ? 2 : (b & 0xF8) == 0xF0 ? 3 : 0;
    // One bad or cut-off sequence makes the whole line count as Windows-1252, not just that
    // character.
    if (folge == 0 || i + folge >= z.size()) return std::string(z);
    for (std::size_t k = 1; k <= folge; ++k) {
      if ((static_cast<unsigned char>(z[i + k]) & 0xC0) != 0x80) return std::string(z);
    }
    const auto zeichen = cp1252::aus_utf8(z.substr(i, folge + 1));
    // A character Windows-1252 cannot hold as one byte becomes "?", so the output keeps one byte
    // per character.
    out += zeichen && zeichen->size() == 1 ? *zeichen : std::string("?");
    i += folge + 1;
  }
  return out;
}

constexpr char gross(char c) {
  const auto b = static_cast<unsigned char>(c);
  // In Windows-1252, 0xE0..0xFE lie 0x20 above their capitals; 0xF7 is skipped because it is no
  // letter, and ß (0xDF) and 0xFF stay as they are.
  if ((b >= 'a' && b <= 'z') || (b >= 0xE0 && b <= 0xFE && b != 0xF7)) return static_cast<char>(b - 0x20);
  return c;
}

std::string utf8(std::string_view cp) { return cp1252::nach_utf8(cp); }
std::string zitat(std::string_view cp) { return "„" + utf8(cp) + "“"; }

// Splits on blanks and tabs; runs of them give no empty words.
std::vector<std::string_view> woerter(std::string_view s) {
  std::vector<std::string_view> w;
  std::size_t i = 0;
  while (i < s.size()) {
    while (i < s.size() && (s[i] == ' ' || s[i] == '\t')) ++i;
    const std::size_t a = i;
    while (i < s.size() && s[i] != ' ' && s[i] != '\t') ++i;
    if (i > a) w.push_back(s.substr(a, i - a));
  }
  return w;
}

std::string_view trimmen(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
  return s;
}

bool gleich_ohne_gross(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (cp1252::klein(a[i]) != cp1252::klein(b[i])) return false;
  }
  return true;
}

std::optional<int> zahl(std::string_view s, bool vorzeichen_erlaubt) {
  if (vorzeichen_erlaubt && !s.empty() && s.front() == '+') s.remove_prefix(1);
  // Six characters at most keep any value far inside int.
  if (s.empty() || s.size() > 6) return std::nullopt;
  int n = 0;
  const auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), n);
  if (ec != std::errc() || p != s.data() + s.size()) return std::nullopt;
  // from_chars reads a leading "-" itself, so a sign has to be rejected afterwards when none is
  // allowed; "-5" without sign allowed gives nullopt.
  if (!vorzeichen_erlaubt && s.front() == '-') return std::nullopt;
  return n;
}

struct Fehler {
  std::string text;
};

// Tiles of a rack or an exchange: capitals of the set and "?" for a blank; lower case is taken as upper case.
std::variant<std::string, Fehler> steine_lesen(std::string_view s, const std::string& was) {
  std::string steine;
  for (char c : s) {
    const char g = gross(c);
    if (c == '?' || ist_stein_buchstabe(g)) {
      // Example: "ehn?" becomes "EHN?".
      steine += c == '?' ? '?' : g;
    } else {
      return Fehler{was + " " + zitat(s) + " enthält " + zitat(std::string(1, c)) +
                    ", keinen Stein des deutschen Satzes."};
    }
  }
  if (steine.size() > 7) return Fehler{was + " " + zitat(s) + " hat mehr als sieben Steine."};
  return steine;
}

// "8G": row 8, column G, across; "G8": down. The line the word runs along is named first. Rows of the record are
// numbered and columns lettered, or the other way round with `reihen_mit_buchstaben`. The first square of the word,
// 0 when the text is no position.
int position_lesen(std::string_view s, Zug& zug, bool reihen_mit_buchstaben) {
  // Accepts one or two digits naming 1..15; anything else is 0, so "08" is 8 but "16" and "8a" are
  // no position.
  auto ziffern = [](std::string_view t) -> int {
    if (t.empty() || t.size() > 2) return 0;
    for (char c : t) {
      if (c < '0' || c > '9') return 0;
    }
    const int n = zahl_aus(t);
    return n >= 1 && n <= 15 ? n : 0;
  };
  auto buchstabe = [](char c) -> int {
    const char g = gross(c);
    return g >= 'A' && g <= 'O' ? g - 'A' + 1 : 0;
  };
  if (s.size() < 2) return 0;
  const bool zahl_vorn = s.front() >= '0' && s.front() <= '9';
  const int zahl = zahl_vorn ? ziffern(s.substr(0, s.size() - 1)) : ziffern(s.substr(1));
  const int buchst = buchstabe(zahl_vorn ? s.back() : s.front());
  const int zeile = reihen_mit_buchstaben ? buchst : zahl;
  const int spalte_nr = reihen_mit_buchstaben ? zahl : buchst;
  // Named first is the row for a word across, the column for one down.
  zug.senkrecht = zahl_vorn == reihen_mit_buchstaben;
  // Example with numbered rows: "8G" gives row 8, column 7, across, and square (8 - 1) × 15 + 7 =
  // 112; "G8" names the same square, down. Squares run from 1, so 0 is free to mean no position.
  if (zeile == 0 || spalte_nr == 0) return 0;
  return (zeile - 1) * 15 + spalte_nr;
}

std::optional<Fehler> wort_lesen(std::string_view s, int start, Zug& zug) {
  bool klammer = false;
  int neue = 0;
  for (char c : s) {
    if (c == '(') {
      if (klammer) return Fehler{"Im Wort " + zitat(s) + " ist eine Klammer doppelt geöffnet."};
      klammer = true;
    } else if (c == ')') {
      if (!klammer) return Fehler{"Im Wort " + zitat(s) + " wird eine Klammer geschlossen, die nicht offen ist."};
      klammer = false;
    } else if (c == '.') {
      // A "." stands for a letter already on the board that the record does not name; it counts as
      // played through and never as a new tile.
      zug.wort.push_back({0, '.', true});
    } else if (ist_stein_buchstabe(c) || ist_blanko_buchstabe(c)) {
      // Letters inside parentheses are already on the board; only the others count as new tiles.
      zug.wort.push_back({0, c, klammer});
      neue += !klammer;
    } else {
      return Fehler{"Im Wort " + zitat(s) + " steht " + zitat(std::string(1, c)) +
                    ", kein Buchstabe des deutschen Satzes."};
    }
  }
  if (klammer) return Fehler{"Im Wort " + zitat(s) + " fehlt die schließende Klammer."};
  if (neue == 0) return Fehler{"Das Wort " + zitat(s) + " legt keinen neuen Stein."};
  // More than seven unmarked letters may still be right: some records write letters already on the board in full.
  // Only the board tells, when the move is laid.
  const int schritt = zug.senkrecht ? 15 : 1;
  const int laenge = static_cast<int>(zug.wort.size());
  // The last row or column the word reaches; beyond 15 it would leave the board.
  const int ende = zug.senkrecht ? reihe(start) + laenge - 1 : spalte(start) + laenge - 1;
  if (ende > 15) {
    return Fehler{"Das Wort " + zitat(s) + " reicht ab " + zitat(zug.position) + " über den Rand des Bretts."};
  }
  // Squares are filled in only now, once the length is known: down steps by 15, so three letters
  // from 112 lie on 112, 127 and 142.
  for (int i = 0; i < laenge; ++i) zug.wort[static_cast<std::size_t>(i)].feld = start + i * schritt;
  return std::nullopt;
}

class Leser {
 public:
  std::variant<Partie, std::string> lesen(std::string_view inhalt) {
    // A UTF-8 byte order mark would otherwise be part of the first line and make it neither "#"
    // nor ">".
    if (inhalt.starts_with("\xEF\xBB\xBF")) inhalt.remove_prefix(3);
    int nr = 0;
    std::size_t anfang = 0;
    while (anfang < inhalt.size()) {
      const auto [ende, naechste] = zeilenende(inhalt, anfang);
      // Each line is decoded on its own, so a file may mix UTF-8 and Windows-1252 lines.
      const std::string zeile = dekodieren(inhalt.substr(anfang, ende - anfang));
      anfang = naechste;
      ++nr;
      if (auto f = zeile_lesen(zeile, nr)) return "Zeile " + std::to_string(nr) + ": " + f->text;
    }
    if (p_.zuege.empty()) return std::string("Die Datei enthält keinen Zug (keine Zeile, die mit „>“ beginnt).");
    for (auto& s : p_.spieler) {
      // A player named only by a short name, as a move line may give it, shows that short name.
      if (s.name.empty()) s.name = s.kurz;
    }
    return std::move(p_);
  }

 private:
  std::optional<Fehler> zeile_lesen(std::string_view zeile, int nr) {
    const auto t = trimmen(zeile);
    // Blank lines are skipped after trimming, so lines of spaces alone are no error.
    if (t.empty()) return std::nullopt;
    if (t.front() == '#') return angabe_lesen(t.substr(1));
    if (t.front() == '>') return zug_lesen(t.substr(1), nr);
    return Fehler{"Die Zeile ist weder eine Angabe („#…“) noch ein Zug („>Name: …“)."};
  }

  std::optional<Fehler> angabe_lesen(std::string_view t) {
    std::size_t i = 0;
    while (i < t.size() && t[i] != ' ' && t[i] != '\t') ++i;
    const std::string name(t.substr(0, i));
    const std::string rest(trimmen(t.substr(i)));
    if (name == "player1" || name == "player2") {
      const auto w = woerter(rest);
      if (w.empty()) return Fehler{"„#" + name + "“ nennt keinen Spieler."};
      auto& s = p_.spieler[name == "player1" ? 0 : 1];
      const auto& andere = p_.spieler[name == "player1" ? 1 : 0];
      // The first word is the short name that move lines use; the remaining text is the full name.
      s.kurz = std::string(w.front());
      // Equal short names would make every move match the first player.
      if (s.kurz == andere.kurz) return Fehler{"Beide Spieler heißen " + zitat(s.kurz) + "."};
      s.name = std::string(trimmen(std::string_view(rest).substr(w.front().size())));
    } else if (name == "title") {
      p_.titel = rest;
    } else if (name == "description") {
      p_.beschreibung = rest;
    } else if (name == "lexicon") {
      p_.lexikon = rest;
    } else if (name == "orientation") {
      // Positions are turned into squares as each move is read, so a later orientation could not
      // change moves already read.
      if (!p_.zuege.empty()) return Fehler{"„#orientation“ muss vor dem ersten Zug stehen."};
      if (rest == "lettered-rows") {
        p_.reihen_mit_buchstaben = true;
      } else if (rest == "numbered-rows") {
        p_.reihen_mit_buchstaben = false;
      } else {
        return Fehler{"„#orientation " + utf8(rest) +
                      "“ ist unbekannt; gelesen werden „lettered-rows“ (Zeilen mit Buchstaben, „H8“ waagrecht) und "
                      "„numbered-rows“ (Zeilen mit Zahlen, „8H“ waagrecht)."};
      }
    } else if (name == "note") {
      (p_.zuege.empty() ? p_.notizen : p_.zuege.back().notizen).push_back(rest);
    } else {
      p_.weitere_angaben.emplace_back(name, rest);
    }
    return std::nullopt;
  }

  std::variant<int, Fehler> spieler_finden(const std::string& kurz) {
    for (int k = 0; k < 2; ++k) {
      if (p_.spieler[static_cast<std::size_t>(k)].kurz == kurz) return k;
    }
    // A short name not yet known takes the first free player, so a file may name its players on
    // the move lines alone.
    for (int k = 0; k < 2; ++k) {
      auto& s = p_.spieler[static_cast<std::size_t>(k)];
      if (s.kurz.empty()) {
        s.kurz = kurz;
        return k;
      }
    }
    // A third name finds both players taken.
    return Fehler{zitat(kurz) + " ist keiner der beiden Spieler " + zitat(p_.spieler[0].kurz) + " und " +
                  zitat(p_.spieler[1].kurz) + "."};
  }

  std::optional<Fehler> zug_lesen(std::string_view t, int nr) {
    const auto doppelpunkt = t.find(':');
    if (doppelpunkt == std::string_view::npos) return Fehler{"Nach dem Spielernamen fehlt der Doppelpunkt."};
    const std::string kurz(trimmen(t.substr(0, doppelpunkt)));
    if (kurz.empty()) return Fehler{"Vor dem Doppelpunkt fehlt der Name des Spielers."};
    Zug zug;
    zug.zeile = nr;
    const auto spieler = spieler_finden(kurz);
    if (const auto* f = std::get_if<Fehler>(&spieler)) return *f;
    zug.spieler = std::get<int>(spieler);

    const auto w = woerter(t.substr(doppelpunkt + 1));
    std::size_t i = 0;
    const auto fehlt_zug = Fehler{"Nach " + zitat(">" + kurz + ":") + " fehlt der Zug."};
    if (w.empty()) return fehlt_zug;
    // A rack never holds a digit, "-" or "(": without them the first word is the rack.
    const auto erstes = w.front();
    // Example: in ">A: EHNRST 8H ERNST +10 10" the first word has none of them and is the rack; in
    // ">A: 8H ERNST +10 10" it starts with a digit and is the position.
    if (erstes.front() != '-' && erstes.front() != '(' && erstes.find_first_of("0123456789") == std::string_view::npos) {
      auto bank = steine_lesen(erstes, "Das Bänkchen");
      if (auto* f = std::get_if<Fehler>(&bank)) return *f;
      zug.bank = std::get<std::string>(bank);
      ++i;
    }
    if (i >= w.size()) return fehlt_zug;
    const auto aktion = w[i++];
    if (aktion == "-") {
      zug.art = Zugart::passen;
    } else if (aktion == "--") {
      zug.art = Zugart::zurueckgenommen;
      // "--" is accepted only right after a laid word of the same player, the move it takes back.
      if (p_.zuege.empty() || p_.zuege.back().art != Zugart::legen || p_.zuege.back().spieler != zug.spieler) {
        return Fehler{"„--“ nimmt ein Wort zurück, aber die Zeile davor ist kein gelegtes Wort von " + zitat(kurz) +
                      "."};
      }
    } else if (aktion.front() == '-') {
      zug.art = Zugart::tauschen;
      const auto was = aktion.substr(1);
      // "-3" exchanges three unnamed tiles; "-EHN" names them and so also gives their number.
      if (const auto n = zahl(was, false)) {
        if (*n < 1 || *n > 7) return Fehler{"Getauscht werden ein bis sieben Steine, nicht " + std::string(was) + "."};
        zug.tauschanzahl = *n;
      } else {
        auto steine = steine_lesen(was, "Der Tausch");
        if (auto* f = std::get_if<Fehler>(&steine)) return *f;
        zug.steine = std::get<std::string>(steine);
        zug.tauschanzahl = static_cast<int>(zug.steine.size());
      }
    } else if (gleich_ohne_gross(aktion, "(challenge)")) {
      zug.art = Zugart::einspruch;
    } else if (gleich_ohne_gross(aktion, "(time)")) {
      zug.art = Zugart::zeitstrafe;
    } else if (aktion.front() == '(') {
      // Rejects "()", which names no tile, and any text starting with "(" that does not end with
      // ")".
      if (aktion.size() < 3 || aktion.back() != ')') {
        return Fehler{zitat(aktion) + " ist weder „(challenge)“, „(time)“ noch ein Rest wie „(EHN)“."};
      }
      zug.art = Zugart::restbuchstaben;
      auto steine = steine_lesen(aktion.substr(1, aktion.size() - 2), "Der Rest");
      if (auto* f = std::get_if<Fehler>(&steine)) return *f;
      zug.steine = std::get<std::string>(steine);
    } else {
      zug.art = Zugart::legen;
      zug.position = std::string(aktion);
      const int start = position_lesen(aktion, zug, p_.reihen_mit_buchstaben);
      if (start == 0) {
        return Fehler{zitat(aktion) + " ist keine Position auf dem Brett; erwartet wird z. B. " +
                      (p_.reihen_mit_buchstaben ? "„H8“ (waagrecht) oder „8H“ (senkrecht)."
                                                : "„8H“ (waagrecht) oder „H8“ (senkrecht).")};
      }
      if (i >= w.size()) return Fehler{"Nach der Position " + zitat(aktion) + " fehlt das Wort."};
      if (auto f = wort_lesen(w[i++], start, zug)) return f;
    }
    // Both the score and the running total must follow the move.
    if (i + 1 >= w.size()) return Fehler{"Es fehlen die Punkte und der Spielstand (z. B. „+10 10“)."};
    const auto punkte = zahl(w[i], true);
    if (!punkte) return Fehler{"Die Punkte " + zitat(w[i]) + " sind keine Zahl (z. B. „+10“)."};
    const auto summe = zahl(w[i + 1], true);
    if (!summe) return Fehler{"Der Spielstand " + zitat(w[i + 1]) + " ist keine Zahl."};
    // No move of a real game comes near this; anything beyond is a damaged file, and sums stay far from overflow.
    if (*punkte < -kHoechstensPunkte || *punkte > kHoechstensPunkte) {
      const std::string grenze = std::to_string(kHoechstensPunkte);
      return Fehler{"Die Punkte " + zitat(w[i]) + " liegen außerhalb jeder echten Partie (erlaubt sind -" + grenze +
                    " bis +" + grenze + " je Zug)."};
    }
    zug.punkte = *punkte;
    zug.summe = *summe;
    // Anything after the total (some programs list the cross words there) is comment.
    p_.zuege.push_back(std::move(zug));
    return std::nullopt;
  }

  Partie p_;
};

}  // namespace

std::variant<Partie, std::string> gcg_lesen(std::string_view inhalt) { return Leser().lesen(inhalt); }

std::variant<Partie, Dateifehler> gcg_datei_lesen(const std::filesystem::path& datei) {
  // Lines are read through zeilen_lesen and joined with "\n", so the text parser does all the work
  // and its message only gets the file's name in front.
  const auto zeilen = zeilen_lesen(datei);
  if (const auto* f = std::get_if<Dateifehler>(&zeilen)) return *f;
  std::string inhalt;
  for (const auto& z : std::get<std::vector<std::string>>(zeilen)) {
    inhalt += z;
    inhalt += '\n';
  }
  auto partie = gcg_lesen(inhalt);
  if (auto* f = std::get_if<std::string>(&partie)) return Dateifehler{"„" + anzeigename(datei) + "“: " + *f};
  return std::get<Partie>(std::move(partie));
}

std::string wort_text(const Zug& zug) {
  std::string s;
  bool klammer = false;
  for (const auto& w : zug.wort) {
    const bool benannt = w.durchgespielt && w.buchstabe != '.';
    // A parenthesis opens or closes wherever a named played-through letter starts or ends a run;
    // "." stays outside, so H, (A), (U), S gives "H(AU)S".
    if (benannt != klammer) s += benannt ? '(' : ')';
    klammer = benannt;
    s += w.buchstabe;
  }
  if (klammer) s += ')';
  return s;
}

std::string zug_beschreibung(const Zug& zug) {
  switch (zug.art) {
    case Zugart::legen: return utf8(wort_text(zug));
    case Zugart::tauschen:
      // An exchange shows its tiles when they were named, otherwise only how many.
      return "Tausch " + (zug.steine.empty() ? std::to_string(zug.tauschanzahl) : utf8(zug.steine));
    case Zugart::passen: return "Passen";
    case Zugart::zurueckgenommen: return "Zurückgenommen";
    case Zugart::einspruch: return "Einspruch";
    case Zugart::restbuchstaben: return "Rest " + utf8(zug.steine);
    case Zugart::zeitstrafe: return "Zeitstrafe";
  }
  return {};
}

std::string partie_name(const Partie& partie) {
  if (!partie.titel.empty()) return utf8(partie.titel);
  // Without a title the game is named by both players, as "Anna gegen Bernd".
  return utf8(partie.spieler[0].name) + " gegen " + utf8(partie.spieler[1].name);
}

}  // namespace kw::gcg
