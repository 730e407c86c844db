#pragma once
// Finding controls by name, dragging through the window's own drag steps, and answering a modal dialog as soon as
// it opens.

#include <gtest/gtest.h>

#include <QApplication>
#include <QTimer>
#include <QWidget>
#include <functional>

#include "main/main_window.h"

namespace kw::test {

template <typename T = QWidget>
T* finde(const QObject& wurzel, const QString& name) {
  T* w = wurzel.findChild<T*>(name);
  EXPECT_NE(w, nullptr) << name.toStdString();
  return w;
}

// A full drag as the place widgets report it: press, start, drop, end.
inline void ziehen(ui::MainWindow& f, Ort von, Ort nach) {
  if (!f.druecken(von)) return;
  f.ziehen_beginnt(von);
  f.abgelegt(nach, von);
  f.ziehen_beendet(von);
}

// Calls `antwort` with the next modal dialog as soon as one is shown; it must close the dialog.
inline void bei_dialog(std::function<void(QWidget*)> antwort) {
  auto* t = new QTimer;
  t->setInterval(5);
  QObject::connect(t, &QTimer::timeout, [t, antwort] {
    if (QWidget* d = QApplication::activeModalWidget()) {
      t->stop();
      t->deleteLater();
      antwort(d);
    }
  });
  t->start();
}

}  // namespace kw::test
