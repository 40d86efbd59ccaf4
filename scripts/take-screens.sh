#!/usr/bin/env bash
# Screenshots of the client on the demo site, for the documentation: the login window, the
# one-time-code page, the login window refusing a wrong password, the desktop after login, the
# task queue's messages and their window, the main menu, the task bar with three windows, the
# task bar's application and user menus with the About and Options windows they open, the
# client's own Options window (General and GPU pages), the live view playing and while its PTZ
# pad turns the camera, the recording player that a cell's instant playback opens, with its
# playlist, in single view and in time slicing, a clip it downloaded finished in the Download
# List, the live view's 4 x 4 layout with its PTZ and alert panels and a tile in alert, its 3
# x 3 layout with a door intercom tile, the timeline playing four cameras in sync at 2x, the
# e-map viewer that the live view's e-map button opens, the E-map app's list and editor, and
# the camera window in its list and thumbnail views and with its filter panel, the camera
# group editor, and the import of an exported camera configuration with a quota being edited;
# the camera batch wizards: the batch add's search page and verify window, its model filter
# page, and the batch edit's attribute page and camera page in preview.
# Each runs the start command with the given client under a virtual X server of its own (1920
# x 1080, with a small window manager) and a home folder of its own.
# Usage: take-screens.sh [out-dir] [client] [shot...]
#   (default docs/screens, the test tree's client and every shot; a shot is named by its
#   first file, e.g. "login" or "liveview-4x4-alerts")
set -uo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
out=${1:-"$top/docs/screens"}
client=${2:-"$top/build/test/main/desktop/tarnclient"}
shift $(($# < 2 ? $# : 2))
only=("$@")
width=1920
height=1080
for tool in Xvfb openbox xwininfo ffmpeg xdotool python3 setsid md5sum; do
  command -v "$tool" >/dev/null || { echo "SKIP: $tool is not installed"; exit 77; }
done
[ -x "$client" ] || { echo "FAIL: no client at $client"; exit 1; }
mkdir -p "$out"

work=$(mktemp -d)
xvfb_pid=""
wm_pid=""
run_pid=""
stop_client() {
  [ -n "$run_pid" ] || return 0
  kill -- "-$run_pid" 2>/dev/null
  for _ in $(seq 50); do kill -0 -- "-$run_pid" 2>/dev/null || break; sleep 0.2; done
  kill -KILL -- "-$run_pid" 2>/dev/null
  wait "$run_pid" 2>/dev/null
  run_pid=""
}
cleanup() {
  stop_client
  [ -n "$wm_pid" ] && kill "$wm_pid" 2>/dev/null
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null
  wait 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT
fail() {
  echo "FAIL: $1"
  [ -s "$work/demo.log" ] && { echo "--- demo server log (tail)"; tail -n 20 "$work/demo.log"; }
  exit 1
}

Xvfb -displayfd 3 -screen 0 "${width}x${height}x24" -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
xvfb_pid=$!
for _ in $(seq 50); do [ -s "$work/display" ] && break; sleep 0.1; done
[ -s "$work/display" ] || fail "the virtual X server did not start"
export DISPLAY=":$(cat "$work/display")"
unset QT_QPA_PLATFORM
# The client's settings, login history and password key stay in this run; no desktop keyring.
# (Not ~/.config: the start command gives a demo run under that folder the settings kept
# in the build tree, shared by every run.)
export HOME="$work/home" XDG_CONFIG_HOME="$work/config" XDG_DATA_HOME="$work/home/.local/share"
export DBUS_SESSION_BUS_ADDRESS=disabled:
mkdir -p "$HOME"
# The client's update check stays on this machine: a closed loopback port answers at once.
mkdir -p "$XDG_CONFIG_HOME/Ulvomark"
printf '[General]\nUpdateServerUrl=https://127.0.0.1:1/tarnwatch/client/query\n' \
  >"$XDG_CONFIG_HOME/Ulvomark/Tarnwatch Client.conf"
# A small window manager, as an operator's desktop has one: window frames, maximising, full
# screen and the placement of top-level windows show as they would there.
openbox --sm-disable --startup "touch $work/wm-ready" >"$work/wm.log" 2>&1 &
wm_pid=$!
for _ in $(seq 50); do [ -e "$work/wm-ready" ] && break; sleep 0.1; done
[ -e "$work/wm-ready" ] || fail "the window manager did not start"

# Starts the start command with the given options in its own process group.
run_client() {
  : >"$work/demo.log"
  TARN_CLIENT=$client TARN_DEMO_LOG=$work/demo.log setsid "$top/scripts/start-client.sh" "$@" \
    >"$work/client.log" 2>&1 &
  run_pid=$!
}
# Waits up to $2 seconds for $3 (default 1) lines matching $1 in the demo server's log.
wait_demo() {
  local deadline=$((SECONDS + $2)) found
  while [ "$SECONDS" -lt "$deadline" ]; do
    found=$(grep -c -- "$1" "$work/demo.log" 2>/dev/null)
    [ "${found:-0}" -ge "${3:-1}" ] && return 0
    kill -0 "$run_pid" 2>/dev/null || return 1
    sleep 0.3
  done
  return 1
}
# The geometry of the client's visible top window as X Y WIDTH HEIGHT, waiting up to $1 s.
window_geometry() {
  local deadline=$((SECONDS + $1)) id geometry
  while [ "$SECONDS" -lt "$deadline" ]; do
    id=$(xdotool search --onlyvisible --name '^Tarnwatch Client' 2>/dev/null | tail -n 1)
    # The window found may close before its geometry is read (the login window after an
    # automatic login): then look again. xwininfo gives the position on the screen of a
    # window inside the window manager's frame, where xdotool counts the frame twice.
    if [ -n "$id" ] && geometry=$(xwininfo -id "$id" 2>/dev/null) && [ -n "$geometry" ]; then
      echo "$geometry" | awk -F: '/Absolute upper-left X/ {x=$2} /Absolute upper-left Y/ {y=$2}
        /^ *Width/ {w=$2} /^ *Height/ {h=$2} END {print x+0, y+0, w+0, h+0}'
      return 0
    fi
    sleep 0.3
  done
  return 1
}
grab() {
  timeout 20 ffmpeg -loglevel error -y -f x11grab -video_size "${width}x${height}" -i "$DISPLAY" -frames:v 1 "$@"
}
# Waits until two screenshots half a second apart are the same (at most $1 seconds).
settle() {
  local deadline=$((SECONDS + $1)) last="" now
  while [ "$SECONDS" -lt "$deadline" ]; do
    grab -f rawvideo -pix_fmt gray "$work/settle.gray" || return 1
    now=$(md5sum <"$work/settle.gray")
    [ "$now" = "$last" ] && return 0
    last=$now
    sleep 0.5
  done
  return 0
}
# Waits up to $1 seconds until the screen holds at least $2 light pixels: a window that is
# mapped but not painted yet is black, and stays so across settle's two looks on a busy machine.
wait_painted() {
  local deadline=$((SECONDS + $1))
  while [ "$SECONDS" -lt "$deadline" ]; do
    grab -f rawvideo -pix_fmt gray "$work/painted.gray" || return 1
    python3 -c 'import sys; sys.exit(0 if sum(b > 200 for b in open(sys.argv[1], "rb").read()) >= int(sys.argv[2]) else 1)' \
      "$work/painted.gray" "$2" && return 0
    sleep 0.5
  done
  return 1
}
shot() {
  grab "$out/$1.png" || fail "screenshot $1 could not be taken"
  echo "made $out/$1.png"
}
# Moves the pointer to ($1, $2) in a few steps, so the widget under it sees it arrive (its
# hover look and tool tip need motion inside it, not a jump).
move_slowly() {
  local i
  for i in 8 4 2 1 0; do
    xdotool mousemove $(($1 - i * 6)) $(($2 - i * 3))
    sleep 0.15
  done
}
# Opens the main menu of the desktop at ($1, $2), $3 wide, and clicks its app icon number $4
# (from 0, in the first row). The menu's grid of 152 x 136 icons (at most 8 a row) is centred
# with the margins the menu computes from its width, its first row 51 px below the task bar.
open_menu_app() {
  local margin columns side
  margin=$(($3 / 10 > 80 ? $3 / 10 : 80))
  columns=$((($3 - margin * 2 - 48) / 152))
  [ "$columns" -gt 8 ] && columns=8
  side=$((($3 - columns * 152) / 2))
  xdotool mousemove $(($1 + 67)) $(($2 + 20)) click 1
  settle 5
  move_slowly $(($1 + side + $4 * 152 + 76)) $(($2 + 40 + 51 + 68))
  xdotool click 1
}
# True when the shot named $1 is asked for (all are when none is named).
want() {
  [ "${#only[@]}" -eq 0 ] && return 0
  printf '%s\n' "${only[@]}" | grep -qx -- "$1"
}

if want login; then
  # The login window, filled in with the demo administrator.
  run_client
  wait_demo "^demo: .* recording servers" 150 || fail "the demo server did not start"
  window_geometry 60 >/dev/null || fail "the login window did not open"
  wait_painted 60 100000 || fail "the login window was not drawn"
  settle 20
  shot login
  stop_client
fi

if want otp; then
  # The one-time-code page: the second demo account needs a code after its password.
  sealed=$(printf '%s' "${TARN_DEMO_OTP_PASSWORD:-tarnwatch-otp}" | python3 "$top/scripts/protect-password.py")
  run_client --auto-login --username operator --password "$sealed"
  wait_demo "login of 'operator' refused" 180 || fail "the client did not ask to log in as operator"
  wait_painted 60 100000 || fail "the one-time-code page was not drawn"
  settle 20
  shot otp
  stop_client
fi

if want login-error; then
  # The login window after the demo administrator's login is refused: a wrong password.
  sealed=$(printf '%s' "not-the-demo-password" | python3 "$top/scripts/protect-password.py")
  run_client --auto-login --username admin --password "$sealed"
  wait_demo "login of 'admin' refused" 180 || fail "the client did not try the wrong password"
  wait_painted 60 100000 || fail "the login window was not drawn"
  settle 20
  shot login-error
  stop_client
fi

if want desktop; then
  # The desktop after login, the task queue's messages column and the window of all messages.
  run_client --auto-login
  wait_demo "login of 'admin' accepted" 90 || fail "the client did not log in"
  wait_demo "live stream of camera" 60 || true
  settle 15
  read -r x y w h < <(window_geometry 30) || fail "no desktop window"
  shot desktop
  # The Messages button is the first of the task bar's buttons at the right.
  xdotool mousemove $((x + w - 218)) $((y + 18)) click 1
  settle 10
  shot taskqueue
  # "Show all" at the foot of the messages column opens the window of all messages.
  xdotool mousemove $((x + w - 257)) $((y + h - 23)) click 1
  settle 10
  shot taskqueue-window
  stop_client
fi

if want main-menu; then
  # The main menu over the desktop with the pointer on its Live View icon, then the task bar
  # with three windows: the Timeline opened from the menu and the user's settings from the
  # user menu beside Live View, the pointer on the Timeline's button showing its title. The
  # menu's grid of 152 x 136 icons (at most 8 a row) is centred with the margins the menu
  # computes from its width, its first row 51 px below the task bar; the window buttons are
  # 62 px wide from x 121.
  run_client --auto-login
  wait_demo "login of 'admin' accepted" 90 || fail "the client did not log in"
  wait_demo "live stream of camera" 60 || true
  settle 15
  read -r x y w h < <(window_geometry 30) || fail "no desktop window"
  margin=$((w / 10 > 80 ? w / 10 : 80))
  columns=$(((w - margin * 2 - 48) / 152))
  [ "$columns" -gt 8 ] && columns=8
  side=$(((w - columns * 152) / 2))
  xdotool mousemove $((x + 67)) $((y + 20)) click 1
  settle 5
  move_slowly $((x + side + 152 + 76)) $((y + 40 + 51 + 68))
  settle 5
  shot main-menu
  seen=$(grep -c -- "recorded stream of event" "$work/demo.log")
  xdotool mousemove $((x + side + 76)) $((y + 40 + 51 + 68)) click 1
  wait_demo "recorded stream of event [0-9]*$" 30 $((seen + 1)) || true
  xdotool mousemove $((x + w - 172)) $((y + 19)) click 1
  settle 5
  xdotool mousemove $((x + w - 80)) $((y + 40 + 36 + 18)) click 1
  settle 10
  move_slowly $((x + 121 + 62 + 31)) $((y + 20))
  sleep 2
  shot taskbar-three-windows
  stop_client
fi

if want application-menu; then
  # The task bar's menus and their windows. The tray buttons sit right to left from 12 px
  # before the window's right edge, 32 px wide and 12 px apart: the application menu's
  # button is the last one, the user menu's the fourth from the right. Both menus drop
  # from the desktop's top right corner (40 px down, below the task bar): an entry is 36 px
  # high after a 33 px head and 3 px of separator and spacing.
  run_client --auto-login
  wait_demo "login of 'admin' accepted" 90 || fail "the client did not log in"
  # Until the desktop plays, the login window may still be the one found.
  wait_demo "live stream of camera" 60 || true
  settle 15
  read -r x y w h < <(window_geometry 30) || fail "no desktop window"
  xdotool mousemove $((x + w - 28)) $((y + 19)) click 1
  settle 5
  shot application-menu
  # About is the fourth entry.
  xdotool mousemove $((x + w - 80)) $((y + 40 + 36 + 3 * 39 + 18)) click 1
  settle 5
  shot about
  xdotool key Escape
  settle 5
  xdotool mousemove $((x + w - 172)) $((y + 19)) click 1
  settle 5
  shot user-menu
  # Options is the first entry.
  xdotool mousemove $((x + w - 80)) $((y + 40 + 36 + 18)) click 1
  settle 10
  shot options
  stop_client
fi

if want client-options; then
  # The client's own Options window from the application menu's first entry: its General
  # page, then its GPU page (the fourth tab, 303 px in and 24 px down in the window).
  run_client --auto-login
  wait_demo "login of 'admin' accepted" 90 || fail "the client did not log in"
  wait_demo "live stream of camera" 60 || true
  settle 15
  read -r x y w h < <(window_geometry 30) || fail "no desktop window"
  xdotool mousemove $((x + w - 28)) $((y + 19)) click 1
  settle 5
  xdotool mousemove $((x + w - 80)) $((y + 40 + 36 + 18)) click 1
  settle 10
  shot client-options
  dialog=$(xdotool search --onlyvisible --name '^Options$' 2>/dev/null | tail -n 1)
  [ -n "$dialog" ] || fail "the Options window did not open"
  read -r dx dy _ < <(xwininfo -id "$dialog" | awk -F: '/Absolute upper-left X/ {x=$2} /Absolute upper-left Y/ {y=$2}
    END {print x+0, y+0}')
  xdotool mousemove $((dx + 303)) $((dy + 24)) click 1
  settle 5
  shot client-options-gpu
  stop_client
fi

if want liveview; then
  # The live view alone, its four cells playing.
  run_client --auto-login --standalone 1
  wait_demo "live stream of camera [0-9]* on server [0-9]*$" 90 4 || fail "the live view did not ask for its streams"
  deadline=$((SECONDS + 90))
  while :; do
    grab -f rawvideo -pix_fmt gray "$work/first.gray" || fail "screenshot failed"
    sleep 1
    grab -f rawvideo -pix_fmt gray "$work/second.gray" || fail "screenshot failed"
    python3 "$top/scripts/screen-cells.py" "$work/first.gray" "$work/second.gray" "$width" "$height" >/dev/null && break
    [ "$SECONDS" -lt "$deadline" ] || break
  done
  shot liveview
  stop_client
fi

if want ptz-move; then
  # The live view alone while the PTZ pad's right arrow is held: the top-left cell, focused
  # from the start, shows the demo's turning camera. The pad's disc is centred 99 px in and
  # 122 px down in the window, its arrows 61 px from the centre.
  run_client --auto-login --standalone 1
  wait_demo "live stream of camera [0-9]* on server [0-9]*$" 90 4 || fail "the live view did not ask for its streams"
  read -r x y w h < <(window_geometry 30) || fail "no live view window"
  settle 10
  seen=$(grep -c -- "^demo: PTZ " "$work/demo.log")
  move_slowly $((x + 160)) $((y + 122))
  xdotool mousedown 1
  wait_demo "^demo: PTZ " 20 $((seen + 1)) || { xdotool mouseup 1; fail "the pad sent no PTZ command"; }
  sleep 1
  shot ptz-move
  xdotool mouseup 1
  stop_client
fi

if want emap-viewer; then
  # The e-map viewer from the live view's e-map button (the layout panel's second icon, 75 px
  # in and 368 px down in the window): the default layout names the ground floor, whose
  # cameras face several ways, some disconnected, beside the I/O port, the POS device and
  # the links to the other floors.
  run_client --auto-login --standalone 1
  wait_demo "live stream of camera [0-9]* on server [0-9]*$" 90 4 || fail "the live view did not ask for its streams"
  read -r x y w h < <(window_geometry 30) || fail "no live view window"
  settle 10
  move_slowly $((x + 75)) $((y + 368))
  xdotool click 1
  sleep 3
  settle 15
  shot emap-viewer
  stop_client
fi

if want emap-list; then
  # The E-map app from the main menu (its fourth icon: Timeline, Live View, Camera, E-Map),
  # listing the demo site's three floor plans, and the editor of the first.
  run_client --auto-login
  wait_demo "login of 'admin' accepted" 90 || fail "the client did not log in"
  wait_demo "live stream of camera" 60 || true
  settle 15
  read -r x y w h < <(window_geometry 30) || fail "no desktop window"
  open_menu_app "$x" "$y" "$w" 3
  sleep 3
  settle 15
  shot emap-list
  # Its Edit button (the third of the button bar, 214 px in and 130 px down) opens the first
  # map in the editor: the source list beside the plan with its devices in place.
  move_slowly $((x + 214)) $((y + 130))
  xdotool click 1
  sleep 3
  settle 15
  shot emap-editor
  stop_client
fi

if want recplayer; then
  # The recording player from the top-left cell's instant playback button: one section, then
  # time slicing (the settings panel's section switch), with four sections 15 s apart.
  run_client --auto-login --standalone 1
  wait_demo "live stream of camera [0-9]* on server [0-9]*$" 90 4 || fail "the live view did not ask for its streams"
  read -r x y w h < <(window_geometry 30) || fail "no live view window"
  . "$top/scripts/instant-playback.sh"
  click_instant_playback "$x" "$y" "$h" "$work/demo.log" || fail "the instant playback button did not open the player"
  wait_demo "recorded stream of event [0-9]*$" 30 || fail "the player did not fetch a recording"
  player=""
  deadline=$((SECONDS + 40))
  while [ "$SECONDS" -lt "$deadline" ]; do
    grab -f rawvideo -pix_fmt rgb24 "$work/first.rgb" || fail "screenshot failed"
    sleep 1
    grab -f rawvideo -pix_fmt rgb24 "$work/second.rgb" || fail "screenshot failed"
    if player=$(python3 "$top/scripts/screen-player.py" "$work/first.rgb" "$work/second.rgb" "$width" "$height" \
        $((y + 5))); then
      break
    fi
    player=""
  done
  [ -n "$player" ] || fail "the player shows no changing picture"
  shot recplayer
  # "player window at x LEFT..RIGHT, top TOP; ..."
  read -r left ptop < <(echo "$player" | sed -n 's/^player window at x \([0-9]*\)\.\.[0-9]*, top \([0-9]*\);.*/\1 \2/p')
  # The settings button is the second of the control bar's right group; the panel's second
  # row switches the sections; a second click on the button closes the panel again.
  xdotool mousemove $((left + 813)) $((ptop + 494)) click 1
  sleep 1
  xdotool mousemove $((left + 856)) $((ptop + 405)) click 1
  sleep 1
  xdotool mousemove $((left + 813)) $((ptop + 494)) click 1
  xdotool mousemove $((left + 400)) $((ptop + 30))
  sleep 5
  shot recplayer-slicing
  stop_client
fi

if want download-list; then
  # A finished clip download in the Download List. On the desktop, the live view's top-left
  # cell opens the recording player (the live view's window starts 44 px below the desktop's
  # top, under the task bar); the player's download button (left of its settings button)
  # opens the download window centred on the player, whose Finish button downloads the
  # whole section into ~/Downloads; then the task bar's download button, left of the tray's
  # separator, opens the list.
  run_client --auto-login
  wait_demo "login of 'admin' accepted" 90 || fail "the client did not log in"
  wait_demo "live stream of camera" 60 || true
  settle 15
  read -r x y w h < <(window_geometry 30) || fail "no desktop window"
  . "$top/scripts/instant-playback.sh"
  click_instant_playback "$x" $((y + 44)) $((h - 44)) "$work/demo.log" || fail "the instant playback button did not open the player"
  wait_demo "recorded stream of event [0-9]*$" 30 || fail "the player did not fetch a recording"
  player=""
  deadline=$((SECONDS + 40))
  while [ "$SECONDS" -lt "$deadline" ]; do
    grab -f rawvideo -pix_fmt rgb24 "$work/first.rgb" || fail "screenshot failed"
    sleep 1
    grab -f rawvideo -pix_fmt rgb24 "$work/second.rgb" || fail "screenshot failed"
    player=$(python3 "$top/scripts/screen-player.py" "$work/first.rgb" "$work/second.rgb" "$width" "$height" \
      $((y + 50))) && break
    player=""
  done
  [ -n "$player" ] || fail "the player shows no changing picture"
  read -r left right ptop < <(echo "$player" | sed -n 's/^player window at x \([0-9]*\)\.\.\([0-9]*\), top \([0-9]*\);.*/\1 \2 \3/p')
  xdotool mousemove $((left + 783)) $((ptop + 494)) click 1
  sleep 3
  xdotool mousemove $(((left + right) / 2 + 165)) $((ptop + 485)) click 1
  deadline=$((SECONDS + 60))
  until ls "$HOME"/Downloads/*.mp4 >/dev/null 2>&1; do
    [ "$SECONDS" -lt "$deadline" ] || fail "the clip was not downloaded"
    sleep 0.5
  done
  settle 5
  xdotool mousemove $((x + w - 276)) $((y + 19)) click 1
  settle 10
  shot download-list
  stop_client
fi

if want liveview-4x4-alerts; then
  # The live view on the 16-cell layout with the PTZ panel (the control disc at the top of
  # the left column), the alert panel open and the first cell's camera in alert: the demo
  # pushes a motion notice on it and its status stream then reports it in alert. Positions
  # are from the window's top left: the layout list at (99, 282); in it the layouts stand
  # in name order below it, "All areas" first at (55, 320); the Alert section is open from the
  # start, its Panel button at (99, 447).
  run_client --auto-login --standalone 1
  wait_demo "live stream of camera [0-9]* on server [0-9]*$" 90 4 || fail "the live view did not ask for its streams"
  read -r x y w h < <(window_geometry 30) || fail "no live view window"
  settle 10
  xdotool mousemove $((x + 99)) $((y + 282)) click 1
  sleep 1
  seen=$(grep -c -- "live stream of camera" "$work/demo.log")
  xdotool mousemove $((x + 55)) $((y + 320)) click 1
  wait_demo "live stream of camera [0-9]* on server [0-9]*$" 60 $((seen + 12)) || fail "the 4 x 4 layout did not ask for its streams"
  settle 10
  xdotool mousemove $((x + 99)) $((y + 447)) click 1
  sleep 1
  # Off the cells, so no tile shows its bar.
  xdotool mousemove $((x + 60)) $((y + 500))
  seen=$(grep -c -- "pushed: motion on" "$work/demo.log")
  wait_demo "pushed: motion on" 120 $((seen + 1)) || fail "the demo pushed no motion notice"
  # The tile's frame flashes; take it while shown (the status stream's next cycle, then
  # the frame's own period).
  sleep 2
  shot liveview-4x4-alerts
  stop_client
fi

if want liveview-door; then
  # The live view alone on the 9-cell layout, whose last cell is the demo's door intercom:
  # its tile shows the camera with the door's side panel (lock, unlock, access). In the
  # layout list, below the list at (99, 282), "Building overview" is the second row, 28 px
  # under the first at (55, 317).
  run_client --auto-login --standalone 1
  wait_demo "live stream of camera [0-9]* on server [0-9]*$" 90 4 || fail "the live view did not ask for its streams"
  read -r x y w h < <(window_geometry 30) || fail "no live view window"
  settle 10
  xdotool mousemove $((x + 99)) $((y + 282)) click 1
  sleep 1
  seen=$(grep -c -- "live stream of camera" "$work/demo.log")
  xdotool mousemove $((x + 55)) $((y + 345)) click 1
  wait_demo "live stream of camera [0-9]* on server [0-9]*$" 60 $((seen + 9)) || fail "the 3 x 3 layout did not ask for its streams"
  # Off the cells, so no tile shows its bar.
  xdotool mousemove $((x + 60)) $((y + 600))
  settle 15
  shot liveview-door
  stop_client
fi

if want timeline-sync-2x; then
  # The timeline alone on the four-cell layout, in sync mode, all cells playing at 2x. From
  # the window's top left: the play button is the middle one of the row under the calendar
  # at (99, 225), the faster button (shown while playing) right of it at (140, 225), one
  # step from 1x to 2x; sync mode is on from the start. The shot is taken only once every
  # cell has asked for its recording: a timeline that does not play is not pictured.
  run_client --auto-login --standalone 2
  wait_demo "login of 'admin' accepted" 90 || fail "the client did not log in"
  read -r x y w h < <(window_geometry 30) || fail "no timeline window"
  settle 15
  xdotool mousemove $((x + 99)) $((y + 225)) click 1
  wait_demo "recorded stream of event [0-9]*$" 30 4 || fail "the timeline's play button started no playback"
  xdotool mousemove $((x + 140)) $((y + 225)) click 1
  # Off the cells, so no tile shows its bar.
  xdotool mousemove $((x + 60)) $((y + 600))
  sleep 5
  shot timeline-sync-2x
  stop_client
fi

if want camera-list; then
  # The camera window from the main menu's third icon, at
  # its first place (970 x 531, 40 px in and 97 px down in the desktop): the list with the
  # second row expanded below the demo's camera whose connection test failed (its warning
  # icon after its state); then the thumbnails (the view button's second item) with the
  # second cell's band open (a click on its name); then the filter panel under the search
  # button.
  run_client --auto-login
  wait_demo "login of 'admin' accepted" 90 || fail "the client did not log in"
  wait_demo "live stream of camera" 60 || true
  settle 15
  read -r x y w h < <(window_geometry 30) || fail "no desktop window"
  open_menu_app "$x" "$y" "$w" 2
  settle 15
  xdotool mousemove $((x + 976)) $((y + 246)) click 1
  xdotool mousemove $((x + 150)) $((y + 450))
  settle 10
  shot camera-list
  xdotool mousemove $((x + 738)) $((y + 129)) click 1
  settle 5
  xdotool mousemove $((x + 779)) $((y + 178)) click 1
  settle 10
  xdotool mousemove $((x + 632)) $((y + 294)) click 1
  xdotool mousemove $((x + 150)) $((y + 450))
  settle 10
  shot camera-list-thumbnails
  move_slowly $((x + 884)) $((y + 129))
  xdotool click 1
  settle 10
  shot camera-filter
  stop_client
fi

if want camera-groups || want camera-import; then
  # From the camera window at its first place (as above): the group editor from the Group
  # button, showing the first group, whose cameras are on four servers, beside the tree of
  # the cameras left to choose; then a configuration export of six cameras (the first six
  # of the local host in the export picker, moved over with the right arrow), and its import
  # onto Recorder 01, two cameras ticked and the quota of the hovered row being typed in
  # its editor.
  run_client --auto-login
  wait_demo "login of 'admin' accepted" 90 || fail "the client did not log in"
  wait_demo "live stream of camera" 60 || true
  settle 15
  read -r x y w h < <(window_geometry 30) || fail "no desktop window"
  open_menu_app "$x" "$y" "$w" 2
  settle 15
  xdotool mousemove $((x + 457)) $((y + 129)) click 1
  sleep 3
  xdotool mousemove $((x + 430)) $((y + 99))
  settle 10
  want camera-groups && shot camera-groups
  if want camera-import; then
    # The editor's Close button, then Configuration > Export.
    xdotool mousemove $((x + 931)) $((y + 588)) click 1
    settle 5
    xdotool mousemove $((x + 359)) $((y + 129)) click 1
    settle 3
    xdotool mousemove $((x + 359)) $((y + 153)) click 1
    settle 10
    xdotool mousemove $((x + 466)) $((y + 167)) click 1
    xdotool type --delay 60 "site-cameras"
    xdotool mousemove $((x + 711)) $((y + 478)) click 1
    settle 10
    xdotool mousemove $((x + 262)) $((y + 258)) click 1
    xdotool keydown shift mousemove $((x + 274)) $((y + 398)) click 1 keyup shift
    xdotool mousemove $((x + 466)) $((y + 249)) click 1
    xdotool mousemove $((x + 714)) $((y + 478)) click 1
    wait_demo "camera configuration site-cameras exported" 30 || fail "the export wizard exported nothing"
    settle 5
    # The notice's OK, then Configuration > Import: the folder and the file are chosen by
    # themselves; the server page, Recorder 01; the camera page.
    xdotool mousemove $((x + 524)) $((y + 371)) click 1
    settle 3
    xdotool mousemove $((x + 359)) $((y + 129)) click 1
    settle 3
    xdotool mousemove $((x + 359)) $((y + 178)) click 1
    settle 10
    xdotool mousemove $((x + 853)) $((y + 589)) click 1
    settle 10
    xdotool mousemove $((x + 70)) $((y + 233)) click 1
    xdotool mousemove $((x + 853)) $((y + 589)) click 1
    settle 10
    xdotool mousemove $((x + 74)) $((y + 203)) click 1
    xdotool mousemove $((x + 74)) $((y + 261)) click 1
    # Onto the quota of the row above, then down into the row: the hovered row's editor opens.
    move_slowly $((x + 939)) $((y + 232))
    sleep 1
    move_slowly $((x + 939)) $((y + 261))
    sleep 2
    xdotool click 1
    xdotool key End BackSpace BackSpace BackSpace
    xdotool type --delay 80 "250"
    sleep 2
    shot camera-import
  fi
  stop_client
fi

# Opens the camera window from the main menu (its first place, as above) and its Add button's
# "Add Batch": the batch add wizard's setup page. Sets x and y to the desktop's corner.
open_batch_add() {
  run_client --auto-login
  wait_demo "login of 'admin' accepted" 90 || fail "the client did not log in"
  wait_demo "live stream of camera" 60 || true
  settle 15
  read -r x y w h < <(window_geometry 30) || fail "no desktop window"
  open_menu_app "$x" "$y" "$w" 2
  settle 15
  xdotool mousemove $((x + 123)) $((y + 129)) click 1
  settle 5
  xdotool mousemove $((x + 112)) $((y + 177)) click 1
  settle 10
}

if want batch-search || want batch-verify; then
  # The batch add wizard in quick setup: Ulvomark cameras, the local host, then its search
  # page with the demo's loopback cameras. The first camera is edited alone with the demo's
  # credentials (the verify window, its password hidden) and passes; the second is sent
  # without a password and fails; the rest stay pending. Three rows are ticked.
  open_batch_add
  xdotool mousemove $((x + 723)) $((y + 599)) click 1
  settle 10
  xdotool mousemove $((x + 723)) $((y + 599)) click 1
  settle 10
  xdotool mousemove $((x + 199)) $((y + 192)) click 1
  xdotool mousemove $((x + 723)) $((y + 599)) click 1
  settle 25
  # Row one, then Edit > Edit: the verify window.
  xdotool mousemove $((x + 1025)) $((y + 228)) click 1
  xdotool mousemove $((x + 212)) $((y + 166)) click 1
  settle 5
  xdotool mousemove $((x + 240)) $((y + 196)) click 1
  settle 10
  xdotool mousemove $((x + 766)) $((y + 224)) click 1
  xdotool type --delay 60 "admin"
  xdotool mousemove $((x + 766)) $((y + 256)) click 1
  xdotool type --delay 60 "demo-pass"
  settle 5
  want batch-verify && shot batch-verify
  xdotool mousemove $((x + 790)) $((y + 545)) click 1
  settle 10
  # Row two the same way, without a password.
  xdotool mousemove $((x + 1025)) $((y + 257)) click 1
  xdotool mousemove $((x + 212)) $((y + 166)) click 1
  settle 3
  xdotool mousemove $((x + 240)) $((y + 196)) click 1
  settle 10
  xdotool mousemove $((x + 766)) $((y + 224)) click 1
  xdotool type --delay 60 "admin"
  xdotool mousemove $((x + 790)) $((y + 545)) click 1
  settle 10
  for row in 228 257 286; do xdotool mousemove $((x + 235)) $((y + row)) click 1; done
  xdotool mousemove $((x + 600)) $((y + 160))
  settle 5
  want batch-search && shot batch-search
  stop_client
fi

if want batch-model-filter; then
  # The batch add wizard in complete setup: the local host, then the model filter page with
  # the demo's vendors loaded into the brand list, opened.
  open_batch_add
  xdotool mousemove $((x + 378)) $((y + 199)) click 1
  xdotool mousemove $((x + 723)) $((y + 599)) click 1
  sleep 3
  settle 10
  xdotool mousemove $((x + 200)) $((y + 193)) click 1
  xdotool mousemove $((x + 722)) $((y + 600)) click 1
  sleep 3
  settle 15
  xdotool mousemove $((x + 612)) $((y + 167)) click 1
  settle 5
  shot batch-model-filter
  stop_client
fi

if want batch-attributes || want batch-cameras; then
  # The batch edit of the camera window's first camera (its row, then Edit > Edit Batch):
  # the attribute page with the user name, password, keep-alive and truncation settings
  # ticked; then the camera page with three cameras of the local host ticked, shown in
  # preview mode (the view menu's second item).
  run_client --auto-login
  wait_demo "login of 'admin' accepted" 90 || fail "the client did not log in"
  wait_demo "live stream of camera" 60 || true
  settle 15
  read -r x y w h < <(window_geometry 30) || fail "no desktop window"
  open_menu_app "$x" "$y" "$w" 2
  settle 15
  xdotool mousemove $((x + 300)) $((y + 228)) click 1
  xdotool mousemove $((x + 296)) $((y + 129)) click 1
  settle 5
  xdotool mousemove $((x + 275)) $((y + 177)) click 1
  settle 15
  for row in 256 284 368 536; do xdotool mousemove $((x + 800)) $((y + row)) click 1; done
  xdotool mousemove $((x + 500)) $((y + 100))
  settle 5
  want batch-attributes && shot batch-attributes
  if want batch-cameras; then
    xdotool mousemove $((x + 722)) $((y + 600)) click 1
    settle 15
    for row in 284 312 368; do xdotool mousemove $((x + 575)) $((y + row)) click 1; done
    xdotool mousemove $((x + 652)) $((y + 167)) click 1
    settle 5
    xdotool mousemove $((x + 682)) $((y + 232)) click 1
    xdotool mousemove $((x + 500)) $((y + 100))
    settle 10
    shot batch-cameras
  fi
  stop_client
fi
