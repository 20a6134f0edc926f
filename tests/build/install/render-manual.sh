#!/usr/bin/env bash
# render-manual.sh PAGE: formats a manual page for a terminal, as man does,
# with every groff warning on; any warning fails.
set -euo pipefail
warnings=$(LC_ALL=C.UTF-8 groff -man -Tutf8 -ww -z "$1" 2>&1)
if [ -n "$warnings" ]; then
  printf '%s\n' "$warnings"
  exit 1
fi
