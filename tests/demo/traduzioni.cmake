# Every text of the sources has its translation: each .ts is brought up to date with lupdate in a
# scratch copy (so that a string added without running update_translations counts too), and no
# entry may be left unfinished; the committed file must be the one lupdate makes.
#   TRADUZIONI: list of "file.ts|source folder|source folder...", LUPDATE, WORK_DIR
file(REMOVE_RECURSE "${WORK_DIR}")
file(MAKE_DIRECTORY "${WORK_DIR}")
set(difetti "")
foreach(voce IN LISTS TRADUZIONI)
    string(REPLACE "|" ";" parti "${voce}")
    list(POP_FRONT parti ts)
    get_filename_component(nome "${ts}" NAME)
    set(copia "${WORK_DIR}/${nome}")
    file(COPY_FILE "${ts}" "${copia}")
    execute_process(COMMAND "${LUPDATE}" ${parti} -ts "${copia}" -locations none -no-obsolete
                            -source-language it_IT
                    RESULT_VARIABLE esito OUTPUT_VARIABLE uscita ERROR_VARIABLE uscita)
    if(NOT esito EQUAL 0)
        message(FATAL_ERROR "lupdate on ${nome} failed:\n${uscita}")
    endif()
    file(READ "${copia}" testo)
    # The source text of every entry left without a translation.
    string(REGEX MATCHALL "<source>[^<]*(<byte value=\"x[0-9a-f]+\"/>[^<]*)*</source>[ \n]*<translation type=\"unfinished\""
           mancanti "${testo}")
    foreach(m IN LISTS mancanti)
        string(REGEX REPLACE "^<source>(.*)</source>.*" "\\1" m "${m}")
        string(APPEND difetti "\n  ${nome}: ${m}")
    endforeach()
    string(FIND "${testo}" "type=\"unfinished\"" resto)
    if(NOT mancanti AND NOT resto EQUAL -1)
        string(APPEND difetti "\n  ${nome}: an unfinished entry")
    endif()
    # The program is built from the file as committed: it must be what lupdate makes of it.
    file(READ "${ts}" committed)
    if(NOT difetti AND NOT committed STREQUAL testo)
        string(APPEND difetti "\n  ${nome}: not up to date with the sources")
    endif()
endforeach()
if(difetti)
    message(FATAL_ERROR "texts without a translation:${difetti}\n"
        "Run `cmake --build <build> --target update_translations`, translate the new entries "
        "(Linguist, or by hand in the .ts) and commit the .ts files.")
endif()
