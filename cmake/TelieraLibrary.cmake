# teliera_add_library(<module> [STATIC] <sources>... [HEADERS <headers>...] [USES <modules>...]
#                     [LINKS <targets>...] [PRIVATE_LINKS <targets>...])
#
# The library teliera_<module>, reached as Teliera::<module> in the build and in the installed
# package: position independent, C++20, exported. HEADERS are the module's own public headers,
# named from include/teliera/: installed there with it, so that every module installs what it
# owns and nothing else leaves the build tree. The private headers that several modules share
# (interno/) are seen by the modules alone. USES names the Teliera modules it is built on,
# linked publicly; LINKS and PRIVATE_LINKS the other libraries.
#
# In the build tree a module does not see include/ as a whole: its HEADERS are linked into a
# folder of its own (moduli/<module>/include), and the module, and whatever links it, sees that
# folder and those of the modules it uses. An include of a header of a higher layer, or of a
# module not named in USES, is refused by the compiler.
#
# Symbols are hidden unless a public header marks them with the module's export macro,
# TELIERA_<MODULE>_EXPORT from the generated <teliera/<module>_export.h>. A module that is not
# forced STATIC follows BUILD_SHARED_LIBS and carries the project's version in its SONAME.
#
# The installed package has two parts: TelieraModelTargets, what builds without Qt, and
# TelieraQtTargets, the modules that link Qt, directly or through another module; so that
# find_package(Teliera COMPONENTS model) needs no Qt.
#
# Every module also gives Teliera::<module>_interno: the same compiled objects as a static
# archive over the other modules' archives, never installed, for the tests, benchmarks and
# fuzzers that reach a module's internals, which the shared library does not export.
function(teliera_add_library modulo)
    cmake_parse_arguments(PARSE_ARGV 1 arg "STATIC" "" "HEADERS;USES;LINKS;PRIVATE_LINKS")
    set(target teliera_${modulo})
    set(oggetti ${target}_oggetti)
    teliera_vetrina_headers(${modulo} vetrina ${arg_HEADERS})

    add_library(${oggetti} OBJECT ${arg_UNPARSED_ARGUMENTS})
    set_target_properties(${oggetti} PROPERTIES POSITION_INDEPENDENT_CODE ON
                          CXX_VISIBILITY_PRESET hidden VISIBILITY_INLINES_HIDDEN ON)
    target_compile_definitions(${oggetti} PRIVATE ${target}_EXPORTS)
    target_include_directories(${oggetti} PUBLIC $<BUILD_INTERFACE:${vetrina}>)
    target_include_directories(${oggetti} PRIVATE ${PROJECT_SOURCE_DIR}/interno)
    target_compile_features(${oggetti} PUBLIC cxx_std_20)
    set(usati "")
    set(usati_interni "")
    foreach(usato IN LISTS arg_USES)
        list(APPEND usati Teliera::${usato})
        list(APPEND usati_interni Teliera::${usato}_interno)
    endforeach()
    target_link_libraries(${oggetti} PUBLIC ${usati} ${arg_LINKS} PRIVATE ${arg_PRIVATE_LINKS})

    if(arg_STATIC)
        add_library(${target} STATIC $<TARGET_OBJECTS:${oggetti}>)
    else()
        add_library(${target} $<TARGET_OBJECTS:${oggetti}>)
        set_target_properties(${target} PROPERTIES
            VERSION ${PROJECT_VERSION} SOVERSION ${TELIERA_SOVERSION})
    endif()
    add_library(Teliera::${modulo} ALIAS ${target})
    set_target_properties(${target} PROPERTIES EXPORT_NAME ${modulo} OUTPUT_NAME ${target}
                          POSITION_INDEPENDENT_CODE ON)
    target_include_directories(${target} PUBLIC
        $<BUILD_INTERFACE:${vetrina}> $<INSTALL_INTERFACE:${CMAKE_INSTALL_INCLUDEDIR}>)
    target_compile_features(${target} PUBLIC cxx_std_20)
    target_link_libraries(${target} PUBLIC ${usati} ${arg_LINKS} PRIVATE ${arg_PRIVATE_LINKS})
    get_target_property(tipo ${target} TYPE)

    # The same objects as an archive, for the code that reaches the internals.
    if(tipo STREQUAL "STATIC_LIBRARY")
        add_library(Teliera::${modulo}_interno ALIAS ${target})
    else()
        add_library(${target}_interno STATIC EXCLUDE_FROM_ALL $<TARGET_OBJECTS:${oggetti}>)
        add_library(Teliera::${modulo}_interno ALIAS ${target}_interno)
        target_include_directories(${target}_interno PUBLIC ${vetrina})
        target_compile_features(${target}_interno PUBLIC cxx_std_20)
        target_link_libraries(${target}_interno PUBLIC ${usati_interni} ${arg_LINKS}
                              PRIVATE ${arg_PRIVATE_LINKS})
    endif()

    generate_export_header(${target} BASE_NAME ${target}
        EXPORT_FILE_NAME ${vetrina}/teliera/${modulo}_export.h)
    install(FILES ${vetrina}/teliera/${modulo}_export.h
            DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}/teliera COMPONENT dev)
    get_property(moduli_qt GLOBAL PROPERTY TELIERA_MODULI_QT)
    set(parte Model)
    foreach(usato IN LISTS arg_USES)
        if(usato IN_LIST moduli_qt)
            set(parte Qt)
        endif()
    endforeach()
    if(arg_LINKS MATCHES "Qt6::" OR arg_PRIVATE_LINKS MATCHES "Qt6::")
        set(parte Qt)
    endif()
    if(parte STREQUAL "Qt")
        set_property(GLOBAL APPEND PROPERTY TELIERA_MODULI_QT ${modulo})
    endif()
    install(TARGETS ${target} EXPORT Teliera${parte}Targets
            ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR} COMPONENT dev
            LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR} COMPONENT lib_${modulo}
                    NAMELINK_COMPONENT dev)
    if(NOT tipo STREQUAL "STATIC_LIBRARY")
        set_property(GLOBAL APPEND PROPERTY TELIERA_CONDIVISE ${modulo})
    endif()
    set_property(GLOBAL PROPERTY TELIERA_USA_${modulo} ${arg_USES})
    foreach(header IN LISTS arg_HEADERS)
        set_property(GLOBAL APPEND PROPERTY TELIERA_HEADERS ${header})
        get_filename_component(cartella ${header} DIRECTORY)
        install(FILES ${PROJECT_SOURCE_DIR}/include/teliera/${header}
                DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}/teliera/${cartella})
    endforeach()
