# The hardening flags that Debian asks of packaged programs, as dpkg-buildflags gives them on the
# building machine: stack protector, fortified functions, relocations read-only and bound at
# start. Not with the sanitizers, which they would disturb, nor in a Debug build, whose lack of
# optimisation leaves the fortified functions out.
option(TELIERA_DPKG_BUILDFLAGS "Build with the hardening flags of dpkg-buildflags, when it exists" ON)
find_program(DPKG_BUILDFLAGS dpkg-buildflags)
if(TELIERA_DPKG_BUILDFLAGS AND DPKG_BUILDFLAGS AND NOT TELIERA_SANITIZE
   AND NOT CMAKE_BUILD_TYPE STREQUAL "Debug")
    foreach(tipo CPPFLAGS CXXFLAGS LDFLAGS)
        execute_process(
            COMMAND ${CMAKE_COMMAND} -E env DEB_BUILD_MAINT_OPTIONS=hardening=+all
                    ${DPKG_BUILDFLAGS} --get ${tipo}
            WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
            OUTPUT_VARIABLE valore OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
        separate_arguments(opzioni_${tipo} UNIX_COMMAND "${valore}")
    endforeach()
    add_compile_options(${opzioni_CPPFLAGS} ${opzioni_CXXFLAGS})
    add_link_options(${opzioni_LDFLAGS})
endif()
