#pragma once
// What every run of the window needs before the first window exists: the program's name, Qt's own texts in German
// whatever the locale, and the sans-serif font. The program and the window tests set up the same way.

class QApplication;

namespace kw::ui {

void anwendung_einrichten(QApplication& app);

}  // namespace kw::ui
