#pragma once
// What a place widget passes on: every mouse event on a board square, rack slot or bag place, and the drags
// between them. The main window answers each with one call into the core.

#include "board/places.h"
#include "board/bag_rack.h"

namespace kw::ui {

class PlatzSteuerung {
 public:
  virtual ~PlatzSteuerung() = default;
  // Mouse pressed on the place; true when its tile may be dragged.
  virtual bool druecken(Ort ort) = 0;
  // Mouse released on the place without a drag; `gedrueckt_ziehbar` is what the press answered.
  virtual void loslassen(Ort ort, bool gedrueckt_ziehbar) = 0;
  virtual void doppelklick(Ort ort) = 0;
  // The pointer moves over the place.
  virtual Zeiger zeigen(Ort ort) = 0;
  // A dragged tile passes over the place.
  virtual void ueberziehen(Ort ort) = 0;
  // A drag from `quelle` starts and ends; a drop on `ziel` in between is carried out once the drag has ended,
  // so that a dialog it needs never opens while the drag is still running.
  virtual void ziehen_beginnt(Ort quelle) = 0;
  virtual void abgelegt(Ort ziel, Ort quelle) = 0;
  virtual void ziehen_beendet(Ort quelle) = 0;
};

}  // namespace kw::ui
