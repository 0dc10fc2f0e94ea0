# Builds the .deb package with CPack into a scratch folder and checks its control fields
# (section, maintainer, dependencies found by dpkg-shlibdeps) and that it contains
# the program, desktop entry, metadata and icon under /usr.
#
# Usage: cmake -DBAUORDNER=... -DZIEL=... -DAPP_ID=... -P pruefe_paket.cmake

include(${CMAKE_CURRENT_LIST_DIR}/pruefhilfen.cmake)
erwarte_variablen(BAUORDNER ZIEL APP_ID)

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

fuehre_aus(dpkg-deb --field "${pakete}" Package Section Maintainer Depends Description)
set(felder "${ausgabe}")
foreach(muster "Package: farbfuchs" "Section: games" "Maintainer: [^\n]+@" "Depends: [^\n]*libqt6")
  if(NOT felder MATCHES "${muster}")
    message(FATAL_ERROR "no control field matches \"${muster}\":\n${felder}")
  endif()
endforeach()

fuehre_aus(dpkg-deb --contents "${pakete}")
foreach(pfad "./usr/bin/farbfuchs"
             "./usr/share/applications/${APP_ID}.desktop"
             "./usr/share/metainfo/${APP_ID}.metainfo.xml"
             "./usr/share/icons/hicolor/256x256/apps/${APP_ID}.png")
  string(FIND "${ausgabe}" " ${pfad}\n" stelle)
  if(stelle EQUAL -1)
    message(FATAL_ERROR "package does not contain ${pfad}:\n${ausgabe}")
  endif()
endforeach()
message(STATUS "Package OK: ${pakete}")
