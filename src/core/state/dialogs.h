#pragma once
// How the core asks and tells the player: Yes/No questions, the letter of a blank, beeps, messages. The shell answers with message
// boxes and its blank dialog; tests answer from a script. Texts are UTF-8.

#include <optional>
#include <string>

namespace kw {

inline constexpr const char* kAchtung = "A c h t u n g !!!";
inline constexpr const char* kACHTUNG = "A C H T U N G !!!";

enum class Symbol { keins, frage, stopp };

enum class Antwort { ja, nein, abbrechen };

class Dialoge {
 public:
  virtual ~Dialoge() = default;
  // Yes/No question; true for "Ja".
  virtual bool frage(const std::string& titel, const std::string& text, Symbol symbol) = 0;
  // The same question with a third way out, "Abbrechen", that leaves everything as it was. An asker that offers
  // no way out answers Yes or No.
  virtual Antwort frage_mit_abbruch(const std::string& titel, const std::string& text, Symbol symbol) {
    return frage(titel, text, symbol) ? Antwort::ja : Antwort::nein;
  }
  // The blank dialog: what the player typed when pressing "ok", or nullopt when the dialog was closed otherwise.
  virtual std::optional<std::string> blankoersatz() = 0;
  virtual void piep(int mal) = 0;
  // A message the player acknowledges (a file that could not be read or written).
  virtual void meldung(const std::string& text) = 0;
};

}  // namespace kw
