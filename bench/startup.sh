#!/bin/sh
# Start-up time of Moravel: from launching the program to its main window being mapped on the
# screen, on a private Xvfb display. Prints each run and the median in milliseconds.
# usage: bench/startup.sh [BUILD_DIR] [RUNS]
set -eu
build=${1:-build}
runs=${2:-7}
program="$build/bin/moravel"
for tool in Xvfb xdotool; do
    command -v "$tool" >/dev/null || { echo "startup.sh needs $tool" >&2; exit 2; }
done

display=:$(( $$ % 1000 + 2000 ))
Xvfb "$display" -screen 0 1024x768x24 >/dev/null 2>&1 &
xvfb=$!
trap 'kill $xvfb 2>/dev/null' EXIT
sleep 1
export DISPLAY="$display"
if [ "$(id -u)" -eq 0 ]; then export QTWEBENGINE_DISABLE_SANDBOX=1; fi

times=""
i=0
while [ "$i" -lt "$runs" ]; do
    start=$(date +%s%N)
    "$program" >/dev/null 2>&1 &
    pid=$!
    # Poll without --sync: its half-second sleep would swamp the figure.
    until xdotool search --onlyvisible --name '^Moravel$' >/dev/null 2>&1; do :; done
    end=$(date +%s%N)
    kill "$pid"; wait "$pid" 2>/dev/null || true
    ms=$(( (end - start) / 1000000 ))
    echo "run $((i + 1)): ${ms} ms"
    times="$times $ms"
    i=$((i + 1))
done
median=$(printf '%s\n' $times | sort -n | awk '{a[NR]=$1} END {print a[int((NR+1)/2)]}')
echo "median: ${median} ms"