endfunction()
# The folder that shows the public headers of `modulo` to itself and to the code that links it,
# in `variabile`: a symbolic link per header into include/teliera/, so that an edited header is
# seen at once. The links are made afresh at every configuration, so that a header taken from a
# module leaves its folder too; the generated export header stays, lest every source rebuild.
function(teliera_vetrina_headers modulo variabile)
    set(vetrina ${PROJECT_BINARY_DIR}/moduli/${modulo}/include)
    file(GLOB_RECURSE vecchi LIST_DIRECTORIES false ${vetrina}/*)
    list(REMOVE_ITEM vecchi ${vetrina}/teliera/${modulo}_export.h)
    if(vecchi)
        file(REMOVE ${vecchi})
    endif()
    foreach(header IN LISTS ARGN)
        get_filename_component(cartella ${vetrina}/teliera/${header} DIRECTORY)
        file(MAKE_DIRECTORY ${cartella})
        file(CREATE_LINK ${PROJECT_SOURCE_DIR}/include/teliera/${header}
             ${vetrina}/teliera/${header} SYMBOLIC)
    endforeach()
    set(${variabile} ${vetrina} PARENT_SCOPE)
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

# The modules built as shared libraries, in `variabile`: each has its Debian package, whose
# install component is lib_<module>.
function(teliera_moduli_condivisi variabile)
    get_property(condivise GLOBAL PROPERTY TELIERA_CONDIVISE)
    set(${variabile} ${condivise} PARENT_SCOPE)
endfunction()

# The Debian package of the shared library of `modulo`, named after its SONAME, in `variabile`.
function(teliera_pacchetto_libreria modulo variabile)
    string(REPLACE "_" "-" nome "libteliera-${modulo}${TELIERA_SOVERSION}")
    set(${variabile} ${nome} PARENT_SCOPE)
endfunction()
