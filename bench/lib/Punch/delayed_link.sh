#!/usr/bin/env bash
# bench_punch across a link with a round trip of 50 ms (or the one given): two network
# namespaces, this side's and the far end's, each with a tap device on a VDE switch of its
# own, the two switches joined by a wirefilter that delays each direction by half the round
# trip. The tunnel's far end, its web server and the plain UDT sender run in the far
# namespace, so the tunnel and plain UDT cross the delay (see BenchPunch.cpp).
#   bench/lib/Punch/delayed_link.sh BENCH_PUNCH [ROUND_TRIP_MS]
# Needs root (namespaces and tap devices), iproute2 and Debian's vde2 (vde_switch,
# wirefilter); without them it says what is missing and ends with status 77.
set -uo pipefail
bench=${1:?usage: delayed_link.sh BENCH_PUNCH [ROUND_TRIP_MS]}
round_trip=${2:-50}
missing=()
for tool in ip vde_switch wirefilter; do
  command -v "$tool" >/dev/null || missing+=("$tool")
done
if [ "${#missing[@]}" -gt 0 ]; then
  echo "SKIP: ${missing[*]} not installed (Debian packages iproute2 and vde2)"
  exit 77
fi
if [ "$(id -u)" -ne 0 ]; then
  echo "SKIP: network namespaces and tap devices need root"
  exit 77
fi
[ -x "$bench" ] || { echo "FAIL: no benchmark at $bench"; exit 1; }

# Names of this run's own, so that runs beside each other do not meet.
tag=$$
near=twbench-near-$tag
far=twbench-far-$tag
work=$(mktemp -d /tmp/delayed-link.XXXXXX)
bench_pid=""
cleanup() {
  [ -n "$bench_pid" ] && kill "$bench_pid" 2>/dev/null && wait "$bench_pid" 2>/dev/null
  for pidfile in "$work"/*.pid; do
    [ -s "$pidfile" ] && kill "$(cat "$pidfile")" 2>/dev/null
  done
  ip netns del "$near" 2>/dev/null
  ip netns del "$far" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 1' TERM INT

ip netns add "$near" && ip netns add "$far" || { echo "FAIL: network namespaces could not be made"; exit 1; }
# One switch per side, its tap device inside that side's namespace.
for side in near far; do
  ns=${!side}
  ip -n "$ns" link set lo up
  ip netns exec "$ns" vde_switch --daemon --sock "$work/$side.switch" --tap "tw$side$tag" \
    --pidfile "$work/$side.pid" --mgmt "$work/$side.mgmt" ||
    { echo "FAIL: the $side side's switch did not start"; exit 1; }
done
for _ in $(seq 50); do
  [ -S "$work/near.switch/ctl" ] && [ -S "$work/far.switch/ctl" ] && break
  sleep 0.1
done
ip -n "$near" addr add 10.74.0.1/24 dev "twnear$tag" && ip -n "$near" link set "twnear$tag" up &&
  ip -n "$far" addr add 10.74.0.2/24 dev "twfar$tag" && ip -n "$far" link set "twfar$tag" up ||
  { echo "FAIL: the tap devices could not be set up"; exit 1; }
# Half the round trip each way.
wirefilter --daemon --pidfile "$work/wire.pid" -v "$work/near.switch:$work/far.switch" \
  -d $((round_trip / 2)) || { echo "FAIL: wirefilter did not start"; exit 1; }

echo "delayed link: namespaces $near (10.74.0.1) and $far (10.74.0.2), vde_switch and wirefilter, ${round_trip} ms round trip"
ip netns exec "$near" "$bench" --far-netns "$far" --near-ip 10.74.0.1 --far-ip 10.74.0.2 &
bench_pid=$!
wait "$bench_pid"
status=$?
bench_pid=""
exit "$status"
