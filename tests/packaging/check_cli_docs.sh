#!/bin/bash
# The manual page and the bash completion of moravel-cli against the program itself: every
# command of "moravel-cli --help" has its entry in the manual page, which groff reads without a
# warning, and completes in bash.
# usage: check_cli_docs.sh MORAVEL_CLI MANUAL_PAGE COMPLETION
set -eu
cli=$1
page=$2
completion=$3
failed=0
fail() {
    echo "FAIL: $*" >&2
    failed=1
}

commands=$("$cli" --help | sed -n '/^命令：/,$ s/^  \([a-z][a-z0-9-]*\) .*/\1/p' | sort -u)
[ "$(echo "$commands" | wc -w)" -ge 10 ] || fail "--help lists too few commands: $commands"

for command in $commands; do
    # An entry is a .TP line followed by the command's name in bold.
    grep -A1 '^\.TP$' "$page" | grep -q "^\.BI\? \"\?$command\b" ||
        fail "the manual page has no entry for '$command'"
done
warnings=$(LC_ALL=C.UTF-8 groff -k -man -Tutf8 -ww -z "$page" 2>&1)
[ -z "$warnings" ] || fail "groff: $warnings"

# Completes the words as bash would at the end of the line; prints the candidates sorted.
complete_line() {
    PATH="$(dirname "$cli"):$PATH" bash -c '
        source /usr/share/bash-completion/bash_completion
        source "$1"
        shift
        COMP_WORDS=("$@")
        COMP_CWORD=$((${#COMP_WORDS[@]} - 1))
        COMP_LINE="${COMP_WORDS[*]}"
        COMP_POINT=${#COMP_LINE}
        _moravel_cli moravel-cli "${COMP_WORDS[COMP_CWORD]}" "${COMP_WORDS[COMP_CWORD - 1]}"
        printf "%s\n" "${COMPREPLY[@]}" | sort' _ "$completion" "$@"
}
expect() {
    local wanted=$1
    shift
    local got
    got=$(complete_line "$@" | tr '\n' ' ')
    [ "$got" = "$wanted " ] || fail "completing '$*': '$got', expected '$wanted'"
}

[ "$(complete_line moravel-cli '' | grep -v '^--')" = "$commands" ] ||
    fail "the completion does not offer exactly the commands of --help"
expect "number" moravel-cli nu
expect "--help --version" moravel-cli --
expect "female" moravel-cli bazi 1984-05-01 08:00 fe
expect "--zi-same-day" moravel-cli bazi 1984-05-01 08:00 male --
expect "male" moravel-cli ziwei 1990-01-01 8 m
expect "blood" moravel-cli pair bl
expect "A AB" moravel-cli pair blood A
expect "--terms" moravel-cli ics 2027 --t
expect "birthday blood" moravel-cli person b
expect "--blood --born" moravel-cli person blood --surname 王 --b
expect "AB型" moravel-cli person blood --blood AB
exit $failed
