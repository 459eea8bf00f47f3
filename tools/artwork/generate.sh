#!/bin/sh
# Rewrites the pictures of app/artwork that hold text from their sources in app/artwork/source,
# each text drawn as outlines (tools/artwork/outline_text, built by ./scripts/build.sh), so that
# the program needs no font to draw them. Run it after changing a source, on a machine with the
# fonts the program's pictures were made with (Debian 12: fonts-dejavu, fonts-noto-cjk).
set -eu
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
tool=${OUTLINE_TEXT:-$root/build/tools/outline_text}
if [ ! -x "$tool" ]; then
    echo "generate.sh: $tool is missing; build first with ./scripts/build.sh" >&2
    exit 1
fi
for source in "$root"/app/artwork/source/*.svg; do
    QT_QPA_PLATFORM=offscreen "$tool" "$source" "$root/app/artwork/$(basename "$source")"
done
