#!/bin/sh
# Installs the build into a fresh prefix and checks what a desktop and a shell find there: the
# programs, the data files in PREFIX/share/moravel (and none beside the programs), which the
# installed moravel-cli reads; the desktop entry and the metainfo, through their validators; the
# icons, the manual pages and the completion.
# usage: check_install.sh BUILD_DIR APP_ID VERSION
set -eu
build=$1
id=$2
version=$3
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
fail() {
    echo "FAIL: $*" >&2
    exit 1
}

cmake --install "$build" --prefix "$prefix" >/dev/null

share=$prefix/share
for file in bin/moravel bin/moravel-cli \
    share/moravel/dream.dll share/moravel/KelFile.dll share/moravel/KelBirth.dll \
    share/moravel/moravel.example.ini share/moravel/help/index.html \
    "share/applications/$id.desktop" "share/metainfo/$id.metainfo.xml" \
    share/icons/hicolor/scalable/apps/moravel.svg \
    share/man/man1/moravel.1.gz share/man/man1/moravel-cli.1.gz \
    share/bash-completion/completions/moravel-cli share/doc/moravel/copyright; do
    [ -s "$prefix/$file" ] || fail "$file is not installed"
done
for size in 16 22 24 32 48 64 128 256; do
    [ -s "$share/icons/hicolor/${size}x$size/apps/moravel.png" ] || fail "no ${size}px icon"
done
ls "$prefix/bin" | grep -qv '^moravel\(-cli\)\?$' && fail "more than the programs in bin/"

desktop-file-validate "$share/applications/$id.desktop"
appstreamcli validate --no-net "$share/metainfo/$id.metainfo.xml" >/dev/null ||
    appstreamcli validate --no-net "$share/metainfo/$id.metainfo.xml"

# The installed companion reads its data from share/moravel, as the built one reads them from
# beside itself.
expected=$("$build/bin/moravel-cli" number 123456789)
[ -n "$expected" ] || fail "the built moravel-cli printed nothing"
[ "$("$prefix/bin/moravel-cli" number 123456789)" = "$expected" ] ||
    fail "the installed moravel-cli number 123456789 differs from the built one"
[ "$("$prefix/bin/moravel-cli" --version)" = "moravel-cli $version" ] || fail "--version"

# Without a data file, the message names the place it was looked for.
mv "$share/moravel/KelFile.dll" "$prefix/KelFile.dll"
status=0
message=$("$prefix/bin/moravel-cli" strokes 王 2>&1 >/dev/null) || status=$?
[ "$status" -eq 1 ] || fail "a missing data file gave status $status"
case $message in
*"$share/moravel/KelFile.dll"*) ;;
*) fail "the message does not name $share/moravel/KelFile.dll: $message" ;;
esac
echo "installed and checked in $prefix"
