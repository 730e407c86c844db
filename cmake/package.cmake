# The Debian package: `cpack -G DEB` in a release build (scripts/package) packs what `cmake --install` installs: the
# program, the command-line scorer, the desktop entry, the icon and the AppStream metainfo.
set(CPACK_PACKAGE_NAME kachelwort)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "Kachelwort-Vavavizoza")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Punkterechner für das deutsche Kreuzwort-Legespiel")
string(CONCAT CPACK_PACKAGE_DESCRIPTION
    "Rechnet die Punkte von Zügen im deutschen Kreuzwort-Legespiel aus (15 x 15 Felder, 102 Steine mit zwei "
    "Blankos): Spiel nachlegen, Wörter probeweise legen, Punkte ablesen, gute Züge in einer Bestenliste sammeln. "
    "Dazu kachelwort-rechner, der Spieldateien und GCG-Partien auf der Kommandozeile auswertet.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# The libraries the programs link come from dpkg-shlibdeps; Qt's X11 and Wayland plugins and its German texts
# ("Ja", "Nein") are loaded at run time, so they are named here.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, qt6-translations-l10n")
# The word sources give the move proposals their words (each is used when it is installed); the English list
# tells their filter which capitalised words are names.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS
    "fonts-liberation, wngerman, hunspell-de-de-frami, trans-de-en, openthesaurus-de-text, wamerican-insane, \
dict-freedict-deu-eng, dict-freedict-deu-fra, dict-freedict-deu-spa, dict-freedict-deu-swe, dict-freedict-deu-rus, \
dict-freedict-deu-pol, dict-freedict-deu-ita, dict-freedict-deu-nld, dict-freedict-deu-por, dict-freedict-deu-fin, \
dict-freedict-deu-bul, dict-freedict-deu-ell, dict-freedict-deu-ind, dict-freedict-deu-kur, dict-freedict-deu-tur")
include(CPack)
