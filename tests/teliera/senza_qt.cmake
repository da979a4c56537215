# The text commands must not load Qt: nothing that the tool needs, directly or through another
# library, may be a Qt library.
file(GET_RUNTIME_DEPENDENCIES EXECUTABLES "${ESEGUIBILE}"
     RESOLVED_DEPENDENCIES_VAR trovate UNRESOLVED_DEPENDENCIES_VAR mancanti)
foreach(libreria IN LISTS trovate mancanti)
    get_filename_component(nome "${libreria}" NAME)
    if(nome MATCHES "^libQt")
        message(FATAL_ERROR "${ESEGUIBILE} needs ${libreria}")
    endif()
endforeach()
