#!/usr/bin/env bash
# Runs the real-editor suite for one architecture: unpacks that editor's tree
# once for the run (the driver copies it afresh for each scenario) and runs
# the driver under Wine in the editor suite's own prefix, whose server it ends
# afterwards.
#   scripts/editor-tests.sh x86|x64 BUILD_DIR [gtest flags]
# The trees are found in $QS_EDITOR_DIR, by default ../shared/editor beside
# the main clone. A missing tree is a failure.
set -uo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
arch=$1
build=$(cd "$2" && pwd) || exit 1
shift 2
common=$(git -C "$root" rev-parse --path-format=absolute --git-common-dir 2>/dev/null) &&
  base=$(dirname "$common") || base=$root
editor_dir=${QS_EDITOR_DIR:-$base/../shared/editor}
tree="notepad++-8.9.7-$arch"
archive="$editor_dir/$tree.tar.xz"
if [ ! -f "$archive" ]; then
  echo "editor-tests: no editor tree $archive (set QS_EDITOR_DIR to the folder of the trees)" >&2
  exit 1
fi
run="$build/editor-run"
rm -rf "$run" && mkdir -p "$run/work" || exit 1
tar -xJf "$archive" -C "$run" || { echo "editor-tests: cannot unpack $archive" >&2; exit 1; }
export QS_WINEPREFIX="$root/build/editor-prefix"
"$root/scripts/wine-run.sh" "$build/editor_tests.exe" --pristine="$run/$tree" --work="$run/work" \
  --dll="$build/Quillstone.dll" --probe="$build/QsProbe.dll" --recorder="$build/recorder.exe" "$@"
rc=$?
"$root/scripts/wine-stop.sh"
exit $rc
