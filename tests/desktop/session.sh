#!/usr/bin/env bash
# Runs one command on a desktop of its own: a fresh Xvfb screen with a small
# window manager, so focus, activation and window titles behave as on a
# user's desktop. Each test gets its own screen, so tests may run in parallel.
set -euo pipefail

xdir=$(mktemp -d "${TMPDIR:-/tmp}/velmora-desktop.XXXXXX")
cleanup() {
  [[ -n "${wm:-}" ]] && kill "$wm" 2>/dev/null || true
  [[ -n "${xs:-}" ]] && kill "$xs" 2>/dev/null || true
  wait 2>/dev/null || true
  rm -rf "$xdir"
}
trap cleanup EXIT

# -displayfd lets the server pick a free display and tell us which.
exec 3>"$xdir/display"
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset >"$xdir/xvfb.log" 2>&1 &
xs=$!
exec 3>&-
for _ in $(seq 100); do
  [[ -s "$xdir/display" ]] && break
  kill -0 "$xs" 2>/dev/null || { cat "$xdir/xvfb.log" >&2; exit 1; }
  sleep 0.05
done
export DISPLAY=":$(head -n1 "$xdir/display")"

# An empty configuration folder keeps the user's own window-manager settings out.
XDG_CONFIG_HOME="$xdir" openbox --sm-disable >"$xdir/wm.log" 2>&1 &
wm=$!
for _ in $(seq 200); do
  xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
  kill -0 "$wm" 2>/dev/null || { cat "$xdir/wm.log" >&2; exit 1; }
  sleep 0.05
done

unset QT_QPA_PLATFORM
export QT_QPA_PLATFORM=xcb
"$@"
