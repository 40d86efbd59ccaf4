#!/usr/bin/env bash
# Screenshots of the client on the demo site, for the documentation: the login window, the
# one-time-code page, the login window refusing a wrong password, the desktop after login, the
# task queue's messages and their window, the main menu, the task bar with three windows, the
# task bar's application and user menus with the About and Options windows they open, the
# client's own Options window (General and GPU pages), the live view playing and while its PTZ
# pad turns the camera, the recording player that a cell's instant playback opens, with its
# playlist, in single view and in time slicing, a clip played to its end, a clip it downloaded finished in the Download
# List, the live view's 4 x 4 layout with its PTZ and alert panels and a tile in alert, its 3
# x 3 layout with a door intercom tile, its camera-group layout, the live view back maximised
# after a logout and a second login, the live view and the timeline of the demo's limited viewer
# "guard", the timeline playing four cameras in sync at 2x, the
# e-map viewer that the live view's e-map button opens, the E-map app's list and editor, and
# the camera window in its list and thumbnail views and with its filter panel, the camera
# group editor, the import of an exported camera configuration with a quota being edited, the
# camera editor's tabs, search dialog and add wizard, and then one block per app (fisheye,
# archiving, central management, logs and notifications, I/O modules, snapshots (list and
# settings), smart search,
# the batch wizards), each saying what its shots show; and the camera editor reopened after a
# save, the archiving list after a delete, the CMS edit window after a save and its Add menu,
# the layout editor with its layout list and type pictures, and the first camera editor of a
# session opened over the maximised camera window.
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
  [ -s "$work/client.log" ] && { echo "--- client output (tail)"; tail -n 40 "$work/client.log"; }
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
# Opens the app titled $4 from the main menu over the desktop at $1 $2 (width $3): the task
# bar's search box keeps only the matching icons, so the first place is the app's wherever
# the menu's order puts it.
open_app_named() {
  local margin columns side
  margin=$(($3 / 10 > 80 ? $3 / 10 : 80))
  columns=$((($3 - margin * 2 - 48) / 152))
  [ "$columns" -gt 8 ] && columns=8
  side=$((($3 - columns * 152) / 2))
  xdotool mousemove $(($1 + 67)) $(($2 + 20)) click 1
  settle 5
  xdotool mousemove $(($1 + $3 - 135)) $(($2 + 20)) click 1
  xdotool key ctrl+a BackSpace
  xdotool type --delay 80 "$4"
  settle 5
  move_slowly $(($1 + side + 76)) $(($2 + 40 + 51 + 68))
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

if want guard-liveview || want guard-timeline; then
  # The demo's limited viewer "guard" of the "Front desk" profile: Live View on the Entrances
  # layout with the three cameras the profile grants (the fourth cell stays empty, the turning
  # camera offers no PTZ), then the Timeline from the main menu with the one camera of that
  # layout it may play back.
  sealed=$(printf '%s' "${TARN_DEMO_LIMITED_PASSWORD:-tarnwatch-guard}" | python3 "$top/scripts/protect-password.py")
  run_client --auto-login --username guard --password "$sealed"
  wait_demo "login of 'guard' accepted" 90 || fail "the client did not log in as guard"
  wait_demo "live stream of camera" 60 || true
  settle 15
  read -r x y w h < <(window_geometry 30) || fail "no desktop window"
  if want guard-liveview; then
    shot guard-liveview
  fi
  if want guard-timeline; then
    open_app_named "$x" "$y" "$w" "Timeline"
    wait_demo "recorded stream of event" 60 || true
    settle 15
    shot guard-timeline
  fi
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

if want liveview-relogin; then
  # Live view after a logout and a second login in the same client: the demo's desktop opens
  # the live view maximised; the user menu's second entry (Logout, below Options) logs out,
  # the login window comes back with the server and user kept, the password is typed again,
  # and the desktop returns as it was left, the live view maximised again.
  run_client --auto-login
  wait_demo "login of 'admin' accepted" 90 || fail "the client did not log in"
  wait_demo "live stream of camera" 60 || true
  settle 15
  read -r x y w h < <(window_geometry 30) || fail "no desktop window"
  xdotool mousemove $((x + w - 172)) $((y + 19)) click 1
  settle 5
  xdotool mousemove $((x + w - 80)) $((y + 40 + 36 + 3 + 36 + 18)) click 1
  sleep 3
  settle 10
  # The login window (753 x 327) keeps the password: its Login button is 553 px in and
  # 297 px down.
  read -r lx ly lw lh < <(window_geometry 30) || fail "no login window after the logout"
  [ "$lw" -lt 1000 ] || fail "the desktop stayed after the logout"
  seen=$(grep -c -- "live stream of camera" "$work/demo.log")
  xdotool mousemove $((lx + 553)) $((ly + 297)) click 1
  wait_demo "login of 'admin' accepted" 90 2 || fail "the client did not log in again"
  wait_demo "live stream of camera" 60 $((seen + 4)) || fail "the live view did not come back playing"
  # Off the cells, so no tile shows its bar.
  xdotool mousemove $((x + 60)) $((y + 600))
  settle 15
  shot liveview-relogin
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
  # The E-map app from the main menu,
  # listing the demo site's three floor plans, and the editor of the first.
  run_client --auto-login
  wait_demo "login of 'admin' accepted" 90 || fail "the client did not log in"
  wait_demo "live stream of camera" 60 || true
  settle 15
  read -r x y w h < <(window_geometry 30) || fail "no desktop window"
  open_app_named "$x" "$y" "$w" "E-Map"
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

if want recplayer-end; then
  # A clip played to its end: the player keeps its last picture whole under the play button,
  # with the clip's end time in the header and under the strip. The demo's clips are a minute
  # long; the shot waits until the picture stands still.
  run_client --auto-login --standalone 1
  wait_demo "live stream of camera [0-9]* on server [0-9]*$" 90 4 || fail "the live view did not ask for its streams"
  read -r x y w h < <(window_geometry 30) || fail "no live view window"
  . "$top/scripts/instant-playback.sh"
  click_instant_playback "$x" "$y" "$h" "$work/demo.log" || fail "the instant playback button did not open the player"
  wait_demo "recorded stream of event [0-9]*$" 30 || fail "the player did not fetch a recording"
  sleep 40
  ended=""
  deadline=$((SECONDS + 60))
  while [ "$SECONDS" -lt "$deadline" ]; do
    grab -f rawvideo -pix_fmt rgb24 "$work/first.rgb" || fail "screenshot failed"
    sleep 2
    grab -f rawvideo -pix_fmt rgb24 "$work/second.rgb" || fail "screenshot failed"
    python3 "$top/scripts/screen-player.py" "$work/first.rgb" "$work/second.rgb" "$width" "$height" \
      $((y + 5)) >/dev/null
    # 1: the player is there and its picture stands still.
    if [ $? -eq 1 ]; then
      ended=1
      break
    fi
  done
  [ -n "$ended" ] || fail "the clip did not come to its end"
  sleep 1
  shot recplayer-end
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
  # are from the window's top left: the layout list at (99, 320), under the Layout
  # Management button; in it the layouts stand in name order below it, "All areas" first at
  # (55, 358); the Alert section is open from the start, its Panel button at (99, 485).
  run_client --auto-login --standalone 1
  wait_demo "live stream of camera [0-9]* on server [0-9]*$" 90 4 || fail "the live view did not ask for its streams"
  read -r x y w h < <(window_geometry 30) || fail "no live view window"
  settle 10
  xdotool mousemove $((x + 99)) $((y + 320)) click 1
  sleep 1
  seen=$(grep -c -- "live stream of camera" "$work/demo.log")
  xdotool mousemove $((x + 55)) $((y + 358)) click 1
  wait_demo "live stream of camera [0-9]* on server [0-9]*$" 60 $((seen + 12)) || fail "the 4 x 4 layout did not ask for its streams"
  settle 10
  xdotool mousemove $((x + 99)) $((y + 485)) click 1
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

if want liveview-outdoor-group; then
  # The live view alone on the "Outdoor group" layout, a camera-group layout: its cells are
  # the cameras of the demo's "Outdoor" group, on the smallest square grid that holds them.
  # In the layout list (at (99, 320), the layouts in name order from (55, 355), 28 px
  # apart) it is the fifth row.
  run_client --auto-login --standalone 1
  wait_demo "live stream of camera [0-9]* on server [0-9]*$" 90 4 || fail "the live view did not ask for its streams"
  read -r x y w h < <(window_geometry 30) || fail "no live view window"
  settle 10
  xdotool mousemove $((x + 99)) $((y + 320)) click 1
  sleep 1
  seen=$(grep -c -- "live stream of camera" "$work/demo.log")
  xdotool mousemove $((x + 55)) $((y + 355 + 4 * 28)) click 1
  wait_demo "live stream of camera [0-9]* on server [0-9]*$" 60 $((seen + 4)) || fail "the group layout did not ask for its streams"
  # Off the cells, so no tile shows its bar.
  xdotool mousemove $((x + 60)) $((y + 600))
  settle 15
  shot liveview-outdoor-group
  stop_client
fi

if want liveview-door; then
  # The live view alone on the 9-cell layout, whose last cell is the demo's door intercom:
  # its tile shows the camera with the door's side panel (lock, unlock, access). In the
  # layout list, below the list at (99, 320) (under the Layout Management button),
  # "Building overview" is the second row, 28 px under the first at (55, 355).
  run_client --auto-login --standalone 1
  wait_demo "live stream of camera [0-9]* on server [0-9]*$" 90 4 || fail "the live view did not ask for its streams"
  read -r x y w h < <(window_geometry 30) || fail "no live view window"
  settle 10
  xdotool mousemove $((x + 99)) $((y + 320)) click 1
  sleep 1
  seen=$(grep -c -- "live stream of camera" "$work/demo.log")
  xdotool mousemove $((x + 55)) $((y + 383)) click 1
  wait_demo "live stream of camera [0-9]* on server [0-9]*$" 60 $((seen + 9)) || fail "the 3 x 3 layout did not ask for its streams"
  # Off the cells, so no tile shows its bar.
  xdotool mousemove $((x + 60)) $((y + 600))
  settle 15
  shot liveview-door
  stop_client
fi

if want layout-editor; then
  # The layout editor of the live view alone, from the Layout section's Management button
  # (99, 281): the layout list with each layout's type picture beside its name, and the
  # chosen layout's type shown white on blue among the type pictures above its cells.
  run_client --auto-login --standalone 1
  wait_demo "live stream of camera [0-9]* on server [0-9]*$" 90 4 || fail "the live view did not ask for its streams"
  read -r x y w h < <(window_geometry 30) || fail "no live view window"
  settle 10
  xdotool mousemove $((x + 99)) $((y + 281)) click 1
  sleep 3
  xdotool mousemove $((x + 1500)) $((y + 1000))
  settle 15
  shot layout-editor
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
  open_app_named "$x" "$y" "$w" "IP Camera"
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
  open_app_named "$x" "$y" "$w" "IP Camera"
  settle 15
  xdotool mousemove $((x + 543)) $((y + 129)) click 1
  sleep 3
  xdotool mousemove $((x + 430)) $((y + 99))
  settle 10
  want camera-groups && shot camera-groups
  if want camera-import; then
    # The editor's Close button, then Configuration > Export.
    xdotool mousemove $((x + 931)) $((y + 588)) click 1
    settle 5
    xdotool mousemove $((x + 440)) $((y + 129)) click 1
    settle 3
    xdotool mousemove $((x + 444)) $((y + 153)) click 1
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
    xdotool mousemove $((x + 440)) $((y + 129)) click 1
    settle 3
    xdotool mousemove $((x + 444)) $((y + 178)) click 1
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

if want camera-edit-recording || want camera-edit-schedule || want camera-edit-optimization; then
  # The camera editor of the third camera of the camera window (Server room, a Vivex camera
  # with edge storage and the optimization capabilities), opened by a double click and
  # maximised: its recording tab with the Edge Recording field set unfolded and edge
  # recording ticked (the camera storage's check answers beside its buttons); its schedule
  # tab with Sunday and Saturday 08:30-17:00 painted with the second custom setting, whose
  # detections are tampering and audio; its general optimization tab after Sync Now.
  run_client --auto-login
  wait_demo "login of 'admin' accepted" 90 || fail "the client did not log in"
  wait_demo "live stream of camera" 60 || true
  settle 15
  read -r x y w h < <(window_geometry 30) || fail "no desktop window"
  open_app_named "$x" "$y" "$w" "IP Camera"
  settle 15
  xdotool mousemove $((x + 500)) $((y + 315)) click --repeat 2 --delay 120 1
  settle 15
  xdotool mousemove $((x + 972)) $((y + 93)) click 1
  settle 5
  xdotool mousemove $((x + 92)) $((y + 149)) click 1
  settle 5
  xdotool mousemove $((x + 352)) $((y + 568)) click 1
  settle 3
  xdotool mousemove $((x + 277)) $((y + 606)) click 1
  wait_demo "camera request CheckSDCardSize" 20 || true
  xdotool mousemove $((x + 1500)) $((y + 700))
  settle 10
  want camera-edit-recording && shot camera-edit-recording
  if want camera-edit-schedule; then
    xdotool mousemove $((x + 460)) $((y + 100)) click 1
    settle 5
    xdotool mousemove $((x + 280)) $((y + 159)) click 1
    for row in 322 473; do
      xdotool mousemove $((x + 528)) $((y + row)) mousedown 1
      sleep 0.2
      move_slowly $((x + 714)) $((y + row))
      xdotool mouseup 1
      sleep 0.5
    done
    xdotool mousemove $((x + 659)) $((y + 196)) click 1
    sleep 1
    xdotool mousemove $((x + 575)) $((y + 238)) click 1
    sleep 1
    xdotool mousemove $((x + 659)) $((y + 230)) click 1
    sleep 1
    xdotool mousemove $((x + 603)) $((y + 383)) click 1
    sleep 1
    xdotool mousemove $((x + 1300)) $((y + 581)) click 1
    xdotool mousemove $((x + 1500)) $((y + 700))
    settle 10
    shot camera-edit-schedule
  fi
  if want camera-edit-optimization; then
    xdotool mousemove $((x + 63)) $((y + 233)) click 1
    settle 5
    xdotool mousemove $((x + 388)) $((y + 243)) click 1
    wait_demo "camera ForceSyncTime" 20 || true
    xdotool mousemove $((x + 1500)) $((y + 700))
    settle 10
    shot camera-edit-optimization
  fi
  stop_client
fi

if want camera-edit-reopened; then
  # The camera editor of the third camera (as above, maximised) on its recording tab: Keep
  # the files within (days) ticked and saved, the editor closed and opened again from the
  # list; the reopened editor reads back what the demo stored in the kinds it served them
  # (30 minutes, 5 s before and after, 30 days kept, 50 GB).
  run_client --auto-login
  wait_demo "login of 'admin' accepted" 90 || fail "the client did not log in"
  wait_demo "live stream of camera" 60 || true
  settle 15
  read -r x y w h < <(window_geometry 30) || fail "no desktop window"
  open_app_named "$x" "$y" "$w" "IP Camera"
  settle 15
  xdotool mousemove $((x + 500)) $((y + 315)) click --repeat 2 --delay 120 1
  settle 15
  xdotool mousemove $((x + 972)) $((y + 93)) click 1
  settle 5
  xdotool mousemove $((x + 92)) $((y + 149)) click 1
  settle 5
  # Keep the files within (days), then Save and Close at the bottom right.
  xdotool mousemove $((x + 277)) $((y + 271)) click 1
  xdotool mousemove $((x + 1764)) $((y + 1039)) click 1
  wait_demo "CamSaveAll" 20 || fail "the camera editor saved nothing"
  settle 10
  xdotool mousemove $((x + 1857)) $((y + 1039)) click 1
  settle 10
  xdotool mousemove $((x + 500)) $((y + 315)) click --repeat 2 --delay 120 1
  settle 15
  # Reopened at its own size over the list: its Recording Settings tab.
  xdotool mousemove $((x + 104)) $((y + 186)) click 1
  xdotool mousemove $((x + 1500)) $((y + 700))
  settle 10
  shot camera-edit-reopened
  stop_client
fi

if want camera-edit-device || want camera-edit-video || want camera-edit-advanced || want camera-add-info ||
  want camera-search; then
  # The camera editor from the camera window at its first place (as above): a double click
  # on the second camera (Parking south) opens its full editor (1006 x 540) on the device
  # tab; its Test Connection shows the camera's snapshot. Then the video tab with the
  # balanced role moved onto stream 2 (both streams' panels scrolled into view), the
  # advanced tab (RTSP transport and keep-alive, codec optimization), the search
  # dialog from the search button beside the IP address once the demo's search has
  # answered; Save stores the changed role on the demo server (its log names the save); and
  # the add wizard (camera window's Add > Add Camera, quick setup, the local
  # host on the server page) on its information page with a name and an address typed in.
  run_client --auto-login
  wait_demo "login of 'admin' accepted" 90 || fail "the client did not log in"
  wait_demo "live stream of camera" 60 || true
  settle 15
  read -r x y w h < <(window_geometry 30) || fail "no desktop window"
  open_app_named "$x" "$y" "$w" "IP Camera"
  settle 15
  xdotool mousemove $((x + 460)) $((y + 246)) click --repeat 2 --delay 80 1
  settle 15
  xdotool mousemove $((x + 467)) $((y + 461)) click 1
  xdotool mousemove $((x + 1200)) $((y + 700))
  settle 15
  want camera-edit-device && shot camera-edit-device
  xdotool mousemove $((x + 418)) $((y + 135)) click 1
  settle 5
  # The balanced role onto stream 2, so that both streams' panels show.
  xdotool mousemove $((x + 670)) $((y + 358)) click 1
  settle 3
  xdotool key Down Return
  settle 5
  xdotool mousemove $((x + 700)) $((y + 450))
  xdotool click 5 click 5 click 5 click 5 click 5 click 5
  xdotool mousemove $((x + 1200)) $((y + 700))
  settle 10
  want camera-edit-video && shot camera-edit-video
  xdotool mousemove $((x + 492)) $((y + 135)) click 1
  xdotool mousemove $((x + 1200)) $((y + 700))
  settle 10
  want camera-edit-advanced && shot camera-edit-advanced
  xdotool mousemove $((x + 335)) $((y + 135)) click 1
  settle 5
  xdotool mousemove $((x + 621)) $((y + 204)) click 1
  settle 15
  want camera-search && shot camera-search
  # The dialog's close, the editor's Close, then the camera window's Add.
  xdotool mousemove $((x + 906)) $((y + 647)) click 1
  settle 5
  # Save stores the changed stream role on the demo server; then Close.
  xdotool mousemove $((x + 872)) $((y + 596)) click 1
  wait_demo "camera CamSaveAll of camera" 30 || fail "the editor's save reached no server"
  settle 10
  xdotool mousemove $((x + 964)) $((y + 596)) click 1
  settle 5
  xdotool mousemove $((x + 86)) $((y + 129)) click 1
  settle 5
  xdotool mousemove $((x + 119)) $((y + 152)) click 1
  settle 10
  # The wizard's setup page (quick setup), Next step; the demo is a central host: its server
  # page, the local host, Next step: the information page.
  xdotool mousemove $((x + 721)) $((y + 600)) click 1
  settle 5
  xdotool mousemove $((x + 199)) $((y + 192)) click 1
  xdotool mousemove $((x + 721)) $((y + 600)) click 1
  settle 10
  xdotool mousemove $((x + 421)) $((y + 167)) click 1
  xdotool type --delay 40 "Loading dock"
  xdotool mousemove $((x + 405)) $((y + 200)) click 1
  xdotool type --delay 40 "127.0.0.40"
  xdotool mousemove $((x + 1200)) $((y + 700))
  settle 10
  want camera-add-info && shot camera-add-info
  stop_client
fi

if want fisheye-quad; then
  # The fisheye window of the demo's fisheye camera ("Atrium fisheye", the sixth row of the
  # camera window; its Fisheye icon in the app bar): the quad-view region "Four corners"
  # (second by name) in the dewarped preview, and the original view opened from its button,
  # centred on the window, with the four views' outlines on the round picture.
  run_client --auto-login
  wait_demo "login of 'admin' accepted" 90 || fail "the client did not log in"
  wait_demo "live stream of camera" 60 || true
  settle 15
  read -r x y w h < <(window_geometry 30) || fail "no desktop window"
  open_app_named "$x" "$y" "$w" "IP Camera"
  settle 15
  xdotool mousemove $((x + 435)) $((y + 537)) click 1
  settle 5
  xdotool mousemove $((x + 848)) $((y + 352)) click 1
  sleep 5
  settle 15
  xdotool mousemove $((x + 269)) $((y + 205)) click 1
  sleep 3
  xdotool mousemove $((x + 638)) $((y + 494)) click 1
  sleep 5
  # Over the round picture: its overlay draws the views' outlines.
  move_slowly $((x + 420)) $((y + 330))
  sleep 3
  settle 15
  shot fisheye-quad
  stop_client
fi

if want archiving || want archiving-wizard-cameras; then
  # The Archiving app ("Stowhold") from the main menu: the demo's tasks by status, the running one (40 %, with its speed) expanded
  # by its arrow; then its add wizard (the Add button) on the Cameras page, reached with a
  # name on the General page and the source login of the Source page.
  run_client --auto-login
  wait_demo "login of 'admin' accepted" 90 || fail "the client did not log in"
  wait_demo "live stream of camera" 60 || true
  settle 15
  read -r x y w h < <(window_geometry 30) || fail "no desktop window"
  open_app_named "$x" "$y" "$w" "Stowhold"
  sleep 2
  settle 15
  # The window opens on Abnormal; All Status (92, 159 in the desktop) lists the running task
  # first, its arrow at the row's right end.
  move_slowly $((x + 92)) $((y + 159))
  xdotool click 1
  settle 5
  move_slowly $((x + 945)) $((y + 185))
  xdotool click 1
  move_slowly $((x + 600)) $((y + 560))
  settle 10
  want archiving && shot archiving
  if want archiving-wizard-cameras; then
    # Add, then the General page's name (587, 187) and Next step (676, 601); Next again
    # past the Storage page.
    move_slowly $((x + 78)) $((y + 129))
    xdotool click 1
    settle 10
    move_slowly $((x + 587)) $((y + 187))
    xdotool click 1
    xdotool type --delay 60 "Lobby second copy"
    move_slowly $((x + 676)) $((y + 601))
    xdotool click 1
    settle 10
    move_slowly $((x + 676)) $((y + 601))
    xdotool click 1
    settle 10
    # The Source page: the remote server's address (485, 214) and password (485, 311); Next
    # step logs in to it, and the Cameras page lists the source's cameras.
    move_slowly $((x + 485)) $((y + 214))
    xdotool click 1
    xdotool type --delay 60 "10.0.0.2"
    move_slowly $((x + 485)) $((y + 311))
    xdotool click 1
    xdotool type --delay 60 "admin"
    move_slowly $((x + 676)) $((y + 601))
    xdotool click 1
    sleep 3
    settle 10
    # Two cameras ticked: Lobby (771, 205) and Reception (771, 263).
    move_slowly $((x + 771)) $((y + 205))
    xdotool click 1
    move_slowly $((x + 771)) $((y + 263))
    xdotool click 1
    move_slowly $((x + 600)) $((y + 700))
    settle 10
    shot archiving-wizard-cameras
  fi
  stop_client
fi

if want archiving-deleted; then
  # The Archiving app at All Status (as above): the completed task (Incident at the loading
  # dock) selected and deleted, the question closed by OK and the list usable again without it.
  run_client --auto-login
  wait_demo "login of 'admin' accepted" 90 || fail "the client did not log in"
  wait_demo "live stream of camera" 60 || true
  settle 15
  read -r x y w h < <(window_geometry 30) || fail "no desktop window"
  open_app_named "$x" "$y" "$w" "Stowhold"
  sleep 2
  settle 15
  move_slowly $((x + 92)) $((y + 159))
  xdotool click 1
  settle 5
  move_slowly $((x + 500)) $((y + 240))
  xdotool click 1
  settle 5
  xdotool mousemove $((x + 146)) $((y + 130)) click 1
  settle 5
  # The question's OK, over the list.
  xdotool mousemove $((x + 597)) $((y + 434)) click 1
  wait_demo "DeleteTask" 20 || fail "the archiving list deleted nothing"
  xdotool mousemove $((x + 600)) $((y + 560))
  settle 10
  shot archiving-deleted
  stop_client
fi

if want cms-servers || want cms-failover-servers || want cms-failover-settings; then
  # The CMS app from the main menu: the recording servers with the first row
  # expanded (its failover server in the related table), the failover servers with the standby
  # one protecting that recording server, and the failover settings.
  run_client --auto-login
  wait_demo "login of 'admin' accepted" 90 || fail "the client did not log in"
  wait_demo "live stream of camera" 60 || true
  settle 15
  read -r x y w h < <(window_geometry 30) || fail "no desktop window"
  open_app_named "$x" "$y" "$w" "CMS"
  wait_demo "CMS.SlavehbList" 30 || true
  sleep 3
  settle 15
  # Maximised (the window's second header button), so the expanded row shows whole.
  move_slowly $((x + 923)) $((y + 87))
  xdotool click 1
  sleep 2
  settle 10
  # The first row's expand button at the right end of the row.
  xdotool mousemove $((x + 1886)) $((y + 170)) click 1
  xdotool mousemove $((x + 900)) $((y + 900))
  sleep 2
  settle 10
  want cms-servers && shot cms-servers
  # The Failover Server tab, its first row expanded.
  xdotool mousemove $((x + 202)) $((y + 80)) click 1
  wait_demo '"slaveMode": 1' 10 || true
  sleep 2
  settle 10
  xdotool mousemove $((x + 1886)) $((y + 170)) click 1
  xdotool mousemove $((x + 900)) $((y + 900))
  sleep 2
  settle 10
  want cms-failover-servers && shot cms-failover-servers
  # The Failover Setting tab.
  xdotool mousemove $((x + 326)) $((y + 80)) click 1
  xdotool mousemove $((x + 900)) $((y + 900))
  sleep 2
  settle 10
  want cms-failover-settings && shot cms-failover-settings
  stop_client
fi

if want cms-edit-saved || want cms-add-menu; then
  # The CMS app from the main menu, maximised: the first recording server's edit window
  # (a double click on its row) after its name was changed and saved, the bottom bar saying
  # "Setting applied." and the row renamed; then the recording-server tab's Add menu open.
  run_client --auto-login
  wait_demo "login of 'admin' accepted" 90 || fail "the client did not log in"
  wait_demo "live stream of camera" 60 || true
  settle 15
  read -r x y w h < <(window_geometry 30) || fail "no desktop window"
  open_app_named "$x" "$y" "$w" "CMS"
  wait_demo "CMS.SlavehbList" 30 || true
  sleep 3
  settle 15
  move_slowly $((x + 923)) $((y + 87))
  xdotool click 1
  sleep 2
  settle 10
  if want cms-edit-saved; then
    xdotool mousemove $((x + 700)) $((y + 200)) click --repeat 2 --delay 120 1
    wait_demo "SlavehbWizard Load" 20 || fail "the edit window loaded nothing"
    settle 10
    # The window opens centred over the list (600 x 400): its name field, then Save.
    xdotool mousemove $((x + 963)) $((y + 443)) click 1
    xdotool key ctrl+a
    xdotool type --delay 60 "Recorder 01 North"
    xdotool mousemove $((x + 1104)) $((y + 736)) click 1
    wait_demo "SlavehbWizard Save" 20 || fail "the edit window saved nothing"
    xdotool mousemove $((x + 1500)) $((y + 900))
    sleep 1
    settle 5
    want cms-edit-saved && shot cms-edit-saved
    # Its Close button.
    xdotool mousemove $((x + 1196)) $((y + 736)) click 1
    settle 5
  fi
  if want cms-add-menu; then
    # The Add button of the recording-server tab's tool bar, its menu open.
    xdotool mousemove $((x + 43)) $((y + 130)) click 1
    sleep 1
    move_slowly $((x + 80)) $((y + 162))
    settle 5
    shot cms-add-menu
  fi
  stop_client
fi

if want log-server; then
  # The Log app on the central management host opens at its servers; a click on the Recorder 01
  # entry selects that server (its records only in the list), and the shot waits past one
  # 10-second auto-update of the list so that the panel shows what the update left: every
  # server with its count, "All Servers" the sum.
  run_client --auto-login
  wait_demo "login of 'admin' accepted" 90 || fail "the client did not log in"
  wait_demo "live stream of camera" 60 || true
  settle 15
  read -r x y w h < <(window_geometry 30) || fail "no desktop window"
  open_app_named "$x" "$y" "$w" "Log"
  wait_demo "ULVO.Tarnwatch.Log.*List" 30 || true
  settle 10
  xdotool mousemove $((x + ${LOG_SERVER_X:-110})) $((y + ${LOG_SERVER_Y:-234})) click 1
  wait_demo "ULVO.Tarnwatch.Log.*List" 30 2 || true
  sleep 12
  xdotool mousemove $((x + w - 40)) $((y + h - 40))
  settle 10
  shot log-server
  stop_client
fi

if want log-list || want log-types || want notification-email; then
  # The Log app and the Notification app, each found through the task bar's search box
  # (the main menu keeps only the matching icon, first in its grid): the log list of the
  # demo's week of records filtered to the error level in its filter panel; its log types
  # tab; then the Notification app's E-mail tab with the demo's own mail settings. The Log
  # window opens at its first place, 40 px in and 87 px down in the desktop.
  run_client --auto-login
  wait_demo "login of 'admin' accepted" 90 || fail "the client did not log in"
  wait_demo "live stream of camera" 60 || true
  settle 15
  read -r x y w h < <(window_geometry 30) || fail "no desktop window"
  open_app_named "$x" "$y" "$w" "Log"
  wait_demo "ULVO.Tarnwatch.Log.*List" 30 || true
  settle 15
  # The search box opens the filter panel: its Type box (the level, Error first), then OK.
  xdotool mousemove $((x + 870)) $((y + 164)) click 1
  settle 5
  xdotool mousemove $((x + 739)) $((y + 330)) click 1
  xdotool mousemove $((x + 820)) $((y + 463)) click 1
  settle 10
  want log-list && shot log-list
  if want log-types; then
    xdotool mousemove $((x + 132)) $((y + 131)) click 1
    settle 10
    shot log-types
  fi
  if want notification-email; then
    open_app_named "$x" "$y" "$w" "Notification"
    settle 15
    shot notification-email
  fi
  stop_client
fi

if want iomodule-list || want iomodule-ports || want iomodule-history; then
  # The I/O module app from the main menu: the module list
  # with the door contacts unfolded into their eight ports; the editor of that module on its
  # port tab (a double click on the row); the port history of the last three days.
  run_client --auto-login
  wait_demo "login of 'admin' accepted" 120 || fail "the client did not log in"
  wait_demo "live stream of camera" 60 || true
  settle 15
  read -r x y w h < <(window_geometry 30) || fail "no desktop window"
  open_app_named "$x" "$y" "$w" "I/O Module"
  settle 15
  xdotool mousemove $((x + 976)) $((y + 209)) click 1
  xdotool mousemove $((x + 600)) $((y + 560))
  settle 10
  want iomodule-list && shot iomodule-list
  if want iomodule-ports; then
    xdotool mousemove $((x + 435)) $((y + 210)) click --repeat 2 1
    settle 15
    xdotool mousemove $((x + 322)) $((y + 119)) click 1
    xdotool mousemove $((x + 600)) $((y + 560))
    settle 10
    shot iomodule-ports
    # The editor's Close button.
    xdotool mousemove $((x + 815)) $((y + 577)) click 1
    settle 5
  fi
  if want iomodule-history; then
    xdotool mousemove $((x + 171)) $((y + 119)) click 1
    settle 15
    shot iomodule-history
  fi
  stop_client
fi

if want snapshot-list || want snapshot-settings; then
  # The Snapshot app on its own: the demo cameras' snapshots of several days in its list, then
  # its Advanced tab (at 92, 68 on the screen, the window filling it below the frame's title):
  # the settings laid out over the whole window once loaded.
  run_client --auto-login --standalone 7
  wait_demo "login of 'admin' accepted" 90 || fail "the client did not log in"
  window_geometry 30 >/dev/null || fail "no snapshot window"
  sleep 3
  settle 15
  want snapshot-list && shot snapshot-list
  if want snapshot-settings; then
    move_slowly 92 68
    xdotool click 1
    wait_demo "Snapshot.*GetSetting" 20 || true
    xdotool mousemove $((width - 40)) $((height - 40))
    sleep 2
    settle 10
    shot snapshot-settings
  fi
  stop_client
fi

if want smartsearch-hits; then
  # The Smart Search app on its own: the first camera's day paused on its first picture, a
  # detection zone dragged over the picture, a search, and its hits in the result list.
  run_client --auto-login --standalone 20
  wait_demo "login of 'admin' accepted" 90 || fail "the client did not log in"
  wait_demo "recorded stream of event" 90 || fail "the smart search did not open a recording"
  read -r x y w h < <(window_geometry 30) || fail "no smart search window"
  settle 15
  # The zone: a drag across the paused picture (the tile starts 284 px in, 79 px down).
  xdotool mousemove $((x + 420)) $((y + 150)) mousedown 1
  move_slowly $((x + w - 80)) $((y + h - 120))
  xdotool mouseup 1
  sleep 1
  # Play (the second button of the bar under the tile), then a while of searching.
  move_slowly $((x + 439)) $((y + h - 26))
  xdotool click 1
  sleep 30
  # The result list (the bar's right-most button) shows the hits found so far.
  move_slowly $((x + w - 61)) $((y + h - 26))
  xdotool click 1
  sleep 2
  settle 15
  shot smartsearch-hits
  stop_client
fi

# Logs in, opens the camera window from the main menu at its first place and its Add > Add
# Batch: the batch add wizard on its setup page. Leaves x y w h at the desktop's geometry.
open_batch_add() {
  run_client --auto-login
  wait_demo "login of 'admin' accepted" 90 || fail "the client did not log in"
  wait_demo "live stream of camera" 60 || true
  settle 15
  read -r x y w h < <(window_geometry 30) || fail "no desktop window"
  open_app_named "$x" "$y" "$w" "IP Camera"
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
  open_app_named "$x" "$y" "$w" "IP Camera"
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

if want liveview-pos; then
  # liveview-pos-grid: the live view alone on the 9-cell layout, whose sixth cell (middle row, right) is the demo
  # till's POS cell: the camera watching the till with the till's receipt text over the left
  # half of the video. liveview-pos: that cell alone (a double click enlarges it), so the text
  # reads. The layout is picked in the layout box.
  run_client --auto-login --standalone 1
  wait_demo "live stream of camera [0-9]* on server [0-9]*$" 90 4 || fail "the live view did not ask for its streams"
  read -r x y w h < <(window_geometry 30) || fail "no live view window"
  settle 10
  # The layout box under the Management button at (99, 320) lists the layouts in name order;
  # "Building overview" stands right above the default "Entrances".
  xdotool mousemove $((x + 99)) $((y + 320)) click 1
  sleep 1
  seen=$(grep -c -- "live stream of camera" "$work/demo.log")
  xdotool key Up Return
  wait_demo "live stream of camera [0-9]* on server [0-9]*$" 60 $((seen + 8)) || fail "the 3 x 3 layout did not ask for its streams"
  # A receipt takes a few seconds to print.
  settle 10
  sleep 6
  shot liveview-pos-grid
  # The cell at the right of the middle row: the grid fills the area right of the 200 px
  # left column and below the 40 px title.
  cx=$((x + 200 + (w - 200) * 5 / 6)); cy=$((y + 40 + (h - 40) / 2))
  xdotool mousemove "$cx" "$cy" click --repeat 2 --delay 120 1
  sleep 2
  xdotool mousemove $((x + 60)) $((y + 600))
  # A receipt takes a few seconds to print; take it while the text stands.
  sleep 9
  shot liveview-pos
  stop_client
fi

if want user-list; then
  # The users app from the main menu: the demo site's users as cards beside
  # the privilege tree, the three with photos among them.
  run_client --auto-login
  wait_demo "login of 'admin' accepted" 90 || fail "the client did not log in"
  wait_demo "live stream of camera" 60 || true
  settle 15
  read -r x y w h < <(window_geometry 30) || fail "no desktop window"
  open_app_named "$x" "$y" "$w" "User"
  settle 20
  shot user-list
  stop_client
fi

if want help-contents || want help-search; then
  # The help window on its own, as the help process shows it: the offline contents beside the
  # desktop page; then "camera" typed into its search box and the local hits below it.
  run_client --standalone 10 --offline
  read -r x y w h < <(window_geometry 60) || fail "no help window"
  sleep 5
  settle 15
  want help-contents && shot help-contents
  if want help-search; then
    xdotool mousemove $((x + w - 120)) $((y + 62)) click 1
    xdotool type --delay 120 camera
    settle 10
    shot help-search
  fi
  stop_client
fi

if want cms-migration || want cms-apps-strip; then
  # The CMS app from the main menu, maximised: its Migration tab with the demo's finished task
  # and the one finishing during the run, then the Recording Server tab with the selected
  # server's applications under the list (the first server has door access on).
  run_client --auto-login
  wait_demo "login of 'admin' accepted" 90 || fail "the client did not log in"
  wait_demo "live stream of camera" 60 || true
  settle 15
  read -r x y w h < <(window_geometry 30) || fail "no desktop window"
  # Found through the task bar's search box (the main menu keeps only the matching icon).
  open_app_named "$x" "$y" "$w" "CMS"
  wait_demo "CMS.SlavehbList" 30 || true
  sleep 3
  settle 15
  move_slowly $((x + 923)) $((y + 87))
  xdotool click 1
  sleep 2
  settle 10
  # The Migration tab, fourth of five.
  xdotool mousemove $((x + 430)) $((y + 80)) click 1
  wait_demo "MigrationEnum" 10 || true
  xdotool mousemove $((x + 900)) $((y + 900))
  sleep 2
  settle 10
  want cms-migration && shot cms-migration
  # Back to the recording servers; the pointer rests in the list's empty part, away from the
  # strip's icons and their tool tips.
  xdotool mousemove $((x + 70)) $((y + 80)) click 1
  xdotool mousemove $((x + 900)) $((y + 550))
  sleep 2
  settle 10
  want cms-apps-strip && shot cms-apps-strip
  stop_client
fi

if want door-controllers || want door-rule-recurrence; then
  # The door access app from the main menu:
  # the controller list with the entrance controller unfolded into its doors and their paired
  # cameras; the access rule tab's editor on the office-hours rule at its weekly schedule.
  run_client --auto-login
  wait_demo "login of 'admin' accepted" 120 || fail "the client did not log in"
  wait_demo "live stream of camera" 60 || true
  settle 15
  read -r x y w h < <(window_geometry 30) || fail "no desktop window"
  open_app_named "$x" "$y" "$w" "Door"
  settle 15
  # The expand button at the right end of the first controller row.
  xdotool mousemove $((x + ${DOOR_EXPAND_X:-944})) $((y + ${DOOR_ROW_Y:-226})) click 1
  xdotool mousemove $((x + w / 2)) $((y + h - 40))
  settle 10
  want door-controllers && shot door-controllers
  if want door-rule-recurrence; then
    # The Access Rule tab, a double click on the office-hours rule (the second row), and the
    # editor's Recurrence tab.
    xdotool mousemove $((x + ${DOOR_RULE_TAB_X:-226})) $((y + ${DOOR_TAB_Y:-135})) click 1
    settle 10
    xdotool mousemove $((x + ${DOOR_RULE_ROW_X:-450})) $((y + ${DOOR_RULE_ROW_Y:-242})) click --repeat 2 1
    settle 15
    xdotool mousemove $((x + ${DOOR_RECUR_TAB_X:-326})) $((y + ${DOOR_RECUR_TAB_Y:-133})) click 1
    settle 10
    shot door-rule-recurrence
  fi
  stop_client
fi

if want system-info || want system-storage || want system-network || want system-time || want system-firmware; then
  # The System app from the main menu: the recorder's information, its two
  # volumes as capacity cards over the four drives, the network interfaces with bond0 open,
  # its clock and time zone, and the firmware update ready to download.
  run_client --auto-login
  wait_demo "login of 'admin' accepted" 120 || fail "the client did not log in"
  wait_demo "live stream of camera" 60 || true
  settle 15
  read -r x y w h < <(window_geometry 30) || fail "no desktop window"
  open_app_named "$x" "$y" "$w" "System"
  settle 15
  xdotool mousemove $((x + 1800)) $((y + 1000))
  settle 10
  want system-info && shot system-info
  for tab in storage:193 network:269 time:338 firmware:436; do
    name=${tab%%:*}
    if want "system-$name"; then
      xdotool mousemove $((x + ${tab##*:})) $((y + 130)) click 1
      settle 15
      # bond0, the first row, opened on its member ports.
      [ "$name" = network ] && xdotool mousemove $((x + 1106)) $((y + 184)) click 1
      xdotool mousemove $((x + 1800)) $((y + 1000))
      settle 15
      shot "system-$name"
    fi
  done
  stop_client
fi

if want client-download; then
  # The Client app ("Client Management") from the main menu: the desktop client's
  # installer and portable builds and the mobile app.
  run_client --auto-login
  wait_demo "login of 'admin' accepted" 120 || fail "the client did not log in"
  wait_demo "live stream of camera" 60 || true
  settle 15
  read -r x y w h < <(window_geometry 30) || fail "no desktop window"
  open_app_named "$x" "$y" "$w" "Client Management"
  settle 15
  xdotool mousemove $((x + 1800)) $((y + 1000))
  settle 10
  shot client-download
  stop_client
fi

if want homemode-overview || want homemode-geofence || want homemode-recording; then
  # The Home Mode app from the main menu's search box, its map pages drawn by the demo
  # server's stand-in of the map service (over HTTPS on a port of its own): the overview
  # with the map shown and the home's address, the geofence editor over it with the home
  # marker and its circle, and the settings tab's recording page.
  # Where the overview's buttons, the left tabs and the recording tab sit in the window.
  HM_SHOW_MAP_X=${HM_SHOW_MAP_X:-423} HM_SET_LOCATION_X=${HM_SET_LOCATION_X:-667} HM_SHOW_MAP_Y=${HM_SHOW_MAP_Y:-386}
  HM_TAB_X=${HM_TAB_X:-88} HM_SETTINGS_TAB_Y=${HM_SETTINGS_TAB_Y:-221}
  HM_REC_TAB_X=${HM_REC_TAB_X:-440} HM_REC_TAB_Y=${HM_REC_TAB_Y:-125}
  run_client --auto-login ${HM_HTTPS:-}
  wait_demo "login of 'admin' accepted" 120 || fail "the client did not log in"
  wait_demo "live stream of camera" 60 || true
  settle 15
  read -r x y w h < <(window_geometry 30) || fail "no desktop window"
  open_app_named "$x" "$y" "$w" "Home Mode"
  settle 15
  read -r x y w h < <(window_geometry 30) || fail "no window"
  [ -n "${HM_PROBE:-}" ] && { shot homemode-probe; stop_client; exit 0; }
  if want homemode-overview; then
    xdotool mousemove $((x + HM_SHOW_MAP_X)) $((y + HM_SHOW_MAP_Y)) click 1
    xdotool mousemove $((x + w - 40)) $((y + h - 40))
    sleep 4
    settle 15
    shot homemode-overview
  fi
  if want homemode-geofence; then
    xdotool mousemove $((x + HM_SET_LOCATION_X)) $((y + HM_SHOW_MAP_Y)) click 1
    sleep 4
    settle 15
    kill -0 "$run_pid" 2>/dev/null || fail "the client ended when the geofence editor opened"
    shot homemode-geofence
    xdotool key Escape
    settle 5
  fi
  if want homemode-recording; then
    xdotool mousemove $((x + HM_TAB_X)) $((y + HM_SETTINGS_TAB_Y)) click 1
    settle 10
    xdotool mousemove $((x + HM_REC_TAB_X)) $((y + HM_REC_TAB_Y)) click 1
    settle 10
    shot homemode-recording
  fi
  stop_client
fi

if want vd-list || want vd-wizard || want vd-search; then
  # The decoder app from the main menu's search box: the demo's six decoders by status (one
  # being configured, one disconnected, one incompatible, one locked, one disabled), then the
  # add wizard from its Add button and the LAN search from the wizard's search button, after
  # the demo's three decoders have turned up over its polls.
  VD_ADD_X=${VD_ADD_X:-91} VD_ADD_Y=${VD_ADD_Y:-123} VD_SEARCH_X=${VD_SEARCH_X:-525} VD_SEARCH_Y=${VD_SEARCH_Y:-184}
  run_client --auto-login
  wait_demo "login of 'admin' accepted" 90 || fail "the client did not log in"
  wait_demo "live stream of camera" 60 || true
  settle 15
  read -r x y w h < <(window_geometry 30) || fail "no desktop window"
  open_app_named "$x" "$y" "$w" "Viewdeck"
  wait_demo "Viewdeck" 30 || true
  sleep 3
  xdotool mousemove $((x + w - 40)) $((y + h - 40))
  settle 15
  want vd-list && shot vd-list
  if want vd-wizard || want vd-search; then
    # The Add button is the first of the list window's button bar.
    move_slowly $((x + VD_ADD_X)) $((y + VD_ADD_Y))
    xdotool click 1
    sleep 2
    settle 10
    want vd-wizard && shot vd-wizard
  fi
  if want vd-search; then
    move_slowly $((x + VD_SEARCH_X)) $((y + VD_SEARCH_Y))
    xdotool click 1
    wait_demo "InfoGet" 20 3 || true
    xdotool mousemove $((x + w - 40)) $((y + h - 40))
    sleep 1
    settle 10
    shot vd-search
  fi
  stop_client
fi

if want door-log-center; then
  # The door access app found through the task bar's search box, on its Log Center tab: a day
  # of the demo's door log under "All Dates", cardholders let in or refused, forced doors and
  # alarms in orange, the pointer over an entrance entry of the last hour showing its play
  # button over the photo.
  run_client --auto-login
  wait_demo "login of 'admin' accepted" 120 || fail "the client did not log in"
  wait_demo "live stream of camera" 60 || true
  settle 15
  read -r x y w h < <(window_geometry 30) || fail "no desktop window"
  open_app_named "$x" "$y" "$w" "Door"
  settle 15
  # A message box of the controller tab, when one came, goes first.
  xdotool mousemove $((x + ${DOOR_BOX_OK_X:-509})) $((y + ${DOOR_BOX_OK_Y:-355})) click 1
  settle 3
  # The Log Center tab, after the controllers and the access rules.
  xdotool mousemove $((x + ${DOOR_LOG_TAB_X:-338})) $((y + ${DOOR_LOG_TAB_Y:-122})) click 1
  sleep 3
  settle 15
  xdotool mousemove $((x + ${DOOR_LOG_ROW_X:-345})) $((y + ${DOOR_LOG_ROW_Y:-218}))
  sleep 2
  settle 5
  shot door-log-center
  stop_client
fi

if want user-add-wizard || want user-editor; then
  # The users app found through the main menu's search box: its add wizard on the user's
  # information page with a name typed in, then the editor of a local user with a photo,
  # opened by a double click on the user's card.
  USER_APP_ADD_X=${USER_APP_ADD_X:-78} USER_APP_ADD_Y=${USER_APP_ADD_Y:-165}
  USER_WIZARD_NAME_X=${USER_WIZARD_NAME_X:-546} USER_WIZARD_NAME_Y=${USER_WIZARD_NAME_Y:-240}
  USER_WIZARD_CANCEL_X=${USER_WIZARD_CANCEL_X:-930} USER_WIZARD_CANCEL_Y=${USER_WIZARD_CANCEL_Y:-604}
  USER_CARD_X=${USER_CARD_X:-420} USER_CARD_Y=${USER_CARD_Y:-512}
  run_client --auto-login
  wait_demo "login of 'admin' accepted" 90 || fail "the client did not log in"
  wait_demo "live stream of camera" 60 || true
  settle 15
  read -r x y w h < <(window_geometry 30) || fail "no desktop window"
  open_app_named "$x" "$y" "$w" "User"
  wait_demo "UserPrivilege" 30 || true
  sleep 3
  settle 15
  if want user-add-wizard; then
    move_slowly $((x + USER_APP_ADD_X)) $((y + USER_APP_ADD_Y))
    xdotool click 1
    sleep 2
    settle 10
    xdotool mousemove $((x + USER_WIZARD_NAME_X)) $((y + USER_WIZARD_NAME_Y)) click 1
    xdotool type --delay 80 "zoe"
    xdotool key Tab
    xdotool type --delay 80 "Temporary staff"
    xdotool mousemove $((x + 900)) $((y + 900))
    sleep 2
    settle 10
    shot user-add-wizard
    xdotool mousemove $((x + USER_WIZARD_CANCEL_X)) $((y + USER_WIZARD_CANCEL_Y)) click 1
    sleep 2
    settle 10
  fi
  if want user-editor; then
    move_slowly $((x + USER_CARD_X)) $((y + USER_CARD_Y))
    xdotool click --repeat 2 --delay 120 1
    sleep 3
    xdotool mousemove $((x + 900)) $((y + 900))
    settle 15
    shot user-editor
  fi
  stop_client
fi

if want door-discover || want door-add-wizard || want door-editor; then
  # The door access app found through the task bar's search box: its Add button opens the add
  # wizard, whose search button lists the three controllers the LAN search finds; the first
  # one fills the form, and Next tests the connection and fetches the doors, showing the first
  # door's page with its admittance schedule open. Then the first controller's editor (a double
  # click on its row) on its second door's tab, the door paired with a camera of a recording
  # server (that server and camera chosen), its admittance schedule open too.
  run_client --auto-login
  wait_demo "login of 'admin' accepted" 120 || fail "the client did not log in"
  wait_demo "live stream of camera" 60 || true
  settle 15
  read -r x y w h < <(window_geometry 30) || fail "no desktop window"
  open_app_named "$x" "$y" "$w" "Door Controller"
  wait_demo "AxisAcsCtrler.Enum" 30 || true
  settle 15
  [ -n "${DOOR_EDIT_PROBE:-}" ] && { shot door-edit-probe; stop_client; exit 0; }
  # Add, then the wizard's search button beside the address.
  xdotool mousemove $((x + ${DOOR_ADD_X:-90})) $((y + ${DOOR_ADD_Y:-156})) click 1
  settle 10
  xdotool mousemove $((x + ${DOOR_WIZ_SEARCH_X:-568})) $((y + ${DOOR_WIZ_SEARCH_Y:-198})) click 1
  wait_demo "AxisAcsCtrler.Search.InfoGet" 20 3 || true
  settle 10
  want door-discover && shot door-discover
  # A double click on the first controller found fills the form.
  xdotool mousemove $((x + ${DOOR_FOUND_X:-371})) $((y + ${DOOR_FOUND_Y:-156})) click --repeat 2 1
  settle 5
  xdotool mousemove $((x + ${DOOR_WIZ_NAME_X:-473})) $((y + ${DOOR_WIZ_NAME_Y:-167})) click 1
  xdotool type --delay 60 "Side entrance"
  xdotool mousemove $((x + ${DOOR_WIZ_PASS_X:-473})) $((y + ${DOOR_WIZ_PASS_Y:-326})) click 1
  xdotool type --delay 60 "pass"
  xdotool mousemove $((x + ${DOOR_WIZ_NEXT_X:-690})) $((y + ${DOOR_WIZ_NEXT_Y:-570})) click 1
  wait_demo "AxisAcsCtrler.GetDoorData" 20 || true
  settle 10
  # The admittance schedule unfolded.
  xdotool mousemove $((x + ${DOOR_WIZ_ADMIT_X:-252})) $((y + ${DOOR_WIZ_ADMIT_Y:-334})) click 1
  xdotool mousemove $((x + w - 40)) $((y + h - 40))
  settle 10
  want door-add-wizard && shot door-add-wizard
  xdotool mousemove $((x + ${DOOR_WIZ_CANCEL_X:-785})) $((y + ${DOOR_WIZ_NEXT_Y:-570})) click 1
  settle 10
  if want door-editor; then
    xdotool mousemove $((x + ${DOOR_EDIT_ROW_X:-446})) $((y + ${DOOR_EDIT_ROW_Y:-211})) click --repeat 2 1
    settle 15
    xdotool mousemove $((x + ${DOOR_EDIT_TAB_X:-373})) $((y + ${DOOR_EDIT_TAB_Y:-114})) click 1
    settle 5
    xdotool mousemove $((x + ${DOOR_EDIT_ADMIT_X:-245})) $((y + ${DOOR_EDIT_ADMIT_Y:-319})) click 1
    xdotool mousemove $((x + w - 40)) $((y + h - 40))
    settle 10
    shot door-editor
  fi
  stop_client
fi

if want system-network-editor || want addons-downloading; then
  # Through the main menu's search box (it keeps only the matching icon): the System app's
  # network tab with the editor open on eth0 (the second row, a manual address), and the
  # Add-ons app with Rigbook's update downloading on the server.
  NET_ROW_Y=${NET_ROW_Y:-290} ADDONS_UPDATE_X=${ADDONS_UPDATE_X:-390} ADDONS_UPDATE_Y=${ADDONS_UPDATE_Y:-310}
  ADDONS_YES_X=${ADDONS_YES_X:-593} ADDONS_YES_Y=${ADDONS_YES_Y:-371}
  run_client --auto-login
  wait_demo "login of 'admin' accepted" 120 || fail "the client did not log in"
  wait_demo "live stream of camera" 60 || true
  settle 15
  read -r x y w h < <(window_geometry 30) || fail "no desktop window"
  if want system-network-editor; then
    open_app_named "$x" "$y" "$w" "System"
    settle 15
    xdotool mousemove $((x + 269)) $((y + 130)) click 1
    sleep 3
    settle 15
    xdotool mousemove $((x + 600)) $((y + NET_ROW_Y)) click --repeat 2 --delay 120 1
    settle 15
    shot system-network-editor
    stop_client
    run_client --auto-login
    wait_demo "login of 'admin' accepted" 120 || fail "the client did not log in again"
    wait_demo "live stream of camera" 60 || true
    settle 15
  fi
  if want addons-downloading; then
    open_app_named "$x" "$y" "$w" "Add-ons"
    sleep 3
    settle 15
    # Rigbook, the first tab, offers its update: Update, then Yes to the restart warning.
    xdotool mousemove $((x + ADDONS_UPDATE_X)) $((y + ADDONS_UPDATE_Y)) click 1
    settle 5
    xdotool mousemove $((x + ADDONS_YES_X)) $((y + ADDONS_YES_Y)) click 1
    # The demo's download rises by 2 % per 500 ms poll: a few seconds in, it is well under way.
    sleep 8
    xdotool mousemove $((x + 1800)) $((y + 1000))
    settle 5
    shot addons-downloading
  fi
  stop_client
fi

if want door-cardholders || want door-cardholder-editor; then
  # The door access app found through the task bar's search box: its Cardholders tab over the
  # demo's 60 cardholders (photos, departments, the blocked and expired ones greyed), then the
  # editor of the first cardholder on its Credentials tab.
  run_client --auto-login
  wait_demo "login of 'admin' accepted" 120 || fail "the client did not log in"
  wait_demo "live stream of camera" 60 || true
  settle 15
  read -r x y w h < <(window_geometry 30) || fail "no desktop window"
  open_app_named "$x" "$y" "$w" "Door"
  wait_demo "AxisAcsCtrler" 30 || true
  settle 15
  move_slowly $((x + ${HOLDER_TAB_X:-240})) $((y + ${HOLDER_TAB_Y:-135}))
  xdotool click 1
  sleep 3
  settle 15
  xdotool mousemove $((x + w / 2)) $((y + h - 40))
  settle 5
  want door-cardholders && shot door-cardholders
  if want door-cardholder-editor; then
    xdotool mousemove $((x + ${HOLDER_ROW_X:-600})) $((y + ${HOLDER_ROW_Y:-222})) click --repeat 2 1
    sleep 3
    settle 15
    [ -n "${HOLDER_PROBE:-}" ] && shot door-holder-probe
    xdotool mousemove $((x + ${HOLDER_CRED_TAB_X:-360})) $((y + ${HOLDER_CRED_TAB_Y:-135})) click 1
    sleep 2
    settle 10
    shot door-cardholder-editor
  fi
  stop_client
fi

if want transactions-devices || want transactions-history || want transactions-archive ||
   want transactions-detail || want transactions-player; then
  # The POS transactions app from the main menu's search box: the device tab, then the
  # historical records, a transaction's detail window from its "More" link and the
  # transactions player from the detail's play button.
  run_client --auto-login
  wait_demo "login of 'admin' accepted" 90 || fail "the client did not log in"
  wait_demo "live stream of camera" 60 || true
  settle 15
  read -r x y w h < <(window_geometry 30) || fail "no desktop window"
  open_app_named "$x" "$y" "$w" "Transactions"
  wait_demo "Transactions.Device" 30 || true
  sleep 3
  settle 15
  # The window opens at the desktop's top left; an archive page without a share comes forward
  # first (that is the archive shot), then the device tab and the historical records.
  want transactions-archive && shot transactions-archive
  # The tabs' labels lie 131 px below the client window's top (the app window's title bar
  # and the tab row under it).
  xdotool mousemove $((x + 74)) $((y + 131)) click 1
  xdotool mousemove $((x + w - 40)) $((y + h - 40))
  sleep 2
  settle 10
  want transactions-devices && shot transactions-devices
  move_slowly $((x + 178)) $((y + 131))
  xdotool click 1
  wait_demo "Transactions.Transaction" 20 || true
  xdotool mousemove $((x + w - 40)) $((y + h - 40))
  sleep 3
  settle 10
  want transactions-history && shot transactions-history
  if want transactions-detail || want transactions-player; then
    # The newest row's "More" link; a second click, should a reload (each live receipt makes
    # one) take the first, raises the same detail window.
    move_slowly $((x + ${TRANS_MORE_X:-900})) $((y + ${TRANS_MORE_Y:-234}))
    xdotool click 1
    sleep 1
    xdotool click 1
    sleep 2
    settle 10
    want transactions-detail && shot transactions-detail
  fi
  if want transactions-player; then
    # The newest transactions are the live till's, without video; the player is shown on the
    # newest recorded one: its receipt number (from the demo site's transactions) typed as the
    # history filter's keyword leaves it alone in the list, its "More" opens the detail and
    # the detail's play button the player, which plays its clip with the receipt over it.
    port=$(sed -n 's/^demo server on 127\.0\.0\.1:\([0-9]*\).*/\1/p' "$work/client.log" | head -n 1)
    receipt=$(python3 - "$port" <<'PY'
import json, sys, urllib.request
request = urllib.request.Request("http://127.0.0.1:%s/__test__/pos-site" % sys.argv[1], data=b"{}",
                                 headers={"Content-Type": "application/json"})
site = json.load(urllib.request.urlopen(request, timeout=10))
texts = [[c.get("content", "") for c in t.get("content", [])] for t in site.get("transactions", [])]
found = ""
for record in sorted(site.get("transactions", []), key=lambda t: t["begin_tmstmp"]):
    if not record.get("recording"):
        continue
    line = next((c.get("content", "") for c in record["content"] if c.get("content", "").startswith("Receipt")), "")
    # The keyword has to leave this transaction alone in the list.
    if line and sum(1 for t in texts if any(line in piece for piece in t)) == 1:
        found = line
print(found)
PY
)
    [ -n "$receipt" ] || echo "no recorded transaction on the demo site"
    # The detail window's close button, then the history's search box opens the filter.
    move_slowly $((x + ${TRANS_DETAIL_CLOSE_X:-757})) $((y + ${TRANS_DETAIL_CLOSE_Y:-163}))
    xdotool click 1
    sleep 1
    move_slowly $((x + ${TRANS_SEARCH_X:-868})) $((y + ${TRANS_SEARCH_Y:-166}))
    xdotool click 1
    sleep 2
    settle 5
    [ -n "${TRANS_PROBE:-}" ] && shot transactions-probe-filter
    # The keyword entry's check box, its field and the filter's OK.
    move_slowly $((x + ${TRANS_KEYWORD_BOX_X:-465})) $((y + ${TRANS_KEYWORD_BOX_Y:-464}))
    xdotool click 1
    move_slowly $((x + ${TRANS_KEYWORD_X:-564})) $((y + ${TRANS_KEYWORD_Y:-488}))
    xdotool click 1
    xdotool key ctrl+a BackSpace
    xdotool type --delay 60 "$receipt"
    sleep 1
    [ -n "${TRANS_PROBE:-}" ] && shot transactions-probe-keyword
    move_slowly $((x + ${TRANS_FILTER_OK_X:-820})) $((y + ${TRANS_FILTER_OK_Y:-531}))
    xdotool click 1
    sleep 4
    settle 10
    [ -n "${TRANS_PROBE:-}" ] && shot transactions-probe-filtered
    # The one row's "More", below the filter's condition bar.
    move_slowly $((x + ${TRANS_FOUND_MORE_X:-905})) $((y + ${TRANS_FOUND_MORE_Y:-269}))
    xdotool click 1
    sleep 2
    settle 10
    [ -n "${TRANS_PROBE:-}" ] && shot transactions-probe-detail
    move_slowly $((x + ${TRANS_PLAY_X:-746})) $((y + ${TRANS_PLAY_Y:-506}))
    xdotool click 1
    # The clip streams in, the receipt is replayed over it; the shot is taken while it plays
    # (a playing picture never settles).
    sleep 7
    shot transactions-player
  fi
  stop_client
fi

# The per-camera apps open from the camera window ("IP Camera"), maximised by its own button
# (954, 86 in the desktop): a row selected, its apps stand in the Applications tab under the
# list, 100 px apart from (311, 996), in the order intercom, I/O port, PTZ, two-way audio,
# fisheye, analytics (only those the camera has). Rows are 68 px high from y 139; local
# cameras come first, then each recording server's; five wheel steps over the list bring
# Reception to y 614, ten bring Corridor west to y 478.
open_camera_window() {
  run_client --auto-login
  wait_demo "login of 'admin' accepted" 90 || fail "the client did not log in"
  wait_demo "live stream of camera" 60 || true
  settle 15
  read -r x y w h < <(window_geometry 30) || fail "no desktop window"
  open_app_named "$x" "$y" "$w" "IP Camera"
  settle 15
  xdotool mousemove $((x + 954)) $((y + 86)) click 1
  settle 10
}
# Selects the camera row at $1 (after $2 wheel steps down over the list), then opens its app
# at place $3 (0 first) in the Applications tab and waits for the window to draw.
open_camera_app() {
  xdotool mousemove $((x + 700)) $((y + 500))
  for _ in $(seq "$2"); do xdotool click 5; sleep 0.1; done
  settle 5
  xdotool mousemove $((x + 400)) $((y + $1)) click 1
  settle 10
  xdotool mousemove $((x + 311 + $3 * 100)) $((y + 996)) click 1
  sleep 5
  settle 15
}

if want camera-edit-over-maximised; then
  # The camera window maximised, then the first camera editor of the session opened over it by
  # a double click on the second camera (Parking south): the editor stands in front of the
  # list, not behind it.
  open_camera_window
  xdotool mousemove $((x + 500)) $((y + 215)) click --repeat 2 --delay 120 1
  settle 15
  xdotool mousemove $((x + 1500)) $((y + 900))
  settle 5
  shot camera-edit-over-maximised
  stop_client
fi

if want ptz-presets || want ptz-patrol-editor; then
  # The PTZ window of "Main entrance" (the twelfth row, the first of Recorder 01): its Preset
  # tab with the "Door" preset (second row, 646, 453) pressed, the camera turned there in
  # the preview; then the Patrol tab (720, 342) with the patrol "Round" (651, 453) in the
  # editor, its presets in patrol order on the right and "Parking" (899, 634) selected on
  # the left, the Right arrow lit to copy it in.
  open_camera_window
  open_camera_app 872 0 0
  xdotool mousemove $((x + 646)) $((y + 453)) click 1
  sleep 4
  settle 10
  want ptz-presets && shot ptz-presets
  if want ptz-patrol-editor; then
    xdotool mousemove $((x + 720)) $((y + 342)) click 1
    sleep 3
    settle 10
    xdotool mousemove $((x + 651)) $((y + 453)) click 1
    sleep 3
    settle 10
    xdotool mousemove $((x + 899)) $((y + 634)) click 1
    xdotool mousemove $((x + 1200)) $((y + 900))
    sleep 3
    settle 10
    shot ptz-patrol-editor
  fi
  stop_client
fi

if want analytics-simulation; then
  # The Live View Analytics window of "Parking south" (second row, its only app): the motion
  # detection setting with Simulation (1067, 711 under the preview) pressed, the preview
  # tracking what moves in the lower half of the picture.
  open_camera_window
  open_camera_app 207 0 0
  xdotool mousemove $((x + 1067)) $((y + 711)) click 1
  sleep 8
  settle 10
  shot analytics-simulation
  stop_client
fi

if want two-way-audio; then
  # The Two Way Audio window of "Reception" (the camera with a speaker; its second app after
  # the I/O port): the output gain from the camera's five steps and the microphone state.
  open_camera_window
  open_camera_app 614 5 1
  shot two-way-audio
  stop_client
fi

if want intercom-log; then
  # The Intercom Access Log window of the door intercom "Corridor west" (its first app): the
  # days of log by date on the left, the newest entries on the right.
  open_camera_window
  open_camera_app 478 10 0
  xdotool mousemove $((x + 1200)) $((y + 900))
  settle 5
  shot intercom-log
  stop_client
fi

if want liveview-intercom-expanded; then
  # The live view alone on the 9-cell layout ("Building overview", second in the layout list
  # under its box at 99, 320) with the door intercom's tile (the last cell) showing its log
  # panel expanded by the arrow at the panel's top left (1853, 729): entries with their
  # pictures, times and users, and the door buttons at its foot.
  run_client --auto-login --standalone 1
  wait_demo "live stream of camera [0-9]* on server [0-9]*$" 90 4 || fail "the live view did not ask for its streams"
  read -r x y w h < <(window_geometry 30) || fail "no live view window"
  settle 10
  xdotool mousemove $((x + 99)) $((y + 320)) click 1
  sleep 1
  seen=$(grep -c -- "live stream of camera" "$work/demo.log")
  xdotool mousemove $((x + 55)) $((y + 383)) click 1
  wait_demo "live stream of camera [0-9]* on server [0-9]*$" 60 $((seen + 9)) || fail "the 3 x 3 layout did not ask for its streams"
  settle 10
  move_slowly $((x + 1853)) $((y + 729))
  xdotool click 1
  sleep 3
  # Off the cells, so no tile shows its bar.
  xdotool mousemove $((x + 60)) $((y + 600))
  settle 15
  shot liveview-intercom-expanded
  stop_client
fi

if want ioport-di-states; then
  # The I/O Port window of "Reception" (its first app) on its Digital Input tab: both inputs
  # with their names, normal states and trigger states, which the demo changes while the tab
  # polls them.
  open_camera_window
  open_camera_app 614 5 0
  sleep 5
  xdotool mousemove $((x + 1200)) $((y + 900))
  settle 10
  shot ioport-di-states
  stop_client
fi

if want user-list-status || want user-delete-acknowledge || want user-profile-cameras; then
  # The users app found through the main menu's search box. A local user's card selected
  # and Delete: the prompt, with Hollex chosen while the demo's home folders are on, asks for
  # the acknowledgement. Then the list by status: the view menu (right of the tool bar)
  # turns the tree to the accounts' statuses with their counts, "Disabled" picked. Last, the
  # Privilege Profile tab: a double click on the built-in spectator profile (second row)
  # opens the profile editor, shown on its camera tab, read-only, every camera granted.
  USER_VIEW_X=${USER_VIEW_X:-1101} USER_VIEW_Y=${USER_VIEW_Y:-165}
  USER_VIEW_CATEGORY_X=${USER_VIEW_CATEGORY_X:-1137} USER_VIEW_CATEGORY_Y=${USER_VIEW_CATEGORY_Y:-201}
  USER_VIEW_STATUS_X=${USER_VIEW_STATUS_X:-1241} USER_VIEW_STATUS_Y=${USER_VIEW_STATUS_Y:-235}
  USER_APP_TITLE_X=${USER_APP_TITLE_X:-600} USER_APP_TITLE_Y=${USER_APP_TITLE_Y:-100}
  USER_STATUS_ENTRY_X=${USER_STATUS_ENTRY_X:-120} USER_STATUS_ENTRY_Y=${USER_STATUS_ENTRY_Y:-229}
  USER_STATUS_ALL_X=${USER_STATUS_ALL_X:-120} USER_STATUS_ALL_Y=${USER_STATUS_ALL_Y:-195}
  USER_LOCAL_CARD_X=${USER_LOCAL_CARD_X:-420} USER_LOCAL_CARD_Y=${USER_LOCAL_CARD_Y:-562}
  USER_DELETE_X=${USER_DELETE_X:-146} USER_DELETE_Y=${USER_DELETE_Y:-165}
  USER_PROMPT_HOLLEX_X=${USER_PROMPT_HOLLEX_X:-422} USER_PROMPT_HOLLEX_Y=${USER_PROMPT_HOLLEX_Y:-379}
  USER_PROMPT_CANCEL_X=${USER_PROMPT_CANCEL_X:-736} USER_PROMPT_CANCEL_Y=${USER_PROMPT_CANCEL_Y:-445}
  USER_PROFILE_TAB_X=${USER_PROFILE_TAB_X:-150} USER_PROFILE_TAB_Y=${USER_PROFILE_TAB_Y:-132}
  USER_PROFILE_ROW_X=${USER_PROFILE_ROW_X:-400} USER_PROFILE_ROW_Y=${USER_PROFILE_ROW_Y:-262}
  USER_EDITOR_CAMERA_X=${USER_EDITOR_CAMERA_X:-160} USER_EDITOR_CAMERA_Y=${USER_EDITOR_CAMERA_Y:-270}
  run_client --auto-login
  wait_demo "login of 'admin' accepted" 90 || fail "the client did not log in"
  wait_demo "live stream of camera" 60 || true
  settle 15
  read -r x y w h < <(window_geometry 30) || fail "no desktop window"
  open_app_named "$x" "$y" "$w" "User"
  wait_demo "UserPrivilege" 30 || true
  sleep 3
  settle 15
  if want user-delete-acknowledge; then
    move_slowly $((x + USER_LOCAL_CARD_X)) $((y + USER_LOCAL_CARD_Y))
    xdotool click 1
    sleep 1
    move_slowly $((x + USER_DELETE_X)) $((y + USER_DELETE_Y))
    xdotool click 1
    wait_demo "CheckHomeEnable" 20 || true
    sleep 2
    settle 10
    move_slowly $((x + USER_PROMPT_HOLLEX_X)) $((y + USER_PROMPT_HOLLEX_Y))
    xdotool click 1
    xdotool mousemove $((x + 1500)) $((y + 900))
    sleep 1
    settle 10
    shot user-delete-acknowledge
    move_slowly $((x + USER_PROMPT_CANCEL_X)) $((y + USER_PROMPT_CANCEL_Y))
    xdotool click 1
    sleep 2
    settle 10
  fi
  if want user-list-status; then
    move_slowly $((x + USER_VIEW_X)) $((y + USER_VIEW_Y))
    xdotool click 1
    sleep 1
    move_slowly $((x + USER_VIEW_CATEGORY_X)) $((y + USER_VIEW_CATEGORY_Y))
    xdotool click 1
    sleep 1
    move_slowly $((x + USER_VIEW_STATUS_X)) $((y + USER_VIEW_STATUS_Y))
    xdotool click 1
    sleep 2
    # The submenu lies over the live view, which the click raises: the users app's title
    # bar brings it back to the front.
    xdotool mousemove $((x + USER_APP_TITLE_X)) $((y + USER_APP_TITLE_Y)) click 1
    sleep 1
    move_slowly $((x + USER_STATUS_ENTRY_X)) $((y + USER_STATUS_ENTRY_Y))
    xdotool click 1
    xdotool mousemove $((x + 1500)) $((y + 900))
    sleep 2
    settle 10
    shot user-list-status
    xdotool mousemove $((x + USER_STATUS_ALL_X)) $((y + USER_STATUS_ALL_Y)) click 1
    sleep 2
    settle 10
  fi
  if want user-profile-cameras; then
    move_slowly $((x + USER_PROFILE_TAB_X)) $((y + USER_PROFILE_TAB_Y))
    xdotool click 1
    sleep 2
    settle 10
    move_slowly $((x + USER_PROFILE_ROW_X)) $((y + USER_PROFILE_ROW_Y))
    xdotool click --repeat 2 --delay 120 1
    sleep 3
    settle 10
    move_slowly $((x + USER_EDITOR_CAMERA_X)) $((y + USER_EDITOR_CAMERA_Y))
    xdotool click 1
    xdotool mousemove $((x + 1500)) $((y + 950))
    sleep 2
    settle 10
    shot user-profile-cameras
  fi
  stop_client
fi

if want door-cardholder-batch || want door-cardholder-batch-attributes || want door-cardholder-batch-filtered; then
  # The cardholder batch edit from the door app's Cardholders tab (the app found through the
  # search box): the first cardholder selected, Edit > Edit Batch, Department and Title ticked
  # on the attribute page, then the cardholder page filtered by a keyword, with its condition
  # bar and the cardholders that are left, two of them ticked.
  run_client --auto-login
  wait_demo "login of 'admin' accepted" 120 || fail "the client did not log in"
  wait_demo "live stream of camera" 60 || true
  settle 15
  read -r x y w h < <(window_geometry 30) || fail "no desktop window"
  open_app_named "$x" "$y" "$w" "Door"
  wait_demo "AxisAcsCtrler" 30 || true
  settle 15
  move_slowly $((x + ${HOLDER_TAB_X:-240})) $((y + ${HOLDER_TAB_Y:-135}))
  xdotool click 1
  sleep 3
  settle 15
  xdotool mousemove $((x + ${HOLDER_ROW_X:-600})) $((y + ${HOLDER_ROW_Y:-222})) click 1
  sleep 1
  move_slowly $((x + ${BATCH_MENU_X:-255})) $((y + ${BATCH_MENU_Y:-168}))
  xdotool mousedown 1
  sleep 0.3
  xdotool mouseup 1
  sleep 1
  [ -n "${BATCH_PROBE:-}" ] && shot door-batch-probe-menu
  move_slowly $((x + ${BATCH_ITEM_X:-262})) $((y + ${BATCH_ITEM_Y:-226}))
  xdotool click 1
  sleep 3
  settle 15
  [ -n "${BATCH_PROBE:-}" ] && shot door-batch-probe-attributes
  # Department and Title ticked, then Next step.
  for cell in ${BATCH_ATTR_CELLS:-814,260 814,289}; do
    xdotool mousemove $((x + ${cell%,*})) $((y + ${cell#*,})) click 1
    sleep 1
  done
  want door-cardholder-batch-attributes && shot door-cardholder-batch-attributes
  xdotool mousemove $((x + ${BATCH_NEXT_X:-742})) $((y + ${BATCH_NEXT_Y:-722})) click 1
  sleep 3
  settle 15
  # Two cardholders ticked: the "All cardholders" row stays unticked.
  for cell in ${BATCH_HOLDER_CELLS:-814,293 814,349}; do
    xdotool mousemove $((x + ${cell%,*})) $((y + ${cell#*,})) click 1
    sleep 1
  done
  xdotool mousemove $((x + 500)) $((y + 760))
  settle 10
  shot door-cardholder-batch
  # The filter pop-up under its Search button.
  move_slowly $((x + ${BATCH_SEARCH_X:-789})) $((y + ${BATCH_SEARCH_Y:-143}))
  xdotool click 1
  sleep 2
  settle 10
  [ -n "${BATCH_PROBE:-}" ] && shot door-batch-probe-filter
  # Keyword "okafor", OK: the condition bar and the cardholders left, directly under the server.
  xdotool mousemove $((x + ${BATCH_KEYWORD_BOX_X:-661})) $((y + ${BATCH_KEYWORD_BOX_Y:-380})) click 1
  sleep 1
  xdotool mousemove $((x + ${BATCH_KEYWORD_X:-760})) $((y + ${BATCH_KEYWORD_Y:-405})) click 1
  xdotool type --delay 80 "okafor"
  xdotool mousemove $((x + ${BATCH_OK_X:-742})) $((y + ${BATCH_OK_Y:-449})) click 1
  sleep 2
  xdotool mousemove $((x + 500)) $((y + 760))
  settle 10
  want door-cardholder-batch-filtered && shot door-cardholder-batch-filtered
  stop_client
fi

if want door-cardholder-import; then
  # The door access app found through the task bar's search box, its Cardholders tab, then
  # Import > From file: the dialog's Browse opens the file dialog, where the path of a small
  # staff list in the session's home is typed; the server's rows come back marked: a PIN
  # with a letter (invalid), a name and a card number already on the demo site and a name and
  # a card number twice in the file (conflicts).
  printf '%s\r\n' "Mary Ann,Jones,4711," "Ann,Lee,,40000" "Tom,Berg,12a4," "Lena,Novak,,90210" \
    "Mary Ann,Jones,,90210" "Quinn,Moreau,5120,77031" >"$HOME/staff.csv"
  run_client --auto-login
  wait_demo "login of 'admin' accepted" 120 || fail "the client did not log in"
  wait_demo "live stream of camera" 60 || true
  settle 15
  read -r x y w h < <(window_geometry 30) || fail "no desktop window"
  open_app_named "$x" "$y" "$w" "Door"
  wait_demo "AxisAcsCtrler" 30 || true
  settle 15
  move_slowly $((x + ${HOLDER_TAB_X:-240})) $((y + ${HOLDER_TAB_Y:-135}))
  xdotool click 1
  sleep 3
  settle 10
  # The Import menu button of the tab's button bar, then its first entry, From file.
  xdotool mousemove $((x + ${HOLDER_IMPORT_X:-417})) $((y + ${HOLDER_IMPORT_Y:-153})) click 1
  sleep 2
  [ -n "${HOLDER_PROBE:-}" ] && shot door-import-probe-menu
  xdotool mousemove $((x + ${HOLDER_FROM_FILE_X:-425})) $((y + ${HOLDER_FROM_FILE_Y:-185})) click 1
  sleep 3
  settle 10
  [ -n "${HOLDER_PROBE:-}" ] && shot door-import-probe-dialog
  # The dialog opens over the door window; Browse is near its top left.
  xdotool mousemove $((x + ${HOLDER_BROWSE_X:-326})) $((y + ${HOLDER_BROWSE_Y:-145})) click 1
  sleep 3
  settle 5
  [ -n "${HOLDER_PROBE:-}" ] && shot door-import-probe-files
  xdotool type --delay 40 "$HOME/staff.csv"
  xdotool key Return
  wait_demo "UploadCardHolder" 30 || true
  sleep 2
  # Onto the invalid PIN, so its reason shows.
  move_slowly $((x + ${HOLDER_CELL_X:-560})) $((y + ${HOLDER_CELL_Y:-270}))
  sleep 3
  settle 10
  shot door-cardholder-import
  stop_client
fi

if want analytics-alert-icon; then
  # The Live View Analytics window of "Parking south" while its simulation runs, as in
  # analytics-simulation: the analysis sees what moves in the lower half, and the red
  # analytics alarm icon stands at the top right of the preview in its status icon row. The
  # icon blinks (1 s shown, 0.3 s dark), so of three looks the one with the most red is kept.
  open_camera_window
  open_camera_app 207 0 0
  xdotool mousemove $((x + 1067)) $((y + 711)) click 1
  sleep 8
  for i in 1 2 3; do
    grab -f rawvideo -pix_fmt rgb24 "$work/alert$i.rgb" || fail "screenshot analytics-alert-icon could not be taken"
    sleep 0.4
  done
  best=$(python3 - "$work"/alert1.rgb "$work"/alert2.rgb "$work"/alert3.rgb <<'PY'
import sys
def red(path):
    b = open(path, "rb").read()
    return sum(1 for i in range(0, len(b) - 2, 3) if b[i] > 170 and b[i + 1] < 110 and b[i + 2] < 110)
print(max(sys.argv[1:], key=red))
PY
)
  timeout 20 ffmpeg -loglevel error -y -f rawvideo -pix_fmt rgb24 -video_size "${width}x${height}" -i "$best" \
    -frames:v 1 "$out/analytics-alert-icon.png" || fail "screenshot analytics-alert-icon could not be written"
  echo "made $out/analytics-alert-icon.png"
  stop_client
fi
