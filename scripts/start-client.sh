#!/usr/bin/env bash
# Installs what is missing, builds the client and starts it with the given options.
# Without --host it starts the local test server's demo site on 127.0.0.1 (its video is
# made once with ffmpeg into build/demo-media) and opens the login window filled in with
# the demo administrator; with --auto-login it logs in at once; with --big-site the demo is a
# 100,000-camera site (--big-storm N: and pushes N notices a second). The demo server's log
# (logins, PTZ commands, pushed notices) goes to build/demo-server.log.
# Without a display it runs under a virtual X server.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
usage() {
  cat <<'EOF'
usage: scripts/start-client.sh [options]

Builds the client (unless TARN_CLIENT names one) and starts it. Without --host it first
starts the demo site on 127.0.0.1 and fills in its administrator.

Options of this script:
  -h, --help             print this and exit (nothing is installed, built or started)
  --big-site             start the demo grown to a 100,000-camera site
  --big-storm <n>        the same big site, which also pushes n notices a second of every
                         kind all along (also --big-storm=<n>)

Options passed on to the client (with the demo, the script fills in the ones not given):
  --host <host>          the server to log in to; no demo site is started
  --https                log in over HTTPS (the demo server then speaks HTTPS with a
                         certificate made at start, which the client still asks about)
  --auto-login           log in at once (with the demo, as its administrator)
  --username <username>  the account to log in with
  --password <password>  its password, in the protected form scripts/protect-password.py makes
  --port <port>          the server's port (default 5000; the demo's is filled in)
  --ssl-cert <base64>    the certificate to expect from the server
  --standalone <type>    open only the app of this type instead of the desktop
  --launchParam <param>  the launch parameter of that app
  --offline              open the standalone app without a server

Environment:
  TARN_CLIENT            a client already built (e.g. build/test/main/desktop/tarnclient)
  TARN_DEMO_LOG          where the demo server's log goes (default build/demo-server.log)
  TARN_DEMO_PASSWORD, TARN_DEMO_OTP_PASSWORD, TARN_DEMO_OTP_CODE, TARN_DEMO_LIMITED_PASSWORD
                         the demo accounts' passwords and one-time code
EOF
}
# Asking for help installs, builds and starts nothing.
for arg in "$@"; do
  case "$arg" in
    -h | --help) usage; exit 0 ;;
  esac
done
# TARN_CLIENT names a client already built (the screen check runs the test tree's).
if [ -n "${TARN_CLIENT:-}" ]; then
  client=$TARN_CLIENT
else
  "$top/scripts/install-deps.sh"
  "$top/scripts/build.sh" app
  client="$top/build/app/main/desktop/tarnclient"
fi

# The demo site's accounts; the server takes the same values from the environment.
export TARN_DEMO_PASSWORD=${TARN_DEMO_PASSWORD:-tarnwatch-demo}
export TARN_DEMO_OTP_PASSWORD=${TARN_DEMO_OTP_PASSWORD:-tarnwatch-otp}
export TARN_DEMO_OTP_CODE=${TARN_DEMO_OTP_CODE:-246810}
export TARN_DEMO_LIMITED_PASSWORD=${TARN_DEMO_LIMITED_PASSWORD:-tarnwatch-guard}
demo_user=admin
# The web views (help pages, password page) refuse to start their sandbox as root, which a
# container's demo run often is.
if [ "$(id -u)" -eq 0 ]; then
  export QTWEBENGINE_DISABLE_SANDBOX=1
fi

# The script's own options, which the client does not take: --big-site starts the demo
# grown to a 100,000-camera site (tests/server/demo/big_site.py), --big-storm N also pushes N
# notices a second of every kind there all along.
args=()
big_site=()
while [ $# -gt 0 ]; do
  case "$1" in
    --big-site) big_site+=(--demo-big-site) ;;
    --big-storm) big_site+=(--demo-big-site --demo-big-storm "${2:?--big-storm needs pushes a second}"); shift ;;
    --big-storm=*) big_site+=(--demo-big-site --demo-big-storm "${1#*=}") ;;
    *) args+=("$1") ;;
  esac
  shift
