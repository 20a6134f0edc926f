#!/usr/bin/env bash
# loads-no-toolkit.sh PROGRAM... : fails when any program needs a toolkit's
# library, directly (its NEEDED entries) or through the libraries it loads.
set -euo pipefail
failed=0
for program in "$@"; do
  needed=$(readelf -d "$program" | sed -n 's/.*(NEEDED).*\[\(.*\)\]/\1/p')
  [ -n "$needed" ] || { echo "$program: no NEEDED entries read" >&2; failed=1; continue; }
  loaded=$(ldd "$program")
  if grep -Eq 'libQt[0-9]|libxcb|libX11|libwayland' <<<"$needed $loaded"; then
    echo "$program loads a toolkit:" >&2
    grep -E 'libQt[0-9]|libxcb|libX11|libwayland' <<<"$needed"$'\n'"$loaded" >&2
    failed=1
  fi
done
exit $failed
