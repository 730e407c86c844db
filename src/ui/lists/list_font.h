#pragma once
// The lists use a fixed-pitch font so that the columns of the entries line up.

#include <QFont>

namespace kw::ui {

inline QFont listenschrift() {
  QFont f;
  f.setFamilies({QStringLiteral("Courier New"), QStringLiteral("Liberation Mono"), QStringLiteral("DejaVu Sans Mono")});
  f.setStyleHint(QFont::Monospace);
  f.setFixedPitch(true);
  f.setPointSize(10);
  return f;
}

}  // namespace kw::ui
