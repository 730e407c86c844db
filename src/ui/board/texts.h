#pragma once
// Records and list entries are Windows-1252 in the core; the core's messages and captions are UTF-8. These turn both
// into what Qt shows.

#include <QString>
#include <string>
#include <string_view>

#include "engine/cp1252.h"

namespace kw::ui {

inline QString aus_cp1252(std::string_view text) {
  const std::string u = cp1252::nach_utf8(text);
  return QString::fromUtf8(u.data(), static_cast<qsizetype>(u.size()));
}

inline QString aus_utf8(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

inline std::string nach_utf8(const QString& text) { return text.toUtf8().toStdString(); }

}  // namespace kw::ui
