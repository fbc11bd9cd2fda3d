#!/usr/bin/env bash
# The player's page in Debian's Chromium, driven by playwright-core: makes a
# turn of the report world and hands A.html, its JSON twin and its picture
# to report_page_test.mjs; then the SVG drawings of the world and of A's
# picture at two zoom steps against their PNGs (svg_picture_test.mjs).  Usage: report_in_browser.sh TARCHART REPORT_WORLD
# PICTURE_DIR.  Outside CI a machine without chromium, node or the npm
# packages (scripts/setup installs them) skips with 77; under CI it fails.
set -euo pipefail
tarchart="$1" world="$2" pictures="$3"
here="$(cd "$(dirname "$0")" && pwd)"
source "$here/browser_tools.sh"
need_browser report_in_browser
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
"$world" "$work/welt.map" "$work/welt2.map"
"$tarchart" turn "$work/welt.map" --out "$work/t1" --game "Probe" 2>/dev/null
# The next turn: changes, remembered small hexes and B's map shared with A.
"$tarchart" turn "$work/welt2.map" --previous "$work/t1" --out "$work/t2" --remember --share B:A \
  --game "Probe" 2>/dev/null
mkdir -p "$pictures"
pairs=()
for zoom in 3 6; do
  "$tarchart" render "$work/welt.map" -o "$work/welt$zoom.svg" --owners --zoom $zoom
  "$tarchart" render "$work/welt.map" -o "$work/welt$zoom.png" --owners --zoom $zoom
  "$tarchart" render "$work/welt.map" -o "$work/A$zoom.svg" --owners --zoom $zoom --empire A --visibility "$work/t1/A.vis"
  "$tarchart" render "$work/welt.map" -o "$work/A$zoom.png" --owners --zoom $zoom --empire A --visibility "$work/t1/A.vis"
  pairs+=("$work/welt$zoom.svg" "$work/welt$zoom.png" "$work/A$zoom.svg" "$work/A$zoom.png")
done
node "$here/svg_picture_test.mjs" "$(command -v chromium)" "${pairs[@]}"
node "$here/report_page_test.mjs" "$work/t2/A.html" "$work/t2/A.json" "$work/t2/A.png" \
  "$pictures" "$(command -v chromium)"
# A third turn in which A has seen the whole world: his map goes round it,
# and his land lies across both seams.
for gx in $(seq 1 20); do for gy in $(seq 1 12); do echo "A $gx/$gy:24 10"; done; done >"$work/all.txt"
"$tarchart" turn "$work/welt2.map" --previous "$work/t2" --out "$work/t3" --remember \
  --sightings "$work/all.txt" --game "Probe" 2>/dev/null
mkdir -p "$pictures/whole"
node "$here/report_page_test.mjs" "$work/t3/A.html" "$work/t3/A.json" "$work/t3/A.png" \
  "$pictures/whole" "$(command -v chromium)"
