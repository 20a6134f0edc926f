#!/usr/bin/env bash
# consume-installed.sh BUILD_DIR CONSUMER_SOURCE SCRATCH
set -euo pipefail
build=$1 source=$2 scratch=$3
rm -rf "$scratch"
prefix=$scratch/prefix
cmake --install "$build" --prefix "$prefix" >/dev/null

cmake -S "$source" -B "$scratch/cmake-consumer" -G Ninja -DCMAKE_PREFIX_PATH="$prefix" >/dev/null
cmake --build "$scratch/cmake-consumer" >/dev/null
"$scratch/cmake-consumer/consumer"

libdir=$(find "$prefix" -name torvanel.pc -printf '%h\n' | head -n 1)
read -r -a flags <<<"$(PKG_CONFIG_PATH=$libdir pkg-config --cflags --libs torvanel)"
c++ -std=c++20 "$source/consumer.cpp" "${flags[@]}" -Wl,-rpath,"$(dirname "$libdir")" -o "$scratch/pkgconfig-consumer"
"$scratch/pkgconfig-consumer"
