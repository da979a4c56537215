# teliera-demo as a program: it starts on a note and shows it (the window saved by
# --istantanea), and refuses more than one note.
file(REMOVE_RECURSE "${WORK_DIR}")
file(MAKE_DIRECTORY "${WORK_DIR}")
# Settings of its own, not the user's.
set(ENV{HOME} "${WORK_DIR}")
set(ENV{XDG_CONFIG_HOME} "${WORK_DIR}/config")

execute_process(COMMAND "${DEMO}" --istantanea "${WORK_DIR}/finestra.png" "${EXAMPLES}/ordito.xml"
                RESULT_VARIABLE esito ERROR_VARIABLE errori TIMEOUT 60)
if(NOT esito EQUAL 0)
    message(FATAL_ERROR "teliera-demo --istantanea: exit ${esito}\n${errori}")
endif()
file(SIZE "${WORK_DIR}/finestra.png" dimensione)
file(READ "${WORK_DIR}/finestra.png" testa LIMIT 4 HEX)
if(NOT testa STREQUAL "89504e47" OR dimensione LESS 1000)
    message(FATAL_ERROR "teliera-demo --istantanea wrote no picture of the window")
endif()

# A picture that cannot be written is said so, with the file and why, and the status.
execute_process(COMMAND "${DEMO}" --istantanea /dev/full "${EXAMPLES}/ordito.xml"
                RESULT_VARIABLE esito ERROR_VARIABLE errori TIMEOUT 60)
if(NOT esito EQUAL 1 OR NOT errori MATCHES "/dev/full: No space left on device")
    message(FATAL_ERROR "teliera-demo --istantanea /dev/full: exit ${esito}\n${errori}")
endif()

execute_process(COMMAND "${DEMO}" a.xml b.xml RESULT_VARIABLE esito ERROR_VARIABLE errori
                TIMEOUT 60)
if(NOT esito EQUAL 2 OR NOT errori MATCHES "una sola nota")
    message(FATAL_ERROR "teliera-demo with two notes: exit ${esito}\n${errori}")
endif()
