#!/bin/sh
# Installs what is missing and builds Moravel into build/ (program, companion and data files
# in build/bin). Shared by the run and test commands.
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/install-deps.sh"
cmake -S "$root" -B "$root/build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$root/build" --parallel
