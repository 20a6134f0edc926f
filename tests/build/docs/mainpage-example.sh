#!/usr/bin/env bash
# mainpage-example.sh MAINPAGE SCRATCH COMPILER COMPILER_ARGUMENTS...
# Cuts the first C++ block out of the reference documentation's main page and
# compiles it with every warning an error: the program a reader starts from
# must build against the headers as they are.
set -euo pipefail
page=$1 scratch=$2 compiler=$3
shift 3
mkdir -p "$scratch"
awk '/^```cpp$/ { inside = 1; next }
     inside && /^```$/ { exit }
     inside { print }' "$page" >"$scratch/start.cpp"
[ -s "$scratch/start.cpp" ] || { echo "$page has no C++ block" >&2; exit 1; }
"$compiler" -std=c++20 -Wall -Wextra -Wpedantic -Werror -fsyntax-only "$scratch/start.cpp" "$@"
