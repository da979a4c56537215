# bash completion for teliera: its commands, then the options of the command given.

_teliera() {
    local cur=${COMP_WORDS[COMP_CWORD]} prev=${COMP_WORDS[COMP_CWORD-1]}
    # One line per command: its name and its options. A new command is one more line.
    local -A opzioni=(
        [nodux]=""
        [sviluppo]=""
        [xml]=""
        [valida]=""
        [leggi-nodux]=""
        [totali]=""
        [comprimi]="--xml"
        [wif-nota]="--trama --lettere"
        [nota-wif]="--trama --colori -o"
        [filati]="--lunghezza --fili --sfrido --titolo --accorciamento --prezzo --csv"
        [orditura]="--cantra --fili --lunghezza --sfrido --riduzione --altezza --diretta --subbi --csv -o --articolo --colori"
        [tartan-nota]="--pivot --trama --lettere"
        [nota-tartan]=""
        [stampa]="-o --articolo --logo --anteprima --colori --riepilogo --lunghezza --fili --sfrido --titolo"
        [disegna]="--colori -o"
        [tessuto]="--trama --armatura --colori --scala --fili --trame -o"
    )
    COMPREPLY=()
    if ((COMP_CWORD == 1)); then
        mapfile -t COMPREPLY < <(compgen -W "${!opzioni[*]} --help" -- "$cur")
        return
    fi
    local file=0
    case $prev in
        --articolo | --lettere | --colori | --lunghezza | --fili | --sfrido | --titolo | --scala | --trame | \
            --accorciamento | --prezzo | --cantra | --riduzione | --altezza | --subbi)
            # A free text, a colour list or a number: nothing to offer.
            return
            ;;
        --pivot)
            mapfile -t COMPREPLY < <(compgen -W "intero mezzo" -- "$cur")
            return
            ;;
        --armatura)
            mapfile -t COMPREPLY < <(compgen -W "tela saia2/2 saia2/1 saia3/1 panama2/2 raso5" -- "$cur")
            return
            ;;
        -o | --logo | --anteprima) file=1 ;;
        # The weft's file for tessuto; a switch for wif-nota and nota-wif.
        --trama) [[ ${COMP_WORDS[1]} == tessuto ]] && file=1 ;;
    esac
    if ((!file)) && [[ $cur == -* ]]; then
        mapfile -t COMPREPLY < <(compgen -W "${opzioni[${COMP_WORDS[1]}]}" -- "$cur")
        return
    fi
    compopt -o filenames 2>/dev/null
    mapfile -t COMPREPLY < <(compgen -f -- "$cur")
}
complete -F _teliera teliera
