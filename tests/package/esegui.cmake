# What the scripts that build and run programs share.

# Runs a command, stopping the test with its output when it fails; its standard output and
# standard error are left in last_output and last_error.
function(run)
    execute_process(COMMAND ${ARGN} RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
    if(NOT rc EQUAL 0)
        message(FATAL_ERROR "failed: ${ARGN}\n${out}\n${err}")
    endif()
    set(last_output "${out}" PARENT_SCOPE)
    set(last_error "${err}" PARENT_SCOPE)
endfunction()

# The folder of the shared libraries installed under `prefisso`, where host programs find them
# as a system finds them in its own library folder.
function(cartella_librerie prefisso variabile)
    file(GLOB_RECURSE libreria "${prefisso}/libteliera_model.*")
    list(GET libreria 0 libreria)
    cmake_path(GET libreria PARENT_PATH cartella)
    set(${variabile} "${cartella}" PARENT_SCOPE)
endfunction()
