#!/bin/sh
# Installs every Debian package Moravel needs to build, run and test. Safe to run again:
# apt-get only fetches what is missing. With --checked it adds what the checked build needs
# (scripts/test-checked.sh): clang, its sanitizer and libFuzzer runtimes, the symbolizer; with
# --package what the package check needs (scripts/test-package.sh): a maker of clean roots.
# usage: scripts/install-deps.sh [--checked | --package]
set -eu

PACKAGES="
build-essential cmake ninja-build pkg-config bzip2
qt6-base-dev qt6-base-dev-tools qt6-svg-dev qt6-webengine-dev qt6-webengine-dev-tools
qt6-translations-l10n
libqt6opengl6-dev libgl-dev
libsqlite3-dev unicode-data xz-utils
libbenchmark-dev
fonts-noto-cjk
fonts-liberation2
xvfb xauth xdotool libx11-dev
desktop-file-utils appstream groff-base bash-completion
python3-icalendar
"
case "${1:-}" in
--checked) PACKAGES="$PACKAGES clang libclang-rt-14-dev llvm" ;;
--package) PACKAGES="$PACKAGES mmdebstrap eatmydata" ;;
esac

if [ "$(id -u)" -eq 0 ]; then SUDO=""; else SUDO="sudo"; fi

missing=""
for p in $PACKAGES; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
        missing="$missing $p"
    fi
done

if [ -n "$missing" ]; then
    echo "Installing:$missing"
    $SUDO apt-get update -q
    DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -q --no-install-recommends $missing
fi
