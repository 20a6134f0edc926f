#!/usr/bin/env bash
# readme-example.sh README SCRATCH WINDOW_TEST COMPILER_ARGUMENTS...
# Cuts the C++ block that follows the readme-library-example marker out of
# README, builds it as table.cpp with every warning an error, and hands the
# program to WINDOW_TEST, which runs it in a window until it is closed.
set -euo pipefail
readme=$1 scratch=$2 window_test=$3
shift 3
rm -rf "$scratch"
mkdir -p "$scratch"

awk '/<!-- readme-library-example -->/ { marked = 1; next }
     marked && /^```cpp$/ { inside = 1; next }
     inside && /^```$/ { exit }
     inside { print }' "$readme" >"$scratch/table.cpp"
[ -s "$scratch/table.cpp" ] || { echo "README.md has no C++ block after its readme-library-example marker" >&2; exit 1; }

c++ -std=c++20 -Wall -Wextra -Wpedantic -Werror "$scratch/table.cpp" "$@" -o "$scratch/table"
"$window_test"
