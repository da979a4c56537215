# teliera_add_library(<module> [STATIC] <sources>... [HEADERS <headers>...])
#
# The library teliera_<module>, reached as Teliera::<module> in the build and in the installed
# package: position independent, the public headers of include/, C++20, exported. HEADERS are
# the module's own public headers, named from include/teliera/: installed there with it, so
# that every module installs what it owns and nothing else leaves the build tree. The private
# headers that several modules share (interno/) are seen by the modules alone.
function(teliera_add_library modulo)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "HEADERS")
    set(target teliera_${modulo})
    add_library(${target} ${arg_UNPARSED_ARGUMENTS})
    add_library(Teliera::${modulo} ALIAS ${target})
    set_target_properties(${target} PROPERTIES EXPORT_NAME ${modulo} OUTPUT_NAME ${target}
                          POSITION_INDEPENDENT_CODE ON)
    target_include_directories(${target} PUBLIC
        $<BUILD_INTERFACE:${PROJECT_SOURCE_DIR}/include>
        $<INSTALL_INTERFACE:${CMAKE_INSTALL_INCLUDEDIR}>)
    target_include_directories(${target} PRIVATE ${PROJECT_SOURCE_DIR}/interno)
    target_compile_features(${target} PUBLIC cxx_std_20)
    install(TARGETS ${target} EXPORT TelieraTargets
            ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR}
            LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR})
    foreach(header IN LISTS arg_HEADERS)
        set_property(GLOBAL APPEND PROPERTY TELIERA_HEADERS ${header})
        get_filename_component(cartella ${header} DIRECTORY)
        install(FILES ${PROJECT_SOURCE_DIR}/include/teliera/${header}
                DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}/teliera/${cartella})
    endforeach()
endfunction()

# Stops the configuration when a header of include/teliera/ is no module's: it would be missing
# from the installed package. Called once every module is added.
function(teliera_verifica_headers)
    file(GLOB_RECURSE presenti RELATIVE ${PROJECT_SOURCE_DIR}/include/teliera
         ${PROJECT_SOURCE_DIR}/include/teliera/*.h)
    get_property(dichiarati GLOBAL PROPERTY TELIERA_HEADERS)
    list(REMOVE_ITEM presenti ${dichiarati})
    if(presenti)
        message(FATAL_ERROR "headers of include/teliera/ that no module installs: ${presenti}")
    endif()
endfunction()
