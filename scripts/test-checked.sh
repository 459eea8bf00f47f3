#!/bin/sh
# The checked build in build-checked/ (README, "Checked builds"): every test program under
# AddressSanitizer and UndefinedBehaviorSanitizer, then each libFuzzer target for a while.
# Any sanitizer report, leak or fuzz finding fails it.
# usage: scripts/test-checked.sh [FUZZ_SECONDS]   (20 by default; 0 skips the fuzz targets)
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
seconds=${1:-20}
"$root/scripts/install-deps.sh" --checked
# Checkouts at other paths (the engineers' worktrees, CI) share the compiled objects.
if command -v ccache >/dev/null 2>&1; then
    export CMAKE_CXX_COMPILER_LAUNCHER=ccache CCACHE_BASEDIR="$root" CCACHE_NOHASHDIR=1
fi
# CMake's default generator, on purpose: the build must not rely on Ninja making its folders.
cmake -S "$root" -B "$root/build-checked" -DCMAKE_CXX_COMPILER=clang++ -DMORAVEL_SANITIZE=ON \
    -DMORAVEL_FUZZ=ON -DMORAVEL_FUZZ_SECONDS="$seconds" -DMORAVEL_BUILD_BENCHMARKS=OFF >/dev/null
timed() {
    from=$(date +%s)
    "$@"
    echo "-- $(( $(date +%s) - from )) s: $*"
}
# Only what the checks run: the test programs and the fuzz targets, not the program itself.
timed cmake --build "$root/build-checked" --parallel "$(nproc)" \
    --target moravel_test_programs moravel_fuzz_targets

export QT_QPA_PLATFORM=offscreen
if [ "$(id -u)" -eq 0 ]; then export QTWEBENGINE_DISABLE_SANDBOX=1; fi
cd "$root/build-checked"
timed ctest --output-on-failure --parallel 2 --label-exclude fuzz
if [ "$seconds" -gt 0 ]; then
    timed ctest --output-on-failure --parallel 2 --label-regex fuzz
fi
