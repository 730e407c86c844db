#include "history/undo_history.h"

#include <unordered_set>
#include <utility>

namespace kw {
namespace {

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
  if (!zurueck_.empty() && unveraendert(zurueck_.back(), st)) zurueck_.pop_back();
}

Schnappschuss Verlauf::vormerken(const Spielstand& st) const { return erfassen(st, letzter(zurueck_)); }

void Verlauf::eintragen(Schnappschuss vorher, const Spielstand& st) {
  vor_.clear();
  if (unveraendert(vorher, st)) return;
  zurueck_.push_back(std::move(vorher));
  if (zurueck_.size() > grenze_) zurueck_.pop_front();
}

bool Verlauf::rueckgaengig(Spielstand& st) {
  if (zurueck_.empty()) return false;
  vor_.push_back(erfassen(st, &zurueck_.back()));
  zurueckspielen(zurueck_.back(), st);
  zurueck_.pop_back();
  st.brett_gesichert = false;
  return true;
}

bool Verlauf::wiederholen(Spielstand& st) {
  if (vor_.empty()) return false;
  zurueck_.push_back(erfassen(st, &vor_.back()));
  zurueckspielen(vor_.back(), st);
  vor_.pop_back();
  st.brett_gesichert = false;
  return true;
}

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
      if (z.listen && listen.insert(z.listen.get()).second) n += speicher(*z.listen);
    }
  }
  return n;
}

}  // namespace kw