done
has() { printf '%s\n' "${args[@]+"${args[@]}"}" | grep -q -- "^$1\(=\|\$\)"; }
server_pid=""
tail_pid=""
cleanup() {
  [ -n "$tail_pid" ] && kill "$tail_pid" 2>/dev/null || true
  [ -n "$server_pid" ] && kill "$server_pid" 2>/dev/null || true
}
trap cleanup EXIT
env_prefix=()
if ! has --host; then
  portfile=$(mktemp)
  log=${TARN_DEMO_LOG:-"$top/build/demo-server.log"}
  mkdir -p "$top/build"
  : > "$log"
  server_args=(--demo --port-file "$portfile" "${big_site[@]+"${big_site[@]}"}")
  # A client that logs in over HTTPS meets a demo server that speaks it, with a certificate
  # made at start; the client is told which one to expect and still asks before it trusts it.
  certfile=""
  mapportfile=""
  mapcertfile=""
  if has --https; then
    certfile="$top/build/demo-server.pem"
    server_args+=(--https --cert-out "$certfile")
  else
    # The map service is reached over HTTPS only: a plain demo serves its stand-in on a
    # second port with a certificate of its own, which the demo's settings name.
    mapportfile=$(mktemp)
    mapcertfile="$top/build/demo-map.pem"
    server_args+=(--map-port-file "$mapportfile" --map-cert-out "$mapcertfile")
  fi
  /usr/bin/python3 "$top/tests/server/tarn_test_server.py" "${server_args[@]}" >/dev/null 2>"$log" &
  server_pid=$!
  # The first start makes the demo's video: show its progress until the port is known.
  tail -n +1 -f "$log" &
  tail_pid=$!
  while [ ! -s "$portfile" ] && kill -0 "$server_pid" 2>/dev/null; do sleep 0.2; done
  sleep 0.2
  kill "$tail_pid" 2>/dev/null || true
  wait "$tail_pid" 2>/dev/null || true
  tail_pid=""
  port=$(cat "$portfile"); rm -f "$portfile"
  [ -n "$port" ] || { echo "the demo server did not start; see $log" >&2; exit 1; }
  echo "demo server on 127.0.0.1:$port (log: $log)"
  echo "  administrator:  user \"$demo_user\", password \"$TARN_DEMO_PASSWORD\""
  echo "  with a one-time code: user \"operator\", password \"$TARN_DEMO_OTP_PASSWORD\", code \"$TARN_DEMO_OTP_CODE\""
  echo "  limited viewer: user \"guard\", password \"$TARN_DEMO_LIMITED_PASSWORD\""
  # The demo keeps client settings of its own (unless the caller chose a folder), and its
  # update check goes to a closed loopback port: a demo run sends nothing off this machine.
  if [ -z "${XDG_CONFIG_HOME:-}" ] || [ "$XDG_CONFIG_HOME" = "$HOME/.config" ]; then
    export XDG_CONFIG_HOME="$top/build/demo-home/config"
  fi
  conf="$XDG_CONFIG_HOME/Ulvomark/Tarnwatch Client.conf"
  if [ ! -f "$conf" ]; then
    mkdir -p "$(dirname "$conf")"
    printf '[General]\nUpdateServerUrl=https://127.0.0.1:1/tarnwatch/client/query\n' >"$conf"
  fi
  # The home-mode map pages and their address look-ups go to the demo server's stand-in of
  # the map service over HTTPS (the login's port with --https, else its own port and
  # certificate), never to the outside one.
  maphost="127.0.0.1:$port"
  mapcert=""
  if [ -n "$mapportfile" ]; then
    maphost="127.0.0.1:$(cat "$mapportfile")"
    rm -f "$mapportfile"
    mapcert=$(base64 -w0 "$mapcertfile")
  fi
  /usr/bin/python3 - "$conf" "$maphost" "$mapcert" <<'PYEOF'
import sys
path, host, cert = sys.argv[1], sys.argv[2], sys.argv[3]
lines = open(path, encoding="utf-8").read().splitlines()
out, skip = [], False
for line in lines:
    if line.startswith("["):
        skip = line.strip() == "[HomeMode]"
    if not skip:
        out.append(line)
out += ["", "[HomeMode]", "MapScriptHost=" + host, "GeocodeHost=" + host]
if cert:
    out.append('MapServiceCertificate="%s"' % cert)
open(path, "w", encoding="utf-8").write("\n".join(out) + "\n")
PYEOF
  demo_args=(--host 127.0.0.1 --port "$port")
  has --username || demo_args+=(--username "$demo_user")
  [ -n "$certfile" ] && ! has --ssl-cert && demo_args+=(--ssl-cert "$(base64 -w0 "$certfile")")
  if has --auto-login && ! has --password && ! has --username; then
    # The client takes a password only in its protected form, sealed under the per-user
    # key file; this run leaves the desktop keyring out so the client reads that file too.
    demo_args+=(--password "$(printf '%s' "$TARN_DEMO_PASSWORD" | /usr/bin/python3 "$top/scripts/protect-password.py")")
    env_prefix=(env DBUS_SESSION_BUS_ADDRESS=disabled:)
  fi
  args=("${demo_args[@]}" "${args[@]+"${args[@]}"}")
fi
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
  "${env_prefix[@]+"${env_prefix[@]}"}" xvfb-run -a "$client" "${args[@]}"
else
  "${env_prefix[@]+"${env_prefix[@]}"}" "$client" "${args[@]}"
fi
