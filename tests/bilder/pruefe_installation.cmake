# Installiert den Bauordner in einen leeren Probeordner und prüft, dass das Spiel
# wie eine Desktop-Anwendung dasteht: Programm, Starter, AppStream-Metadaten und
# Symbole aller Größen im hicolor-Thema. Starter und Metadaten müssen die
# Prüfprogramme der Distribution bestehen.
#
# Aufruf: cmake -DBAUORDNER=... -DZIEL=... -DAPP_ID=... -DBINDIR=bin -DDATADIR=share -P pruefe_installation.cmake

foreach(var BAUORDNER ZIEL APP_ID BINDIR DATADIR)
  if(NOT DEFINED ${var})
    message(FATAL_ERROR "${var} fehlt")
  endif()
endforeach()

function(fuehre_aus)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE rc OUTPUT_VARIABLE aus ERROR_VARIABLE fehler)
  if(NOT rc EQUAL 0)
    list(JOIN ARGN " " befehl)
    message(FATAL_ERROR "${befehl} schlug fehl (${rc}):\n${aus}${fehler}")
  endif()
  set(ausgabe "${aus}" PARENT_SCOPE)
endfunction()

file(REMOVE_RECURSE "${ZIEL}")
fuehre_aus(${CMAKE_COMMAND} --install "${BAUORDNER}" --prefix "${ZIEL}")

set(programm "${ZIEL}/${BINDIR}/farbfuchs")
set(starter "${ZIEL}/${DATADIR}/applications/${APP_ID}.desktop")
set(metadaten "${ZIEL}/${DATADIR}/metainfo/${APP_ID}.metainfo.xml")
foreach(datei "${programm}" "${starter}" "${metadaten}")
  if(NOT EXISTS "${datei}")
    message(FATAL_ERROR "nicht installiert: ${datei}")
  endif()
endforeach()
execute_process(COMMAND test -x "${programm}" RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "nicht ausführbar: ${programm}")
endif()

# Jede Symbolgröße liegt im passenden Ordner und hat genau dieses Maß.
foreach(kante 16 24 32 48 64 128 256)
  set(symbol "${ZIEL}/${DATADIR}/icons/hicolor/${kante}x${kante}/apps/${APP_ID}.png")
  if(NOT EXISTS "${symbol}")
    message(FATAL_ERROR "Symbol fehlt: ${symbol}")
  endif()
  fuehre_aus(file -b "${symbol}")
  if(NOT ausgabe MATCHES "^PNG image data, ${kante} x ${kante},")
    message(FATAL_ERROR "${symbol} ist kein ${kante}x${kante}-PNG: ${ausgabe}")
  endif()
endforeach()

# Starter und Metadaten verweisen auf dasselbe Programm und Symbol.
file(READ "${starter}" eintrag)
foreach(zeile "Exec=farbfuchs" "Icon=${APP_ID}" "Name=Farbfuchs" "Categories=Game;LogicGame;")
  string(FIND "${eintrag}" "\n${zeile}\n" stelle)
  if(stelle EQUAL -1)
    message(FATAL_ERROR "Starter ohne Zeile \"${zeile}\"")
  endif()
endforeach()
file(READ "${metadaten}" meta)
string(FIND "${meta}" "<launchable type=\"desktop-id\">${APP_ID}.desktop</launchable>" stelle)
if(stelle EQUAL -1)
  message(FATAL_ERROR "Metadaten starten nicht ${APP_ID}.desktop")
endif()
string(FIND "${meta}" "<id>${APP_ID}</id>" stelle)
if(stelle EQUAL -1)
  message(FATAL_ERROR "Metadaten tragen nicht die Kennung ${APP_ID}")
endif()

fuehre_aus(desktop-file-validate "${starter}")
if(NOT ausgabe STREQUAL "")
  message(FATAL_ERROR "desktop-file-validate meldet:\n${ausgabe}")
endif()
fuehre_aus(appstreamcli validate --no-net "${metadaten}")
message(STATUS "Installation vollständig und gültig: ${ZIEL}")
