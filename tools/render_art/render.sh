#!/usr/bin/env bash
# Rebuilds every picture in art/ from the sources in art/src: builds the renderer on its own,
# runs it, then turns the two small sets into GIF (Qt writes BMP and PNG, not GIF).
# Needs cmake, a C++ compiler, Qt 6 Gui and Svg, and ImageMagick's convert.
#   tools/render_art/render.sh
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
art=$(cd "$here/../../art" && pwd)
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

cmake -S "$here" -B "$scratch/build" -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$scratch/build" --parallel >/dev/null
# No display is needed: the renderer only paints into images.
QT_QPA_PLATFORM=offscreen "$scratch/build/render_art" "$art" "$scratch/gif"

for set in planets_small signs_small; do
  mkdir -p "$art/$set"
  for png in "$scratch/gif/$set"/*.png; do
    name=$(basename "$png" .png)
    # An adaptive 256-colour palette, undithered so the flat parts stay clean; then any
    # colour that happens to equal the lists' mask grey is nudged off it.
    convert "$png" -alpha off +dither -colors 256 \
      -fill 'rgb(193,192,192)' -opaque 'rgb(192,192,192)' "$art/$set/$name.gif"
  done
done
echo "render.sh: pictures written to $art"
