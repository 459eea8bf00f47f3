#!/bin/sh
# One command from a fresh Debian 12 machine to a running Moravel.
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/build.sh"
# Chromium's sandbox refuses to start as root; the embedded browsers run without it there.
if [ "$(id -u)" -eq 0 ]; then export QTWEBENGINE_DISABLE_SANDBOX=1; fi
exec "$root/build/bin/moravel" "$@"
