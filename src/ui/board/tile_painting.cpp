/*
 * Paints places and tiles with QPainter: platz_malen fills the background and draws a tile if the
 * picture is not empty. stein_malen draws the rounded face, the large letter and the small points,
 * and aufschrift supplies those texts from either a tile template or a blank's letter. The same
 * tile drawing serves the drag pointer and the program icon.
 */
#include "board/tile_painting.h"

#include <QFont>
#include <QGuiApplication>
#include <QPainterPath>
#include <QPixmap>

#include "board/colours.h"
#include "board/texts.h"
#include "engine/tile_record.h"
#include "engine/tile_set.h"

namespace kw::ui {
namespace {

struct Aufschrift {
  QString buchstabe;
  QString punkte;  // empty for a blank
  bool blanko = false;
};

Aufschrift aufschrift(Bild bild) {
  // A nonzero template number means a regular tile: the code's first character is the letter and
  // the rest its points. A code starting with '_' is treated as a blank.
  if (const int i = bild.vorlage_nr()) {
    const std::string_view code = stein_code(i);
    if (code[0] == '_') return {QStringLiteral("_"), {}, true};
    return {aus_cp1252(code.substr(0, 1)), QString::number(zahl_aus(code.substr(1))), false};
  }
  const int j = bild.blanko_nr();
  // Otherwise the picture is a blank; its 1-based number picks a character from kBlankoAlphabet,
  // shown in upper case with no points.
  const char c = kBlankoAlphabet[static_cast<std::size_t>(j - 1)];
  if (c == '_') return {QStringLiteral("_"), {}, true};
  return {aus_cp1252(std::string_view(&c, 1)).toUpper(), {}, true};
}

void stein_malen(QPainter& p, const QRectF& r, Bild bild, bool fest) {
  // Worked sizes: for a 36 px place the margin is 2.16 px and the face 31.68 px, so the letter
  // gets 19 px and the points 9 px. For an 18 px place the face is 15.84 px, the letter 9 px, and
  // the points are raised from 4 to 7 px.
  const qreal rand = r.width() * 0.06;
  const QRectF flaeche = r.adjusted(rand, rand, -rand, -rand);
  QPainterPath pfad;
  pfad.addRoundedRect(flaeche, flaeche.width() * 0.12, flaeche.width() * 0.12);
  p.setPen(QPen(farbe::stein_rand, std::max<qreal>(1.0, r.width() * 0.03)));
  p.setBrush(fest ? farbe::stein_fest : farbe::stein);
  p.drawPath(pfad);

  const Aufschrift a = aufschrift(bild);
  QFont f;
  f.setFamilies({QStringLiteral("Arial"), QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")});
  f.setStyleHint(QFont::SansSerif);
  f.setBold(true);
  // Never below 6 px, so the letter is still drawn on the smallest places.
  f.setPixelSize(std::max(6, static_cast<int>(flaeche.height() * 0.62)));
  p.setFont(f);
  p.setPen(a.blanko ? farbe::blanko_buchstabe : farbe::buchstabe);
  // The letter sits a little left and up so the points fit in the lower right corner.
  const QRectF buchstabenfeld = a.punkte.isEmpty() ? flaeche
                                                   : flaeche.adjusted(0, 0, -flaeche.width() * 0.14,
                                                                      -flaeche.height() * 0.06);
  p.drawText(buchstabenfeld, Qt::AlignCenter, a.buchstabe);
  if (!a.punkte.isEmpty()) {
    f.setBold(false);
    // Never below 7 px: the value of a small bag tile must still be read.
    f.setPixelSize(std::max(7, static_cast<int>(flaeche.height() * 0.3)));
    p.setFont(f);
    p.setPen(farbe::buchstabe);
    p.drawText(flaeche.adjusted(0, 0, -flaeche.width() * 0.07, -flaeche.height() * 0.02),
               Qt::AlignRight | Qt::AlignBottom, a.punkte);
  }
}

}  // namespace

void platz_malen(QPainter& p, const QRectF& r, const QColor& grund, Bild bild, bool fest) {
  p.setRenderHint(QPainter::Antialiasing);
  p.fillRect(r, grund);
  if (!bild.ist_leer()) stein_malen(p, r, bild, fest);
}

QCursor steinzeiger() {
  // Drawn at the screen's device pixel ratio, so the pointer stays sharp on high-density screens;
  // without a QGuiApplication the ratio is 1.
  const qreal dpr = qGuiApp ? qGuiApp->devicePixelRatio() : 1.0;
  const int groesse = 24;
  QPixmap bild(QSize(groesse, groesse) * dpr);
  bild.setDevicePixelRatio(dpr);
  bild.fill(Qt::transparent);
  {
    QPainter p(&bild);
    stein_malen(p, QRectF(0, 0, groesse, groesse), Bild::vorlage(14), false);
  }
  // The hot spot is the tile's centre, so the pointer points with the middle of the tile.
  return QCursor(bild, groesse / 2, groesse / 2);
}

QPixmap programmbild(int groesse) {
  // Three tiles, each half the icon's edge k, overlap. For a size of 64, k is 32 and the tiles
  // stand at (0,0), (32,16) and (16,32), so the last reaches the icon's lower edge.
  QPixmap bild(groesse, groesse);
  bild.fill(Qt::transparent);
  QPainter p(&bild);
  p.setRenderHint(QPainter::Antialiasing);
  const qreal k = groesse / 2.0;
  stein_malen(p, QRectF(0, 0, k, k), Bild::vorlage(45), false);           // K
  stein_malen(p, QRectF(k, k * 0.5, k, k), Bild::vorlage(1), false);      // A
  stein_malen(p, QRectF(k * 0.5, k, k, k), Bild::vorlage(94), false);     // W
  return bild;
}

}  // namespace kw::ui
