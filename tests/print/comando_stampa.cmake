# teliera stampa end to end: the PDF's text through pdftotext, the preview file, the exit statuses.
file(REMOVE_RECURSE "${WORK_DIR}")
file(MAKE_DIRECTORY "${WORK_DIR}")

function(teliera expected_rc)
    execute_process(COMMAND "${TELIERA}" ${ARGN} RESULT_VARIABLE rc ERROR_VARIABLE err
                    OUTPUT_VARIABLE out)
    if(NOT rc EQUAL expected_rc)
        message(FATAL_ERROR "teliera ${ARGN}: status ${rc}, expected ${expected_rc}\n${err}")
    endif()
    set(last_err "${err}" PARENT_SCOPE)
endfunction()

function(page_text pdf page var)
    execute_process(COMMAND pdftotext -f ${page} -l ${page} -layout "${pdf}" -
                    OUTPUT_VARIABLE out RESULT_VARIABLE rc)
    if(NOT rc EQUAL 0)
        message(FATAL_ERROR "pdftotext failed on ${pdf}")
    endif()
    set(${var} "${out}" PARENT_SCOPE)
endfunction()

function(expect_in text pattern)
    string(FIND "${text}" "${pattern}" at)
    if(at EQUAL -1)
        message(FATAL_ERROR "'${pattern}' not in:\n${text}")
    endif()
endfunction()

function(expect_match text regex)
    if(NOT text MATCHES "${regex}")
        message(FATAL_ERROR "'${regex}' not in:\n${text}")
    endif()
endfunction()

# A note of 120 thread entries: more than one page.
string(REPEAT "<Filo><CodiceFilato>B</CodiceFilato><NumeroFili>7</NumeroFili></Filo>" 120 fili)
file(WRITE "${WORK_DIR}/lunga.xml" "<?xml version=\"1.0\"?><Nota>${fili}</Nota>")

teliera(0 stampa "${EXAMPLES}/ordito.xml" -o "${WORK_DIR}/ordito.pdf" --articolo "Camicia 7"
        --anteprima "${WORK_DIR}/ordito.png")
page_text("${WORK_DIR}/ordito.pdf" 1 p1)
expect_in("${p1}" "Scheda articolo Camicia 7")
expect_in("${p1}" "Pag. 1")
# The repeat label stands clear of the thread label on paper, as on the screen.
expect_match("${p1}" "\n *2C +x3 ")
expect_in("${p1}" "riga")
if(NOT EXISTS "${WORK_DIR}/ordito.png")
    message(FATAL_ERROR "no preview written")
endif()

teliera(0 stampa "${WORK_DIR}/lunga.xml" -o "${WORK_DIR}/lunga.pdf")
page_text("${WORK_DIR}/lunga.pdf" 2 p2)
expect_in("${p2}" "Pag. 2")
expect_in("${p2}" "7B")

teliera(2 stampa "${EXAMPLES}/ordito.xml")
expect_in("${last_err}" "manca -o")
teliera(2 stampa "${EXAMPLES}/ordito.xml" -o "${WORK_DIR}/x.pdf" --colore rosso)
teliera(1 stampa "${EXAMPLES}/ordito.xml" -o "${WORK_DIR}/x.pdf" --logo "${WORK_DIR}/manca.png")
teliera(1 stampa "${WORK_DIR}/manca.xml" -o "${WORK_DIR}/x.pdf")
teliera(1 stampa "${EXAMPLES}/ordito.xml" -o "${WORK_DIR}/nessuna/cartella/x.pdf")
if(EXISTS "${WORK_DIR}/x.pdf" OR EXISTS "${WORK_DIR}/x.pdf.parziale")
    message(FATAL_ERROR "a failed printout left a file behind")
endif()
