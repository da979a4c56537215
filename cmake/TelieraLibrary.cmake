# teliera_add_library(<module> [STATIC] <sources>...)
#
# The library teliera_<module>, reached as Teliera::<module> in the build and in the installed
# package: position independent, the public headers of include/, C++20, exported.
function(teliera_add_library modulo)
    set(target teliera_${modulo})
    add_library(${target} ${ARGN})
    add_library(Teliera::${modulo} ALIAS ${target})
    set_target_properties(${target} PROPERTIES EXPORT_NAME ${modulo} OUTPUT_NAME ${target}
                          POSITION_INDEPENDENT_CODE ON)
    target_include_directories(${target} PUBLIC
        $<BUILD_INTERFACE:${PROJECT_SOURCE_DIR}/include>
        $<INSTALL_INTERFACE:${CMAKE_INSTALL_INCLUDEDIR}>)
    target_compile_features(${target} PUBLIC cxx_std_20)
    install(TARGETS ${target} EXPORT TelieraTargets
            ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR}
            LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR})
endfunction()
