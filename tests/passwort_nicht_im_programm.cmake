# Fails when the program file holds the password, or its plain SHA-256 digest as raw bytes or
# as hex text in either case: from the digest a script recovers a short password in seconds.
file(READ "${PROGRAMM}" inhalt HEX)
string(SHA256 digest "${PASSWORT}")
string(TOUPPER "${digest}" digest_gross)
string(HEX "${PASSWORT}" passwort)
string(HEX "${digest}" digest_als_text)
string(HEX "${digest_gross}" digest_gross_als_text)
foreach(form IN ITEMS passwort digest digest_als_text digest_gross_als_text)
  string(FIND "${inhalt}" "${${form}}" stelle)
  if(NOT stelle EQUAL -1)
    message(FATAL_ERROR "${PROGRAMM} holds the password (${form})")
  endif()
endforeach()
