#pragma once
// The window's colours: the premium squares, the plain squares, the places of rack and bag, frames and background.

#include <QColor>

#include "engine/board_geometry.h"

namespace kw::ui::farbe {

inline const QColor fenster{0, 75, 53};
inline const QColor rahmen{51, 102, 51};  // frames, labels, rack slots and bag places
inline const QColor schrift{255, 255, 255};
inline const QColor stein{244, 226, 180};       // tile face
inline const QColor stein_fest{226, 208, 163};  // a fixed tile, a shade darker
inline const QColor stein_rand{120, 96, 52};
inline const QColor buchstabe{30, 24, 16};
inline const QColor blanko_buchstabe{160, 32, 32};

inline QColor feld(Praemie p) {
  switch (p) {
    case Praemie::dreifach_wort: return {235, 51, 63};
    case Praemie::doppelt_wort: return {247, 172, 154};
    case Praemie::doppelt_buchstabe: return {136, 203, 239};
    case Praemie::dreifach_buchstabe: return {0, 157, 222};
    case Praemie::keine: break;
  }
  return {0, 151, 146};
}

// Option buttons with white captions on the green frames: the indicator is drawn here, since Qt would paint its
// dot in the caption's white and a chosen button could not be told from the others.
inline constexpr const char* kOptionsknopfStil = R"(
QRadioButton::indicator { width: 12px; height: 12px; border-radius: 7px; border: 1px solid rgb(20, 50, 20);
                          background: white; }
QRadioButton::indicator:checked { background: qradialgradient(cx: 0.5, cy: 0.5, radius: 0.5, fx: 0.5, fy: 0.5,
                                  stop: 0 rgb(20, 20, 20), stop: 0.5 rgb(20, 20, 20), stop: 0.6 white, stop: 1 white); }
)";

}  // namespace kw::ui::farbe
