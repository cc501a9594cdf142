#!/usr/bin/env bash
# Takes the screenshots of the manual's chapter «Первый расчёт» (docs/manual/img/first-*.png):
# the program on a 1366x768 screen of its own (Xvfb), driven by xdotool as a user would,
# each picture cut to the calculation window and stored with a palette (small files).
#   bash scripts/first-calc-shots.sh [build folder]
# Needs xvfb, xdotool and imagemagick. The clicks are places on that screen: after a change
# of the windows' layout, look at every picture again. Run it again when it says a
# character got lost.
set -euo pipefail
ROOT="$(cd "$(dirname "$0")/.." && pwd)"
BUILD="$(cd "${1:-$ROOT/build}" && pwd)"
OUT="$ROOT/docs/manual/img"
DISPLAY_NO=:82
WORK="$(mktemp -d)"
# The file dialogs show the home folder: an engineer's, not a temporary name.
HOME=/home/ivanov
if [ -e "$HOME" ] || ! mkdir -p "$HOME" 2>/dev/null; then HOME="$WORK/ivanov"; fi
export HOME DISPLAY=$DISPLAY_NO XDG_RUNTIME_DIR="$WORK"
mkdir -p "$HOME/Проекты"
Xvfb $DISPLAY_NO -screen 0 1366x768x24 >/dev/null 2>&1 &
XVFB=$!
APP=""
cleanup() {
  [ -n "$APP" ] && kill "$APP" 2>/dev/null || true
  kill "$XVFB" 2>/dev/null || true
  rm -rf "$WORK" "$HOME"
}
trap cleanup EXIT
sleep 2

# xdotool reads the text in the shell's UTF-8 locale; Cyrillic needs the slow pace.
type_text() { LC_ALL=C.UTF-8 xdotool type --delay 400 "$1"; }
click() { xdotool mousemove "$1" "$2" click 1; sleep "${3:-0.5}"; }
# The calculation window is the largest one shown (dialogs sit on it); the picture is cut to it.
shot() {
  local w best=0 X Y WIDTH HEIGHT x y width height
  for w in $(xdotool search --onlyvisible --name .); do
    eval "$(xdotool getwindowgeometry --shell "$w")"
    if [ $((WIDTH * HEIGHT)) -gt "$best" ]; then
      best=$((WIDTH * HEIGHT)) x=$X y=$Y width=$WIDTH height=$HEIGHT
    fi
  done
  X=$x Y=$y WIDTH=$width HEIGHT=$height
  import -window root -crop "${WIDTH}x${HEIGHT}+${X}+${Y}" +repage "$WORK/shot.png"
  convert "$WORK/shot.png" -colors 128 "PNG8:$OUT/$1"
  echo "$OUT/$1: $(stat -c %s "$OUT/$1") bytes"
}
start() {
  # A Russian desk: the program takes the decimal comma from the locale's name.
  (cd "$HOME" && LANG=ru_RU.UTF-8 exec "$BUILD/velmora") >/dev/null 2>&1 &
  APP=$!
  sleep 5
}

# --- the corridor -----------------------------------------------------------------------------
start
click 507 530 4                       # «Вытяжная противодымная вентиляция»
click 1075 64; type_text "Офис на Садовой"
click 1075 89; type_text "ДУ-1"
shot first-exhaust-new.png
for _ in 1 2 3 4 5 6; do xdotool mousemove 1200 450 click --repeat 5 5; sleep 0.3; done
click 1230 248 2                      # «+»: a new segment
click 750 212; type_text "Этаж 2"
click 595 474; xdotool key ctrl+a; type_text "3"
shot first-exhaust-segment.png
click 746 473 1                       # OK
click 952 696 3                       # «Расчёт»
shot first-exhaust-report.png
xdotool key ctrl+s; sleep 2; xdotool key Return; sleep 1.5   # the project, under its name
click 260 696 2                       # «Сохранить»: the report
shot first-exhaust-save.png
xdotool key Return; sleep 1.5
kill "$APP"; APP=""; sleep 1

# --- the lift shaft ---------------------------------------------------------------------------
start
click 858 530 4                       # «Приточная противодымная вентиляция»
click 812 181                         # «в лифтовую шахту»
click 1050 59; type_text "Офис на Садовой, лифты"
click 1094 91; type_text "ПД-1"
shot first-lift-new.png
click 1004 696 3                      # «Расчёт»
click 400 400; xdotool key ctrl+End; sleep 1
shot first-lift-report.png
xdotool key ctrl+s; sleep 2; xdotool key Return; sleep 1.5
click 260 696 2; xdotool key Return; sleep 1.5
# A character lost while typing (it happens on a busy machine) shows in the saved files:
# then the pictures are wrong too, and the script fails.
check() { [ -f "$HOME/$1" ] && grep -q "$2" "$HOME/$1" || { echo "not as typed: $1 ($2)" >&2; exit 1; }; }
check "Офис на Садовой.exhprj" "System=ДУ-1"
for n in 2 3 4; do check "Офис на Садовой.exhprj" "Storey=Этаж $n"; done
check "Офис на Садовой, лифты.incprj" "ПД-1"
check "Офис на Садовой.doc" "rtf"
check "Офис на Садовой, лифты.doc" "rtf"
