#!/usr/bin/env bash
# Ends the wineserver of the project's private prefix (or of QS_WINEPREFIX),
# and no other.
root=$(cd "$(dirname "$0")/.." && pwd)
prefix="${QS_WINEPREFIX:-$root/build/wineprefix}"
[ -d "$prefix" ] || exit 0
WINEPREFIX="$prefix" wineserver -k 2>/dev/null || true
