# Builds the host of the embedding guide from the page alone: the code blocks marked
# `<!-- file: NAME -->` become its files, it is built against the installed package, run on the
# offscreen platform, and must print the block marked `<!-- output -->`.
include(${CMAKE_CURRENT_LIST_DIR}/../package/esegui.cmake)
file(REMOVE_RECURSE "${WORK_DIR}")
file(READ "${PAGINA}" pagina)

# The fenced block that follows the marker, with nothing but a line end between them.
function(blocco marca variabile)
    set(testa "<!-- ${marca} -->\n```")
    string(FIND "${pagina}" "${testa}" inizio)
    if(inizio EQUAL -1)
        message(FATAL_ERROR "${PAGINA} has no code block right after '<!-- ${marca} -->'")
    endif()
    string(LENGTH "${testa}" lunghezza)
    math(EXPR inizio "${inizio} + ${lunghezza}")
    string(SUBSTRING "${pagina}" ${inizio} -1 resto)
    string(FIND "${resto}" "\n" fine_testa)
    math(EXPR corpo "${fine_testa} + 1")
    string(SUBSTRING "${resto}" ${corpo} -1 resto)
    string(FIND "${resto}" "\n```" fine)
    if(fine EQUAL -1)
        message(FATAL_ERROR "the block after '<!-- ${marca} -->' is not closed")
    endif()
    math(EXPR fine "${fine} + 1")
    string(SUBSTRING "${resto}" 0 ${fine} testo)
    set(${variabile} "${testo}" PARENT_SCOPE)
endfunction()

string(REGEX MATCHALL "<!-- file: [-A-Za-z0-9_.]+ -->" marche "${pagina}")
set(sorgenti "${WORK_DIR}/sorgenti")
foreach(marca IN LISTS marche)
    string(REGEX REPLACE "<!-- (file: [^ ]+) -->" "\\1" marca "${marca}")
    blocco("${marca}" testo)
    string(REPLACE "file: " "" nome "${marca}")
    file(WRITE "${sorgenti}/${nome}" "${testo}")
endforeach()
foreach(necessario CMakeLists.txt main.cpp)
    if(NOT EXISTS "${sorgenti}/${necessario}")
        message(FATAL_ERROR "${PAGINA} gives no ${necessario}")
    endif()
endforeach()
blocco(output atteso)

run(${CMAKE_COMMAND} --install "${BUILD_DIR}" --prefix "${WORK_DIR}/prefix")
run(${CMAKE_COMMAND} -S "${sorgenti}" -B "${WORK_DIR}/build" -G "${GENERATOR}"
    "-DCMAKE_PREFIX_PATH=${WORK_DIR}/prefix" "-DCMAKE_EXE_LINKER_FLAGS=${HOST_FLAGS}")
run(${CMAKE_COMMAND} --build "${WORK_DIR}/build")

cartella_librerie("${WORK_DIR}/prefix" librerie)
file(READ "${sorgenti}/CMakeLists.txt" progetto)
if(NOT progetto MATCHES "add_executable\\(([A-Za-z0-9_]+)")
    message(FATAL_ERROR "the guide's CMakeLists.txt makes no program")
endif()
set(programma "${WORK_DIR}/build/${CMAKE_MATCH_1}")
execute_process(COMMAND ${CMAKE_COMMAND} -E env "LD_LIBRARY_PATH=${librerie}"
                        QT_QPA_PLATFORM=offscreen ${programma}
                WORKING_DIRECTORY "${WORK_DIR}" RESULT_VARIABLE rc OUTPUT_VARIABLE uscita
                ERROR_VARIABLE errori)
if(NOT rc EQUAL 0 OR NOT uscita STREQUAL atteso)
    message(FATAL_ERROR "the guide's host (${programma}) exited with ${rc} and printed\n"
                        "${uscita}\ninstead of\n${atteso}\n${errori}")
endif()
file(READ "${WORK_DIR}/ordito.pdf" inizio_pdf LIMIT 5)
if(NOT inizio_pdf MATCHES "^%PDF-")
    message(FATAL_ERROR "the guide's host wrote no PDF")
endif()
