#!/usr/bin/env bash
# dist/x86 and dist/x64 with Quillstone.dll, a zip of each holding the DLL at
# its root (the layout the editor's plugin manager installs), and SHA256SUMS.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
version=$1
cd "$root"
rm -rf dist && mkdir -p dist/x86 dist/x64
for arch in x86 x64; do
  cp "build/$arch/Quillstone.dll" "dist/$arch/Quillstone.dll"
  (cd "dist/$arch" && zip -q -X "../Quillstone-$version-$arch.zip" Quillstone.dll)
done
(cd dist && sha256sum "Quillstone-$version-x86.zip" "Quillstone-$version-x64.zip" > SHA256SUMS)
echo "dist: $(cd dist && ls -1 | tr '\n' ' ')"
