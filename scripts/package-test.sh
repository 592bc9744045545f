#!/usr/bin/env bash
# Tries the Debian packages the way an office machine gets them. While scripts/package.sh
# builds them, debootstrap makes a fresh Debian 12 root under build-package/debian12 with the
# tools a host builds with. The packages are installed there with apt-get, and there
#  - examples/consumer is built against them with CMake and with pkg-config, and must print
#    the criteria it set,
#  - examples/designer-form loads a form of the four widgets through QUiLoader and the
#    Designer plugin,
#  - the demo's scripted session runs offscreen on the installed sample database, and
#    ryx-report runs a saved set on it into a folder;
# then the packages are purged and no file of theirs may be left. lintian must find no error and
# no program without a manual page, and the programs' package must not need Qt's test library.
# The root with its tools is kept as build-package/debian12-base-*.tar for three days, so that
# a run soon after unpacks it instead of downloading it again. Needs root (debootstrap, chroot).
#   scripts/package-test.sh
set -euo pipefail
cd "$(dirname "$0")/.."
[ "$(id -u)" -eq 0 ] || exec sudo --preserve-env "$0" "$@"

work="$PWD/build-package"
root="$work/debian12"
mirror="${RYX_DEBIAN_MIRROR:-http://deb.debian.org/debian}"
tools=(g++ cmake make pkg-config qt6-base-dev qt6-tools-dev libqt6opengl6-dev libgl-dev
       qt6-declarative-dev qml-qt6 fonts-dejavu-core)
# The kept root is named after the tools it holds, so that a change of them makes a new one.
base="$work/debian12-base-$(md5sum <<<"${tools[*]}" | cut -c1-8).tar"

# Runs a command in the root, with a clean environment and the offscreen Qt platform.
in_root() {
  chroot "$root" /usr/bin/env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin HOME=/root LANG=C.UTF-8 \
    DEBIAN_FRONTEND=noninteractive QT_QPA_PLATFORM=offscreen "$@"
}

mount_proc() { mountpoint -q "$root/proc" || mount -t proc proc "$root/proc"; }
unmount_proc() { if mountpoint -q "$root/proc"; then umount "$root/proc"; fi; }

# A fresh root with the tools: unpacked from the kept one, or made and then kept.
prepare_root() {
  trap unmount_proc EXIT
  rm -rf "$root"
  mkdir -p "$root"
  if [ -n "$(find "$base" -mtime -3 2>/dev/null)" ]; then
    tar -xf "$base" -C "$root"
    return
  fi
  rm -f "$work"/debian12-base-*.tar
  debootstrap --variant=minbase bookworm "$root" "$mirror"
  mount_proc
  in_root apt-get install -y -q --no-install-recommends "${tools[@]}"
  unmount_proc
  in_root apt-get clean
  tar -cf "$base.part" -C "$root" . && mv "$base.part" "$base"
}

if [ "${1:-}" = "--prepare-root" ]; then
  prepare_root
  exit
fi

step() { echo "=== $1 ($SECONDS s) ==="; }

# The root is made in a session of its own beside the build, and stopped with it on a failure.
mkdir -p "$work"
preparing=""
cleanup() {
  if [ -n "$preparing" ]; then kill -- "-$preparing" 2>/dev/null || true; wait "$preparing" || true; fi
  unmount_proc
}
trap cleanup EXIT
step "a Debian 12 root in $root (log: $work/debian12.log), while the packages build"
scripts/setup.sh
setsid "$0" --prepare-root >"$work/debian12.log" 2>&1 &
preparing=$!

