# Installs the build folder into an empty scratch folder and checks that the game
# is set up like a desktop application: program, desktop entry, AppStream metadata
# and icons of every size in the hicolor theme, manual page, copyright and changelog.
# The desktop entry and the metadata must pass the distribution's validators.
#
# Usage: cmake -DBAUORDNER=... -DZIEL=... -DAPP_ID=... -DBINDIR=bin -DDATADIR=share
#              -DMANDIR=share/man -DDOCDIR=share/doc/farbfuchs -P pruefe_installation.cmake

include(${CMAKE_CURRENT_LIST_DIR}/pruefhilfen.cmake)
erwarte_variablen(BAUORDNER ZIEL APP_ID BINDIR DATADIR MANDIR DOCDIR)

file(REMOVE_RECURSE "${ZIEL}")
fuehre_aus(${CMAKE_COMMAND} --install "${BAUORDNER}" --prefix "${ZIEL}")

set(programm "${ZIEL}/${BINDIR}/farbfuchs")
set(starter "${ZIEL}/${DATADIR}/applications/${APP_ID}.desktop")
set(metadaten "${ZIEL}/${DATADIR}/metainfo/${APP_ID}.metainfo.xml")
foreach(datei "${programm}" "${starter}" "${metadaten}" "${ZIEL}/${MANDIR}/man6/farbfuchs.6.gz"
              "${ZIEL}/${DOCDIR}/copyright" "${ZIEL}/${DOCDIR}/changelog.gz")
  if(NOT EXISTS "${datei}")
    message(FATAL_ERROR "not installed: ${datei}")
  endif()
endforeach()
execute_process(COMMAND test -x "${programm}" RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "not executable: ${programm}")
endif()

# Each icon size lies in its matching folder and has exactly that size.
foreach(kante 16 24 32 48 64 128 256)
  set(symbol "${ZIEL}/${DATADIR}/icons/hicolor/${kante}x${kante}/apps/${APP_ID}.png")
  if(NOT EXISTS "${symbol}")
    message(FATAL_ERROR "icon missing: ${symbol}")
  endif()
  fuehre_aus(file -b "${symbol}")
  if(NOT ausgabe MATCHES "^PNG image data, ${kante} x ${kante},")
    message(FATAL_ERROR "${symbol} is not a ${kante}x${kante} PNG: ${ausgabe}")
  endif()
endforeach()

# The desktop entry and the metadata refer to the same program and icon.
file(READ "${starter}" eintrag)
foreach(zeile "Exec=farbfuchs" "Icon=${APP_ID}" "Name=Farbfuchs" "Categories=Game;LogicGame;")
  string(FIND "${eintrag}" "\n${zeile}\n" stelle)
  if(stelle EQUAL -1)
    message(FATAL_ERROR "desktop entry lacks the line \"${zeile}\"")
  endif()
endforeach()
# The desktop's menu offers the game with colour symbols as an action of the entry.
if(NOT eintrag MATCHES "\nActions=Farbsymbole;\n"
   OR NOT eintrag MATCHES "\n\\[Desktop Action Farbsymbole\\]\nName=Mit Farbsymbolen spielen\nExec=[^\n]*farbfuchs --farbsymbole\n")
  message(FATAL_ERROR "desktop entry lacks the action \"Mit Farbsymbolen spielen\" (farbfuchs --farbsymbole)")
endif()
file(READ "${metadaten}" meta)
string(FIND "${meta}" "<launchable type=\"desktop-id\">${APP_ID}.desktop</launchable>" stelle)
if(stelle EQUAL -1)
  message(FATAL_ERROR "metadata do not launch ${APP_ID}.desktop")
endif()
string(FIND "${meta}" "<id>${APP_ID}</id>" stelle)
if(stelle EQUAL -1)
  message(FATAL_ERROR "metadata do not carry the ID ${APP_ID}")
endif()

fuehre_aus(desktop-file-validate "${starter}")
if(NOT ausgabe STREQUAL "")
  message(FATAL_ERROR "desktop-file-validate reports:\n${ausgabe}")
endif()
fuehre_aus(appstreamcli validate --no-net --strict "${metadaten}")
message(STATUS "Installation complete and valid: ${ZIEL}")
