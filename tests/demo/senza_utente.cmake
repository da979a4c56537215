# teliera-demo --istantanea runs with nobody at the screen: a settings file it can neither read
# nor write (here a folder in its place) is reported on standard error, and the run ends with
# its picture instead of waiting on a message box.
file(REMOVE_RECURSE "${WORK_DIR}")
file(MAKE_DIRECTORY "${WORK_DIR}/config/Teliera/teliera-demo.conf")
set(ENV{HOME} "${WORK_DIR}")
set(ENV{XDG_CONFIG_HOME} "${WORK_DIR}/config")

execute_process(COMMAND "${DEMO}" --istantanea "${WORK_DIR}/finestra.png" "${EXAMPLES}/ordito.xml"
                RESULT_VARIABLE esito ERROR_VARIABLE errori TIMEOUT 30)
if(NOT esito EQUAL 0 OR NOT errori MATCHES "teliera-demo: .*teliera-demo.conf")
    message(FATAL_ERROR "teliera-demo --istantanea, settings unreadable: exit ${esito}\n${errori}")
endif()
if(NOT EXISTS "${WORK_DIR}/finestra.png")
    message(FATAL_ERROR "teliera-demo --istantanea, settings unreadable: no picture")
endif()
