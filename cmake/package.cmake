# The Debian package: `cpack -G DEB` in a release build (scripts/package) packs what `cmake --install` installs: the
# program, the command-line scorer, their manual pages, the desktop entry, the icon, the AppStream metainfo, the
# copyright file and the changelog. `lintian` accepts it without errors or warnings (tests/package).
include(GNUInstallDirs)

# Manual pages and the changelog go in compressed, as Debian wants them; the programs depend on them so that
# building just the programs (scripts/package) makes them too.
set(KW_HANDBUECHER ${CMAKE_SOURCE_DIR}/src/app/kachelwort.6 ${CMAKE_SOURCE_DIR}/src/cli/kachelwort-rechner.6)
set(KW_GEPACKT)
foreach(quelle IN LISTS KW_HANDBUECHER ITEMS ${CMAKE_SOURCE_DIR}/cmake/debian/changelog)
  get_filename_component(name ${quelle} NAME)
  set(ziel ${CMAKE_BINARY_DIR}/paket/${name}.gz)
  add_custom_command(OUTPUT ${ziel}
                     COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/paket
                     COMMAND gzip -9nc ${quelle} > ${ziel}
                     DEPENDS ${quelle} VERBATIM)
  list(APPEND KW_GEPACKT ${ziel})
endforeach()
add_custom_target(kw_paketdateien ALL DEPENDS ${KW_GEPACKT})
add_dependencies(kachelwort kw_paketdateien)
add_dependencies(kachelwort-rechner kw_paketdateien)
install(FILES ${CMAKE_BINARY_DIR}/paket/kachelwort.6.gz ${CMAKE_BINARY_DIR}/paket/kachelwort-rechner.6.gz
        DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
install(FILES ${CMAKE_SOURCE_DIR}/cmake/debian/copyright ${CMAKE_BINARY_DIR}/paket/changelog.gz
        DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/doc/kachelwort)

set(KW_PAKETBETREUER "Kachelwort-Vavavizoza <kachelwort@example.org>"
    CACHE STRING "Maintainer of the Debian package, name and address")
set(CPACK_PACKAGE_NAME kachelwort)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "${KW_PAKETBETREUER}")
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${KW_PAKETBETREUER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Punkterechner für das deutsche Kreuzwort-Legespiel")
# Below the summary, lines of at most 80 characters, as Debian's tools show them.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "Rechnet die Punkte von Zügen im deutschen Kreuzwort-Legespiel aus (15 x 15
Felder, 102 Steine mit zwei Blankos): Spiel nachlegen, Wörter probeweise
legen, Punkte ablesen, gute Züge in einer Bestenliste sammeln, die besten
Züge vorschlagen lassen.
.
Dazu kachelwort-rechner, der Spieldateien und GCG-Partien auf der
Kommandozeile auswertet und die besten Züge zeigt.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_PRE_BUILD_SCRIPTS ${CMAKE_SOURCE_DIR}/cmake/debian/games.cmake)
# The libraries the programs link come from dpkg-shlibdeps; Qt's X11 and Wayland plugins and its German texts
# ("Ja", "Nein") are loaded at run time, so they are named here.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, qt6-translations-l10n")
# The word sources give the move proposals their words (each is used when it is installed); the English list, the
# gazetteer and the first names tell their filter which capitalised words are names.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS
    "fonts-liberation, wngerman, hunspell-de-de-frami, trans-de-en, openthesaurus-de-text, wamerican-insane, \
wamerican-huge, libgeonames-common, python3-fake-factory, \
dict-freedict-deu-eng, dict-freedict-deu-fra, dict-freedict-deu-spa, dict-freedict-deu-swe, dict-freedict-deu-rus, \
dict-freedict-deu-pol, dict-freedict-deu-ita, dict-freedict-deu-nld, dict-freedict-deu-por, dict-freedict-deu-fin, \
dict-freedict-deu-bul, dict-freedict-deu-ell, dict-freedict-deu-ind, dict-freedict-deu-kur, dict-freedict-deu-tur")
include(CPack)
