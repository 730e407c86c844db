/*
 * Keeps the player's word list in two vectors. List2 holds every word, sorted and in Windows-1252.
 * List1 is the view that filter_anwenden derives from List2. woerterbuch_bereitstellen reads the
 * file once per run. woerter_aufnehmen merges in words cut from result entries and drops
 * duplicates. The length and letter handlers rebuild the view, and saving writes List2 and clears
 * speichern_aktiv only on success.
 */
#include "files/personal_dictionary.h"

#include <system_error>
#include <variant>

#include "engine/cp1252.h"
#include "engine/text_order.h"

namespace kw {
namespace {

// Upper-cases one Windows-1252 byte. a–z and 0xE0..0xFE, except 0xF7, move down by 0x20; for
// example, 'h' (0x68) becomes 'H' (0x48). The switch maps four lower-case letters whose capitals
// lie elsewhere. Every other byte comes back unchanged.
constexpr char gross(char c) {
  const auto b = static_cast<unsigned char>(c);
  if ((b >= 'a' && b <= 'z') || (b >= 0xE0 && b <= 0xFE && b != 0xF7)) return static_cast<char>(b - 0x20);
  switch (b) {
    case 0x9A: return '\x8A';  // š
    case 0x9C: return '\x8C';  // œ
    case 0x9E: return '\x8E';  // ž
    case 0xFF: return '\x9F';  // ÿ
    default: return c;
  }
}

std::string gross(std::string text) {
  for (char& c : text) c = gross(c);
  return text;
}

// The word of a result entry " 12 HAUS H8 - H11": characters 5 to 19, cut at the first blank after the first one.
std::string wort_des_eintrags(const std::string& eintrag) {
  // Entries of four characters or fewer hold no word. substr(4, 15) takes at most 15 characters
  // from index 4, fewer when the entry is shorter.
  if (eintrag.size() <= 4) return {};
  const std::string w = gross(eintrag.substr(4, 15));
  // Searching from index 1 stops a leading blank from cutting the word to nothing. For " 12 HAUS
  // H8 - H11", w is "HAUS H8 - H11", the blank is at index 4 and the word is "HAUS".
  const auto blank = w.find(' ', 1);
  return blank == std::string::npos ? w : w.substr(0, blank);
}

// Does nothing while Text1 is empty, so the old view stays. Otherwise it rebuilds List1 from
// List2. A letter that cannot be converted to Windows-1252 lets no word pass. An unreadable length
// also lets no word pass, but only while alle is false. Empty words never enter the view.
void filter_anwenden(Woerterbuch& wb) {
  if (wb.Text1.empty()) return;
  wb.List1.clear();
  const std::string anfang = wb.Text2 == " " ? std::string() : wb.Text2;
  const auto anfang_cp = cp1252::aus_utf8(anfang);
  const auto laenge = zahl_lesen(wb.Text1);
  for (const auto& wort : wb.List2) {
    // Only the first byte of each word is compared with the whole converted text, so a letter
    // field holding two characters matches no word.
    if (!anfang.empty() && (!anfang_cp || wort.substr(0, 1) != *anfang_cp)) continue;
    // Each byte is one character in Windows-1252, so size() is the word length; "HAUS" has length
    // 4.
    if (!wb.alle && (!laenge || static_cast<long>(wort.size()) != *laenge)) continue;
    if (!wort.empty()) wb.List1.push_back(wort);
  }
}

// A word that a plain line would not give back (leading blanks, a leading double quote or a comma, as a hand-edited
// file may hold them) is written in double quotes, which the reader takes off again.
std::string als_zeile(const std::string& wort) {
  const bool quoten = wort.starts_with(' ') || wort.starts_with('"') || wort.find(',') != std::string::npos;
  return quoten ? "\"" + wort + "\"" : wort;
}

}  // namespace

std::filesystem::path woerterbuch_datei(const std::filesystem::path& spiele) {
  if (spiele.empty()) return {};
  // The u8 literal gives the file name's ö as UTF-8, whatever the narrow encoding is.
  return spiele / std::filesystem::path(u8"mein_wörterbuch.txt");
}

std::optional<std::string> woerterbuch_oeffnen(Woerterbuch& wb, const std::filesystem::path& datei) {
  // Replacing the whole struct resets the filter, the button flags and gelesen to their defaults;
  // only the path is set again.
  wb = Woerterbuch{};
  wb.datei = datei;
  std::optional<std::string> meldung;
  std::error_code ec;
  // A path whose existence cannot be checked counts as missing and gives an empty list without a
  // message.
  if (std::filesystem::exists(datei, ec)) {
    auto gelesen = zeilen_lesen(datei);
    if (auto* f = std::get_if<Dateifehler>(&gelesen)) {
      meldung = f->meldung + " Das Wörterbuch beginnt leer; Speichern ersetzt die Datei.";
    } else {
      for (const auto& zeile : std::get<std::vector<std::string>>(gelesen)) {
        const auto wort = feld_lesen(zeile);
        if (!wort.empty()) sortiert_einfuegen(wb.List2, std::string(wort));
      }
    }
  }
  // The view starts as the whole list, matching the reset alle = true.
  wb.List1 = wb.List2;
  return meldung;
}

void woerter_aufnehmen(Woerterbuch& wb, const std::vector<std::string>& ergebnisliste) {
  for (const auto& eintrag : ergebnisliste) {
    const auto wort = wort_des_eintrags(eintrag);
    // A damaged entry without a word would only come back as an empty line of the file.
    if (wort.find_first_not_of(' ') != std::string::npos) sortiert_einfuegen(wb.List2, wort);
  }
  wb.aufnehmen_aktiv = false;
  // The sorted List2 keeps equal words next to each other. Walking down from the end erases each
  // later copy while the indices still to be visited stay valid. For example, in A, B, B, C the B
  // at index 2 is erased. With fewer than two words the loop does not run.
  for (std::size_t i = wb.List2.size(); i-- > 1;) {
    if (wb.List2[i] == wb.List2[i - 1]) wb.List2.erase(wb.List2.begin() + static_cast<std::ptrdiff_t>(i));
  }
  wb.List1.clear();
  // With "nur" selected the view is left empty instead of being filtered again.
  if (wb.alle) wb.List1 = wb.List2;
  wb.speichern_aktiv = true;
}

void filter_waehlen(Woerterbuch& wb, int k) {
  // Only k == 0 selects "alle Wörter"; any other k selects "nur".
  wb.alle = k == 0;
  filter_anwenden(wb);
}

void laenge_aendern(Woerterbuch& wb, const std::string& text1) {
  wb.Text1 = text1;
  wb.List1.clear();
  const auto laenge = zahl_lesen(text1);
  // Text1 is stored even when the length is unusable. A value such as 1, 16 or a non-number leaves
  // the view empty and the option unchanged.
  if (!laenge || *laenge < 2 || *laenge > 15) return;
  filter_waehlen(wb, 1);
}

std::string buchstabe_aendern(Woerterbuch& wb, const std::string& text2_utf8) {
  const auto cp = cp1252::aus_utf8(text2_utf8);
  // Text that converts to Windows-1252 is upper-cased there and converted back, so "ä" becomes
  // "Ä". Text that cannot be converted is kept as typed, and the filter then shows no word.
  wb.Text2 = cp ? cp1252::nach_utf8(gross(*cp)) : text2_utf8;
  filter_waehlen(wb, 0);
  return wb.Text2;
}

std::optional<Dateifehler> woerterbuch_speichern(Woerterbuch& wb) {
  if (wb.datei.empty()) {
    return Dateifehler{"Das Wörterbuch kann nicht gespeichert werden: Es gibt kein Verzeichnis „Spiele“ für die "
                       "Dateien des Programms."};
  }
  std::vector<std::string> zeilen;
  zeilen.reserve(wb.List2.size());
  for (const auto& wort : wb.List2) zeilen.push_back(als_zeile(wort));
  if (auto fehler = zeilen_schreiben(wb.datei, zeilen)) return fehler;
  // speichern_aktiv is cleared only after zeilen_schreiben reports no error, so a failed save
  // keeps Command2 available.
  wb.speichern_aktiv = false;
  return std::nullopt;
}

std::optional<std::string> woerterbuch_bereitstellen(Woerterbuch& wb) {
  if (wb.gelesen) return std::nullopt;
  // The path is copied first because woerterbuch_oeffnen resets wb before it uses its argument. A
  // reference to wb.datei would be empty by then.
  auto meldung = woerterbuch_oeffnen(wb, std::filesystem::path(wb.datei));
  // Set after opening because opening resets it. A file that fails to read is therefore tried only
  // once per run.
  wb.gelesen = true;
  return meldung;
}

void aufnehmen_freigeben(Woerterbuch& wb) { wb.aufnehmen_aktiv = true; }

std::vector<std::string> ansicht_utf8(const Woerterbuch& wb) {
  std::vector<std::string> zeilen;
  zeilen.reserve(wb.List1.size());
  // Only the returned lines are converted; List1 itself stays in Windows-1252.
  for (const auto& wort : wb.List1) zeilen.push_back(cp1252::nach_utf8(wort));
  return zeilen;
}

}  // namespace kw
