#!/usr/bin/env bash
# Creates the private Wine prefix (64-bit, with 32-bit support) with the null
# graphics driver, and the Unix locales the tests use, once. Safe to run from
# several tests at a time. The prefix is build/wineprefix unless QS_WINEPREFIX
# names another (the real-editor suite has its own).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
prefix="${QS_WINEPREFIX:-$root/build/wineprefix}"
mkdir -p "$root/build"
exec 9>"$prefix.lock"
flock 9
# Wine takes the ANSI code page from the Unix locale, not from the registry
# value ACP: zh_CN gives 936, en_US 1252, and hi_IN, a locale without an
# ANSI code page, gives 65001 (UTF-8).
if [ ! -d "$root/build/locale/zh_CN.UTF-8" ] || [ ! -d "$root/build/locale/en_US.UTF-8" ] ||
   [ ! -d "$root/build/locale/hi_IN.UTF-8" ]; then
  mkdir -p "$root/build/locale"
  localedef -i zh_CN -f UTF-8 "$root/build/locale/zh_CN.UTF-8" 2>/dev/null || true
  localedef -i en_US -f UTF-8 "$root/build/locale/en_US.UTF-8" 2>/dev/null || true
  localedef -i hi_IN -f UTF-8 "$root/build/locale/hi_IN.UTF-8" 2>/dev/null || true
fi
export WINEPREFIX="$prefix" WINEDEBUG=-all
if [ ! -f "$prefix/.quillstone-ready" ]; then
  rm -rf "$prefix"
  # The first start of a prefix must not try a display: the driver is set before
  # any test window exists, and the server of that first start is ended so the
  # next start reads the setting.
  DISPLAY= wineboot -i >/dev/null 2>&1 || true
  wine reg add 'HKCU\Software\Wine\Drivers' /v Graphics /d null /f >/dev/null 2>&1
  wineserver -w
  touch "$prefix/.quillstone-ready"
fi
# The bookmark panel's dialog font "宋体" (SimSun) is drawn with the CJK font
# installed from Debian's packages (fonts-wqy-microhei), whatever other fonts
# the machine has. A .reg file in UTF-16 carries the Chinese value name intact.
if [ ! -f "$prefix/.quillstone-fonts" ]; then
  { printf '\xff\xfe'
    printf 'Windows Registry Editor Version 5.00\r\n\r\n[HKEY_CURRENT_USER\\Software\\Wine\\Fonts\\Replacements]\r\n"宋体"="WenQuanYi Micro Hei"\r\n"SimSun"="WenQuanYi Micro Hei"\r\n' |
      iconv -f UTF-8 -t UTF-16LE
  } > "$prefix/quillstone-fonts.reg"
  wine regedit /S "$prefix/quillstone-fonts.reg" >/dev/null 2>&1
  touch "$prefix/.quillstone-fonts"
fi
