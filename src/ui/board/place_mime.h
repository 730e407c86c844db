#pragma once
// The one MIME type a drag between places carries: the kind and index of the source place.

#include <QMimeData>
#include <optional>

#include "board/places.h"

namespace kw::ui {

inline constexpr const char* kPlatzMime = "application/x-kachelwort-platz";

QMimeData* platz_mime(Ort quelle);
std::optional<Ort> platz_aus_mime(const QMimeData* daten);

}  // namespace kw::ui
