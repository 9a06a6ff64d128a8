#!/usr/bin/env bash
# Ends the wineserver of the project's private prefix, and no other.
root=$(cd "$(dirname "$0")/.." && pwd)
[ -d "$root/build/wineprefix" ] || exit 0
WINEPREFIX="$root/build/wineprefix" wineserver -k 2>/dev/null || true
