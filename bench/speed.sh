#!/bin/sh
# Start-up and batch figures of Moravel, each beside its anchor measured in the same run:
#   - start-up until the main window is mapped, and peak resident memory after idling, against a
#     bare Qt window of the same title and size (bench/minimal_window), the runs interleaved; and
#     beside them the same window showing one line of Chinese (minimal_window --text), the
#     least any window that shows Chinese pays;
#   - the first 四柱八字排盘 chart of a run, from the key that opens it to the window painted;
#   - moravel-cli zeji 嫁娶 over a year, beside moravel-cli number 1, the cost of any process;
#   - a year of almanac days from moravel-cli almanac FROM TO, against lunar-javascript working
#     out the same fields in one Node process (bench/almanac_year.mjs; skipped unless
#     `npm ci` has been run in tools/almanac).
# Prints the medians and the ratios. Each program gets a settings folder of its own with nothing
# configured, on a private Xvfb display.
# usage: bench/speed.sh [BUILD_DIR] [RUNS]
set -eu
build=${1:-build}
runs=${2:-7}
bin="$build/bin"
root=$(cd "$(dirname "$0")/.." && pwd)
timer="$bin/window_timer"
for tool in Xvfb xdotool; do
    command -v "$tool" >/dev/null || { echo "speed.sh needs $tool" >&2; exit 2; }
done
for program in "$bin/moravel" "$bin/moravel-cli" "$bin/minimal_window" "$timer"; do
    [ -x "$program" ] || { echo "speed.sh needs $program (build it first)" >&2; exit 2; }
done

work=$(mktemp -d)
xvfb=""
cleanup() {
    [ -z "$xvfb" ] || kill "$xvfb" 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT INT TERM

Xvfb -displayfd 3 -noreset -nolisten tcp -screen 0 1280x1024x24 3>"$work/display" \
    >"$work/xvfb.log" 2>&1 &
xvfb=$!
waited=0
until [ -s "$work/display" ]; do
    kill -0 "$xvfb" 2>/dev/null || { echo "speed.sh: Xvfb did not start" >&2; exit 1; }
    [ "$waited" -lt 200 ] || { echo "speed.sh: Xvfb is not ready after 20 s" >&2; exit 1; }
    sleep 0.1
    waited=$((waited + 1))
done
export DISPLAY=":$(head -n 1 "$work/display")"
export XDG_CONFIG_HOME="$work/config"
mkdir -p "$XDG_CONFIG_HOME"
if [ "$(id -u)" -eq 0 ]; then export QTWEBENGINE_DISABLE_SANDBOX=1; fi

median() { sort -n | awk '{a[NR]=$1} END {print a[int((NR+1)/2)]}'; }
ratio() { awk -v a="$1" -v b="$2" 'BEGIN {printf "%.2f", a / b}'; }
now_ns() { date +%s%N; }
# field FILE NAME: the value printed as "NAME value" by window_timer.
field() { awk -v name="$2" '$1 == name {print $2}' "$1"; }

echo "start-up ($runs runs each, interleaved)"
for who in bare text moravel; do
    : >"$work/$who.ms"; : >"$work/$who.kib"; : >"$work/$who.cpu"
done
i=0
while [ "$i" -lt "$runs" ]; do
    for who in bare text moravel; do
        case "$who" in
            bare) set -- "$bin/minimal_window" ;;
            text) set -- "$bin/minimal_window" --text ;;
            moravel) set -- "$bin/moravel" ;;
        esac
        "$timer" start 1500 "$@" >"$work/run" 2>"$work/run.err" ||
            { echo "speed.sh: $who did not start:" >&2; cat "$work/run.err" >&2; exit 1; }
        field "$work/run" mapped_ms >>"$work/$who.ms"
        field "$work/run" peak_rss_kib >>"$work/$who.kib"
        field "$work/run" cpu_ms >>"$work/$who.cpu"
    done
    i=$((i + 1))
done
bare_ms=$(median <"$work/bare.ms"); moravel_ms=$(median <"$work/moravel.ms")
bare_kib=$(median <"$work/bare.kib"); moravel_kib=$(median <"$work/moravel.kib")
bare_cpu=$(median <"$work/bare.cpu"); moravel_cpu=$(median <"$work/moravel.cpu")
text_ms=$(median <"$work/text.ms"); text_cpu=$(median <"$work/text.cpu")
printf '  window mapped     bare Qt %6.1f ms   Moravel %6.1f ms   ratio %sx (target <= 1.3)\n' \
    "$bare_ms" "$moravel_ms" "$(ratio "$moravel_ms" "$bare_ms")"
printf '  one Chinese line  %6.1f ms, %sx the bare window; Moravel %sx this\n' \
    "$text_ms" "$(ratio "$text_ms" "$bare_ms")" "$(ratio "$moravel_ms" "$text_ms")"
# Processor time until then tells the program's own work apart from waiting on a busy machine.
printf '  cpu until mapped  bare Qt %6d ms   Moravel %6d ms   ratio %sx (one Chinese line %d ms)\n' \
    "$bare_cpu" "$moravel_cpu" "$(ratio "$moravel_cpu" "$bare_cpu")" "$text_cpu"
printf '  peak memory       bare Qt %6d KiB  Moravel %6d KiB  ratio %sx (target <= 2)\n' \
    "$bare_kib" "$moravel_kib" "$(ratio "$moravel_kib" "$bare_kib")"

: >"$work/chart.ms"
i=0
while [ "$i" -lt "$runs" ]; do
    "$timer" chart "$bin/moravel" >"$work/run" 2>"$work/run.err" ||
        { echo "speed.sh: no chart:" >&2; cat "$work/run.err" >&2; exit 1; }
    field "$work/run" chart_ms >>"$work/chart.ms"
    i=$((i + 1))
done
printf '  first chart       %6.1f ms from the key to the chart window painted (target <= 300)\n' \
    "$(median <"$work/chart.ms")"

# time_ms COMMAND...: the median wall time of RUNS runs, output dropped.
time_ms() {
    : >"$work/times"
    i=0
    while [ "$i" -lt "$runs" ]; do
        start=$(now_ns)
        "$@" >/dev/null
        echo $(( ($(now_ns) - start) / 1000000 )) >>"$work/times"
        i=$((i + 1))
    done
    median <"$work/times"
}

echo "moravel-cli ($runs runs each)"
floor=$(time_ms "$bin/moravel-cli" number 1)
printf '  number 1          %6d ms (the floor: starting the process and one lookup)\n' "$floor"
zeji=$(time_ms "$bin/moravel-cli" zeji 嫁娶 2026-01-01 2026-12-31)
printf '  zeji 嫁娶, a year  %6d ms (target <= 40)\n' "$zeji"
almanac=$(time_ms "$bin/moravel-cli" almanac 2026-01-01 2026-12-31)
if [ -f "$root/tools/almanac/node_modules/lunar-javascript/index.js" ] &&
    command -v node >/dev/null; then
    anchor=$(time_ms node "$root/bench/almanac_year.mjs" 2026)
    printf '  almanac, a year   %6d ms   lunar-javascript %6d ms   ratio %sx (target < 1)\n' \
        "$almanac" "$anchor" "$(ratio "$almanac" "$anchor")"
else
    printf '  almanac, a year   %6d ms   (no anchor: run npm ci in tools/almanac)\n' "$almanac"
fi
