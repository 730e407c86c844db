/*
 * Keeps undo and redo as two deques of snapshots: zurueck_ holds states before past steps, vor_
 * the states undo moved away from. Recording a step clears vor_ and drops the oldest entry beyond
 * grenze_.
 */
#include "history/undo_history.h"

#include <unordered_set>
#include <utility>

namespace kw {
namespace {

// Top of the stack, whose result lists a new snapshot may share; null when empty.
const Schnappschuss* letzter(const std::deque<Schnappschuss>& stapel) {
  return stapel.empty() ? nullptr : &stapel.back();
}

}  // namespace

void Verlauf::aufzeichnen(const Spielstand& st) {
  zurueck_.push_back(erfassen(st, letzter(zurueck_)));
  if (zurueck_.size() > grenze_) zurueck_.pop_front();
  vor_.clear();
}

void Verlauf::abschliessen(const Spielstand& st) {
  // Pops only the snapshot aufzeichnen just pushed, when the step changed nothing.
  if (!zurueck_.empty() && unveraendert(zurueck_.back(), st)) zurueck_.pop_back();
}

Schnappschuss Verlauf::vormerken(const Spielstand& st) const { return erfassen(st, letzter(zurueck_)); }

void Verlauf::eintragen(Schnappschuss vorher, const Spielstand& st) {
  vor_.clear();
  if (unveraendert(vorher, st)) return;
  zurueck_.push_back(std::move(vorher));
  if (zurueck_.size() > grenze_) zurueck_.pop_front();
}

namespace {

// Undo and redo are one move between the two stacks: the state now goes onto `nach`, the top of `von` comes back.
bool umschichten(std::deque<Schnappschuss>& von, std::deque<Schnappschuss>& nach, Spielstand& st) {
  if (von.empty()) return false;
  // The current state is captured before restoring, with von's top as predecessor so equal lists
  // are shared.
  nach.push_back(erfassen(st, &von.back()));
  zurueckspielen(von.back(), st);
  von.pop_back();
  st.brett_gesichert = false;
  return true;
}

}  // namespace

bool Verlauf::rueckgaengig(Spielstand& st) { return umschichten(zurueck_, vor_, st); }

bool Verlauf::wiederholen(Spielstand& st) { return umschichten(vor_, zurueck_, st); }

void Verlauf::leeren() {
  zurueck_.clear();
  vor_.clear();
}

std::size_t Verlauf::speicherbedarf() const {
  std::size_t n = sizeof(*this);
  std::unordered_set<const Listenstand*> listen;
  for (const auto* stapel : {&zurueck_, &vor_}) {
    for (const Schnappschuss& z : *stapel) {
      n += speicher(z);
      // Each distinct Listenstand counts once, however many snapshots share it.
      if (z.listen && listen.insert(z.listen.get()).second) n += speicher(*z.listen);
    }
  }
  return n;
}

}  // namespace kw
