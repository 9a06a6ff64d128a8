#!/usr/bin/env bash
# Runs a Windows test program under Wine in the project's private prefix
# (build/wineprefix, null graphics driver), code page 936 unless --locale says
# otherwise (QS_WINEPREFIX names another prefix). Creates the prefix and the
# Unix locales on first use.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
locale=zh_CN.UTF-8
if [ "${1:-}" = "--locale" ]; then locale=$2; shift 2; fi
"$root/scripts/wine-prefix.sh"
export WINEPREFIX="${QS_WINEPREFIX:-$root/build/wineprefix}" WINEDEBUG=-all LOCPATH="$root/build/locale"
exec env LC_ALL="$locale" LANG="$locale" wine "$@"
