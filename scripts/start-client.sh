#!/usr/bin/env bash
# Installs what is missing, builds the client and starts it with the given options.
# Without --host it starts the local test server on 127.0.0.1 and points the client at it.
# Without a display it runs under a virtual X server.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
"$top/scripts/install-deps.sh"
"$top/scripts/build.sh" app
client="$top/build/app/main/desktop/tarnclient"

args=("$@")
server_pid=""
cleanup() { [ -n "$server_pid" ] && kill "$server_pid" 2>/dev/null || true; }
trap cleanup EXIT
if ! printf '%s\n' "${args[@]+"${args[@]}"}" | grep -q '^--host'; then
  portfile=$(mktemp)
  /usr/bin/python3 "$top/tests/server/tarn_test_server.py" --port-file "$portfile" >/dev/null 2>&1 &
  server_pid=$!
  for _ in $(seq 100); do [ -s "$portfile" ] && break; sleep 0.1; done
  port=$(cat "$portfile"); rm -f "$portfile"
  [ -n "$port" ] || { echo "the local test server did not start" >&2; exit 1; }
  echo "local test server on 127.0.0.1:$port"
  args=(--host 127.0.0.1 --port "$port" "${args[@]+"${args[@]}"}")
fi
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
  xvfb-run -a "$client" "${args[@]}"
else
  "$client" "${args[@]}"
fi
