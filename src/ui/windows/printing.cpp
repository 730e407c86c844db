/*
 * Prints either the help lines as flowing, paginated text or a window as one scaled picture. Both
 * go through auf_drucker, which begins a painter on the printer and runs the paint function. A
 * failed begin, a false result from painting, a failed end or a printer in error state all become
 * one German message. melden shows that message as a warning and maps the outcome to a Druck
 * value. The dialog entry points return Druck::abgebrochen when the player cancels.
 */
#include "windows/printing.h"

#include <QApplication>
#include <QFontMetricsF>
#include <QPainter>
#include <QPixmap>
#include <QPrintDialog>
#include <QPrinter>
#include <QWidget>
#include <algorithm>

#include "board/qt_dialogs.h"
#include "board/texts.h"
#include "files/help_text.h"

namespace kw::ui {
namespace {

QFont druckschrift(int punkt, bool fett) {
  QFont f = QApplication::font();
  f.setPointSize(punkt);
  f.setBold(fett);
  return f;
}

std::string druckfehler(const QPrinter& drucker) {
  // A set output file means the job goes to a file, so the message names that file rather than a
  // printer.
  if (!drucker.outputFileName().isEmpty()) {
    return "Die Druckdatei \"" + nach_utf8(drucker.outputFileName()) +
           "\" kann nicht geschrieben werden. Es wurde nichts gedruckt.";
  }
  // A printer without a name is shown as "?" so the message never contains empty quotes.
  const QString name = drucker.printerName().isEmpty() ? QStringLiteral("?") : drucker.printerName();
  return "Der Drucker \"" + nach_utf8(name) + "\" kann nicht drucken. Es wurde nichts gedruckt.";
}

// Paints one document on the printer; the message when the printer could not take it.
std::optional<std::string> auf_drucker(QPrinter& drucker, const std::function<bool(QPainter&)>& malen) {
  QPainter p;
  if (!p.begin(&drucker)) return druckfehler(drucker);
  const bool gemalt = malen(p);
  const bool beendet = p.end();
  if (!gemalt || !beendet || drucker.printerState() == QPrinter::Error) return druckfehler(drucker);
  return std::nullopt;
}

// The printable area in device units, with its corner at the painter's origin.
QRectF druckflaeche(const QPrinter& drucker) { return QRectF(0, 0, drucker.width(), drucker.height()); }

Druck melden(const std::optional<std::string>& fehler, QWidget* eltern) {
  if (!fehler) return Druck::gedruckt;
  warnung(eltern, QStringLiteral("Drucken"), aus_utf8(*fehler));
  return Druck::fehler;
}

}  // namespace

bool hilfe_malen(QPainter& p, const QRectF& seite, const std::vector<std::string>& zeilen,
                 const std::function<bool()>& neue_seite) {
  qreal y = seite.top();
  // Leading blanks become an indentation, so that a wrapped line keeps it.
  auto zeile = [&](const std::string& text) {
    const QString t = aus_utf8(text);
    qsizetype blanks = 0;
    while (blanks < t.size() && t[blanks] == QLatin1Char(' ')) ++blanks;
    const QString rest = t.mid(blanks);
    const QFontMetricsF fm(p.font(), p.device());
    // The indentation is capped at half the page width so text always keeps room; blanks measuring
    // 3000 units on a page 2400 wide indent by 1200.
    const qreal einzug = std::min(fm.horizontalAdvance(QString(blanks, QLatin1Char(' '))), seite.width() / 2);
    const QRectF spalte(seite.left() + einzug, 0, seite.width() - einzug, seite.height());
    // At least one line spacing, so an empty line still moves down; otherwise the height of the
    // word-wrapped text in the indented column.
    const qreal hoehe =
        std::max(fm.lineSpacing(), rest.isEmpty() ? 0.0 : p.boundingRect(spalte, Qt::TextWordWrap, rest).height());
    // A break happens only when something is already on the page, so a line taller than a whole
    // page is drawn once rather than pushing out empty pages forever.
    if (y + hoehe > seite.bottom() && y > seite.top()) {
      const QFont schrift = p.font();  // a painter begun afresh on a new page would forget it
      // When a new page cannot be started, painting stops and the false result travels up, so
      // auf_drucker reports a printer error.
      if (!neue_seite()) return false;
      p.setFont(schrift);
      y = seite.top();
    }
    p.drawText(QRectF(spalte.left(), y, spalte.width(), hoehe), Qt::TextWordWrap, rest);
    y += hoehe;
    return true;
  };

  p.setFont(druckschrift(10, false));
  // Three empty lines at 10 points form the top margin before the 12-point bold heading.
  for (int i = 0; i < 3; ++i) {
    if (!zeile("")) return false;
  }
  p.setFont(druckschrift(12, true));
  if (!zeile(kHilfeUeberschrift) || !zeile("")) return false;
  p.setFont(druckschrift(10, false));
  for (const auto& z : zeilen) {
    if (!zeile(z)) return false;
  }
  return true;
}

std::optional<std::string> hilfe_drucken(QPrinter& drucker, const std::vector<std::string>& zeilen) {
  drucker.setDocName(QStringLiteral("Hilfe"));
  return auf_drucker(drucker, [&](QPainter& p) {
    return hilfe_malen(p, druckflaeche(drucker), zeilen, [&] { return drucker.newPage(); });
  });
}

std::optional<std::string> fenster_drucken(QPrinter& drucker, QWidget& fenster) {
  // The picture is taken before the painter begins; if it is null the paint function returns
  // false, which gives the printer error message.
  const QPixmap bild = fenster.grab();
  drucker.setDocName(QStringLiteral("Hardcopy"));
  return auf_drucker(drucker, [&](QPainter& p) {
    if (bild.isNull()) return false;
    const QRectF seite = druckflaeche(drucker);
    // Scaled to the page while keeping its proportions, centred horizontally and set at the top; a
    // 1000×500 window on a 2000×3000 page prints as 2000×1000.
    const QSizeF passend = QSizeF(bild.size()).scaled(seite.size(), Qt::KeepAspectRatio);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.drawPixmap(QRectF(seite.left() + (seite.width() - passend.width()) / 2, seite.top(), passend.width(),
                        passend.height()),
                 bild, QRectF(bild.rect()));
    return true;
  });
}

Druck hilfe_drucken_mit_dialog(const std::vector<std::string>& zeilen, QWidget* eltern) {
  // The dialog edits this printer object directly, and it is then printed to with the player's
  // choices.
  QPrinter drucker(QPrinter::HighResolution);
  QPrintDialog dialog(&drucker, eltern);
  dialog.setWindowTitle(QStringLiteral("Hilfe drucken"));
  if (dialog.exec() != QDialog::Accepted) return Druck::abgebrochen;
  return melden(hilfe_drucken(drucker, zeilen), eltern);
}

Druck hardcopy(QWidget& fenster, Dialoge& dialoge, QPrinter* drucker) {
  if (!hardcopy_bestaetigt(dialoge)) return Druck::abgebrochen;
  // A printer that is passed in is printed to straight away, with no print dialog.
  if (drucker != nullptr) return melden(fenster_drucken(*drucker, fenster), &fenster);
  QPrinter gewaehlt(QPrinter::HighResolution);
  // The window is wider than high: it fills more of a page lying on its side.
  if (fenster.width() > fenster.height()) gewaehlt.setPageOrientation(QPageLayout::Landscape);
  QPrintDialog dialog(&gewaehlt, &fenster);
  dialog.setWindowTitle(QStringLiteral("Brett drucken"));
  if (dialog.exec() != QDialog::Accepted) return Druck::abgebrochen;
  return melden(fenster_drucken(gewaehlt, fenster), &fenster);
}

}  // namespace kw::ui
