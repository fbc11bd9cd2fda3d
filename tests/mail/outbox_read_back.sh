#!/usr/bin/env bash
# The outbox read back by Python's own MIME parser: makes a turn of the
# report world with a players file and hands the folder to
# read_messages.py.  Usage: outbox_read_back.sh TARCHART REPORT_WORLD.
# Outside CI a machine without python3 skips with 77; under CI it fails.
set -euo pipefail
tarchart="$1" world="$2"
here="$(cd "$(dirname "$0")" && pwd)"
if ! command -v python3 >/dev/null; then
  echo "outbox_read_back: python3 is missing" >&2
  [ "${CI:-}" = true ] && exit 1
  exit 77
fi
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
"$world" "$work/welt.map"
cat >"$work/spieler.txt" <<'LIST'
# Spieler dieser Partie
A Jürgen Müller <juergen@example.org>
b "Quote" Bea <bea@example.org>
C =?utf-8?q?B=C3=B6se?= <c@example.org>
LIST
"$tarchart" turn "$work/welt.map" --out "$work/t1" --game "Tarvolan Süd" \
  --players "$work/spieler.txt" --from "Spielleitung Nordöstliche Außenmark <leitung@example.org>" 2>/dev/null
python3 "$here/read_messages.py" "$work/t1" "$work/spieler.txt"
