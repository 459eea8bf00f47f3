#!/bin/sh
# Builds the Debian package and tries it as on a clean Debian 12 machine: in a fresh root made
# with mmdebstrap, apt installs it with the dependencies it declares; the desktop entry must be
# there and valid, the installed moravel-cli must read its data files, moravel must start; then
# apt purges it and nothing of it may remain. Needs root (chroot) and Debian's mirror.
# usage: scripts/test-package.sh
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/install-deps.sh" --package
"$root/scripts/build.sh"

timed() {
    from=$(date +%s)
    "$@"
    echo "-- $(( $(date +%s) - from )) s: $*"
}
fail() {
    echo "FAIL: $*" >&2
    exit 1
}

build=$root/build
rm -f "$build"/moravel_*.deb
make_package() {
    (cd "$build" && cpack -G DEB >/dev/null)
}
timed make_package
deb=$(ls "$build"/moravel_*.deb)
id=$(sed -n 's/^set(MORAVEL_APP_ID \(.*\))$/\1/p' "$root/CMakeLists.txt")
echo "== $deb: Depends: $(dpkg-deb --field "$deb" Depends)"
dpkg-deb --field "$deb" Depends | grep -q 'libqt6widgets6' ||
    fail "the package's dependencies were not found from its libraries"

# The clean root is made once and kept as a tar file; each run unpacks a fresh copy of it.
mirror=${MORAVEL_DEBIAN_MIRROR:-http://deb.debian.org/debian}
cache=/var/cache/moravel-package-test
base=$cache/bookworm-apt.tar
mkdir -p "$cache/archives"
if [ ! -s "$base" ]; then
    timed mmdebstrap --quiet --variant=apt --hook-dir=/usr/share/mmdebstrap/hooks/eatmydata \
        bookworm "$base.part" "$mirror"
    mv "$base.part" "$base"
fi
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
system=$work/root
mkdir "$system"
tar -C "$system" -xf "$base"
cp /etc/resolv.conf "$system/etc/resolv.conf"
# Sparing the disk's flushes changes nothing of what is installed; downloads are kept.
echo force-unsafe-io >"$system/etc/dpkg/dpkg.cfg.d/test-unsafe-io"
cp "$cache"/archives/*.deb "$system/var/cache/apt/archives/" 2>/dev/null || true
cp "$deb" "$system/tmp/"

# Runs a shell command inside the root, with its own /proc (the programs find their data
# through /proc/self/exe).
inside() {
    unshare --mount --pid --fork --mount-proc="$system/proc" \
        chroot "$system" env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin HOME=/root LANG=C.UTF-8 \
        DEBIAN_FRONTEND=noninteractive sh -eu -c "$1"
}

install_package() {
    inside "apt-get -q update >/dev/null
        apt-get -q -y -o Dpkg::Use-Pty=0 --no-install-recommends install /tmp/$1 >/dev/null"
}
timed install_package "$(basename "$deb")"
cp "$system"/var/cache/apt/archives/*.deb "$cache/archives/" 2>/dev/null || true

# The menu entry: installed, valid, and its program and icon where the desktop looks.
desktop=$system/usr/share/applications/$id.desktop
[ -f "$desktop" ] || fail "no desktop entry $id.desktop"
desktop-file-validate "$desktop"
grep -q '^Exec=moravel$' "$desktop" || fail "the desktop entry does not start moravel"
[ -f "$system/usr/share/icons/hicolor/48x48/apps/moravel.png" ] || fail "no 48px icon"
appstreamcli validate --no-net "$system/usr/share/metainfo/$id.metainfo.xml" >/dev/null

expected=$("$build/bin/moravel-cli" number 123456789)
reading=$(inside "cd / && moravel-cli number 123456789")
[ "$reading" = "$expected" ] || fail "the installed moravel-cli printed '$reading'"
echo "== moravel-cli number 123456789, installed:"
echo "$reading"
[ -f "$system/usr/share/man/man1/moravel-cli.1.gz" ] || fail "no manual page of moravel-cli"

# The program starts and keeps running until it is stopped.
status=0
inside "QT_QPA_PLATFORM=offscreen QTWEBENGINE_DISABLE_SANDBOX=1 timeout 10 moravel" || status=$?
[ "$status" -eq 124 ] || fail "moravel ended with status $status instead of running"

inside "dpkg -L moravel" >"$work/files"
purge_package() {
    inside "apt-get -q -y -o Dpkg::Use-Pty=0 purge moravel >/dev/null"
}
timed purge_package
while read -r file; do
    if [ -f "$system$file" ] || [ -L "$system$file" ]; then
        fail "$file remains after the package was purged"
    fi
done <"$work/files"
[ ! -e "$system/usr/share/moravel" ] || fail "/usr/share/moravel remains"
echo "== the package installs, runs and goes away cleanly in a clean Debian 12 root"
