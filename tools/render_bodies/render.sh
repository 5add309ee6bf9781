#!/usr/bin/env bash
# Rebuilds the pictures in art/bodies: builds the renderer on its own, runs it, then turns
# the body pictures into GIF (Qt writes PNG, not GIF). The renderer has already cut their
# edges to full or no cover, so the GIFs keep exactly the pixels it drew.
# Needs cmake, a C++ compiler, Qt 6 Gui, and ImageMagick's convert.
#   tools/render_bodies/render.sh
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
art=$(cd "$here/../../art" && pwd)
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

cmake -S "$here" -B "$scratch/build" -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$scratch/build" --parallel >/dev/null
QT_QPA_PLATFORM=offscreen "$scratch/build/render_bodies" "$art/bodies" "$scratch/png"

for png in "$scratch/png"/body*.png; do
  convert "$png" "$art/bodies/$(basename "$png" .png).gif"
done
echo "render.sh: pictures written to $art/bodies"
