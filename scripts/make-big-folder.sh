#!/usr/bin/env bash
# Makes a folder of 100,000 empty files (100000.txt to 199999.txt) for the
# tests of the path completion's bounds, once: Wine makes each new file in a
# time that grows with the folder (hours for this one), the shell in seconds.
#   scripts/make-big-folder.sh FOLDER
set -euo pipefail
folder=$1
[ -f "$folder.ready" ] && exit 0
rm -rf "$folder"
mkdir -p "$folder"
(cd "$folder" && seq 100000 199999 | sed 's/$/.txt/' | xargs touch)
touch "$folder.ready"
