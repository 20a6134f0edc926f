#!/usr/bin/env bash
# consume-installed.sh BUILD_DIR CONSUMER_SOURCE QT_CONSUMER_SOURCE SCRATCH
# The plain consumer needs no Qt: its project finds none. The Qt consumer
# asks for the component Qt, or for pkg-config's torvanel-qt.
set -euo pipefail
build=$1 source=$2 qt_source=$3 scratch=$4
rm -rf "$scratch"
prefix=$scratch/prefix
cmake --install "$build" --prefix "$prefix" >/dev/null

cmake -S "$source" -B "$scratch/cmake-consumer" -G Ninja -DCMAKE_PREFIX_PATH="$prefix" >/dev/null
cmake --build "$scratch/cmake-consumer" >/dev/null
"$scratch/cmake-consumer/consumer"
! grep -q '^Qt6_DIR:' "$scratch/cmake-consumer/CMakeCache.txt" || { echo "find_package(torvanel) looked for Qt"; exit 1; }
cmake -S "$qt_source" -B "$scratch/cmake-qt-consumer" -G Ninja -DCMAKE_PREFIX_PATH="$prefix" >/dev/null
cmake --build "$scratch/cmake-qt-consumer" >/dev/null
"$scratch/cmake-qt-consumer/qt-consumer"

libdir=$(find "$prefix" -name torvanel.pc -printf '%h\n' | head -n 1)
read -r -a flags <<<"$(PKG_CONFIG_PATH=$libdir pkg-config --cflags --libs torvanel)"
c++ -std=c++20 "$source/consumer.cpp" "${flags[@]}" -Wl,-rpath,"$(dirname "$libdir")" -o "$scratch/pkgconfig-consumer"
"$scratch/pkgconfig-consumer"

# Qt wants position-independent code of the programs that use it.
read -r -a flags <<<"$(PKG_CONFIG_PATH=$libdir pkg-config --cflags --libs torvanel-qt)"
c++ -std=c++20 -fPIC "$qt_source/qt-consumer.cpp" "${flags[@]}" -Wl,-rpath,"$(dirname "$libdir")" -o "$scratch/pkgconfig-qt-consumer"
"$scratch/pkgconfig-qt-consumer"
