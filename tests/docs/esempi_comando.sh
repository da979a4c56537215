#!/bin/bash
# Runs the examples of a page (the lines "$ COMMAND" in its code blocks, a trailing "\" going on
# to the next line) one after the other in one shell, in a scratch folder where
# build/apps/teliera/teliera is the command under test and examples/ the project's. What each
# prints, standard error included, must be the lines under it; a "..." line there stands for any
# lines. An example with nothing under it must succeed.
set -u
pagina=$1 teliera=$2 esempi=$3
cartella=$(mktemp -d)
trap 'rm -rf "$cartella"' EXIT
mkdir -p "$cartella/build/apps/teliera" "$cartella/docs"
ln -s "$teliera" "$cartella/build/apps/teliera/teliera"
ln -s "$esempi" "$cartella/examples"
cd "$cartella" || exit 1

falliti=0
esempi_visti=0
comando=""
atteso=()

# Lines of the output, in order, that the expected lines name; "..." skips any number.
corrisponde() {
    local -a uscita
    mapfile -t uscita <"$cartella/.uscita"
    local i=0 salto=0 riga
    for riga in "${atteso[@]}"; do
        if [[ $riga == "..." ]]; then
            salto=1
            continue
        fi
        while ((salto && i < ${#uscita[@]})) && [[ ${uscita[i]} != "$riga" ]]; do
            ((i++))
        done
        ((i < ${#uscita[@]})) && [[ ${uscita[i]} == "$riga" ]] || return 1
        ((i++))
        salto=0
    done
    ((salto || i == ${#uscita[@]}))
}

esegui() {
    [[ -z $comando ]] && return
    ((esempi_visti++))
    eval "$comando" >"$cartella/.uscita" 2>&1
    local stato=$?
    if ((${#atteso[@]} == 0)); then
        ((stato == 0)) || { echo "exit status $stato: $comando" >&2; cat .uscita >&2; ((falliti++)); }
    elif ! corrisponde; then
        echo "example: $comando" >&2
        printf 'expected:\n' >&2
        printf '  %s\n' "${atteso[@]}" >&2
        printf 'got:\n' >&2
        sed 's/^/  /' .uscita >&2
        ((falliti++))
    fi
    comando=""
    atteso=()
}

in_blocco=0
continua=0
while IFS= read -r riga; do
    if [[ $riga == '```'* ]]; then
        ((in_blocco)) && esegui
        in_blocco=$((!in_blocco))
    elif ((in_blocco && continua)); then
        comando+=" ${riga#"${riga%%[![:space:]]*}"}"
    elif ((in_blocco)) && [[ $riga == '$ '* ]]; then
        esegui
        comando=${riga#'$ '}
    elif ((in_blocco)) && [[ -n $comando ]]; then
        atteso+=("$riga")
    fi
    if ((in_blocco)) && [[ $riga == *'\' && -n $comando ]]; then
        comando=${comando%'\'}
        continua=1
    else
        continua=0
    fi
done <"$pagina"

if ((esempi_visti == 0)); then
    echo "no examples found in $pagina" >&2
    exit 1
fi
((falliti == 0))
