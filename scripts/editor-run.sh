#!/usr/bin/env bash
# Runs a program of the real editor's kit (editor_tests, the suite, or
# editor_bench, the benchmark) for one architecture: unpacks that editor's
# tree once for the run (the program copies it afresh for each editor it
# starts) and runs the program under Wine in the kit's own prefix, whose
# server it ends afterwards.
#   scripts/editor-run.sh editor_tests|editor_bench x86|x64 BUILD_DIR [program flags]
# The trees are found in $QS_EDITOR_DIR, by default ../shared/editor beside
# the main clone. A missing tree is a failure.
set -uo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
program=$1
arch=$2
build=$(cd "$3" && pwd) || exit 1
shift 3
common=$(git -C "$root" rev-parse --path-format=absolute --git-common-dir 2>/dev/null) &&
  base=$(dirname "$common") || base=$root
editor_dir=${QS_EDITOR_DIR:-$base/../shared/editor}
tree="notepad++-8.9.7-$arch"
archive="$editor_dir/$tree.tar.xz"
if [ ! -f "$archive" ]; then
  echo "editor-run: no editor tree $archive (set QS_EDITOR_DIR to the folder of the trees)" >&2
  exit 1
fi
run="$build/$program-run"
rm -rf "$run" && mkdir -p "$run/work" || exit 1
tar -xJf "$archive" -C "$run" || { echo "editor-run: cannot unpack $archive" >&2; exit 1; }
export QS_WINEPREFIX="$root/build/editor-prefix"
"$root/scripts/wine-run.sh" "$build/$program.exe" --pristine="$run/$tree" --work="$run/work" \
  --dll="$build/Quillstone.dll" --probe="$build/QsProbe.dll" --recorder="$build/recorder.exe" "$@"
rc=$?
"$root/scripts/wine-stop.sh"
exit $rc
