file(REMOVE_RECURSE "${WORK_DIR}")

include(${CMAKE_CURRENT_LIST_DIR}/esegui.cmake)

run(${CMAKE_COMMAND} --install "${BUILD_DIR}" --prefix "${WORK_DIR}/prefix")
if(PLUGIN AND NOT EXISTS "${WORK_DIR}/prefix/${PLUGIN}")
    message(FATAL_ERROR "the Designer plugin is not installed as ${PLUGIN}")
endif()
cartella_librerie("${WORK_DIR}/prefix" librerie)
set(ambiente ${CMAKE_COMMAND} -E env "LD_LIBRARY_PATH=${librerie}" QT_QPA_PLATFORM=offscreen)

run(${CMAKE_COMMAND} -S "${HOST_DIR}" -B "${WORK_DIR}/host" -G "${GENERATOR}"
    "-DCMAKE_PREFIX_PATH=${WORK_DIR}/prefix"
    # Libraries built with sanitizers need the host linked with them too.
    "-DCMAKE_EXE_LINKER_FLAGS=${HOST_FLAGS}")
run(${CMAKE_COMMAND} --build "${WORK_DIR}/host")
run(${ambiente} "${WORK_DIR}/host/host_nota")
if(NOT last_output STREQUAL "2A(1B1C)*4 5D\n")
    message(FATAL_ERROR "unexpected output of the host program: '${last_output}'")
endif()

if(EXISTS "${WORK_DIR}/host/host_teliera")
    run(${ambiente} "${WORK_DIR}/host/host_teliera")
    if(NOT last_output STREQUAL "2A3B 2 1\n")
        message(FATAL_ERROR "unexpected output of the control host: '${last_output}'")
    endif()
    run(${ambiente} "${WORK_DIR}/host/host_modulo")
    if(NOT last_output STREQUAL "1 3368601 0 1 15 1\n")
        message(FATAL_ERROR "unexpected output of the Designer form host: '${last_output}'")
    endif()
endif()

# The model alone, on a machine without Qt: found, built, and linking nothing of Qt or libpng.
set(modello "${WORK_DIR}/host_modello")
function(configura_modello esito_atteso componenti versione)
    file(REMOVE_RECURSE "${modello}")
    execute_process(COMMAND ${CMAKE_COMMAND} -S "${HOST_DIR}/../host_modello" -B "${modello}"
                            -G "${GENERATOR}" "-DCMAKE_PREFIX_PATH=${WORK_DIR}/prefix"
                            -DCMAKE_DISABLE_FIND_PACKAGE_Qt6=ON
                            "-DTELIERA_COMPONENTI=${componenti}" "-DTELIERA_VERSIONE=${versione}"
                            "-DCMAKE_EXE_LINKER_FLAGS=${HOST_FLAGS}"
                    RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
    if(esito_atteso STREQUAL "riesce" AND NOT rc EQUAL 0)
        message(FATAL_ERROR "find_package(Teliera ${versione} COMPONENTS ${componenti}) "
                            "failed:\n${out}\n${err}")
    elseif(NOT esito_atteso STREQUAL "riesce")
        string(FIND "${err}" "${esito_atteso}" dove)
        if(rc EQUAL 0 OR dove EQUAL -1)
            message(FATAL_ERROR "find_package(Teliera ${versione} COMPONENTS ${componenti}) "
                                "does not fail saying '${esito_atteso}':\n${err}")
        endif()
    endif()
endfunction()
configura_modello(riesce model "")
run(${CMAKE_COMMAND} --build "${modello}")
run(${ambiente} "${modello}/host_nota")
if(NOT last_output STREQUAL "2A(1B1C)*4 5D\n")
    message(FATAL_ERROR "unexpected output of the model host: '${last_output}'")
endif()
run(readelf -d "${modello}/host_nota")
if(last_output MATCHES "Qt6|png")
    message(FATAL_ERROR "the model host links Qt or libpng:\n${last_output}")
endif()
# 0.x: compatible within the minor version only.
string(REGEX MATCH "^[0-9]+\\.[0-9]+" minore "${VERSIONE}")
configura_modello(riesce model "${minore}")
if(VERSIONE MATCHES "^0\\.([0-9]+)")
    math(EXPR successiva "${CMAKE_MATCH_1} + 1")
    configura_modello("compatible with requested version \"0.${successiva}\"" model
                      "0.${successiva}")
    if(CMAKE_MATCH_1 GREATER 0)
        math(EXPR precedente "${CMAKE_MATCH_1} - 1")
        configura_modello("compatible with requested version \"0.${precedente}\"" model
                          "0.${precedente}")
    endif()
endif()
# A package built with Qt names Qt as missing on this machine; one built without it, itself.
if(CON_QT)
    configura_modello("The component control needs Qt 6" "model;control" "")
else()
    configura_modello("The component control is missing: this Teliera was built without Qt"
                      "model;control" "")
endif()
configura_modello("Teliera has no component tessitura" "tessitura" "")

# The pkg-config files, for a host built without CMake.
find_program(PKG_CONFIG pkg-config)
if(PKG_CONFIG)
    file(GLOB_RECURSE pc "${WORK_DIR}/prefix/teliera-model.pc")
    cmake_path(GET pc PARENT_PATH cartella_pc)
    set(pkg ${CMAKE_COMMAND} -E env "PKG_CONFIG_PATH=${cartella_pc}" ${PKG_CONFIG})
    run(${pkg} --modversion teliera-model)
    string(STRIP "${last_output}" versione_pc)
    if(NOT versione_pc STREQUAL VERSIONE)
        message(FATAL_ERROR "teliera-model.pc says version '${versione_pc}'")
    endif()
    run(${pkg} --cflags --libs teliera-model)
    separate_arguments(opzioni UNIX_COMMAND "${last_output}")
    run(c++ -std=c++20 ${HOST_FLAGS} "${HOST_DIR}/main.cpp" ${opzioni} -o "${WORK_DIR}/host_pc")
    run(${ambiente} "${WORK_DIR}/host_pc")
    if(NOT last_output STREQUAL "2A(1B1C)*4 5D\n")
        message(FATAL_ERROR "unexpected output of the pkg-config host: '${last_output}'")
    endif()
    if(EXISTS "${cartella_pc}/teliera-control.pc")
        run(${pkg} --cflags --libs teliera-control)
        separate_arguments(opzioni UNIX_COMMAND "${last_output}")
        run(c++ -std=c++20 -fPIC ${HOST_FLAGS} "${HOST_DIR}/teliera.cpp" ${opzioni}
            -o "${WORK_DIR}/host_pc_teliera")
        run(${ambiente} "${WORK_DIR}/host_pc_teliera")
        if(NOT last_output STREQUAL "2A3B 2 1\n")
            message(FATAL_ERROR "unexpected output of the pkg-config control host: '${last_output}'")
        endif()
    endif()
endif()
