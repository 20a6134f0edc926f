#!/usr/bin/env bash
# build-example.sh BUILD_DIR EXAMPLE SCRATCH WINDOW_TEST
# Installs BUILD_DIR into a scratch prefix, builds the example project EXAMPLE
# against it as an outside project would, with every warning an error, and
# hands the program to WINDOW_TEST, which uses it in a window.
set -euo pipefail
build=$1 example=$2 scratch=$3 window_test=$4
rm -rf "$scratch"
prefix=$scratch/prefix
cmake --install "$build" --prefix "$prefix" >/dev/null

cmake -S "$example" -B "$scratch/build" -G Ninja -DCMAKE_PREFIX_PATH="$prefix" \
  -DCMAKE_CXX_FLAGS="-Wall -Wextra -Wpedantic -Werror" >/dev/null
cmake --build "$scratch/build"
"$window_test"
