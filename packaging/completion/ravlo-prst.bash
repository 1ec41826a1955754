# SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
# SPDX-License-Identifier: GPL-3.0-or-later
# bash completion for ravlo-prst: its commands, the library's actions, each one's options, bank
# files (.prst) and folders where it takes them.

_ravlo_prst_files()
{
    # Bank files and the folders that may hold them.
    local IFS=$'\n'
    COMPREPLY+=($(compgen -f -X '!*.prst' -- "$1") $(compgen -d -- "$1"))
}

_ravlo_prst()
{
    local cur prev
    cur="${COMP_WORDS[COMP_CWORD]}"
    prev="${COMP_WORDS[COMP_CWORD - 1]}"
    COMPREPLY=()
    if [ "$COMP_CWORD" -eq 1 ]; then
        COMPREPLY=($(compgen -W 'info verify rewrite extract merge library --help --version' -- "$cur"))
        return
    fi
    local command="${COMP_WORDS[1]}" action="${COMP_WORDS[2]:-}"
    case "$prev" in
        --library)
            local IFS=$'\n'
            COMPREPLY=($(compgen -d -- "$cur"))
            return
            ;;
        --wait | --near | --collection | --default)
            return
            ;;
    esac
    case "$command" in
        info)
            [[ "$cur" == -* ]] && COMPREPLY=($(compgen -W '--json --help' -- "$cur")) || _ravlo_prst_files "$cur"
            ;;
        verify | rewrite | extract | merge)
            [[ "$cur" == -* ]] && COMPREPLY=($(compgen -W '--help' -- "$cur")) || _ravlo_prst_files "$cur"
            ;;
        library)
            if [ "$COMP_CWORD" -eq 2 ]; then
                COMPREPLY=($(compgen -W 'list import duplicates backup backups restore merge-driver merges collections collection bank --help' -- "$cur"))
                return
            fi
            local options
            case "$action" in
                list) options='--library --json --check --collection' ;;
                import) options='--library --wait' ;;
                duplicates) options='--near --json --library' ;;
                backup | restore) options='--library' ;;
                merge-driver) options='' ;;
                merges) options='--library --json' ;;
                backups) options='--library --json --check' ;;
                collections) options='--library --json' ;;
                collection) options='--library --wait' ;;
                bank) options='--library --collection --default' ;;
                *) return ;;
            esac
            if [[ "$cur" == -* ]]; then
                COMPREPLY=($(compgen -W "$options --help" -- "$cur"))
            elif [ "$action" = import ] || [ "$action" = merge-driver ] || [ "$action" = bank ]; then
                _ravlo_prst_files "$cur"
            elif [ "$action" = collection ] && [ "$prev" = collection ]; then
                COMPREPLY=($(compgen -W 'add remove' -- "$cur"))
            fi
            ;;
    esac
}

complete -o filenames -F _ravlo_prst ravlo-prst
