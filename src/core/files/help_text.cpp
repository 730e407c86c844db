/*
 * Builds the German texts for the help list, its printout, the information window and the storage
 * note, and asks before the board is printed. hilfetext assembles the help as one vector element
 * per displayed line. It quotes button and menu names through q and inserts the section headings
 * from kHilfeAbschnitte in array order. hilfe_druckzeilen derives the printout from that list by
 * indenting each line. Nothing is cached, so each call builds its vectors anew from the literals.
 */
#include "files/help_text.h"

#include "files/text_file.h"

namespace kw {
namespace {

// A button or menu name inside the help text.
std::string q(const std::string& name) { return "\"" + name + "\""; }

}  // namespace

// Each element is one line as shown, so the element boundaries decide where lines break, not the
// text. A sentence spread over several elements keeps those breaks. Each heading from
// kHilfeAbschnitte stands alone on its line, has a leer line before it and is followed by its
// paragraph.
std::vector<std::string> hilfetext() {
  // The gap between paragraphs is a line holding one blank. In the printout, hilfe_druckzeilen
  // turns it into 16 + 1 = 17 blanks.
  const std::string leer = " ";
  // Elements that mix q() with literals work because q returns std::string. Plain literal elements
  // and the const char* headings convert to std::string when the vector is built.
  return {
      "Wichtig:",
      leer,
      "Spiel-Zwischenstände, die Optionen und das eigene Wörterbuch liegen im",
      "Unterverzeichnis " + q("Spiele") + " des Datenverzeichnisses des Benutzers;",
      "wo genau, zeigt " + q("?") + " > " + q("Info") + ". Steht neben dem Programm schon ein",
      "beschreibbarer Ordner " + q("Spiele") + " (eine mitgenommene Installation),",
      "wird dieser benutzt.",
      leer,
      "Ansonsten sollten die Funktionen selbsterklärend sein",
      "Funktion der Buttons:",
      "selbsterklärend sind:",
      q("Säckchen zeigen") + ", " + q("Ende") + ", " + q("Neues Spiel"),
      leer,
      q("Aufräumen") + " : mit diesem Button werden die noch beweglichen",
      "Buchstaben (maximal also 7) wieder zurück auf das Bänkchen",
      "transportiert. Die Reihenfolge muss aber nicht mehr mit der",
      "Originalreihenfolge übereinstimmen.",
      leer,
      q("Buchstaben auf Brett fixieren") + " : bei Betätigung dieses Buttons,",
      "werden die neu gelegten Buchstaben auf dem Brett fixiert. Dadurch",
      "verlieren die Bonusfelder (doppelter & dreifacher Buchstaben- oder",
      "Wortwert) ihren Multiplikationsfaktor für die folgenden Spielzüge.",
      "Sollte mal irrtümlich ein Buchstabe fixiert worden sein, kann",
      "man dies innerhalb des Menüs unter " + q("Bearbeiten") + " und  \"Buchstabe vom Brett",
      "wieder lösen\" wieder rückgängig machen",
      leer,
      q("Spielstand speichern") + ", " + q("Spielstand laden") + " und \"Wort in Top-Liste",
      "übernehmen\" sind selbsterklärend.",
      leer,
      "Mit " + q("Liste bereinigen") + " sucht das Programm nach Wörtern,",
      "die in der Liste bereits stehen und immer noch gelten. Dies ist",
      "nur sinnvoll, nach Fixierung der Buchstaben und nachdem das",
      "Bänkchen neu bestückt wurde. ",
      leer,
      "Wenn das Säckchen gezeigt wird, kann man das Bänkchen bestücken.",
      "Entweder mit " + q("Drag & Drop") + " oder mit Doppelklick. Weiterhin gibt es",
      "dort noch die Möglichkeit " + q("Spielsituation legen") + ".",
      "Mit diesem Button wird erreicht, dass man beliebig viele Buchstaben",
      "auf das Brett ziehen kann, ohne dass Punkte ausgerechnet werden.",
      q("Säckchen verbergen") + " wird dann gefragt, ob die auf",
      " dem Spielbrett gelegten Buchstaben fixiert werden sollen",
      leer,
      "Da der Wunsch geäußert wurde, das Programm soll ohne nachfragen ",
      "fixieren, kann man dies durch das Einstellen in den Optionen ",
      "(Spiel > Optionen) so einstellen.",
      "Dort kann man auch einstellen, ob man nur 10 Wörter sehen will.",
      leer,
      "Klickt man auf die Top-10 Liste, kann man dort ein Wort aus der Liste",
      "streichen oder auch die Top 5 oder Top 10 in die Zwischenablage bringen.",
      "Sinn und Zweck: Die gewünschte Liste kann unmittelbar bspw. in eine",
      "E-Mail kopiert werden.",
      leer,
      kHilfeAbschnitte[0],
      q("Spiel") + " > " + q("Zugvorschläge…") + " (Strg+T) zeigt die besten Züge für die festen",
      "Steine und das Bänkchen, die besten zuerst, und folgt jeder Änderung des Bretts.",
      "Doppelklick, Eingabetaste oder " + q("Legen") + " legt einen Vorschlag wie von Hand.",
      "Geordnet wird nach dem Gleichwert: die Punkte und der Wert der Steine, die auf dem",
      "Bänkchen bleiben; " + q("Nach Punkten ordnen") + " ordnet nach Punkten allein. Lohnt ein",
      "Tausch, steht er als eigene Zeile (" + q("Tausch ÄÖY") + ") unter den Vorschlägen.",
      leer,
      kHilfeAbschnitte[1],
      "Die Vorschläge nehmen ihre Wörter aus dem eigenen Wörterbuch, den installierten",
      "Wortquellen (ohne Abkürzungen und Namen) und den Listen, die man unter",
      q("Spiel") + " > " + q("Optionen") + " im Abschnitt " + q("Wortlisten") + " hinzufügt. Ein gelegtes Wort,",
      "das keine Liste kennt, trägt in der Wortpunkte-Anzeige den Vermerk",
      "\"(nicht in den Wortlisten)\"; die Punkte bleiben.",
      q("Spiel") + " > " + q("Wort prüfen…") + " sagt zu einem getippten Wort sofort, ob der",
      "Wortschatz es kennt und aus welchen Quellen.",
      leer,
      kHilfeAbschnitte[2],
      q("Spiel") + " > " + q("Partie importieren (GCG)…") + " liest eine aufgezeichnete Partie im",
      "GCG-Format, rechnet ihre Punkte nach und legt sie bis zu einem Zug nach Wahl nach.",
      leer,
      kHilfeAbschnitte[3],
      q("Bearbeiten") + " > " + q("Rückgängig") + " (Strg+Z) nimmt den letzten Schritt zurück,",
      q("Wiederholen") + " (Strg+Y) legt ihn wieder. Mit einem neuen, geladenen oder",
      "importierten Spiel beginnen die Schritte von vorn.",
      leer,
  };
}

// Takes a fresh copy of hilfetext and keeps its order and count of lines. For example, "Wichtig:"
// comes back as 16 blanks followed by "Wichtig:". kHilfeUeberschrift is not among the returned
// lines.
std::vector<std::string> hilfe_druckzeilen() {
  std::vector<std::string> zeilen;
  // kHilfeEinzug is an int and is used here as the repeat count of the std::string fill
  // constructor.
  for (const auto& zeile : hilfetext()) zeilen.push_back(std::string(kHilfeEinzug, ' ') + zeile);
  return zeilen;
}

// The strings are returned exactly as written; placing them in the labels is left to the caller.
std::vector<std::string> info_texte() {
  return {
      "Mit diesem Kachelwort-Vavavizoza sollte das Problem mit dem Ausrechnen der Top 5 bzw. der Top 10 behoben sein",
      "Ich hoffe, Ihr habt viel Spaß damit.",
      "Auftretende Fehler bitte mir mitteilen.",
      "Kontakt: über die Seite, von der Ihr Kachelwort-Vavavizoza bezogen habt.",
  };
}

// An empty path is the only case in which the text says that options and dictionary are not kept.
// Otherwise the directory is shown through anzeigename, framed by German quotation marks.
std::string ablage_text(const std::filesystem::path& spiele) {
  if (spiele.empty()) {
    return "Dieses Mal gibt es kein Verzeichnis für die Spiele: Optionen und Wörterbuch werden nicht gespeichert, "
           "Spielstände nur dort, wo Sie es im Speichern-Fenster wählen.";
  }
  return "Ihre Spiele, die Optionen und das eigene Wörterbuch liegen in „" + anzeigename(spiele) + "“.";
}

// Passes on the answer to a yes/no question titled kACHTUNG and shown with the question symbol;
// the printing itself happens elsewhere.
bool hardcopy_bestaetigt(Dialoge& dialoge) {
  return dialoge.frage(kACHTUNG, "Wollen Sie wirklich das Brett ausdrucken?", Symbol::frage);
}

}  // namespace kw
