#!/usr/bin/env bash
# Checks the include layers, runs every CTest suite of the four builds, then
# prints one closing line.
set -uo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
passed=0; failed=0
echo "=== layers"
if scripts/check-layers.sh; then passed=$((passed+1)); echo "includes run downward, no loop"; else failed=$((failed+1)); fi
for b in native fuzz x86 x64; do
  echo "=== $b"
  # Wine programs run one at a time: message boxes of programs sharing a
  # prefix must not compete for activation.
  jobs=$(nproc); case $b in x86|x64) jobs=1;; esac
  out=$(cd "build/$b" && ctest --output-on-failure -j "$jobs" 2>&1)
  rc=$?
  echo "$out" | tail -n 40
  p=$(echo "$out" | sed -n 's/^\([0-9][0-9]*\)% tests passed, \([0-9][0-9]*\) tests failed out of \([0-9][0-9]*\).*/\3 \2/p' | tail -1)
  if [ -z "$p" ]; then failed=$((failed+1)); continue; fi
  set -- $p
  passed=$((passed + $1 - $2)); failed=$((failed + $2))
  [ $rc -eq 0 ] || [ "$2" -gt 0 ] || failed=$((failed+1))
done
scripts/wine-stop.sh
echo "$passed passed, $failed failed"
[ "$failed" -eq 0 ]
