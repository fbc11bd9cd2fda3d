# Sourced by the browser tests: ends the test when Chromium, node or the
# npm packages (scripts/setup installs them) are missing, with 77 (skip)
# outside CI and 1 under CI.  Usage: need_browser NAME, with $here the
# folder of the tests.
need_browser() {
  local missing=""
  command -v chromium >/dev/null || missing+=" chromium"
  command -v node >/dev/null || missing+=" node"
  [ -d "$here/node_modules/playwright-core" ] || missing+=" playwright-core (npm ci in tests/browser)"
  if [ -n "$missing" ]; then
    echo "$1: missing:$missing" >&2
    [ "${CI:-}" = true ] && exit 1
    exit 77
  fi
}
