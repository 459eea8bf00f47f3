#!/bin/sh
# Start-up time with the promotion panel: from launching a program to its main window being
# mapped, on a private Xvfb display, in one run for
#   - a bare Qt window of the same title and size (the floor),
#   - Moravel with no promotion server configured,
#   - Moravel with a local server serving a list (two pages per kind, flags "11"),
#   - Moravel with a local server that accepts connections and never answers.
# Prints each run and the median of each case in milliseconds.
# usage: bench/promotion_startup.sh [BUILD_DIR] [RUNS]
# Needs the build's moravel, minimal_window and local-http-server, Xvfb and xdotool.
set -eu
build=${1:-build}
runs=${2:-5}
bin="$build/bin"
for tool in Xvfb xdotool; do
    command -v "$tool" >/dev/null || { echo "promotion_startup.sh needs $tool" >&2; exit 2; }
done
for program in "$bin/moravel" "$bin/minimal_window" "$bin/local-http-server"; do
    [ -x "$program" ] || { echo "promotion_startup.sh needs $program (build it first)" >&2; exit 2; }
done

work=$(mktemp -d)
pids=""
cleanup() {
    for pid in $pids; do kill "$pid" 2>/dev/null || true; done
    rm -rf "$work"
}
trap cleanup EXIT INT TERM

display=:$(( $$ % 1000 + 2000 ))
Xvfb "$display" -screen 0 1024x768x24 -noreset >/dev/null 2>&1 &
pids="$pids $!"
export DISPLAY="$display"
tries=0
until xdotool getdisplaygeometry >/dev/null 2>&1; do
    tries=$((tries + 1))
    [ "$tries" -lt 200 ] || { echo "Xvfb did not start" >&2; exit 1; }
    sleep 0.05
done
if [ "$(id -u)" -eq 0 ]; then export QTWEBENGINE_DISABLE_SANDBOX=1; fi

# start_server NAME OPTIONS...: starts a local server and sets server_url to its address.
start_server() {
    out="$work/$1.url"
    shift
    "$bin/local-http-server" "$@" >"$out" 2>/dev/null &
    pids="$pids $!"
    until [ -s "$out" ]; do sleep 0.02; done
    server_url=$(head -n 1 "$out")
}

# A configuration folder whose settings name the promotion server (none when empty).
config_for() {
    folder="$work/config.$(date +%s%N)"
    mkdir -p "$folder/Moravel"
    if [ -n "$1" ]; then
        printf '[Addresses]\nPromotionServer=%s\n' "$1" >"$folder/Moravel/moravel.ini"
    fi
    echo "$folder"
}

# measure LABEL CONFIG_FOLDER PROGRAM: RUNS start-ups, each until the window is mapped.
measure() {
    label=$1
    config=$2
    program=$3
    times=""
    i=0
    while [ "$i" -lt "$runs" ]; do
        start=$(date +%s%N)
        XDG_CONFIG_HOME="$config" "$program" >/dev/null 2>&1 &
        pid=$!
        # Poll without --sync: its half-second sleep would swamp the figure.
        until xdotool search --onlyvisible --name '^Moravel$' >/dev/null 2>&1; do
            kill -0 "$pid" 2>/dev/null || { echo "$label: the program died" >&2; exit 1; }
        done
        end=$(date +%s%N)
        kill "$pid"
        wait "$pid" 2>/dev/null || true
        times="$times $(( (end - start) / 1000000 ))"
        i=$((i + 1))
    done
    median=$(printf '%s\n' $times | sort -n | awk '{a[NR]=$1} END {print a[int((NR+1)/2)]}')
    printf '%-34s median %5d ms   runs:%s\n' "$label" "$median" "$times"
}

start_server listing --flags 11
listing=$server_url
start_server silent --silent
silent=$server_url
measure "bare Qt window" "$(config_for '')" "$bin/minimal_window"
measure "Moravel, no server configured" "$(config_for '')" "$bin/moravel"
measure "Moravel, local server with a list" "$(config_for "$listing")" "$bin/moravel"
measure "Moravel, server never answers" "$(config_for "$silent")" "$bin/moravel"
