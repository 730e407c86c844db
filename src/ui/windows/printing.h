#pragma once
// Printouts: the help text and an image of a window. The functions taking a QPrinter print on it as it is set up
// (a test sets a PDF file); the others ask with Qt's print dialog first. A printer that cannot be painted on is
// reported in German, never as success.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "state/dialogs.h"

class QPainter;
class QPrinter;
class QRectF;
class QWidget;

namespace kw::ui {

enum class Druck { gedruckt, abgebrochen, fehler };

// The help printout: three empty lines, the bold 12 pt heading, an empty line, then every line regular 10 pt,
// indented. Long lines wrap inside the page and the text runs on to further pages. Returns the German message when
// the printer cannot be used.
std::optional<std::string> hilfe_drucken(QPrinter& drucker, const std::vector<std::string>& zeilen);

// The help as it is printed, on any painter: the same layout page by page; `neue_seite` is called between pages
// and returns false when the device refuses another page. The painter may be begun afresh on each page.
bool hilfe_malen(QPainter& p, const QRectF& seite, const std::vector<std::string>& zeilen,
                 const std::function<bool()>& neue_seite);

// An image of `fenster` as the screen shows it, scaled to fit the page with its proportions kept.
std::optional<std::string> fenster_drucken(QPrinter& drucker, QWidget& fenster);

// With the print dialog over `eltern`; a cancelled dialog prints nothing, a failure shows its message.
Druck hilfe_drucken_mit_dialog(const std::vector<std::string>& zeilen, QWidget* eltern);

// "Hardcopy": asks whether the board is to be printed; "Nein" prints nothing. Without `drucker` the print dialog
// chooses one.
Druck hardcopy(QWidget& fenster, Dialoge& dialoge, QPrinter* drucker = nullptr);

}  // namespace kw::ui
