#!/usr/bin/env bash
# End-to-end check of the start command: under a virtual X server it starts the demo site
# and the live view alone with --auto-login, takes two screenshots a second apart and checks
# that the four video cells of the default layout hold pictures that change between them.
# Then it plays a recording the way an operator does: the instant playback button of a cell
# opens the recording player on that camera, whose video area must show a changing picture.
# Usage: check-screens.sh [client]; exits 77 (skipped) without Xvfb, ffmpeg, xdotool or python3,
# unless ULVO_REQUIRE_TOOLS=1 (the full test command, which installs them): then a missing
# tool fails the check.
set -uo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
client=${1:-"$top/build/test/main/desktop/tarnclient"}
width=1600
height=1000
for tool in Xvfb ffmpeg xdotool python3 setsid; do
  if ! command -v "$tool" >/dev/null; then
    [ "${ULVO_REQUIRE_TOOLS:-}" = 1 ] && { echo "FAIL: $tool is not installed (this run requires it)"; exit 1; }
    echo "SKIP: $tool is not installed"
    exit 77
  fi
done
[ -x "$client" ] || { echo "FAIL: no client at $client"; exit 1; }

work=$(mktemp -d)
xvfb_pid=""
run_pid=""
cleanup() {
  if [ -n "$run_pid" ]; then
    # The client may take a few seconds to end (its leak check under the sanitizers).
    kill -- "-$run_pid" 2>/dev/null
    for _ in $(seq 50); do kill -0 -- "-$run_pid" 2>/dev/null || break; sleep 0.2; done
    kill -KILL -- "-$run_pid" 2>/dev/null
  fi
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
# The client's settings, login history and password key stay in this run's own folders.
export HOME="$work/home" XDG_CONFIG_HOME="$work/home/.config" XDG_DATA_HOME="$work/home/.local/share"
export XDG_CACHE_HOME="$work/home/.cache"
mkdir -p "$HOME"
# The client's update check stays on this machine: a closed loopback port answers at once.
mkdir -p "$XDG_CONFIG_HOME/Ulvomark"
printf '[General]\nUpdateServerUrl=https://127.0.0.1:1/tarnwatch/client/query\n' \
  >"$XDG_CONFIG_HOME/Ulvomark/Tarnwatch Client.conf"

# Its own process group, so that the script, the demo server and the client end together.
DISPLAY=$display TARN_CLIENT=$client TARN_DEMO_LOG=$work/demo.log \
  setsid "$top/scripts/start-client.sh" --auto-login --standalone 1 >"$work/client.log" 2>&1 &
run_pid=$!

# The first run makes the demo's video with ffmpeg.
wait_line "$work/client.log" "^demo server on" 150 || fail "the demo server did not start"
wait_line "$work/demo.log" "login of 'admin' accepted" 60 || fail "the client did not log in to the demo site"
wait_line "$work/demo.log" "live stream of camera [0-9]* on server [0-9]*$" 60 4 ||
  fail "the live view did not ask for the four cameras' streams"
# ULVO_SCREENS_DIR keeps screenshots as PNG files for a look: keep_png raw-file pixel-format name.
keep_png() {
  [ -n "${ULVO_SCREENS_DIR:-}" ] || return 0
  mkdir -p "$ULVO_SCREENS_DIR"
  ffmpeg -loglevel error -y -f rawvideo -pix_fmt "$2" -video_size "${width}x${height}" -i "$1" \
    "$ULVO_SCREENS_DIR/$3"
}
keep_shots() {
  for name in first second; do
    keep_png "$work/$name.gray" gray "$name.png"
  done
}
# One raw screenshot of the virtual display: shot file [pixel-format, gray by default].
shot() {
  timeout 20 ffmpeg -loglevel error -y -f x11grab -video_size "${width}x${height}" -i "$display" \
    -frames:v 1 -f rawvideo -pix_fmt "${2:-gray}" "$1" || fail "screenshot $1 could not be taken"
}
# Pairs of screenshots a second apart until the four cells show changing pictures: the
# first pictures take a few seconds to be decoded and painted on a busy machine.
deadline=$((SECONDS + 90))
while :; do
  kill -0 "$run_pid" 2>/dev/null || fail "the client ended after opening the live view"
  shot "$work/first.gray"
  sleep 1
  shot "$work/second.gray"
  if python3 "$top/scripts/screen-cells.py" "$work/first.gray" "$work/second.gray" "$width" "$height" \
      >"$work/cells.txt"; then
    break
  fi
  [ "$SECONDS" -lt "$deadline" ] || { cat "$work/cells.txt"; keep_shots; fail "the video cells do not show changing pictures"; }
done
cat "$work/cells.txt"
keep_shots
echo "PASS: the live view shows four changing video cells"

# Instant playback of the top-left cell's camera in the recording player.
. "$top/scripts/instant-playback.sh"
export DISPLAY=$display
geometry=""
for _ in $(seq 30); do
  id=$(xdotool search --onlyvisible --name '^Tarnwatch Client' 2>/dev/null | tail -n 1)
  [ -n "$id" ] && geometry=$(xdotool getwindowgeometry --shell "$id") && break
  sleep 0.3
done
[ -n "$geometry" ] || fail "the live view's window could not be found"
eval "$geometry"
click_instant_playback "$X" "$Y" "$HEIGHT" "$work/demo.log" ||
  fail "the instant playback button did not make the player ask for the camera's recordings"
wait_line "$work/demo.log" "recorded stream of event [0-9]*$" 30 ||
  fail "the recording player did not fetch a recording"
# The player's window lies below the live view's top border; its first pictures may take a
# few seconds on a busy machine.
deadline=$((SECONDS + 40))
while :; do
  kill -0 "$run_pid" 2>/dev/null || fail "the client ended after opening the recording player"
  shot "$work/first.rgb" rgb24
  sleep 1
  shot "$work/second.rgb" rgb24
  python3 "$top/scripts/screen-player.py" "$work/first.rgb" "$work/second.rgb" "$width" "$height" $((Y + 5)) \
    >"$work/player.txt"
  verdict=$?
  [ "$verdict" -eq 0 ] && break
  if [ "$SECONDS" -ge "$deadline" ]; then
    cat "$work/player.txt"
    keep_png "$work/second.rgb" rgb24 player.png
    [ "$verdict" -eq 2 ] && fail "the recording player's window did not open"
    fail "the recording player's video area does not show a changing picture"
  fi
done
cat "$work/player.txt"
keep_png "$work/second.rgb" rgb24 player.png
echo "PASS: instant playback plays a recording of the camera in the recording player"