step "the packages"
scripts/package.sh "$work/packages"
debs=("$work"/packages/*.deb)
packages=()
for deb in "${debs[@]}"; do packages+=("$(dpkg-deb -f "$deb" Package)"); done
version="$(dpkg-deb -f "${debs[0]}" Version)"

step "lintian"
lintian_status=0
lintian_output="$(lintian --fail-on error "${debs[@]}" 2>&1)" || lintian_status=$?
grep -v 'running with root privileges' <<<"$lintian_output" || true
[ "$lintian_status" -eq 0 ] || { echo "lintian found errors"; exit 1; }
if grep -q 'no-manual-page' <<<"$lintian_output"; then echo "a program has no manual page"; exit 1; fi

step "what the programs need at run time"
tools_deb=("$work"/packages/ryxreport-tools_*.deb)
depends="$(dpkg-deb -I "${tools_deb[0]}" control | sed -n 's/^Depends: //p')"
echo "ryxreport-tools depends on: $depends"
if grep -q 'libqt6test' <<<"$depends"; then echo "ryxreport-tools needs Qt's test library"; exit 1; fi

step "waiting for the root"
status=0
wait "$preparing" || status=$?
preparing=""
if [ "$status" -ne 0 ]; then
  tail -n 30 "$work/debian12.log"
  echo "the Debian 12 root could not be made"
  exit 1
fi

step "apt-get install ${packages[*]}"
mount_proc
mkdir -p "$root/tmp/ryx-debs"
cp "${debs[@]}" "$root/tmp/ryx-debs/"
in_root sh -c 'cd /tmp/ryx-debs && apt-get install -y -q ./*.deb' >"$work/install.log" 2>&1 ||
  { cat "$work/install.log"; exit 1; }
dpkg-query --admindir="$root/var/lib/dpkg" -W "${packages[@]}"

# The consumer must print the version of the packages, then the criteria it set.
expected="RYXReport $version
$(cat examples/consumer/expected-output.txt)"
check_consumer() {
  local output
  output="$(in_root "$1" 2>/dev/null)" || true
  if [ "$output" != "$expected" ]; then
    echo "$1 printed:"; echo "$output"; echo "expected:"; echo "$expected"
    exit 1
  fi
  echo "$1: as expected"
}
rm -rf "$root/tmp/consumer" "$root/tmp/designer-form"
cp -r examples/consumer examples/designer-form "$root/tmp/"

step "the consumer built with CMake: find_package(RYXReport)"
in_root cmake -S /tmp/consumer -B /tmp/consumer/build >/dev/null
in_root cmake --build /tmp/consumer/build >/dev/null
check_consumer /tmp/consumer/build/ryx-consumer

step "the consumer built with pkg-config --cflags --libs ryxreport-qt"
in_root sh -c 'g++ -std=c++20 -fPIC -o /tmp/consumer/ryx-consumer-pc /tmp/consumer/main.cpp \
  $(pkg-config --cflags --libs ryxreport-qt)'
check_consumer /tmp/consumer/ryx-consumer-pc

step "a Designer form through QUiLoader and the installed plugin"
in_root cmake -S /tmp/designer-form -B /tmp/designer-form/build >/dev/null
in_root cmake --build /tmp/designer-form/build >/dev/null
in_root /tmp/designer-form/build/ryx-designer-form 2>/dev/null

step "a Qt Quick screen through the installed module RYXReport, in Qt's own qml runner"
cp examples/quick/loaded.qml "$root/tmp/"
loaded="$(in_root /usr/lib/qt6/bin/qml /tmp/loaded.qml 2>&1)" || true
grep -F 'RYXReport loaded: Date( 2001,05,15)' <<<"$loaded" ||
  { echo "qml printed:"; echo "$loaded"; exit 1; }

step "the demo's scripted session, offscreen"
demo="$(in_root ryx-demo --script --screenshot /tmp/ryx-demo.png 2>&1)" || true
if ! grep -q '104 policies, premium total 3,156,092\.92' <<<"$demo" ||
   [ ! -s "$root/tmp/ryx-demo.png" ]; then
  echo "ryx-demo printed:"; echo "$demo"
  exit 1
fi
grep -E 'policies, premium total|^(CSV|PDF|Screenshot):' <<<"$demo"

step "the Qt Quick demo's scripted session, offscreen"
quick_demo="$(in_root ryx-quick-demo --script 2>&1)" || true
grep -F '104 policies, premium total 3,156,092.92' <<<"$quick_demo" ||
  { echo "ryx-quick-demo printed:"; echo "$quick_demo"; exit 1; }

step "ryx-report on the installed sample database, unattended"
cp examples/criteria/last-month.json "$root/tmp/"
rm -rf "$root/tmp/reports"
mkdir "$root/tmp/reports"
in_root ryx-report run --criteria /tmp/last-month.json --database /usr/share/ryxreport/agencies.db \
  --today 2002-01-15 --out-dir /tmp/reports --strict
[ -s "$root/tmp/reports/last-month-2002-01-15.manifest.json" ] ||
  { echo "ryx-report wrote no manifest"; exit 1; }
rm -rf "$root/tmp/reports" "$root/tmp/last-month.json"

step "apt-get purge ${packages[*]}"
in_root dpkg -L "${packages[@]}" | grep -vx -e '/\.' -e '' | sort -u >"$work/installed-files"
in_root apt-get purge -y -q "${packages[@]}" >"$work/purge.log" 2>&1 ||
  { cat "$work/purge.log"; exit 1; }
left=()
while read -r path; do
  if [ -L "$root$path" ] || [ -f "$root$path" ]; then
    left+=("$path")
  elif [ -d "$root$path" ] && ! in_root dpkg-query -S "$path" >/dev/null 2>&1; then
    left+=("$path/")
  fi
done <"$work/installed-files"
if [ ${#left[@]} -ne 0 ]; then
  echo "left behind by the packages:"; printf '  %s\n' "${left[@]}"
  exit 1
fi
echo "$(wc -l <"$work/installed-files") paths of the packages, none left"
step "done"
