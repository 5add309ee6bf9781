#!/usr/bin/env bash
# Redraws art/world_map.gif from outlines.txt: builds the drawing program on its own, runs
# it, then turns its picture into a GIF (Qt writes PNG, not GIF).
# Needs cmake, a C++ compiler, Qt 6 Gui and ImageMagick's convert.
#   tools/world_map/render.sh            writes art/world_map.gif
#   tools/world_map/render.sh 4 big.png  a four-times enlargement to look at, nothing else
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
art=$(cd "$here/../../art" && pwd)
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

cmake -S "$here" -B "$scratch/build" -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$scratch/build" --parallel >/dev/null
# No display is needed: the program only paints into an image.
if [[ $# -ge 2 ]]; then
  QT_QPA_PLATFORM=offscreen "$scratch/build/world_map" "$here/outlines.txt" "$2" "$1"
  echo "render.sh: enlargement written to $2"
  exit 0
fi
QT_QPA_PLATFORM=offscreen "$scratch/build/world_map" "$here/outlines.txt" "$scratch/world_map.png"
# An adaptive palette, undithered so that the sea, the grid and the land stay flat.
convert "$scratch/world_map.png" -alpha off +dither -colors 256 "$art/world_map.gif"
echo "render.sh: $art/world_map.gif written"
