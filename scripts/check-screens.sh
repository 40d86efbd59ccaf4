#!/usr/bin/env bash
# End-to-end check of the start command: under a virtual X server it starts the demo site
# and the live view alone with --auto-login, takes two screenshots a second apart and checks
# that the four video cells of the default layout hold pictures that change between them.
# Usage: check-screens.sh [client]; exits 77 (skipped) without Xvfb, ffmpeg or python3.
set -uo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
client=${1:-"$top/build/test/main/desktop/tarnclient"}
width=1600
height=1000
for tool in Xvfb ffmpeg python3 setsid; do
  command -v "$tool" >/dev/null || { echo "SKIP: $tool is not installed"; exit 77; }
done
[ -x "$client" ] || { echo "FAIL: no client at $client"; exit 1; }

work=$(mktemp -d)
xvfb_pid=""
run_pid=""
cleanup() {
  [ -n "$run_pid" ] && kill -- "-$run_pid" 2>/dev/null
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null
  wait 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT
fail() {
  echo "FAIL: $1"
  [ -s "$work/demo.log" ] && { echo "--- demo server log (tail)"; tail -n 20 "$work/demo.log"; }
  [ -s "$work/client.log" ] && { echo "--- client output (tail)"; tail -n 20 "$work/client.log"; }
  exit 1
}
# Waits up to $3 seconds for $4 (default 1) lines matching $2 in the file $1.
wait_line() {
  local deadline=$((SECONDS + $3)) count=${4:-1} found
  while [ "$SECONDS" -lt "$deadline" ]; do
    found=$(grep -c -- "$2" "$1" 2>/dev/null)
    [ "${found:-0}" -ge "$count" ] && return 0
    kill -0 "$run_pid" 2>/dev/null || return 1
    sleep 0.3
  done
  return 1
}

Xvfb -displayfd 3 -screen 0 "${width}x${height}x24" -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
xvfb_pid=$!
for _ in $(seq 50); do [ -s "$work/display" ] && break; sleep 0.1; done
[ -s "$work/display" ] || fail "the virtual X server did not start"
display=":$(cat "$work/display")"
# The client draws on the virtual X server, whatever platform the tests otherwise use.
unset QT_QPA_PLATFORM

# Its own process group, so that the script, the demo server and the client end together.
DISPLAY=$display TARN_CLIENT=$client TARN_DEMO_LOG=$work/demo.log \
  setsid "$top/scripts/start-client.sh" --auto-login --standalone 1 >"$work/client.log" 2>&1 &
run_pid=$!

# The first run makes the demo's video with ffmpeg.
wait_line "$work/client.log" "^demo server on" 150 || fail "the demo server did not start"
wait_line "$work/demo.log" "login of 'admin' accepted" 60 || fail "the client did not log in to the demo site"
wait_line "$work/demo.log" "live stream of camera [0-9]* on server [0-9]*$" 60 4 ||
  fail "the live view did not ask for the four cameras' streams"
# Time to decode and paint the first pictures.
sleep 6
kill -0 "$run_pid" 2>/dev/null || fail "the client ended after opening the live view"

shot() {
  timeout 20 ffmpeg -loglevel error -y -f x11grab -video_size "${width}x${height}" -i "$display" \
    -frames:v 1 -f rawvideo -pix_fmt gray "$1" || fail "screenshot $1 could not be taken"
}
shot "$work/first.gray"
sleep 1
shot "$work/second.gray"
# ULVO_SCREENS_DIR keeps the two screenshots as PNG files for a look.
if [ -n "${ULVO_SCREENS_DIR:-}" ]; then
  mkdir -p "$ULVO_SCREENS_DIR"
  for name in first second; do
    ffmpeg -loglevel error -y -f rawvideo -pix_fmt gray -video_size "${width}x${height}" -i "$work/$name.gray" \
      "$ULVO_SCREENS_DIR/$name.png"
  done
fi

python3 - "$work/first.gray" "$work/second.gray" "$width" "$height" <<'PY' || fail "the video cells do not show changing pictures"
import sys
first, second = (open(p, "rb").read() for p in sys.argv[1:3])
w, h = int(sys.argv[3]), int(sys.argv[4])
tile = 50
changed = []
for ty in range(h // tile):
    for tx in range(w // tile):
        diff = 0
        values = []
        for y in range(ty * tile, (ty + 1) * tile, 5):
            row = y * w
            for x in range(tx * tile, (tx + 1) * tile, 5):
                a, b = first[row + x], second[row + x]
                diff += abs(a - b)
                values.append(a)
        mean = sum(values) / len(values)
        spread = (sum((v - mean) ** 2 for v in values) / len(values)) ** 0.5
        # A picture has detail, and the demo's clips move.
        if spread > 6 and diff / len(values) > 2:
            changed.append((tx, ty))
if not changed:
    print("no part of the screen holds a changing picture")
    sys.exit(1)
# The four cells of the default layout fill the quarters of the area where pictures change;
# a single playing cell (or a ticking clock beside it) leaves quarters without them.
xs = [t[0] for t in changed]
ys = [t[1] for t in changed]
x0, x1, y0, y1 = min(xs), max(xs) + 1, min(ys), max(ys) + 1
mid_x, mid_y = (x0 + x1) / 2, (y0 + y1) / 2
moving = set(changed)
quarters = []
for right in (False, True):
    for lower in (False, True):
        cols = [x for x in range(x0, x1) if (x + 0.5 >= mid_x) == right]
        rows = [y for y in range(y0, y1) if (y + 0.5 >= mid_y) == lower]
        area = max(1, len(cols) * len(rows))
        quarters.append(sum((x, y) in moving for x in cols for y in rows) / area)
print("changing picture tiles: %d; share in each quarter of their area: %s"
      % (len(changed), ", ".join("%.0f%%" % (q * 100) for q in quarters)))
# One playing cell alone fills its own quarters too: the four cells together span more
# than half the screen's width and 40 % of its height.
span = ((x1 - x0) * tile / w, (y1 - y0) * tile / h)
print("their area spans %.0f%% of the screen's width and %.0f%% of its height" % (span[0] * 100, span[1] * 100))
if span[0] < 0.5 or span[1] < 0.4 or min(quarters) < 0.3:
    print("fewer than four video cells show changing pictures")
    sys.exit(1)
PY
echo "PASS: the live view shows four changing video cells"
