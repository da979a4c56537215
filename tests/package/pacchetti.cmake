# Makes the Debian packages from the build tree, unpacks each into a scratch root and uses what
# they hold from there: the tool, its manual page and completion, the demo. Every command that
# the tool's --help lists must be in the manual page and in the completion.
file(REMOVE_RECURSE "${WORK_DIR}")

include(${CMAKE_CURRENT_LIST_DIR}/esegui.cmake)

function(expect testo atteso cosa)
    string(FIND "${testo}" "${atteso}" at)
    if(at EQUAL -1)
        message(FATAL_ERROR "${cosa} lacks '${atteso}':\n${testo}")
    endif()
endfunction()

run(${CPACK} -G DEB --config "${BUILD_DIR}/CPackConfig.cmake" -B "${WORK_DIR}/deb")
set(root "${WORK_DIR}/root")
set(documenti "")
if(DOCUMENTI)
    set(documenti libteliera-doc)
endif()
foreach(pacchetto ${LIBRERIE} libteliera-dev teliera teliera-demo ${documenti})
    file(GLOB deb "${WORK_DIR}/deb/${pacchetto}_*.deb")
    if(NOT deb)
        message(FATAL_ERROR "no package ${pacchetto} in ${WORK_DIR}/deb")
    endif()
    run(dpkg-deb -x "${deb}" "${root}")
    list(APPEND debs "${deb}")
endforeach()
foreach(file lib/cmake/Teliera/TelieraConfig.cmake include/teliera/control.h ${PLUGIN}
             libexec/teliera/teliera-grafica
             share/applications/teliera-demo.desktop share/icons/hicolor/scalable/apps/teliera.svg
             share/teliera/translations/teliera_en.qm)
    if(NOT EXISTS "${root}/usr/${file}")
        message(FATAL_ERROR "the packages do not hold /usr/${file}")
    endif()
endforeach()

# The programs' packages bring the libraries' packages in, which dpkg-shlibdeps cannot name; and
# each library's package carries its symbols.
foreach(deb IN LISTS debs)
    if(deb MATCHES "/teliera(-demo)?_")
        run(dpkg-deb -f "${deb}" Depends)
        foreach(libreria IN LISTS LIBRERIE)
            expect("${last_output}" "${libreria} (= " "the Depends of ${deb}")
        endforeach()
    endif()
endforeach()
foreach(libreria IN LISTS LIBRERIE)
    file(GLOB deb "${WORK_DIR}/deb/${libreria}_*.deb")
    run(dpkg-deb -I "${deb}" symbols)
    expect("${last_output}" " ${libreria} #MINVER#" "the symbols of ${libreria}")
endforeach()

# The API reference, the control's page among it.
if(DOCUMENTI)
    foreach(pagina index.html classteliera_1_1Teliera.html)
        if(NOT EXISTS "${root}/usr/share/doc/libteliera-doc/html/${pagina}")
            message(FATAL_ERROR "libteliera-doc does not hold html/${pagina}")
        endif()
    endforeach()
endif()

# The programs find the packaged shared libraries there, as a system finds them in /usr/lib.
cartella_librerie("${root}/usr" librerie_impacchettate)
set(ENV{LD_LIBRARY_PATH} "${librerie_impacchettate}")
set(teliera "${root}/usr/bin/teliera")
run("${teliera}" nodux "${EXAMPLES}/ordito.xml")
if(NOT last_output STREQUAL "4A(2B2C)*3 (1D(2A1E)*2 )*2 4A\n")
    message(FATAL_ERROR "unexpected output of the packaged tool: '${last_output}'")
endif()
# A drawing command runs the packaged program that holds Qt, found from the tool's own place.
run("${teliera}" disegna "${EXAMPLES}/ordito.xml" -o "${WORK_DIR}/ordito.png")
file(READ "${WORK_DIR}/ordito.png" firma LIMIT 4 HEX)
if(NOT firma STREQUAL "89504e47")
    message(FATAL_ERROR "the packaged tool's disegna wrote no PNG: '${firma}'\n${last_error}")
endif()
run(${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen "${root}/usr/bin/teliera-demo" --help)
expect("${last_output}" "--istantanea" "the packaged demo's --help")
run(${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen "${root}/usr/bin/teliera-demo" --lingua en
    --help)
expect("${last_output}" "Editor of warping and weaving notes." "the packaged demo in English")

run(${CMAKE_COMMAND} -E env MANWIDTH=100 man -l -P cat "${root}/usr/share/man/man1/teliera.1.gz")
set(manuale "${last_output}")
if(NOT last_error STREQUAL "")
    message(FATAL_ERROR "the manual page has errors:\n${last_error}")
endif()

# What bash offers after `teliera <parola>`, through the packaged completion.
function(completa parole)
    # One statement a line: run() takes its arguments as a list, split at semicolons.
    run(bash -c "source '${root}/usr/share/bash-completion/completions/teliera'
                 COMP_WORDS=(teliera ${parole})
                 COMP_CWORD=$((\${#COMP_WORDS[@]} - 1))
                 _teliera
                 echo \"\${COMPREPLY[*]}\"")
    string(STRIP "${last_output}" offerte)
    set(offerte "${offerte}" PARENT_SCOPE)
endfunction()
completa("'' ")
set(comandi_completati " ${offerte} ")

run("${teliera}" --help)
string(REGEX MATCHALL "\n  [a-z][a-z-]*" righe "${last_output}")
list(LENGTH righe n)
if(n LESS 5)
    message(FATAL_ERROR "no commands found in the tool's --help:\n${last_output}")
endif()
foreach(riga IN LISTS righe)
    string(STRIP "${riga}" comando)
    expect("${comandi_completati}" " ${comando} " "the completion of the command name")
    expect("${manuale}" "${comando} " "the manual page")
endforeach()

foreach(caso "com|comprimi" "stampa --a|--articolo --anteprima" "wif-nota --|--trama --lettere"
             "wif-nota --trama --|--trama --lettere" "nota-wif --trama -|--trama --colori -o"
             "nodux --|")
    string(REPLACE "|" ";" caso "${caso}")
    list(GET caso 0 parole)
    list(LENGTH caso lunghezza)
    set(atteso "")
    if(lunghezza GREATER 1)
        list(GET caso 1 atteso)
    endif()
    completa("${parole}")
    if(NOT offerte STREQUAL atteso)
        message(FATAL_ERROR "completing 'teliera ${parole}' offers '${offerte}', not '${atteso}'")
    endif()
endforeach()

if(LINTIAN)
    # No error nor warning, and none of the hardening tags, which are informational.
    run("${LINTIAN}" --fail-on error,warning --info ${debs})
    string(REGEX MATCHALL "[^\n]*hardening[^\n]*" indurimento "${last_output}")
    if(indurimento)
        message(FATAL_ERROR "lintian finds the programs not hardened:\n${indurimento}")
    endif()
endif()
