# Shared by the install and package checks: required variables and running a command.

# Stops with an error when one of the named variables was not passed with -D.
macro(erwarte_variablen)
  foreach(var ${ARGN})
    if(NOT DEFINED ${var})
      message(FATAL_ERROR "${var} is missing")
    endif()
  endforeach()
endmacro()

# Runs a command; stops with its output when it fails, and leaves its standard output in
# `ausgabe`.
function(fuehre_aus)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE rc OUTPUT_VARIABLE aus ERROR_VARIABLE fehler)
  if(NOT rc EQUAL 0)
    list(JOIN ARGN " " befehl)
    message(FATAL_ERROR "${befehl} failed (${rc}):\n${aus}${fehler}")
  endif()
  set(ausgabe "${aus}" PARENT_SCOPE)
endfunction()
