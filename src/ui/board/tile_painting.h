#pragma once
// Tile faces drawn by the program: a tile shows its letter large and its points small; a blank standing for a
// letter shows the letter without points; an empty place shows only its background colour.

#include <QColor>
#include <QCursor>
#include <QPainter>
#include <QRectF>

#include "engine/picture.h"

namespace kw::ui {

// Draws place `r` with background `grund` and the picture `bild` on it; `fest` draws a fixed tile's darker face.
void platz_malen(QPainter& p, const QRectF& r, const QColor& grund, Bild bild, bool fest);

// The pointer shown over a movable tile: a small tile.
QCursor steinzeiger();

// The program's icon: three tiles.
QPixmap programmbild(int groesse);

}  // namespace kw::ui
