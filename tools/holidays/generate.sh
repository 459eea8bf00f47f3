#!/bin/sh
# Regenerates calendar/holiday_table.inc, the statutory holidays and make-up workdays, from the
# npm package chinese-days at the version pinned in package.json and package-lock.json, which
# npm installs into tools/holidays/node_modules (ignored by git). Needs Node and npm; the build
# itself needs neither. When a new year's schedule is published: raise the version in
# package.json, run `npm install --package-lock-only` here, then this script.
set -eu
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)

(cd "$here" && npm ci --no-audit --no-fund --silent)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
node "$here/generate_holidays.mjs" >"$work/holiday_table.inc"
mv "$work/holiday_table.inc" "$root/calendar/holiday_table.inc"
echo "wrote calendar/holiday_table.inc"
