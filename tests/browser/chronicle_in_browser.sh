#!/usr/bin/env bash
# The chronicle in Debian's Chromium, driven by playwright-core: plays the
# eight turns of the generated game, makes their chronicle from the folders
# given out of order and hands it with probe.json to chronicle_test.mjs,
# with the game master's page of the last turn.
# Usage: chronicle_in_browser.sh TARCHART CHRONICLE_GAME PICTURE_DIR.  Outside
# CI a machine without chromium, node or the npm packages skips with 77;
# under CI it fails.
set -euo pipefail
tarchart="$1" game="$2" pictures="$3"
here="$(cd "$(dirname "$0")" && pwd)"
source "$here/browser_tools.sh"
need_browser chronicle_in_browser
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
"$game" "$work"
previous=()
for t in 1 2 3 4 5 6 7 8; do
  "$tarchart" turn "$work/w$t.map" "${previous[@]}" --out "$work/t$t" --no-pictures 2>/dev/null
  previous=(--previous "$work/t$t")
done
"$tarchart" chronicle "$work"/t{5,1,8,2,7,3,6,4} -o "$work/chronik.html" --game "Probe"
# The last turn once more with its pictures, for the game master's page.
"$tarchart" turn "$work/w8.map" --previous "$work/t7" --out "$work/t8p" 2>/dev/null
mkdir -p "$pictures"
node "$here/chronicle_test.mjs" "$work/chronik.html" "$work/probe.json" \
  "$pictures/chronicle.png" "$(command -v chromium)" "$work/t8p/index.html" \
  "$pictures/overview.png"
