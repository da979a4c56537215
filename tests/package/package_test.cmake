file(REMOVE_RECURSE "${WORK_DIR}")

function(run)
    execute_process(COMMAND ${ARGN} RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
    if(NOT rc EQUAL 0)
        message(FATAL_ERROR "failed: ${ARGN}\n${out}\n${err}")
    endif()
    set(last_output "${out}" PARENT_SCOPE)
endfunction()

run(${CMAKE_COMMAND} --install "${BUILD_DIR}" --prefix "${WORK_DIR}/prefix")
if(PLUGIN AND NOT EXISTS "${WORK_DIR}/prefix/${PLUGIN}")
    message(FATAL_ERROR "the Designer plugin is not installed as ${PLUGIN}")
endif()
# The host programs find the shared libraries in the scratch prefix, as a system finds them in
# its own library folder.
file(GLOB_RECURSE libreria "${WORK_DIR}/prefix/libteliera_model.so*")
list(GET libreria 0 libreria)
cmake_path(GET libreria PARENT_PATH cartella_librerie)
set(ambiente ${CMAKE_COMMAND} -E env "LD_LIBRARY_PATH=${cartella_librerie}" QT_QPA_PLATFORM=offscreen)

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
