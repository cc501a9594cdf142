#!/usr/bin/env bash
# Renders the SVG pictures (shell/, levels/) to the PNG files the program carries, with Qt's
# own SVG renderer, so the program itself needs no SVG support (Windows builds have none).
# Pictures: NAME.png at the size the window shows them and NAME@2x.png for HiDPI screens.
# Icons: NAME_N.png, N x N pixels, for every size a button or the window frame asks for.
# Run from anywhere after changing an SVG; the PNGs are committed, the build never runs this.
set -euo pipefail
cd "$(dirname "$0")"

pkg-config --exists Qt6Svg || { echo "needs qt6-svg-dev (Qt's SVG renderer)" >&2; exit 1; }
TOOL=$(mktemp -d)
trap 'rm -rf "$TOOL"' EXIT
# shellcheck disable=SC2046
g++ -std=c++17 -O1 -fPIC svg_to_png.cpp -o "$TOOL/svg_to_png" $(pkg-config --cflags --libs Qt6Svg Qt6Gui)
export QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR="$TOOL"

svg_size() {  # the width and height an SVG declares
  sed -n 's/.*<svg[^>]* width="\([0-9]*\)" height="\([0-9]*\)".*/\1 \2/p' "$1" | head -n1
}

picture() {  # folder/name: 1x and 2x at the declared size
  local w h
  read -r w h < <(svg_size "$1.svg")
  "$TOOL/svg_to_png" "$1.svg" "$1.png" "$w" "$h"
  "$TOOL/svg_to_png" "$1.svg" "$1@2x.png" $((2 * w)) $((2 * h))
}

icon() {  # folder/name sizes...
  local svg="$1" n
  shift
  for n in "$@"; do "$TOOL/svg_to_png" "$svg.svg" "${svg}_$n.png" "$n" "$n"; done
}

for name in banner_custom banner_range banner_supplier banner_support banner_warranty \
            button_exhaust button_inlet close halvren menu minimize \
            ref_general ref_smoke ref_thermal velmora_mark; do
  picture "shell/$name"
done
for n in 0 1 2 3 4 5 6 7; do picture "levels/level$n"; done
# velmora_logo (the About window) is drawn by the build itself: cmake/RenderPictures.cmake.

# The window icon: title bar, task bar, Explorer (also the installer's .ico).
icon shell/app_icon 16 24 32 48 64 128 256
# Tool buttons show theirs at 24 (menu) or 16 (fold, unfold); push buttons at the style's 16.
icon shell/bb_menu 24 48
icon shell/bb_calc 16 24 32 48
icon shell/bb_newcalc 16 24 32 48
icon shell/bb_save 16 24 32 48
icon shell/bb_open 16 24 32 48
icon shell/bb_fan 16 32
icon shell/bb_fold 16 32
icon shell/bb_unfold 16 32

# Unfiltered rows: the same pixels, decoded faster (the start window reads a dozen).
python3 png_unfiltered.py shell/*.png levels/*.png
# The pictures the start window shows (at 1x) also as raw pixels, NAME.argb: the program
# reads these at start-up without decoding, and leaves them uncompressed in the resources.
START_PICTURES="banner_custom banner_range banner_supplier banner_support banner_warranty
                button_exhaust button_inlet close halvren menu minimize
                ref_general ref_smoke ref_thermal"
# shellcheck disable=SC2086
python3 png_to_raw.py $(for f in $START_PICTURES; do echo "shell/$f.png"; done)

python3 make_icon.py shell/app_icon velmora.ico 16 24 32 48 64 128 256
# Project files in Explorer: the icons the Linux package gives the two file types.
for kind in exhaust inlet; do
  icon_base="$TOOL/${kind}_project"
  for n in 16 24 32 48 64 128 256; do
    "$TOOL/svg_to_png" "../packaging/linux/icons/application-x-velmora-$kind.svg" "${icon_base}_$n.png" "$n" "$n"
  done
  python3 make_icon.py "$icon_base" "${kind}_project.ico" 16 24 32 48 64 128 256
done

# The resource lists: every PNG (and raw picture) of each folder.
for folder in shell levels; do
  {
    echo '<!DOCTYPE RCC><RCC version="1.0">'
    echo "<qresource prefix=\"/$folder\">"
    for f in $(cd "$folder" && ls ./*.png ./*.argb 2>/dev/null | sed 's|^\./||' | LC_ALL=C sort); do
      case "$f" in
        *.argb) echo "  <file alias=\"$f\" compression-algorithm=\"none\">$folder/$f</file>" ;;
        *) echo "  <file alias=\"$f\">$folder/$f</file>" ;;
      esac
    done
    echo '</qresource>'
    echo '</RCC>'
  } > "$folder.qrc"
done
