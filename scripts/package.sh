#!/usr/bin/env bash
# Builds the Debian packages of the library: a Release build with shared libraries for the
# prefix /usr in build-package/, then cpack -G DEB. The .deb files land in
# build-package/packages/ (or the folder given), one per package:
#   libryxreport1, libryxreport-qt1, libryxreport-dev, ryxreport-designer-plugin, ryxreport-tools
#   scripts/package.sh [FOLDER]
set -euo pipefail
cd "$(dirname "$0")/.."
build="$PWD/build-package"
output="$(realpath -m "${1:-$build/packages}")"

scripts/setup.sh
# The compiler flags Debian builds its own packages with: -O2 and the hardening flags, without
# -g since the packages are stripped. The files' dates are those of the last commit, so that
# two builds of one commit give the same packages.
export DEB_BUILD_MAINT_OPTIONS=hardening=+all DEB_CXXFLAGS_MAINT_STRIP=-g
CXXFLAGS="$(dpkg-buildflags --get CXXFLAGS) $(dpkg-buildflags --get CPPFLAGS)"
LDFLAGS="$(dpkg-buildflags --get LDFLAGS)"
export CXXFLAGS LDFLAGS
SOURCE_DATE_EPOCH="$(git log -1 --format=%ct 2>/dev/null || date +%s)"
export SOURCE_DATE_EPOCH

cmake -S . -B "$build" -G Ninja \
  -DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_FLAGS_RELEASE=-DNDEBUG -DBUILD_SHARED_LIBS=ON -DCMAKE_INSTALL_PREFIX=/usr \
  -DCMAKE_SKIP_INSTALL_RPATH=ON -DRYX_DEMO_READS_INSTALLED_DATABASE=ON \
  -DRYX_BUILD_TESTS=OFF -DRYX_BUILD_BENCH=OFF -DRYX_BUILD_DOCS=OFF -DRYX_BUILD_DEMOS=ON >/dev/null
cmake --build "$build"
rm -f "$output"/*.deb
(cd "$build" && cpack -G DEB -B "$output")
echo "Packages in $output:"
ls -1 "$output"/*.deb
