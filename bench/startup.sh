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
[ -x "$program" ] || { echo "startup.sh: no program at $program" >&2; exit 2; }

# Xvfb picks a free display and writes its number to fd 3 once it takes clients. -noreset
# keeps it from resetting whenever a run's program leaves, which a next run could meet halfway.
work=$(mktemp -d)
Xvfb -displayfd 3 -noreset -nolisten tcp -screen 0 1024x768x24 3>"$work/display" \
    >"$work/xvfb.log" 2>&1 &
xvfb=$!
trap 'kill $xvfb 2>/dev/null || true; rm -rf "$work"' EXIT
waited=0
until [ -s "$work/display" ]; do
    if ! kill -0 "$xvfb" 2>/dev/null; then
        echo "startup.sh: Xvfb did not start:" >&2
        cat "$work/xvfb.log" >&2
        exit 1
    fi
    if [ "$waited" -ge 200 ]; then
        echo "startup.sh: Xvfb is not ready after 20 s" >&2
        exit 1
    fi
    sleep 0.1
    waited=$((waited + 1))
done
export DISPLAY=":$(head -n 1 "$work/display")"
if [ "$(id -u)" -eq 0 ]; then export QTWEBENGINE_DISABLE_SANDBOX=1; fi

now_ms() { echo $(( $(date +%s%N) / 1000000 )); }

times=""
i=0
while [ "$i" -lt "$runs" ]; do
    start=$(now_ms)
    "$program" >"$work/moravel.log" 2>&1 &
    pid=$!
    # Poll without --sync: its half-second sleep would swamp the figure. A program that ends,
    # or shows no window within a minute, stops the benchmark instead of hanging it.
    until xdotool search --onlyvisible --name '^Moravel$' >/dev/null 2>&1; do
        if ! kill -0 "$pid" 2>/dev/null; then
            status=0
            wait "$pid" || status=$?
            echo "startup.sh: moravel ended with status $status before its window appeared:" >&2
            tail -n 20 "$work/moravel.log" >&2
            exit 1
        fi
        if [ $(( $(now_ms) - start )) -gt 60000 ]; then
            kill "$pid" 2>/dev/null || true
            echo "startup.sh: no Moravel window after 60 s" >&2
            exit 1
        fi
    done
    end=$(now_ms)
    kill "$pid"
    wait "$pid" 2>/dev/null || true
    ms=$((end - start))
    echo "run $((i + 1)): ${ms} ms"
    times="$times $ms"
    i=$((i + 1))
done
median=$(printf '%s\n' $times | sort -n | awk '{a[NR]=$1} END {print a[int((NR+1)/2)]}')
echo "median: ${median} ms"
