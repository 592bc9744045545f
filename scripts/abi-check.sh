#!/usr/bin/env bash
# Compares the ABI of the shared libraries in build-shared/ with that of the release they
# promise to keep (the dumps under abi/<version>/), with libabigail's abidiff. What a host
# built against that release relies on must be there unchanged: every exported function and
# variable, and the size, layout and virtual functions of every public type. Additions pass.
#   scripts/abi-check.sh              compare with the newest release under abi/ of this major
#   scripts/abi-check.sh --dump DIR   write the dumps of the libraries built now into DIR
# The libraries are those of `cmake --preset shared` (scripts/test.sh shared builds them).
set -euo pipefail
cd "$(dirname "$0")/.."
build=build-shared

headers=(--headers-dir include --headers-dir "$build/include")
for dir in platform/*/include; do headers+=(--headers-dir "$dir"); done

libraries() {
  find "$build" -maxdepth 1 -name 'libryx_*.so' | sort
}

suppressions=(--suppressions abi/suppressions.abignore)

dump() {  # <library> <file>: the library's public ABI, without paths or source places
  abidw "${headers[@]}" "${suppressions[@]}" --drop-private-types --no-show-locs \
    --no-corpus-path --out-file "$2" "$1"
}

if [ "${1:-}" = "--dump" ]; then
  mkdir -p "$2"
  for lib in $(libraries); do
    name="$(basename "$lib" .so)"
    dump "$lib" "$2/$name.abi"
    xz -9 -f "$2/$name.abi"
  done
  exit 0
fi

major="$(sed -n 's/^project(RYXReport VERSION \([0-9]*\)\..*/\1/p' CMakeLists.txt)"
release="$(ls -d abi/"$major".* 2>/dev/null | sort -V | tail -1)"
if [ -z "$release" ]; then
  echo "no ABI dumps of a release of major version $major under abi/" >&2
  exit 1
fi
[ -n "$(libraries)" ] || { echo "no shared libraries in $build: run scripts/test.sh shared" >&2; exit 1; }

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
failed=0
for old in "$release"/*.abi.xz; do
  name="$(basename "$old" .abi.xz)"
  lib="$build/$name.so"
  if [ ! -e "$lib" ]; then
    echo "$name: in $(basename "$release") and no longer built" >&2
    failed=1
    continue
  fi
  xz -dc "$old" >"$work/$name.old.abi"
  dump "$lib" "$work/$name.new.abi"
  if abidiff --no-added-syms "${suppressions[@]}" "$work/$name.old.abi" "$work/$name.new.abi" >"$work/$name.diff"; then
    echo "$name: the ABI of $(basename "$release") is kept"
  else
    echo "$name: the ABI of $(basename "$release") is not kept:" >&2
    cat "$work/$name.diff" >&2
    failed=1
  fi
done
exit "$failed"
