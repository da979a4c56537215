# bash completion for teliera: its commands, then the options of the command given.

_teliera() {
    local cur=${COMP_WORDS[COMP_CWORD]} prev=${COMP_WORDS[COMP_CWORD-1]}
    # One line per command: its name and its options. A new command is one more line.
    local -A opzioni=(
        [nodux]=""
        [sviluppo]=""
        [xml]=""
        [leggi-nodux]=""
        [totali]=""
        [comprimi]="--xml"
        [wif-nota]="--trama --lettere"
        [nota-wif]="--trama --colori -o"
        [stampa]="-o --articolo --logo --anteprima"
        [disegna]="-o"
    )
    COMPREPLY=()
    if ((COMP_CWORD == 1)); then
        mapfile -t COMPREPLY < <(compgen -W "${!opzioni[*]} --help" -- "$cur")
        return
    fi
    case $prev in
        --articolo | --lettere | --colori)
            # A free text or a colour list: nothing to offer.
            return
            ;;
        -o | --logo | --anteprima) ;;
        *)
            if [[ $cur == -* ]]; then
                mapfile -t COMPREPLY < <(compgen -W "${opzioni[${COMP_WORDS[1]}]}" -- "$cur")
                return
            fi
            ;;
    esac
    compopt -o filenames 2>/dev/null
    mapfile -t COMPREPLY < <(compgen -f -- "$cur")
}
complete -F _teliera teliera
