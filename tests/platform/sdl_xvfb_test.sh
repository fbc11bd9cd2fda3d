#!/usr/bin/env bash
# The real window under a virtual X display: the program is started without
# a script, driven by real X key and mouse events, and its window must show
# the same picture as the script runner's screenshot of the same steps.  The
# window is made 1300 x 1000, so the picture is doubled with black bars
# around it, and the clicks must land where they would on the screen.
# Usage: sdl_xvfb_test.sh TARCHART.  Exit 77 (skipped) when no virtual
# display can be started.
set -euo pipefail
program="$1"
skip() { echo "skipped: $*"; exit 77; }
for tool in Xvfb xdotool xwd convert compare identify; do
  command -v "$tool" >/dev/null || skip "$tool is not installed"
done

dir="$(mktemp -d)"
xvfb=""
tarchart=""
cleanup() {
  [ -n "$tarchart" ] && kill "$tarchart" 2>/dev/null
  [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null
  wait 2>/dev/null
  rm -rf "$dir"
}
trap cleanup EXIT
cd "$dir"

# Xvfb picks a free display and names it on fd 3.
Xvfb -displayfd 3 -screen 0 1600x1200x24 -nolisten tcp 3>display 2>xvfb.log &
xvfb=$!
for _ in $(seq 100); do [ -s display ] && break; kill -0 "$xvfb" 2>/dev/null || break; sleep 0.1; done
[ -s display ] || skip "Xvfb cannot start: $(tail -n 1 xvfb.log)"
DISPLAY=":$(head -n 1 display)"
export DISPLAY
unset WAYLAND_DISPLAY SDL_VIDEODRIVER

# A map to show, and the script runner's pictures of the same steps.
printf 'type 1\nline 4\nline 2\nline j\nline w.map\ntype 9\n' >new.txt
"$program" --script new.txt
cat >steps.txt <<'STEPS'
screenshot menu.png
type 2
line w.map
move 600 10
screenshot start.png
type +
type 3
type 9
click 100 120
move 600 10
screenshot clicked.png
type X
move 600 20
type 9
STEPS
"$program" --script steps.txt

"$program" 2>program.log &
tarchart=$!
window="$(timeout 30 xdotool search --sync --onlyvisible --name 'TARVOLAN Map Editor' | head -n 1)"
[ -n "$window" ] || { echo "no window appeared: $(cat program.log)" >&2; exit 1; }
xdotool windowsize --sync "$window" 1300 1000
xdotool windowfocus --sync "$window"
read -r left top < <(xdotool getwindowgeometry "$window" |
  sed -n 's/.*Position: \([0-9]*\),\([0-9]*\).*/\1 \2/p')
xdotool mousemove 0 0

# Waits until the window shows the script runner's picture (doubled, with
# bars of 10 pixels beside it and 20 above and below the graphics screen, 100
# above and below the text screen's 400 rows); on a timeout it keeps both
# pictures and fails.  The text screen's cursor blinks in the window and
# shows in the screenshot: the wait finds it on.
# With a screen pixel X Y the arrow is expected there: its box is left out of
# the comparison, and its black tip and white inside must be in place.
shows() {
  local mask=() tip=""
  if [ $# -eq 3 ]; then
    local x=$((10 + 2 * $2)) y=$((20 + 2 * $3))
    mask=(-fill black -draw "rectangle $x,$y $((x + 21)),$((y + 33))")
    tip="p{$x,$y}=srgb(0,0,0) p{$((x + 2)),$((y + 4))}=srgb(255,255,255)"
  fi
  local bar=$(((1000 - 2 * $(identify -format %h "$1")) / 2))
  convert "$1" -scale 200% -bordercolor black -border "10x$bar" "${mask[@]}" expected.png
  local differ="" arrow=""
  for _ in $(seq 100); do
    xwd -silent -id "$window" >window.xwd
    convert xwd:window.xwd window.png
    differ="$(convert window.png "${mask[@]}" - | compare -metric AE expected.png - null: 2>&1 || true)"
    [ -n "$tip" ] && arrow="$(convert window.png -format \
      "p{$x,$y}=%[pixel:p{$x,$y}] p{$((x + 2)),$((y + 4))}=%[pixel:p{$((x + 2)),$((y + 4))}]" info:)"
    [ "$differ" = 0 ] && [ "$arrow" = "$tip" ] && return 0
    sleep 0.2
  done
  cp window.png "$OLDPWD/xvfb-window.png"
  cp expected.png "$OLDPWD/xvfb-expected.png"
  echo "the window does not show $1: $differ pixels differ${tip:+, arrow: $arrow}" \
    "(see xvfb-window.png, xvfb-expected.png in $OLDPWD)" >&2
  exit 1
}

shows menu.png

# The real pointer rests over the window while the viewer starts: the arrow
# must be drawn where it is, not in the middle of the screen.
xdotool mousemove $((left + 10 + 2 * 300)) $((top + 20 + 2 * 100))
xdotool type --delay 30 '2w.map'
xdotool key Return
shows start.png 300 100
xdotool mousemove 0 0
# The keypad with Num Lock off (zoom in, scroll down-right) and on (scroll
# up-right, once: its digit comes as a key and as text).
xdotool key KP_Add KP_Next
xdotool key Num_Lock KP_9 Num_Lock
xdotool mousemove $((left + 10 + 2 * 100)) $((top + 20 + 2 * 120)) click 1
xdotool mousemove 0 0
shows clicked.png

xdotool type --delay 30 'X'
xdotool mousemove $((left + 600)) $((top + 600)) mousemove 0 0
xdotool type --delay 30 '9'
status=0
wait "$tarchart" || status=$?
tarchart=""
[ "$status" = 0 ] || { echo "the program ended with $status: $(cat program.log)" >&2; exit 1; }
