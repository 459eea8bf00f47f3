#!/bin/sh
# One command from a fresh Debian 12 machine to every test run headless.
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/build.sh"
export QT_QPA_PLATFORM=offscreen
if [ "$(id -u)" -eq 0 ]; then export QTWEBENGINE_DISABLE_SANDBOX=1; fi
cd "$root/build"
ctest --output-on-failure --parallel 2 "$@"
