#!/usr/bin/env bash
# check-exports.sh SOURCE_DIR LIBRARY...
# Fails when a library exports a symbol whose signature names a Qt class or a
# class that only the sources define (not the public headers): what a shipped
# library exports is its public API and nothing else. The one exception is
# libtorvanel-qt, the library of the interop header for Qt programs
# (platform/interop/): the members of its classes are public API that names
# Qt's classes.
set -euo pipefail
top=$1
shift

names() { grep -rhoE "^ *(class|struct) +([A-Z]+_EXPORT +)?[A-Za-z_][A-Za-z0-9_]*( final)? *[:{]" "$@" |
  sed -E 's/^ *(class|struct) +([A-Z]+_EXPORT +)?([A-Za-z0-9_]+).*/\3/' | sort -u; }
internal=$(comm -23 <(names "$top/platform/src" "$top/torvanel/src") <(names "$top/platform/include" "$top/torvanel/include"))
interop=$(names "$top/platform/interop" | paste -sd"|")

status=0
for library in "$@"; do
  symbols=$(nm -D --defined-only "$library" | c++filt | cut -d' ' -f3-)
  allowed='^$'
  [[ $(basename "$library") == libtorvanel-qt.* ]] && allowed="^(${interop})::"
  leaks=$(grep -E '\bQ[A-Z][A-Za-z0-9]*\b' <<<"$symbols" | grep -vE "$allowed" || true)
  for name in $internal; do
    leaks+=$'\n'$(grep -wF -- "$name" <<<"$symbols" || true)
  done
  leaks=$(sed '/^$/d' <<<"$leaks" | sort -u)
  if [ -n "$leaks" ]; then
    echo "$library exports internals:"
    echo "$leaks"
    status=1
  else
    echo "$library: $(wc -l <<<"$symbols") symbols, all public"
  fi
done
exit $status
