# Fails when the built program, or any file an install puts in place, holds the password (as
# UTF-8 or as UTF-16 in either byte order, as a wide string literal would), or its plain SHA-256
# digest as raw bytes or as hex text in either case: from the digest a script recovers a short
# password in seconds.
#
# Usage: cmake -DPROGRAMM=... -DPASSWORT=... -DBAUORDNER=... -DZIEL=... -P passwort_nicht_im_programm.cmake
cmake_minimum_required(VERSION 3.20)
foreach(variable PROGRAMM PASSWORT BAUORDNER ZIEL)
  if(NOT DEFINED ${variable})
    message(FATAL_ERROR "${variable} not given")
  endif()
endforeach()

string(SHA256 digest "${PASSWORT}")
string(TOUPPER "${digest}" digest_gross)
string(HEX "${PASSWORT}" passwort)
string(HEX "${digest}" digest_als_text)
string(HEX "${digest_gross}" digest_gross_als_text)
# UTF-16 of the password's characters, which are ASCII: each byte beside a zero byte.
set(passwort_utf16le "")
set(passwort_utf16be "")
string(LENGTH "${passwort}" laenge)
math(EXPR letzte "${laenge} - 2")
foreach(stelle RANGE 0 ${letzte} 2)
  string(SUBSTRING "${passwort}" ${stelle} 2 byte)
  string(APPEND passwort_utf16le "${byte}00")
  string(APPEND passwort_utf16be "00${byte}")
endforeach()

file(REMOVE_RECURSE "${ZIEL}")
execute_process(COMMAND ${CMAKE_COMMAND} --install "${BAUORDNER}" --prefix "${ZIEL}" --strip
                OUTPUT_QUIET RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "the install into ${ZIEL} failed")
endif()
file(GLOB_RECURSE installiert LIST_DIRECTORIES false "${ZIEL}/*")
list(LENGTH installiert anzahl)
if(anzahl EQUAL 0)
  message(FATAL_ERROR "the install put nothing in ${ZIEL}")
endif()
# Whether the hex text holds the byte sequence muster at a whole byte: a find at an odd place
# lies across two bytes and does not count, the search goes on behind it.
function(haelt_bytes inhalt muster ergebnis)
  set(${ergebnis} FALSE PARENT_SCOPE)
  while(TRUE)
    string(FIND "${inhalt}" "${muster}" stelle)
    if(stelle EQUAL -1)
      return()
    endif()
    math(EXPR ungerade "${stelle} % 2")
    if(ungerade EQUAL 0)
      set(${ergebnis} TRUE PARENT_SCOPE)
      return()
    endif()
    math(EXPR weiter "${stelle} + 1")
    string(SUBSTRING "${inhalt}" ${weiter} -1 inhalt)
    # Keep the hex text aligned to whole bytes.
    string(SUBSTRING "${inhalt}" 1 -1 inhalt)
  endwhile()
endfunction()

foreach(datei "${PROGRAMM}" ${installiert})
  file(READ "${datei}" inhalt HEX)
  foreach(form IN ITEMS passwort passwort_utf16le passwort_utf16be digest digest_als_text digest_gross_als_text)
    haelt_bytes("${inhalt}" "${${form}}" gefunden)
    if(gefunden)
      message(FATAL_ERROR "${datei} holds the password (${form})")
    endif()
  endforeach()
endforeach()
file(REMOVE_RECURSE "${ZIEL}")
