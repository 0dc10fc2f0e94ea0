# Fails when the password appears as plain text in the program file.
file(READ "${PROGRAMM}" inhalt HEX)
string(HEX "${PASSWORT}" gesucht)
string(FIND "${inhalt}" "${gesucht}" stelle)
if(NOT stelle EQUAL -1)
  message(FATAL_ERROR "the password stands in ${PROGRAMM}")
endif()
