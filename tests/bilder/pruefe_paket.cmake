# Builds the .deb package with CPack into a scratch folder and checks it as Debian would:
# its control fields (section, maintainer, dependencies found by dpkg-shlibdeps and the ones
# named by hand), lintian without errors or warnings, the desktop entry and AppStream metadata
# it carries, its manual page, and that it holds exactly the files a plain `cmake --install`
# gives, byte for byte, with the program in the games directory instead of BINDIR.
#
# Usage: cmake -DBAUORDNER=... -DZIEL=... -DAPP_ID=... -DBINDIR=bin -DVERSION=1.0.0 -P pruefe_paket.cmake

include(${CMAKE_CURRENT_LIST_DIR}/pruefhilfen.cmake)
erwarte_variablen(BAUORDNER ZIEL APP_ID BINDIR VERSION)

file(REMOVE_RECURSE "${ZIEL}")
file(MAKE_DIRECTORY "${ZIEL}")
cmake_path(GET CMAKE_COMMAND PARENT_PATH cmake_ordner)
find_program(CPACK cpack HINTS "${cmake_ordner}" REQUIRED)
fuehre_aus("${CPACK}" -G DEB --config "${BAUORDNER}/CPackConfig.cmake" -B "${ZIEL}")

file(GLOB pakete "${ZIEL}/*.deb")
list(LENGTH pakete anzahl)
if(NOT anzahl EQUAL 1)
  message(FATAL_ERROR "expected exactly one .deb in ${ZIEL}, found: ${pakete}")
endif()

fuehre_aus(dpkg-deb --field "${pakete}" Package Version Section Maintainer Depends Description)
set(felder "${ausgabe}")
foreach(muster "Package: farbfuchs\n" "Version: ${VERSION}\n" "Section: games\n" "Maintainer: [^\n]+@"
               "Depends: [^\n]*libqt6widgets6" "Depends: [^\n]*qt6-translations-l10n" "Depends: [^\n]*qt6-wayland"
               "Depends: [^\n]*fonts-liberation" "Depends: [^\n]*fonts-lato")
  if(NOT felder MATCHES "${muster}")
    message(FATAL_ERROR "no control field matches \"${muster}\":\n${felder}")
  endif()
endforeach()

# Debian's own checker: any error or warning fails (informational notes are shown).
fuehre_aus(lintian --pedantic --display-info --fail-on error,warning "${pakete}")
message(STATUS "lintian:\n${ausgabe}")

# The package's files against a plain installation from the same build.
set(wurzel "${ZIEL}/wurzel")
set(installiert "${ZIEL}/installiert")
fuehre_aus(dpkg-deb -x "${pakete}" "${wurzel}")
fuehre_aus(${CMAKE_COMMAND} --install "${BAUORDNER}" --prefix "${installiert}")
file(GLOB_RECURSE im_paket LIST_DIRECTORIES false RELATIVE "${wurzel}/usr" "${wurzel}/*")
file(GLOB_RECURSE bei_installation LIST_DIRECTORIES false RELATIVE "${installiert}" "${installiert}/*")
list(TRANSFORM bei_installation REPLACE "^${BINDIR}/farbfuchs$" "games/farbfuchs")
list(SORT im_paket)
list(SORT bei_installation)
if(NOT im_paket STREQUAL bei_installation)
  list(JOIN im_paket "\n  " a)
  list(JOIN bei_installation "\n  " b)
  message(FATAL_ERROR "the package holds under /usr:\n  ${a}\nthe installation gives:\n  ${b}")
endif()
foreach(datei IN LISTS im_paket)
  # The program differs only by being stripped in the package.
  if(datei STREQUAL "games/farbfuchs")
    continue()
  endif()
  execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files "${wurzel}/usr/${datei}" "${installiert}/${datei}"
                  RESULT_VARIABLE anders)
  if(anders)
    message(FATAL_ERROR "${datei} in the package differs from the installed one")
  endif()
endforeach()

# The desktop entry and the metadata as the package carries them.
fuehre_aus(desktop-file-validate "${wurzel}/usr/share/applications/${APP_ID}.desktop")
if(NOT ausgabe STREQUAL "")
  message(FATAL_ERROR "desktop-file-validate reports:\n${ausgabe}")
endif()
fuehre_aus(appstreamcli validate --no-net --strict "${wurzel}/usr/share/metainfo/${APP_ID}.metainfo.xml")

# `man 6 farbfuchs` finds the German page once the package is installed.
fuehre_aus(${CMAKE_COMMAND} -E env LC_ALL=C.UTF-8 MANWIDTH=80
           man --manpath=${wurzel}/usr/share/man -P cat 6 farbfuchs)
foreach(text "BEZEICHNUNG" "farbfuchs - Knobelspiel um eine verborgene Farbfolge" "SPIELREGELN" "TASTATUR"
             "FARBFUCHS_PASSWORT")
  string(FIND "${ausgabe}" "${text}" stelle)
  if(stelle EQUAL -1)
    message(FATAL_ERROR "the manual page lacks \"${text}\":\n${ausgabe}")
  endif()
endforeach()

# The newest changelog entry names the package's version.
fuehre_aus(gzip -dc "${wurzel}/usr/share/doc/farbfuchs/changelog.gz")
string(REPLACE "." "\\." version_muster "${VERSION}")
if(NOT ausgabe MATCHES "^farbfuchs \\(${version_muster}\\) ")
  message(FATAL_ERROR "the changelog does not start with version ${VERSION}:\n${ausgabe}")
endif()
message(STATUS "Package OK: ${pakete}")
