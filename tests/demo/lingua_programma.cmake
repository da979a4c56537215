# The program on an English desktop speaks English, and `--lingua` overrides the desktop.
#   DEMO: the program; the test runs with LANG=en_US.UTF-8.
function(aiuto uscita)
    execute_process(COMMAND "${DEMO}" ${ARGN} --help RESULT_VARIABLE esito
                    OUTPUT_VARIABLE testo ERROR_VARIABLE errori)
    if(NOT esito EQUAL 0)
        message(FATAL_ERROR "teliera-demo ${ARGN} --help: exit ${esito}\n${errori}")
    endif()
    set(${uscita} "${testo}" PARENT_SCOPE)
endfunction()

aiuto(inglese)
if(NOT inglese MATCHES "Editor of warping and weaving notes\\." OR
   NOT inglese MATCHES "the note to open")
    message(FATAL_ERROR "teliera-demo --help on an English desktop is not in English:\n${inglese}")
endif()
aiuto(italiano --lingua it)
if(NOT italiano MATCHES "Editor di note di orditura e tessitura\\.")
    message(FATAL_ERROR "teliera-demo --lingua it --help is not in Italian:\n${italiano}")
endif()
execute_process(COMMAND "${DEMO}" --lingua fr RESULT_VARIABLE esito
                OUTPUT_VARIABLE testo ERROR_VARIABLE errori)
if(NOT esito EQUAL 2 OR NOT errori MATCHES "unknown language: fr")
    message(FATAL_ERROR "teliera-demo --lingua fr: exit ${esito}\n${errori}")
endif()
