#!/usr/bin/env bash
# The bash completion of pellixc, driven as bash drives it: commands, subcommands, options of
# the command typed so far, and files by extension.
#   completion_test.sh COMPLETION_FILE PELLIXC
# No strict mode: the bash-completion library is not written for it.
completion=$1 pellixc=$2
[ -f /usr/share/bash-completion/bash_completion ] || { echo "bash-completion is not installed" >&2; exit 1; }
# shellcheck disable=SC1091
source /usr/share/bash-completion/bash_completion
# shellcheck disable=SC1090
source "$completion"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"
touch mod.tbx other.tbx icon.ico notes.txt
mkdir out

failures=0
expect() {
    local want=$1
    shift
    COMP_WORDS=("$pellixc" "$@")
    COMP_CWORD=$((${#COMP_WORDS[@]} - 1))
    COMP_LINE="${COMP_WORDS[*]}"
    COMP_POINT=${#COMP_LINE}
    COMPREPLY=()
    _pellixc
    local got
    got=$(printf '%s\n' "${COMPREPLY[@]}" | sort | xargs)
    if [ "$got" != "$want" ]; then
        echo "FAIL: pellixc $* -> '$got', want '$want'" >&2
        failures=$((failures + 1))
    fi
}

expect "build compile games img inspect install lint mods project res uninstall" ""
expect "img inspect install" i
expect "--help --version" --
expect "add delete extract list" img ""
expect "set-icon" res s
expect "--compress --game-versions --help --icon --no-compress --output" build mod.tbx --
expect "1.0 1.1" build mod.tbx --game-versions 1
expect "--any-version --help" install setup.exe --
expect "--help --output" img extract a.img --
expect "--files --help --project" lint script.txt --
expect "mod.tbx other.tbx out" build ""
expect "icon.ico out" build mod.tbx --icon ""
expect "out" img extract a.img x.dff -o ""
expect "--help --json" games --
expect "" games ""
[ "$failures" = 0 ]
