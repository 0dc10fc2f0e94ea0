# The built program on the command line, with no graphical session at all: --help and
# --version answer on standard output, a wrong option and a missing or unreachable display on
# standard error, each with its exit status, and none of them waits for a window or dumps core.
#
# Usage: cmake -DPROGRAMM=.../farbfuchs -DVERSION=1.0.0 -P befehlszeile_programm.cmake

foreach(var PROGRAMM VERSION)
  if(NOT DEFINED ${var})
    message(FATAL_ERROR "${var} is missing")
  endif()
endforeach()

unset(ENV{DISPLAY})
unset(ENV{WAYLAND_DISPLAY})
unset(ENV{QT_QPA_PLATFORM})
set(ENV{LC_ALL} C.UTF-8)

# Runs the program with the arguments after the expected exit status and checks status,
# standard output and standard error against regular expressions ("^$" for empty).
function(pruefe status aus fehler)
  execute_process(COMMAND "${PROGRAMM}" ${ARGN} RESULT_VARIABLE rc OUTPUT_VARIABLE a ERROR_VARIABLE f
                  TIMEOUT 30)
  list(JOIN ARGN " " befehl)
  set(bericht "farbfuchs ${befehl}: status ${rc}\n--- stdout:\n${a}--- stderr:\n${f}")
  if(NOT rc STREQUAL "${status}")
    message(FATAL_ERROR "expected status ${status}\n${bericht}")
  endif()
  if(NOT a MATCHES "${aus}")
    message(FATAL_ERROR "standard output does not match \"${aus}\"\n${bericht}")
  endif()
  if(NOT f MATCHES "${fehler}")
    message(FATAL_ERROR "standard error does not match \"${fehler}\"\n${bericht}")
  endif()
  message(STATUS "ok: farbfuchs ${befehl}")
endfunction()

pruefe(0 "^Aufruf: farbfuchs \\[Optionen\\]\n.*--farbsymbole.*--help.*--version" "^$" --help)
pruefe(0 "^Aufruf: farbfuchs" "^$" -h)
pruefe(0 "^Farbfuchs ${VERSION}\n$" "^$" --version)
pruefe(2 "^$" "^farbfuchs: unbekannte Option „--gibtsnicht“\\.\n.*farbfuchs --help" --gibtsnicht)
pruefe(2 "^$" "^farbfuchs: unerwartetes Argument „spielstand“\\.\n" spielstand)
# Qt's own options are no wrong options; without a display the program says so in one line.
pruefe(1 "^$" "^farbfuchs: [^\n]*grafische Sitzung[^\n]*\n$")
pruefe(1 "^$" "^farbfuchs: [^\n]*grafische Sitzung[^\n]*\n$" --farbsymbole -style Fusion -reverse)
pruefe(0 "^Aufruf: farbfuchs" "^$" -platform offscreen -style Fusion --help)

# With a platform that needs no display the answers come just the same, before any window.
set(ENV{QT_QPA_PLATFORM} offscreen)
pruefe(0 "^Farbfuchs ${VERSION}\n$" "^$" --farbsymbole --version)
pruefe(2 "^$" "^farbfuchs: unbekannte Option „-x“\\.\n" -x)

# A display that names no running server, a Wayland socket that is not there, a platform plugin
# that is not installed: one German line and status 1, none of Qt's English, no abort.
unset(ENV{QT_QPA_PLATFORM})
file(MAKE_DIRECTORY "${CMAKE_CURRENT_BINARY_DIR}/befehlszeile_laufzeit")
file(CHMOD "${CMAKE_CURRENT_BINARY_DIR}/befehlszeile_laufzeit" DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE)
set(ENV{XDG_RUNTIME_DIR} "${CMAKE_CURRENT_BINARY_DIR}/befehlszeile_laufzeit")
set(unerreichbar "^farbfuchs: Die grafische Sitzung ist nicht zu erreichen \\(")
set(ENV{DISPLAY} :9999)
pruefe(1 "^$" "${unerreichbar}DISPLAY=:9999\\); [^\n]*\n$")
pruefe(1 "^$" "${unerreichbar}DISPLAY=:9999\\); [^\n]*\n$" --farbsymbole)
set(ENV{WAYLAND_DISPLAY} farbfuchs-keine-sitzung)
pruefe(1 "^$" "${unerreichbar}DISPLAY=:9999, WAYLAND_DISPLAY=farbfuchs-keine-sitzung\\); [^\n]*\n$")
unset(ENV{DISPLAY})
pruefe(1 "^$" "${unerreichbar}WAYLAND_DISPLAY=farbfuchs-keine-sitzung\\); [^\n]*\n$")
set(ENV{QT_QPA_PLATFORM} farbfuchs-nicht-installiert)
pruefe(1 "^$" "${unerreichbar}WAYLAND_DISPLAY=farbfuchs-keine-sitzung\\); [^\n]*\n$")
