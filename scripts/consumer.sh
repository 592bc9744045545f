#!/usr/bin/env bash
# Uses the library as another project would, with the small Qt program in examples/consumer:
#  1. installs each named preset's build (default: the default build) to a temporary prefix and
#     builds the program against it with find_package(RYXReport 1.0 CONFIG REQUIRED);
#  2. builds the program with the source tree added through add_subdirectory, where GoogleTest
#     and Google Benchmark count as not installed, and checks that only the libraries were built.
# Each program runs offscreen and must print the criteria it set.
#   scripts/consumer.sh                  the default build
#   scripts/consumer.sh default shared   the default and the shared builds (as CI does)
set -euo pipefail
cd "$(dirname "$0")/.."
presets=("$@")
[ ${#presets[@]} -eq 0 ] && presets=(default)

scripts/setup.sh
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

# What the program prints after its version line (scripts/package-test.sh checks it too).
expected="$(cat examples/consumer/expected-output.txt)"

# Runs the program built in $1 and compares what it prints with the criteria it set.
check() {
  local output
  output="$(QT_QPA_PLATFORM=offscreen "$1/ryx-consumer" 2>"$1/stderr.log")"
  if ! grep -Eqx 'RYXReport [0-9]+\.[0-9]+\.[0-9]+' <<<"$(head -n1 <<<"$output")" ||
     [ "$(tail -n +2 <<<"$output")" != "$expected" ]; then
    echo "ryx-consumer in $1 printed:"; echo "$output"; cat "$1/stderr.log"
    echo "expected a version line, then:"; echo "$expected"
    exit 1
  fi
  echo "$output"
}

for preset in "${presets[@]}"; do
  echo "=== the $preset build installed, used through find_package ==="
  cmake --preset "$preset" >/dev/null
  cmake --build --preset "$preset"
  build=build-$preset
  [ "$preset" = default ] && build=build
  cmake --install "$build" --prefix "$work/$preset/prefix" >/dev/null
  cmake -S examples/consumer -B "$work/$preset/consumer" -G Ninja \
    -DCMAKE_PREFIX_PATH="$work/$preset/prefix" >/dev/null
  cmake --build "$work/$preset/consumer"
  check "$work/$preset/consumer"
done

echo "=== the source tree added through add_subdirectory, without GoogleTest or Google Benchmark ==="
cmake -S examples/consumer -B "$work/subdirectory" -G Ninja -DRYX_SOURCE_DIR="$PWD" \
  -DCMAKE_DISABLE_FIND_PACKAGE_GTest=ON -DCMAKE_DISABLE_FIND_PACKAGE_benchmark=ON --no-warn-unused-cli \
  >/dev/null
cmake --build "$work/subdirectory"
check "$work/subdirectory"
extra="$(find "$work/subdirectory" -type f \( -name 'test_*' -o -name 'ryx-bench' \
  -o -name 'ryx-demo*' -o -name 'agencies.db' \) -print)"
if [ -n "$extra" ]; then
  echo "add_subdirectory built more than the libraries:"; echo "$extra"
  exit 1
fi
