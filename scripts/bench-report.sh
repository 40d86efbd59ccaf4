#!/usr/bin/env bash
# Runs the benchmarks that carry the client's speed goals, each in a quick mode, against
# the optimised bench tree, and prints one Markdown table: benchmark, our figure, the
# reference measured in the same run, their ratio, the goal and whether it is met.
# Not part of the test command. Build the tree first:
#   scripts/build.sh bench          (and, for the first live picture, the tarnclient target)
#   scripts/bench-report.sh [bench tree]     (default build/bench; about 30 minutes on a busy machine)
# The tunnel across a delayed link needs root and Debian's vde2 (scripts/install-deps.sh).
# Each benchmark's whole output is kept in the folder named at the end.
set -uo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
tree=${1:-$top/build/bench}
logs=$(mktemp -d /tmp/bench-report.XXXXXX)
export QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen}
limit=${BENCH_TIMEOUT:-900}

# run [--split] <log name> <executable name> [arguments...]: a benchmark the tree lacks leaves no
# log. With --split its standard error goes to <log name>.err, apart from the tables it prints:
# the demo server's request lines written there meanwhile would cut into a table's row.
run() {
  local errors=
  if [ "$1" = --split ]; then
    errors=.err
    shift
  fi
  local log=$1 name=$2
  shift 2
  local exe
  exe=$(find "$tree/bench" -type f -name "$name" -perm -u+x 2>/dev/null | head -n 1)
  if [ -z "$exe" ]; then
    echo "  $name: not built in $tree" >&2
    return
  fi
  echo "  $name $*" >&2
  # Without --split both go to the one log through one open file, so that neither overwrites the other.
  if [ -n "$errors" ]; then
    timeout "$limit" "$exe" "$@" >"$logs/$log.log" 2>"$logs/$log$errors" || echo "  $name ended with status $?" >&2
  else
    timeout "$limit" "$exe" "$@" >"$logs/$log.log" 2>&1 || echo "  $name ended with status $?" >&2
  fi
}

echo "running the benchmarks (logs in $logs):" >&2
# Twelve seeks of each kind: one seek's ratio swings from 0.8x to 2.6x on a loaded machine.
run timeline_seek bench_timeline_playback --only seek --seeks 12
run timeline_tick bench_timeline_playback --only tick
# The player window and plain FFmpeg take each of its seeks in turn; twelve of them, as one
# seek's ratio swings widely on a loaded machine.
run recplayer_seek bench_recplayer_seek --seeks 12
# Its comparisons near their 1.1x goal are judged by the median of 7 alternated rounds.
run media_player bench_media_player --max-streams 2 --rounds 7
run imgprocess bench_imgprocess
run punch bench_punch
punch=$(find "$tree/bench" -type f -name bench_punch -perm -u+x 2>/dev/null | head -n 1)
if [ -n "$punch" ]; then
  # The tunnel across a link with a 50 ms round trip, beside plain UDT on the same link.
  echo "  delayed_link.sh (bench_punch, 50 ms round trip)" >&2
  timeout "$limit" "$top/bench/lib/Punch/delayed_link.sh" "$punch" 50 >"$logs/punch_delayed.log" 2>&1 ||
    echo "  delayed_link.sh ended with status $?" >&2
fi
run download bench_download
run timeline_window bench_timeline_window --first-only
run liveview_alerts bench_liveview_alerts
run liveview_bigsite bench_liveview_bigsite
run gui_grid bench_gui_grid
run camera_list bench_camera_list
run long_texts bench_long_texts
run view_tiles bench_view_tiles --seconds 4
run analytics_preview bench_analytics_preview --rounds 7 --seconds 3
run big_replies bench_big_replies 100000
run globalstore bench_globalstore
# Every app opened and closed in turn on the big site (100,000 cameras, every list at its largest)
# while every push kind storms, beside the normal demo, metered inside the client and pinged from
# outside through its X server; then every app left open together for 20 s while every push kind
# storms at 1,000 a second, beside as long without a storm; then SIGTERM at moments of a session.
# On two cores and on four, the client and the demo side by side (the last cores, kept for
# measurements), BENCH_BIG_SITE_ROUNDS times each (1 by default; the row takes the worst).
big_site_rounds=${BENCH_BIG_SITE_ROUNDS:-1}
# The machine's last cores, not the last of those this script may use: under taskset nproc
# counts only those, and the big site would share the cores the rest runs on.
last=$(($(nproc --all) - 1))
for round in $(seq 1 "$big_site_rounds"); do
  if [ "$last" -ge 1 ]; then
    run --split "big_site_2cores_$round" bench_big_site --cores "$((last - 1)),$last" --together 20
  fi
  if [ "$last" -ge 3 ]; then
    run --split "big_site_4cores_$round" bench_big_site --cores "$((last - 3))-$last" --together 20
  fi
done
# One open of the CMS window swings by a third on a loaded machine: it runs in rounds, each
# beside its own plain fetch, parse and fill, and its row takes the median of their ratios.
cms_rounds=${BENCH_CMS_ROUNDS:-7}
for round in $(seq 1 "$cms_rounds"); do
  run "cms_window_$round" bench_big_replies 100000 cms999
done
# So do the POS devices, the I/O module list and the users, whose rows sit near their goal; each
# family alone in its process, so no other family's heap is what it pays.
for family in pos iomodules users; do
  for round in $(seq 1 "$cms_rounds"); do
    run "${family}_round_$round" bench_big_replies 100000 "$family"
  done
done
client=$(find "$tree" -type f -name tarnclient -perm -u+x 2>/dev/null | head -n 1)
if [ -n "$client" ]; then
  echo "  start_picture.py (first live picture)" >&2
  # The demo server needs aiohttp, which Debian's own Python has; a python3 found earlier
  # on the path (pyenv, a virtual environment) may lack it.
  python=/usr/bin/python3
  [ -x "$python" ] || python=python3
  timeout "$limit" "$python" "$top/bench/main/desktop/start_picture.py" "$client" 3 >"$logs/start_picture.log" 2>&1 ||
    echo "  start_picture.py ended with status $?" >&2
else
  echo "  first live picture: tarnclient not built in $tree" >&2
fi
if [ -n "$client" ]; then
  # 10,000 camUpdate pushes at 1,000 a second into a store of 100,000 cameras, Live View open.
  echo "  store_storm.py (100,000 cameras, 10,000 pushes)" >&2
  timeout "$limit" "$python" "$top/bench/main/desktop/store_storm.py" "$client" >"$logs/store_storm.log" 2>&1 ||
    echo "  store_storm.py ended with status $?" >&2
fi
if [ -n "$client" ]; then
  # Twenty minutes of 16 live cells with the management windows opened and closed every two
  # and a half (seven cycles of about 80 s each), then a logout: the memory floor between
  # window cycles (eight floors over eighteen minutes or so, so that the first, before any
  # window, does not set the slope alone), the allocator's bytes in use and held at each
  # floor (through gdb, when it is there) and what stays afterwards.
  heap=()
  command -v gdb >/dev/null && heap=(--heap)
  echo "  soak.py --minutes 20 --cycle 2.5 ${heap[*]} (16 live cells, memory)" >&2
  timeout "$((limit * 3))" "$python" "$top/bench/main/desktop/soak.py" "$client" --minutes 20 --cycle 2.5 "${heap[@]}" \
    >"$logs/soak.log" 2>&1 ||
    echo "  soak.py ended with status $?" >&2
fi

python3 - "$logs" <<'EOF'
import os
import re
import sys

logs = sys.argv[1]


def text(log):
    path = os.path.join(logs, log + ".log")
    return open(path, errors="replace").read() if os.path.exists(path) else None


def section(body, start, end=None):
    """The part of a log from the line holding start up to the next line holding end."""
    if body is None or start not in body:
        return None
    part = body[body.index(start):]
    if end and end in part[len(start):]:
        part = part[:len(start) + part[len(start):].index(end)]
    return part


def number(body, pattern):
    if body is None:
        return None
    found = re.search(pattern, body)
    return float(found.group(1)) if found else None


def nth(body, pattern, index):
    if body is None:
        return None
    found = re.findall(pattern, body)
    return float(found[index]) if len(found) > index else None


rows = []


def row(name, ours, reference, unit, ratio, goal, met, spread=None):
    rows.append((name, ours, reference, unit, ratio, goal, met, spread))


def ratio_row(name, ours, reference, unit, goal, ratio=None, spread=None):
    """A goal on ours / reference (at most goal); spread: the least and most per-round ratio
    when the ratio is the median of rounds."""
    if ratio is None and ours is not None and reference:
        ratio = ours / reference
    row(name, ours, reference, unit, ratio, "at most %gx" % goal, None if ratio is None else ratio <= goal, spread)


def median_ratio(body, pattern):
    """(median, (least, most)) of a line 'pattern: median ... [least-most]', or (None, None)."""
    found = re.search(pattern + r"[^\d]*([\d.]+)[^\[\n]*\[([\d.]+)-([\d.]+)\]", body or "")
    if not found:
        return None, None
    return float(found.group(1)), (float(found.group(2)), float(found.group(3)))


seek = text("timeline_seek")
for title, start in (("inside the recordings", "seek latency inside"), ("between recordings", "seek latency between")):
    part = section(seek, start, "seek latency")
    ratio, spread = median_ratio(part, r"per-round ratio to 16 threads, median of \d+ rounds[^:]*:")
    ratio_row("`bench_timeline_playback --only seek`, 16 cells, " + title + " (median of per-seek ratios, the two "
              "sides in turn)",
              number(part, r"timeline \(go button[^:]*: median ([\d.]+) ms"),
              number(part, r"plain FFmpeg, 16 threads[^:]*: median ([\d.]+) ms"), "ms", 1.5, ratio, spread)

tick = text("timeline_tick")
crossing = re.search(r"end of its recording: window ([\d.]+) us per tick.*?plain loop ([\d.]+) us", tick or "")
ratio_row("`bench_timeline_playback --only tick`, 100 cells crossing a recording end",
          float(crossing.group(1)) if crossing else None, float(crossing.group(2)) if crossing else None, "us", 20)

recplayer = text("recplayer_seek")
ratio, spread = median_ratio(recplayer, r"per-seek ratio, median of \d+ seeks[^:]*:")
ratio_row("`bench_recplayer_seek`, one section (median of per-seek ratios, the two sides in turn)",
          number(recplayer, r"player window[^:]*: median ([\d.]+) ms"),
          number(recplayer, r"plain FFmpeg \(av_seek_frame[^:]*: median ([\d.]+) ms"), "ms", 1.3, ratio, spread)

media = text("media_player")
mp4 = section(media, "MP4 played", "MP4 demux alone")
ratio, spread = median_ratio(mp4, r"ratio engine/plain paced, CPU per picture:")
ratio_row("`bench_media_player` MP4 playback (CPU per picture, paced; median of per-round ratios, the two sides in "
          "turn; least CPU of each side)",
          number(mp4, r"engine \(MP4 -> BGRA\)\s+pictures\s+\d+\s+cpu\s+[\d.]+ s\s+cpu/picture\s+([\d.]+) ms"),
          number(mp4, r"plain FFmpeg, paced\s+pictures\s+\d+\s+cpu\s+[\d.]+ s\s+cpu/picture\s+([\d.]+) ms"), "ms",
          1.10, ratio, spread)
ratios = re.findall(r"ratio engine/plain CPU per frame: ([\d.]+), median of \d+ per-round ratios \[([\d.]+)-([\d.]+)\]",
                    media or "")
for index, title in ((0, "file access"), (1, "multipart 1080p")):
    found = ratios[index] if len(ratios) > index else None
    ratio_row("`bench_media_player` %s (CPU per picture, median of per-round ratios, the two sides in turn)" % title,
              None, None, "", 1.10, float(found[0]) if found else None,
              (float(found[1]), float(found[2])) if found else None)
ratio, spread = median_ratio(media, r"ratio engine/plain CPU per picture:")
ratio_row("`bench_media_player` RTSP 720p (CPU per picture, median of per-round ratios, the two sides in turn)", None,
          None, "", 1.10, ratio, spread)

imgprocess = text("imgprocess")
region = re.search(r"region view\s+([\d.]+) ms\s+plain bilinear remap[^\d]*([\d.]+) ms", imgprocess or "")
ratio_row("`bench_imgprocess` region dewarp", float(region.group(1)) if region else None,
          float(region.group(2)) if region else None, "ms", 1.10)

punch = text("punch")
delayed = text("punch_delayed")
tunnel = number(delayed, r"through the punched tunnel:\s+([\d.]+) MB/s")
plain = number(delayed, r"plain UDT, the tunnel's socket options[^:]*: ([\d.]+) MB/s")
# 64 Mbit/s, a remote live view of 16 cells at 1080p, in MB/s (2^20 bytes) as printed.
live_view = 64e6 / 8 / 2 ** 20
row("`bench_punch`, 64 MB through the tunnel, 50 ms round trip (reference: plain UDT, the same 64 MB in sends of "
    "64 KB, same buffers and link)",
    tunnel, plain, "MB/s", tunnel / plain if tunnel is not None and plain else None, "64 Mbit/s (7.63 MB/s)",
    None if tunnel is None else tunnel >= live_view)
loopback = number(punch, r"through the punched tunnel:\s+([\d.]+) MB/s")
direct = number(punch, r"direct from the server:\s+([\d.]+) MB/s")
row("`bench_punch`, 64 MB through the tunnel on loopback, no delay (reference: straight from the server)", loopback,
    direct, "MB/s", loopback / direct if loopback is not None and direct else None, "-", None)
idle = number(punch, r"idle tunnel, no channel open:\s+([\d.]+) ms CPU per second")
rest = number(punch, r"the process before the tunnel: ([\d.]+) ms")
row("`bench_punch`, CPU of an idle tunnel", idle, rest, "ms/s", idle / rest if idle is not None and rest else None,
    "none beyond the process at rest", None if idle is None or rest is None else idle <= rest + 1)
plain_idle = number(punch, r"an idle plain UDT connection waited on through UDT's epoll: ([\d.]+) ms")
row("`bench_punch`, CPU of an idle plain UDT connection waited on through UDT's epoll (UDT's own polling)",
    plain_idle, rest, "ms/s", plain_idle / rest if plain_idle is not None and rest else None, "-", None)

download = text("download")
queue = number(download, r"FileDownloadMgr:\s+([\d.]+) MB/s")
curl = number(download, r"curl:\s+([\d.]+) MB/s")
# The median of the per-round ratios of alternated rounds, not the ratio of the medians.
ratio = number(download, r"ratio queue/curl:\s+([\d.]+)")
row("`bench_download` against curl", queue, curl, "MB/s", ratio, "at least 0.8x",
    None if ratio is None else ratio >= 0.8)

start = text("start_picture")
first = number(start, r"first decoded live picture[^:]*: median ([\d.]+) s")
bare = number(start, r"reference: ffmpeg process[^:]*: median ([\d.]+) s")
row("start to the first live picture (demo, warm)", first, bare, "s",
    first / bare if first is not None and bare else None, "1.5 s", None if first is None else first <= 1.5)

window = text("timeline_window")
opening = number(window, r"first opening of the timeline window[^:]*: ([\d.]+) ms")
opening_cpu = number(window, r"([\d.]+) ms of it on the GUI thread")
row("`bench_timeline_window` first opening (wall; GUI-thread CPU as reference)", opening, opening_cpu, "ms", None,
    "under 300 ms", None if opening is None else opening < 300)

alerts = text("liveview_alerts")
bigsite = text("liveview_bigsite") or ""
for case, title in (("layouts1000", "login's layouts and a window, 1,000 layouts x 16 on 20,000 cameras"),
                    ("cams100000", "login's layouts and a window, 6 layouts on 100,000 cameras"),
                    ("layouts10000", "login's layouts and a window, 10,000 layouts (refused past 5,000)"),
                    ("groups6:", "login's layouts and a window, 6 layouts of 16 group channels of 5,000 cameras each"),
                    ("groups6debug3:", "login's layouts and a window, 6 layouts of 16 group channels of 5,000 cameras "
                     "each, every layout line logged (DEBUG3)"),
                    ("channels19999:", "login's layouts and a window, one layout of 19,999 group channels"),
                    ("alert management", "the alert management list of 100,000 rows"),
                    ("e-map sources", "the alert list's 100,000 e-maps")):
    part = section(bigsite, case, "\n\n") if case in bigsite else None
    gap = re.search(r"largest GUI gap vs plain parse\s+ours\s+([\d.]+) ms\s+reference\s+([\d.]+) ms", part or "")
    ours = float(gap.group(1)) if gap else None
    # A case that never ended (it waited out its ten minutes) meets no goal, whatever its gap.
    ended = part is not None and "NOT DONE" not in part
    plain = float(gap.group(2)) if gap else None
    row("`bench_liveview_bigsite`, " + title + ": largest GUI gap (reference: plain parse of the replies)", ours,
        plain, "ms", ours / plain if ours is not None and plain else None, "at most 200 ms",
        None if ours is None else ours <= 200 and ended)
    for label, what in (("longest SIGTERM wait", "the longest a SIGTERM waited for the GUI thread"),
                        ("teardown", "the window's destruction and the store's Clear")):
        waited = number(part, r"  " + label + r"\s+([\d.]+) ms")
        row("`bench_liveview_bigsite`, %s: %s" % (title, what), waited, None, "ms", None, "at most 1 s",
            None if waited is None else waited <= 1000 and ended)

status = re.search(r"status reader \+ window \+ agent vs strtol\s+([\d.]+) us\s+reference\s+([\d.]+) us", alerts or "")
ours = float(status.group(1)) if status else None
raw = float(status.group(2)) if status else None
row("`bench_liveview_alerts`, status message of 64 cameras", ours, raw, "us",
    ours / raw if ours is not None and raw else None, "2000 us", None if ours is None else ours <= 2000)

grid = text("gui_grid")
for label, goal in (("header: box state after a toggle", 2), ("groups: keyword refilter, 100 groups", 2),
                    ("thumbnails: viewport painted", None)):
    found = re.search(re.escape(label) + r"\s+([\d.]+) rows/s\s+plain Qt\s+([\d.]+) rows/s\s+ratio ([\d.]+)", grid or "")
    ours, reference = (float(found.group(1)), float(found.group(2))) if found else (None, None)
    ratio = float(found.group(3)) if found else None
    if goal is None:
        # A stand-in delegate warm from the base delegate's text cache: the camera list's
        # own thumbnails below carry the goal.
        row("`bench_gui_grid` " + label + " (rows/s; ratio of times; a stand-in delegate, warm)", ours, reference,
            "rows/s", ratio, "-", None)
    else:
        ratio_row("`bench_gui_grid` " + label + " (rows/s; ratio of times)", ours, reference, "rows/s", goal, ratio)

camera_list = text("camera_list")
for label, title, goal in (("page load (50 of 3,000, name desc)", "a page of 50 of 3,000 loaded", 1.5),
                           ("sort change (new page in IP order)", "a change of sort", 1.5),
                           ("push of 50 changed cameras", "a push of 50 changed cameras", 1.5),
                           ("list page painted", "list page painted", 2),
                           ("thumbnail page painted", "thumbnail page painted", 2)):
    found = re.search(re.escape(label) + r"\s+([\d.]+) us\s+plain Qt\s+([\d.]+) us\s+ratio ([\d.]+)", camera_list or "")
    ratio_row("`bench_camera_list` " + title + " (best of rounds)", float(found.group(1)) if found else None,
              float(found.group(2)) if found else None, "us", goal, float(found.group(3)) if found else None)
for label, title in (("thumbnails scrolled in, cold", "cold: first paint of cells scrolled in"),
                     ("thumbnails repainted, warm", "warm: the same viewport again")):
    found = re.search(re.escape(label) + r"\s+([\d.]+) us\s+plain Qt\s+([\d.]+) us\s+ratio ([\d.]+) \[([\d.]+)-([\d.]+)\]",
                      camera_list or "")
    ratio_row("`bench_camera_list` thumbnails painted, the camera list's own delegate, %s (median of rounds of scroll steps; "
              "reference: plain delegate, same pictures and texts)" % title,
              float(found.group(1)) if found else None, float(found.group(2)) if found else None, "us", 1.5,
              float(found.group(3)) if found else None,
              (float(found.group(4)), float(found.group(5))) if found else None)

long_texts = text("long_texts")
for label in ("camera row, 10 MB name", "recording server row, 10 MB name",
              "log row, 10 MB description and user name", "I/O module row, 10 MB name (kept whole)"):
    found = re.search(re.escape(label) + r"\s+([\d.]+) ms\s+plain\s+([\d.]+) ms\s+ratio\s+([\d.]+)", long_texts or "")
    ours = float(found.group(1)) if found else None
    row("`bench_long_texts` one repaint: " + label + " (reference: plain delegate, short text)", ours,
        float(found.group(2)) if found else None, "ms", float(found.group(3)) if found else None, "under 10 ms",
        None if ours is None else ours < 10)

globalstore = text("globalstore")
for label, title in (("100,000-camera look-ups by server", "each of 100,000 cameras of 8 servers looked up by (server, "
                      "id on it), by (server, id) and by id, indexes built"),
                     ("the first, indexes built", "the same, the first round after the load, building the indexes")):
    found = re.search(re.escape(label) + r":\s+([\d.]+) ms\s+plain hash\s+([\d.]+) ms\s+ratio ([\d.]+)",
                      globalstore or "")
    ours = float(found.group(1)) if found else None
    row("`bench_globalstore`, " + title + " (reference: plain hashes of the same keys)", ours,
        float(found.group(2)) if found else None, "ms", float(found.group(3)) if found else None, "under 200 ms",
        None if ours is None else ours < 200)
# The login-order load of the stores, its memory, a group rebuild and a push, each beside a plain
# parse of the same bodies.
load = number(globalstore, r"load to the last done signal:\s+([\d.]+) ms")
parse = number(globalstore, r"plain parse of the same bodies:\s+([\d.]+) ms")
row("`bench_globalstore`, the stores' login-order load of the generated state to the last done signal (reference: "
    "plain parse of the same bodies)", load, parse, "ms", load / parse if load is not None and parse else None,
    "under 1000 ms", None if load is None else load < 1000)
growth = re.search(r"resident memory growth:\s+(\d+) KiB\s+\(bodies: (\d+) KiB", globalstore or "")
row("`bench_globalstore`, the stores' resident memory growth over that load (reference: the bodies' size)",
    float(growth.group(1)) if growth else None, float(growth.group(2)) if growth else None, "KiB",
    float(growth.group(1)) / float(growth.group(2)) if growth and float(growth.group(2)) else None, "-", None)
for label, title in (("group-and-mount rebuild", "the group and mount rebuild"),
                     ("100-camera camUpdate push", "a camUpdate push of 100 cameras")):
    found = re.search(re.escape(label) + r":\s+([\d.]+) ms\s+plain parse\s+([\d.]+) ms\s+ratio ([\d.]+)",
                      globalstore or "")
    row("`bench_globalstore`, %s (reference: plain parse of the same bodies)" % title,
        float(found.group(1)) if found else None, float(found.group(2)) if found else None, "ms",
        float(found.group(3)) if found else None, "-", None)
# The camera list of 100,000 cameras read from its text as the login's store reads it: with no
# long text the counter's pass beside the read and what it cut; with one name of 63 MB the cut
# and the read beside the same body read uncut, the name parsed whole.
plain_cut = re.search(r"no long text \(([\d.]+) MB\): counter ([\d.]+) ms, cut ([\d.]+) ms \((\d+) texts\), read "
                      r"([\d.]+) ms", globalstore or "")
row("`bench_globalstore`, a camera list of 100,000 cameras%s with no long text read from its text: the counter's "
    "pass%s (reference: the read)" % ((" (%s MB)" % plain_cut.group(1), ", then %s ms of cut for %s texts" %
                                plain_cut.group(3, 4)) if plain_cut else ("", "")),
    float(plain_cut.group(2)) if plain_cut else None, float(plain_cut.group(5)) if plain_cut else None, "ms",
    float(plain_cut.group(2)) / float(plain_cut.group(5)) if plain_cut and float(plain_cut.group(5)) else None, "-",
    None)
long_cut = re.search(r"a name of 63 MB \(([\d.]+) MB\), cut:\s+counter ([\d.]+) ms, cut ([\d.]+) ms \((\d+) texts\), "
                     r"read ([\d.]+) ms", globalstore or "")
uncut = number(globalstore, r"a name of 63 MB, read uncut:\s+counter [\d.]+ ms, read ([\d.]+) ms")
cut_read = float(long_cut.group(3)) + float(long_cut.group(5)) if long_cut else None
row("`bench_globalstore`, the same list with one camera name of 63 MB%s: the cut and the read (reference: the same "
    "body read uncut)" % (" (%s MB)" % long_cut.group(1) if long_cut else ""), cut_read, uncut, "ms",
    cut_read / uncut if cut_read is not None and uncut else None, "-", None)

tiles = text("view_tiles")
shown = [float(v) for v in re.findall(r"delivered, ([\d.]+) shown", tiles or "")]
row("`bench_view_tiles`, pictures shown per tile and second (worst grid)", min(shown) if shown else None, None,
    "/s", None, "more than 0", None if not shown else min(shown) > 0)

client_storm = text("store_storm")
stretch = number(client_storm, r"longest stretch without a video refresh from the storm's start to SIGTERM: ([\d.]+) ms")
quiet = number(client_storm, r"reference, the \d+ s before the storm: longest stretch ([\d.]+) ms")
row("store_storm.py, the client with Live View under 10,000 camUpdate pushes at 1,000 a second on 100,000 cameras: "
    "longest stretch without a video refresh (reference: as long before the storm)", stretch, quiet, "ms",
    stretch / quiet if stretch is not None and quiet else None, "under 200 ms",
    None if stretch is None else stretch < 200)
ended = number(client_storm, r"SIGTERM to the end of the process: ([\d.]+) s")
row("store_storm.py: SIGTERM two seconds after the storm to the end of the process", ended, None, "s", None,
    "within 1 s", None if ended is None else ended <= 1)
# bench_big_site on two cores and on four, each in one or more rounds: each row takes the worst
# round, and is met only when every round met it.
import glob


def worst(values):
    values = [v for v in values if v is not None]
    return max(values) if values else None


def every(verdicts):
    verdicts = list(verdicts)
    return None if not verdicts or None in verdicts else all(verdicts)


for cores in ("2cores", "4cores"):
    rounds = [text(os.path.basename(path)[:-4])
              for path in sorted(glob.glob(os.path.join(logs, "big_site_%s_*.log" % cores)))]
    rounds = [r for r in rounds if r]
    where = "on %s cores, %d round%s" % (cores[0], len(rounds), "" if len(rounds) == 1 else "s")
    for label, key in (("longest GUI gap after login by the meter inside the client",
                        r"every app: longest GUI gap after login"),
                       ("longest answer to the outside probe's window pings after login",
                        r"every app: longest answer to the outside probe after login[^|]*")):
        ours = worst(number(r, r"\| " + key + r" \| ([\d.]+) ms") for r in rounds)
        theirs = worst(number(r, r"\| " + key + r" \| [\d.]+ ms \| ([\d.]+) ms") for r in rounds)
        row("`bench_big_site` %s, every app opened and closed in turn on the big site while every push kind "
            "storms: %s (reference: the same on the normal demo)" % (where, label), ours, theirs, "ms",
            ours / theirs if ours is not None and theirs else None, "at most 200 ms",
            # The benchmark's own verdict: an app whose load never came or that never closed is no met goal.
            every(None if number(r, r"\| " + key + r" \| ([\d.]+) ms") is None else
                  re.search(r"\| " + key + r" \|[^\n]*\| yes \|", r) is not None for r in rounds))
    # The longest wait of a small request sent every 200 ms while an app opened, loaded and closed:
    # one held behind another app's reply (the User app's lists every camera in each profile).
    for label in ("User", "every app"):
        found = [re.search(r"\| " + label + r": longest wait of a small request sent while it loads \| ([\d.]+) ms \| "
                           r"([\d.]+) ms \| [^|]+\| [^|]+\| (\w+) \|", r) for r in rounds]
        held_ms = worst(float(f.group(1)) for f in found if f)
        normal_ms = worst(float(f.group(2)) for f in found if f)
        row("`bench_big_site` %s, %s: the longest a small request sent while it loads waited for its answer "
            "(reference: the same on the normal demo)" % (where, label), held_ms, normal_ms, "ms",
            held_ms / normal_ms if held_ms is not None and normal_ms else None, "at most 1 s",
            every(f.group(3) == "yes" if f else None for f in found))
    waits = [float(w) for r in rounds for w in re.findall(r"\| SIGTERM, [^|]+\| ([\d.]+) ms", r)]
    held = any(re.search(r"\| SIGTERM, [^|]+\| not ", r) for r in rounds)
    unmet = any(re.search(r"\| SIGTERM, [^|]+\|[^\n]*\| no \|", r) for r in rounds)
    row("`bench_big_site` %s: SIGTERM at moments of a session on the big site to the end of the process, the "
        "logout sent (the longest)" % where,
        max(waits) / 1000 if waits else None, None, "s", None, "within 1 s",
        None if not waits and not held else (not held and not unmet and max(waits) <= 1000))
    # Each app's row of the probe table: the longer of the meter's longest stop of the GUI thread
    # and the probe's longest ping answer over its phases, beside the normal demo's, and the
    # benchmark's verdict (an app that did not end meets nothing). The apps are those the rounds
    # printed; a round that lacks one leaves its verdict unmeasured.
    probe_rows = [re.findall(r"^\| ([^|\n]+?)( \(did not end\))? \| [^|\n]* \| [^|\n]* \| [^|\n]* \| [^|\n]* \| "
                             r"(\d+)(?: / (\d+))? \| (?:(\d+) of (\d+)|-) \| [^|\n]* \| (\d+) ms \| [^|\n]* \| "
                             r"\d+ ms \| (yes|no) \|$", r, re.M) for r in rounds]
    apps = []
    for found in probe_rows:
        apps += [f[0] for f in found if f[0] not in apps]
    for app in apps:
        found = [next((f for f in r if f[0] == app), None) for r in probe_rows]
        longest = worst(max(float(f[2]), float(f[3] or 0)) for f in found if f)
        normal = worst(float(f[6]) for f in found if f)
        over = sum(int(f[4] or 0) for f in found if f)
        pings = sum(int(f[5] or 0) for f in found if f)
        row("`bench_big_site` %s, %s: the longest stop of its phases, the longer of the meter's inside the client and "
            "the outside probe's ping answer (%d of %d pings over 200 ms; reference: the same on the normal demo)"
            % (where, app, over, pings), longest, normal, "ms",
            longest / normal if longest is not None and normal else None, "at most 200 ms",
            every(f[7] == "yes" and not f[1] if f else None for f in found))
    if not apps:
        row("`bench_big_site` %s: each app's phases, by the meter and the outside probe" % where, None, None, "", None,
            "at most 200 ms", None)

    def summary(key, unit="ms"):
        """A row of the summary table in every round: (ours, theirs, verdict) or None each."""
        return [re.search(r"^\| (%s)[^|\n]* \| ([-\d.]+) %s \| ([-\d.]+) %s \| [^|\n]* \| [^|\n]* \| ([\w-]+) \|$"
                          % (key, unit, unit), r, re.M) for r in rounds]

    def every_round(values):
        """The worst of a figure that every round printed, or None."""
        values = list(values)
        return None if not values or None in values else max(values)

    # The login and the editors: figures for the record, beside the normal demo's.
    editor_ended = [not re.search(r"^\| e-map editor \| did not open", r, re.M) for r in rounds]
    profile_ended = [not re.search(r"^\| profile editor [^|\n]*\| did not open", r, re.M) for r in rounds]
    for key, title, unit, ended in (
            (r"login: time to the desktop", "login: time to the desktop", "ms", None),
            (r"logout: time to the login window", "logout at the session's end: the click to the login window shown",
             "ms", None),
            (r"e-map editor: device tree filled after the click", "e-map editor (Edit of the first map): device tree "
             "filled after the click", "ms", editor_ended),
            (r"e-map editor: resident memory added at its highest", "e-map editor: resident memory added at its "
             "highest, the memory before it settled", "MB", editor_ended),
            (r"e-map editor: resident memory kept after its close", "e-map editor: resident memory kept after its "
             "close, before and after settled", "MB", editor_ended),
            (r"profile editor [^|\n]*: opened after the click", "User: profile editor (the profile of the most "
             "cameras): opened after the click", "ms", profile_ended),
            (r"profile editor [^|\n]*: saved and reloaded after the click", "User: profile editor: a right changed, "
             "saved and reloaded after the click", "ms", profile_ended)):
        found = summary(key, unit)
        kept = [f if ended is None or ended[i] else None for i, f in enumerate(found)]
        ours = every_round(float(f.group(2)) if f else None for f in kept)
        theirs = every_round(float(f.group(3)) if f else None for f in kept)
        detail = re.search(r"\(([^)]*)\)", found[0].group(1)) if found and found[0] and "(" in found[0].group(1) \
            else None
        # What an editor keeps after its close is a few MB either side, where a ratio says nothing.
        row("`bench_big_site` %s, %s%s (reference: the same on the normal demo)"
            % (where, title, " (%s)" % detail.group(1) if detail and len(rounds) == 1 else ""), ours, theirs, unit,
            ours / theirs if ours is not None and theirs and "kept" not in key else None, "-", None)
    for key, title in ((r"login: longest GUI gap", "login: longest GUI gap by the meter inside the client"),
                       (r"login: longest answer to the outside probe", "login: longest answer to the outside "
                        "probe's window pings"),
                       (r"logout: longest GUI gap", "logout at the session's end: longest GUI gap by the meter "
                        "inside the client"),
                       (r"logout: longest answer to the outside probe", "logout at the session's end: longest answer "
                        "to the outside probe's window pings"),
                       (r"[^|\n]* open together, 1,000 pushes a second for \d+ s: longest GUI gap",
                        "every app left open together while every push kind storms at 1,000 a second: longest GUI "
                        "gap by the meter inside the client"),
                       (r"[^|\n]* open together, 1,000 pushes a second for \d+ s: longest answer to the outside probe",
                        "every app left open together while every push kind storms at 1,000 a second: longest "
                        "answer to the outside probe's window pings")):
        found = summary(key)
        ours = worst(float(f.group(2)) for f in found if f)
        theirs = worst(float(f.group(3)) for f in found if f)
        reference = "the same apps open as long without a storm" if "together" in key else "the same on the normal demo"
        # Apps left open together that never loaded are a goal not met.
        unloaded = "together" in key and any(re.search(r"^\| [^|\n]* open together[^|\n]*\| did not load \|", r, re.M)
                                             for r in rounds)
        row("`bench_big_site` %s, %s (reference: %s)" % (where, title, reference), ours, theirs, "ms",
            ours / theirs if ours is not None and theirs else None, "at most 200 ms",
            False if unloaded else every(f.group(4) == "yes" if f else None for f in found))
soak = text("soak")
# The floor between window cycles (RSS with no management window open), over the seven floors
# after the first cycle in twenty minutes: the first opening of the windows is a one-time
# warm-up, printed as a step of its own. A soak too short for four floors after it says "not
# measured" and leaves the row so.
growth = number(soak, r"RSS growth, floor between window cycles after the first cycle: ([\d.-]+) MB per minute")
floors = re.search(r"RSS growth, floor between window cycles after the first cycle: [\d.-]+ MB per minute "
                   r"\(least squares of (\d+) floors over ([\d.]+) minutes", soak or "")
row("soak, 16 live cells, 20 minutes, windows every 2.5: RSS growth, floor between window cycles after the first "
    "cycle%s" % (" (%s floors over %s minutes)" % floors.groups() if floors else ""), growth, None, "MB/min", None,
    "under 1 MB/min", None if growth is None else growth < 1)
# For the record: the slope of every floor, the first cycle's included, and that cycle's step.
whole = re.search(r"RSS floor between window cycles: .*?: ([\d.-]+) MB per minute \(least squares of (\d+) floors",
                  soak or "")
row("soak: RSS floor between window cycles, slope over the whole session (for the record: the first cycle's step "
    "included%s)" % (", %s floors" % whole.group(2) if whole else ""), float(whole.group(1)) if whole else None,
    None, "MB/min", None, "-", None)
step = number(soak, r"first window cycle's step: ([\d.+-]+) MB")
row("soak: RSS floor's step across the first window cycle (for the record: the windows' one-time warm-up)", step,
    None, "MB", None, "-", None)
# The same floors' slope over the session's last minutes alone: whether the growth of the
# first cycles (the windows' one-off caches) levels off.
tail = re.search(r"RSS floor between window cycles: .*?, ([\d.+-]+) MB per minute over the last (\d+) minutes",
                 soak or "")
row("soak: RSS floor between window cycles, slope over the last %s minutes (for the record: whether the first "
    "cycles' growth levels off)" % (tail.group(2) if tail else "-"), float(tail.group(1)) if tail else None, None,
    "MB/min", None, "-", None)
# Live data against memory the allocator keeps: the main arena's bytes in use and held at the
# end of each stretch without windows.
for key, what in (("main in use", "in use (live data)"), ("main held", "held from the system")):
    found = re.search(r"  %s: ([\d.]+) to ([\d.]+) MB, ([\d.-]+) MB per minute" % key, soak or "")
    row("soak: the main heap's bytes %s at each floor, growth%s" % (what, " (%s to %s MB)" % found.groups()[:2]
                                                                   if found else ""),
        float(found.group(3)) if found else None, None, "MB/min", None, "-", None)
logged_out = re.search(r"RSS after logout[^:]*: ([\d.]+) MB, ([\d.+-]+) MB against", soak or "")
before = number(soak, r"RSS before login[^:]*: ([\d.]+) MB")
after = float(logged_out.group(1)) if logged_out else None
row("soak: RSS after logout (reference: before login)", after, before, "MB", None, "within 100 MB",
    None if after is None or before is None else after - before <= 100)
shown = number(soak, r"([\d.]+) ms CPU per shown picture")
engine = number(soak, r"reference: headless player.*: ([\d.]+) ms CPU per picture")
row("soak: CPU per shown picture (reference: headless player)", shown, engine, "ms",
    shown / engine if shown is not None and engine else None, "-", None)

preview = text("analytics_preview")
plain_tile = number(preview, r"plain preview tile\s+([\d.]+) ms per picture")
for label, title in (("editing the zone", "editing"), ("simulating \\(motion\\)", "simulating")):
    found = re.search(label + r"\s+([\d.]+) ms per picture\s+ratio ([\d.]+) \[([\d.]+)-([\d.]+)\]", preview or "")
    ratio_row("`bench_analytics_preview` %s, 1080p (CPU per picture, median of per-round ratios, interleaved rounds)"
              % title, float(found.group(1)) if found else None, plain_tile, "ms", 1.05,
              float(found.group(2)) if found else None,
              (float(found.group(3)), float(found.group(4))) if found else None)

big = text("big_replies")


def round_logs(prefix):
    """The logs of a family's own runs, one per round."""
    return [body for body in (text(name[:-4]) for name in sorted(os.listdir(logs))
                              if name.startswith(prefix) and name.endswith(".log")) if body]


cms_rounds = round_logs("cms_window_")
family_rounds = {"POS devices \\(store, merge\\)": round_logs("pos_round_"),
                 "I/O module list, open": round_logs("iomodules_round_"),
                 "I/O module list, same reload": round_logs("iomodules_round_"),
                 "I/O module list, one changed": round_logs("iomodules_round_"),
                 "users": round_logs("users_round_"),
                 "users at bound": round_logs("users_round_"),
                 "CMS 999 recording servers": cms_rounds,
                 "CMS 999 servers, window": cms_rounds}


def load_figures(family, body):
    """(match, finished) of a family's load line in one run's log."""
    found = re.search(family + r"\s+gap\s+[\d.]+ ms\s+load\s+([\d.]+) ms(.*?)plain fetch\+parse\+fill\s+([\d.]+) ms"
                      r"\s+load ratio ([\d.]+).*?shown ([\d.]+|-) ms after its answer began", body or "")
    return found, bool(found and "not finished" not in found.group(2))


def shown_rows(found):
    """(rows the window shows, whether the reply was past what it accepts) of a load line."""
    rows = re.search(r"rows\s+(\d+)", found.group(2)) if found else None
    return (int(rows.group(1)) if rows else None), bool(found and "(refused)" in found.group(2))


def median(values):
    ordered = sorted(values)
    middle = len(ordered) // 2
    return ordered[middle] if len(ordered) % 2 else (ordered[middle - 1] + ordered[middle]) / 2


def load_name(what, found, rounds=None):
    """A load row's name: a reply past what the window accepts is timed to its refusal, and
    every row says the rows the window showed."""
    rows, refused = shown_rows(found)
    return "`bench_big_replies`, %s: %s (reference: plain fetch, parse and fill of the same body%s); rows shown: %s" % (
        what, "time to refuse" if refused else "time to show",
        "; median of %d rounds, each beside its own reference" % rounds if rounds else "",
        "-" if rows is None else rows)


# Replies at a small bound (a page of 50, 256 interfaces, 128 id points): a plain parse and fill
# of them takes a millisecond or two, beside which the window's own requests and widgets are all
# there is to see. Their time to show is given beside the reference for the record; what they
# are judged by is how soon the window shows them once the server began its answer.
SMALL_BOUNDS = ("camera page of 50 at bound", "log page of 50 at bound", "I/O module ports at bound",
                "network interfaces at bound", "System information at bound", "door controller id points at bound",
                "door controller poll at bound")


def load_rows(family, what, rounds=None):
    """The time until the window shows the reply (or refuses it) beside a plain fetch, parse and
    fill of the same body (at most 1.2x, but for a small bound), and for a page or a small bound
    how long it showed after its answer began. With rounds (the logs of runs of that family
    alone), the median of their per-round figures and ratios, with the least and most ratio."""
    if rounds:
        runs = [load_figures(family, body) for body in rounds]
        done = [found for found, finished in runs if finished]
        if done:
            ratios = [float(found.group(4)) for found in done]
            ratio_row(load_name(what, done[0], len(done)) +
                      (" (%s)" % ", ".join(str(shown_rows(found)[0]) for found in done) if len(done) > 1 else ""),
                      median([float(found.group(1)) for found in done]),
                      median([float(found.group(3)) for found in done]), "ms", 1.2, median(ratios),
                      (min(ratios), max(ratios)))
            return
    found, finished = load_figures(family, big)
    load = float(found.group(1)) if finished else None
    plain = float(found.group(3)) if found else None
    small = re.sub(r"\\(.)", r"\1", family) in SMALL_BOUNDS
    if small:
        row(load_name(what, found), load, plain, "ms", float(found.group(4)) if finished else None, "-", None)
    else:
        ratio_row(load_name(what, found), load, plain, "ms", 1.2, float(found.group(4)) if finished else None)
    # A poll's reference was fetched before it ran, so it has no answer to time from.
    if (small or "page of 50" in family) and not shown_rows(found)[1] and not (small and found and
                                                                               found.group(5) == "-"):
        after = float(found.group(5)) if finished and found.group(5) != "-" else None
        row("`bench_big_replies`, %s: shown after the server began its answer (reference: the time to show)" % what,
            after, load, "ms", after / load if after is not None and load else None, "within 100 ms of its reply",
            None if after is None else after <= 100)


for family, goal, what in (("camera page of 50", 100, "a reply of 100,000 rows"),
                           ("camera page of 50 at bound", 100, "a reply of its 50 rows"),
                           ("log page of 50", 100, "a reply of 100,000 rows"),
                           ("log page of 50 at bound", 100, "a reply of its 50 rows"),
                           ("users", 200, "a reply of 100,000 rows"),
                           ("users at bound", 200, "a reply of 10,000 rows, the most a server holds"),
                           ("CMS recording servers", 200, "a reply of 100,000 rows"),
                           ("CMS 999 recording servers", 200, "a reply of 999 rows, one fewer than the most"),
                           ("POS devices \\(store, merge\\)", 200, "a reply of 100,000 rows"),
                           ("login camera list \\(store\\)", 200, "a reply of 100,000 rows"),
                           ("site camera list \\(store\\)", 200, "a reply of 100,000 rows of a site"),
                           ("I/O module ports", 200, "a reply of 100,000 rows"),
                           ("I/O module ports at bound", 200, "a reply of 256 rows, the most a module has"),
                           ("network interfaces", 200, "a reply of 100,000 rows"),
                           ("network interfaces at bound", 200, "a reply of 256 rows, the most a server has")):
    found = re.search(family + r"\s+gap\s+([\d.]+) ms(.*?)plain parse\+fill\s+([\d.]+) ms", big or "")
    gap = float(found.group(1)) if found and "not finished" not in found.group(2) else None
    plain = float(found.group(3)) if found else None
    row("`bench_big_replies`, %s from %s: GUI-thread gap (reference: plain parse and fill)"
        % (family.replace("\\", ""), what), gap, plain, "ms", gap / plain if gap is not None and plain else None,
        "under %d ms" % goal, None if gap is None else gap < goal)
    load_rows(family, "%s from %s" % (family.replace("\\", ""), what), family_rounds.get(family))
# The login's camera list of a big site, read camera by camera from its text: its peak memory
# beside the reply's own size.
site_peak = number(big, r"site camera list \(store\)\s+gap.*?peak ([\d.]+) MiB")
site_body = number(big, r"the site's camera list reply: ([\d.]+) MB")
row("`bench_big_replies`, the login's camera list of 100,000 cameras of a site: peak resident memory of the process "
    "(reference: the reply's size)", site_peak, site_body, "MiB", site_peak / site_body if site_peak and site_body
    else None, "-", None)
# The app lists: each beside a plain parse and fill of the same reply.
for family, what in (("System information", "System > Information, 100,000 USB devices"),
                     ("System information at bound", "System > Information, 256 USB devices, the most a recorder has"),
                     ("door controller id points", "door controller list, one controller of 100,000 id points"),
                     ("door controller poll", "door controller list's poll of that controller"),
                     ("door controller id points at bound",
                      "door controller list, one controller of 128 id points, the most it has"),
                     ("door controller poll at bound", "door controller list's poll of that controller of 128"),
                     ("I/O module list, open", "I/O module list of 9,999 modules, open"),
                     ("I/O module list, same reload", "I/O module list of 9,999 modules, a reload of the same"),
                     ("I/O module list, one changed", "I/O module list of 9,999 modules, a reload with one change"),
                     ("I/O module history filter", "I/O module history filter over 9,999 modules, built"),
                     ("CMS 999 servers, window", "CMS window over 999 recording servers, open")):
    found = re.search(re.escape(family) + r"\s+gap\s+([\d.]+) ms(.*?)plain parse\+fill\s+([\d.]+) ms", big or "")
    gap = float(found.group(1)) if found and "not finished" not in found.group(2) else None
    plain = float(found.group(3)) if found else None
    row("`bench_big_replies`, %s: GUI-thread gap (reference: plain parse and fill)" % what, gap, plain, "ms",
        gap / plain if gap is not None and plain else None, "under 200 ms", None if gap is None else gap < 200)
    load_rows(re.escape(family), what, family_rounds.get(family))
# The reply counter's bounds: a list no call bounds past the default bound, and the four stores
# past theirs, each refused while it arrives; the home-mode record and a server's camera extra
# settings at theirs. Each with its peak memory beside its reply's size, and the longest a SIGTERM
# waited for the GUI thread meanwhile.
for family, size, what in (
        ("(bounds) undeclared list", "the undeclared list's reply",
         "a list no call bounds, 100,000 rows inside a record inside a list"),
        ("(bounds) home-mode store", "the home-mode record's reply of 100000 entries",
         "home-mode store, 100,000 notification entries"),
        ("(bounds) home-mode store at bound", "the home-mode record's reply of 1000 entries",
         "home-mode store, 1,000 notification entries, the most a record lists"),
        ("(bounds) camera extra settings, one camera's regions", None,
         "camera extra settings, one camera of 100,000 fisheye regions"),
        ("(bounds) camera extra settings, a site's cameras", None,
         "camera extra settings of 100,000 cameras of a server"),
        ("(bounds) I/O module store", "the I/O module store's reply", "I/O module store, 100,000 modules"),
        ("(bounds) POS device store past bound", "the POS device store's reply past its bound",
         "POS device store, 100,001 devices")):
    found = re.search(re.escape(family) + r"\s+gap\s+([\d.]+) ms(.*?)plain parse\+fill\s+([\d.]+) ms.*?"
                      r"peak ([\d.]+) MiB\s+SIGTERM waited ([\d.]+) ms", big or "")
    gap = float(found.group(1)) if found and "not finished" not in found.group(2) else None
    plain = float(found.group(3)) if found else None
    row("`bench_big_replies`, %s: GUI-thread gap (reference: plain parse and fill)" % what, gap, plain, "ms",
        gap / plain if gap is not None and plain else None, "under 200 ms", None if gap is None else gap < 200)
    load_rows(re.escape(family), what)
    peak = float(found.group(4)) if found else None
    body = number(big, r"\(bounds\) " + re.escape(size) + r": ([\d.]+) MB") if size else None
    row("`bench_big_replies`, %s: peak resident memory of the process (reference: the reply's size)" % what,
        peak, body, "MiB", peak / body if peak and body else None, "-", None)
    waited = float(found.group(5)) if found else None
    row("`bench_big_replies`, %s: the longest a SIGTERM waited for the GUI thread" % what, waited, None, "ms", None,
        "under 1 s", None if waited is None else waited < 1000)
# Ours alone: what follows a "|" on a line is its reference's (the panel of a 63 MB text uncut waits
# half a minute).
waits = [float(v) for line in (big or "").splitlines()
         for v in re.findall(r"SIGTERM waited ([\d.]+) ms", line.split("|")[0])]
row("`bench_big_replies`, the longest a SIGTERM waited for the GUI thread while any of those replies arrived",
    max(waits) if waits else None, None, "ms", None, "under 200 ms", None if not waits else max(waits) < 200)
pushes = re.search(r"camera pushes in 1 s\s+List (\d+)\s+CountByCategory (\d+)\s+GetSnapshot (\d+)", big or "")
loads = float(pushes.group(1)) + float(pushes.group(2)) if pushes else None
row("`bench_big_replies`, 1,000 camera pushes in 1 s: List and CountByCategory requests (reference: one per push)",
    loads, 2000, "", loads / 2000 if loads is not None else None, "a handful (at most 20)",
    None if loads is None else loads <= 20)
# The push storms: per window that acts on a push kind, 1,000 pushes in 1 s beside one push for the
# requests and rebuilds, and beside the same pushes parsed and handed out by a plain loop for the gap.
storm_lines = [line for line in (big or "").splitlines() if line.startswith("storm ")]
storms = []
for line in storm_lines:
    found = re.search(r"storm (.+?)\s+requests\s+(\d+)\s+rebuilds\s+(\d+)\s+gap\s+([\d.]+) ms\s+SIGTERM wait\s+"
                      r"([\d.]+) ms\s+\| one push: requests (\d+)\s+rebuilds (\d+)\s+gap ([\d.]+) ms\s+"
                      r"SIGTERM wait ([\d.]+) ms", line)
    if found:
        plain = re.search(r"plain loop gap ([\d.]+) ms", line)
        storms.append(found.groups() + (float(plain.group(1)) if plain else None,))
for name, requests, rebuilds, gap, waited, one_requests, one_rebuilds, one_gap, one_waited, plain in storms:
    costs, one_cost = max(int(requests), int(rebuilds)), max(int(one_requests), int(one_rebuilds))
    row("`bench_big_replies`, 1,000 pushes in 1 s, %s: requests / rebuilds, the larger (reference: one push's, "
        "times 1,000)" % name, costs, one_cost * 1000, "", costs / (one_cost * 1000) if one_cost else None,
        "a handful (at most 20)", costs <= 20)
    reference, what = (plain, "the same pushes parsed and handed out by a plain loop") if plain is not None else \
        (float(one_gap), "one push")
    row("`bench_big_replies`, 1,000 pushes in 1 s, %s: GUI-thread gap (reference: %s)" % (name, what), float(gap),
        reference, "ms", float(gap) / reference if reference else None, "under 200 ms", float(gap) < 200)
# The login's stores at a big site's size: 10,000 camUpdate pushes at 1,000 a second.
store_storms = re.findall(r"store storm (.+?)\s+pushes\s+(\d+)\s+merges\s+(\d+)\s+rows\s+(\d+)\s+passes\s+(\d+)"
                          r"\s+requests (\d+)\s+gap\s+([\d.]+) ms\s+SIGTERM wait\s+([\d.]+) ms\s+\| plain loop gap "
                          r"([\d.]+) ms\s+\((\d+) cameras", big or "")
for name, pushes, merges, rows_touched, passes, requests, gap, waited, plain, cameras in store_storms:
    pushes, merges, rows_touched, cameras = int(pushes), int(merges), int(rows_touched), int(cameras)
    row("`bench_big_replies`, 10,000 pushes in 10 s, %s: merges (reference: one per push)" % name, merges, pushes,
        "", merges / pushes if pushes else None, "one per quarter second and a few (at most 50)", merges <= 50)
    whole = pushes * cameras
    row("`bench_big_replies`, 10,000 pushes in 10 s, %s: camera rows touched (reference: the whole list once "
        "per push)" % name, rows_touched, whole, "", rows_touched / whole if whole else None, "at most 5%",
        rows_touched <= whole / 20 if whole else None)
    row("`bench_big_replies`, 10,000 pushes in 10 s, %s: GUI-thread gap (reference: the same pushes parsed and "
        "handed out by a plain loop)" % name, float(gap), float(plain), "ms",
        float(gap) / float(plain) if float(plain) else None, "under 200 ms", float(gap) < 200)
# The task queue's polls: 2,000 event tasks of one kind a reply, three replies, beside one task a reply.
task_polls = re.findall(r"task-queue poll (.+?)\s+polls (\d+)\s+requests\s+(\d+)\s+signals (\d+)\s+gap\s+([\d.]+) ms"
                        r"\s+SIGTERM wait\s+([\d.]+) ms\s+\| one task a poll: requests (\d+)\s+gap ([\d.]+) ms"
                        r"\s+SIGTERM wait ([\d.]+) ms", big or "")
for name, polls, requests, signals, gap, waited, one_requests, one_gap, one_waited in task_polls:
    row("`bench_big_replies`, task-queue polls, %s: GUI-thread gap (reference: one task a poll)" % name,
        float(gap), float(one_gap), "ms", float(gap) / float(one_gap) if float(one_gap) else None,
        "under 200 ms", float(gap) < 200)
    row("`bench_big_replies`, task-queue polls, %s: SIGTERM wait (reference: one task a poll)" % name,
        float(waited), float(one_waited), "ms", float(waited) / float(one_waited) if float(one_waited) else None,
        "under 1 s", float(waited) < 1000)
if storms or store_storms:
    longest = max([float(found[4]) for found in storms] + [float(found[7]) for found in store_storms])
    one = max([float(found[8]) for found in storms] or [0])
    row("`bench_big_replies`, the longest a SIGTERM waited during any push storm (reference: during one push)",
        longest, one or None, "ms", longest / one if one else None, "under 1 s", longest < 1000)
else:
    row("`bench_big_replies`, push storms", None, None, "", None, "measured", None)
# The desktop's own (BenchDesktopBig): task-queue messages polled with the Messages column open,
# the desktop document at login, and a storm of door-bell calls at distinct intercoms.
for count, gap, waited, built, listed, rest, again, plain in re.findall(
        r"task-queue poll of ([\d,]+) messages\s+gap\s+([\d.]+) ms\s+SIGTERM waited\s+([\d.]+) ms\s+panels built "
        r"(\d+), listed (\d+)(.*?)\| the next poll of the same: gap ([\d.]+) ms.*?plain parse\s+([\d.]+) ms", big or ""):
    finished = "not finished" not in rest
    gap = float(gap) if finished else None
    row("`bench_big_replies`, a task-queue poll of %s messages, the Messages column open: GUI-thread gap (reference: "
        "plain parse of the reply)" % count, gap, float(plain), "ms", gap / float(plain) if gap is not None else None,
        "under 200 ms", None if gap is None else max(gap, float(again)) < 200)
    row("`bench_big_replies`, a task-queue poll of %s messages: panels built (reference: the messages)" % count,
        int(built), int(count.replace(",", "")), "", int(built) / int(count.replace(",", "")), "the 101 listed",
        int(built) <= 101 and int(listed) == 101)
for count, gap, waited, icons, rest, plain in re.findall(
        r"desktop document of ([\d,]+) shortcuts\s+gap\s+([\d.]+) ms\s+SIGTERM waited\s+([\d.]+) ms\s+icons (\d+)"
        r"(.*?)plain parse\s+([\d.]+) ms", big or ""):
    finished = "not finished" not in rest
    gap = float(gap) if finished else None
    row("`bench_big_replies`, the desktop document of %s shortcuts at login%s: GUI-thread gap (reference: plain "
        "parse of the document); icons shown: %s" % (count, " (refused: past its bound)" if "refused" in rest else "",
                                                      icons),
        gap, float(plain), "ms", gap / float(plain) if gap is not None else None, "under 200 ms",
        None if gap is None else gap < 200)
bell = re.search(r"door-bell calls ([\d,]+) at 1,000 a second on ([\d,]+) cameras\s+pop-ups (\d+)\s+GetSnapshot (\d+)"
                 r"\s+PlayPattern (\d+)\s+gap\s+([\d.]+) ms\s+SIGTERM wait\s+([\d.]+) ms.*?plain loop gap ([\d.]+) ms",
                 big or "")
if bell:
    calls = int(bell.group(1).replace(",", ""))
    asked = int(bell.group(4)) + int(bell.group(5))
    row("`bench_big_replies`, %s door-bell calls at 1,000 a second at distinct intercoms of %s cameras: "
        "GetSnapshot and PlayPattern requests, pop-ups %s (reference: the calls)" % (bell.group(1), bell.group(2),
                                                                                    bell.group(3)),
        asked, calls, "", asked / calls, "a handful (at most 20)", asked <= 20)
    row("`bench_big_replies`, %s door-bell calls at 1,000 a second: GUI-thread gap (reference: the same pushes "
        "parsed and handed out by a plain loop)" % bell.group(1), float(bell.group(6)), float(bell.group(8)), "ms",
        float(bell.group(6)) / float(bell.group(8)) if float(bell.group(8)) else None, "under 200 ms",
        float(bell.group(6)) < 200)
    row("`bench_big_replies`, %s door-bell calls at 1,000 a second: the longest a SIGTERM waited" % bell.group(1),
        float(bell.group(7)), None, "ms", None, "under 1 s", float(bell.group(7)) < 1000)
else:
    row("`bench_big_replies`, door-bell calls", None, None, "", None, "measured", None)
# A desktop document of millions of shortcuts in groups: its load, close and teardown, each
# metered, the largest gap beside a plain parse of the document. The benchmark's verdict covers
# the load and close having ended, which its figures do not say.
for count, groups, members in (("20,000", "100", "199"), ("502,500", "2,500", "200"), ("2,010,000", "10,000", "200")):
    found = re.search(r"desktop document of %s shortcuts \(%s groups of %s\)\s+load gap\s+([\d.]+) ms\s+close gap\s+"
                      r"([\d.]+) ms\s+teardown gap\s+([\d.]+) ms\s+SIGTERM waited\s+([\d.]+) ms\s+icons (\d+)(.*?)"
                      r"peak ([\d.]+) MiB\s+plain parse\s+([\d.]+) ms.*?: (met|not met)"
                      % (re.escape(count), re.escape(groups), members), big or "")
    gap = max(float(v) for v in found.group(1, 2, 3)) if found else None
    waited = float(found.group(4)) if found else None
    plain = float(found.group(8)) if found else None
    ended = found is not None and (found.group(9) == "met" or gap > 200 or waited > 1000)
    what = "the desktop document of %s shortcuts in %s groups of %s at login%s" % (
        count, groups, members, " (refused: past its bound)" if found and "refused" in found.group(6) else "")
    row("`bench_big_replies`, %s: the largest GUI-thread gap of its load, close and teardown (reference: plain parse "
        "of the document); icons shown: %s" % (what, found.group(5) if found else "-"), gap, plain, "ms",
        gap / plain if gap is not None and plain else None, "at most 200 ms",
        None if gap is None else ended and gap <= 200)
    row("`bench_big_replies`, %s: the longest a SIGTERM waited for the GUI thread" % what, waited, None, "ms", None,
        "at most 1 s", None if waited is None else ended and waited <= 1000)
    row("`bench_big_replies`, %s: peak resident memory of the process" % what,
        float(found.group(7)) if found else None, None, "MiB", None, "-", None)
# A task-queue message whose text is 63 MB, beside the panel of the same text uncut.
found = re.search(r"task-queue message of a 63 MB logKey\s+gap\s+([\d.]+) ms\s+SIGTERM waited\s+([\d.]+) ms\s+peak "
                  r"\+([\d.]+) MiB\s+text shown (\d+) chars(.*?)\| the panel of the uncut text: gap\s+([\d.]+) ms\s+"
                  r"SIGTERM waited\s+([\d.]+) ms\s+peak \+(-?[\d.]+) MiB", big or "")
finished = found is not None and "not finished" not in found.group(5)
gap = float(found.group(1)) if finished else None
uncut_gap = float(found.group(6)) if found else None
what = "a task-queue message of a 63 MB text%s" % (" (%s characters shown)" % found.group(4) if found else "")
row("`bench_big_replies`, %s: GUI-thread gap (reference: the panel of the text uncut)" % what, gap, uncut_gap, "ms",
    gap / uncut_gap if gap is not None and uncut_gap else None, "at most 200 ms", None if gap is None else gap <= 200)
waited = float(found.group(2)) if finished else None
row("`bench_big_replies`, %s: the longest a SIGTERM waited for the GUI thread (reference: the panel of the text "
    "uncut)" % what, waited, float(found.group(7)) if found else None, "ms",
    waited / float(found.group(7)) if waited is not None and float(found.group(7)) else None, "under 1 s",
    None if waited is None else waited < 1000)
peak = float(found.group(3)) if finished else None
uncut_peak = float(found.group(8)) if found else None
row("`bench_big_replies`, %s: resident memory added at its highest (reference: the panel of the text uncut)" % what,
    peak, uncut_peak, "MiB", peak / uncut_peak if peak is not None and uncut_peak else None, "-", None)
# 32 e-map shortcut icons of huge pictures, beside plain decodes of them at their size at once. What
# a run added to the peak is printed as a difference, so it may read -0.
for side in ("4096", "16384"):
    found = re.search(r"32 e-map shortcut icons of %s x %s PNG\s+gap\s+([\d.]+) ms\s+SIGTERM waited\s+([\d.]+) ms\s+"
                      r"peak \+(-?[\d.]+) MiB\s+decodes under way at most ([\d.]+) MiB, the largest (\d+) pixels(.*?)\|"
                      r" (\d+) plain decodes? at their size at once: gap ([\d.]+) ms\s+peak \+(-?[\d.]+) MiB"
                      % (side, side), big or "")
    finished = found is not None and "not finished" not in found.group(6)
    gap = float(found.group(1)) if finished else None
    plain_gap = float(found.group(8)) if found else None
    what = "32 e-map shortcut icons of %s x %s PNG%s" % (
        side, side, " (decodes under way at most %s MiB, the largest %s pixels)" % found.group(4, 5) if found else "")
    reference = "%s plain decode%s at their size at once" % (found.group(7), "" if found.group(7) == "1" else "s") \
        if found else "plain decodes at their size at once"
    row("`bench_big_replies`, %s: GUI-thread gap (reference: %s)" % (what, reference), gap, plain_gap, "ms",
        gap / plain_gap if gap is not None and plain_gap else None, "at most 200 ms",
        None if gap is None else gap <= 200)
    waited = float(found.group(2)) if finished else None
    row("`bench_big_replies`, %s: the longest a SIGTERM waited for the GUI thread" % what, waited, None, "ms", None,
        "under 1 s", None if waited is None else waited < 1000)
    peak = float(found.group(3)) if finished else None
    plain_peak = float(found.group(9)) if found else None
    row("`bench_big_replies`, %s: resident memory added at its highest (reference: %s)" % (what, reference), peak,
        plain_peak, "MiB", peak / plain_peak if peak is not None and plain_peak else None, "-", None)

def cell(value, unit=""):
    if value is None:
        return "-"
    return ("%.3g" % value if abs(value) < 100 else "%.0f" % value) + (" " + unit if unit else "")


print("| benchmark | ours | reference | ratio | goal | met |")
print("|---|---|---|---|---|---|")
for name, ours, reference, unit, ratio, goal, met, spread in rows:
    # A row whose benchmark printed nothing is not measured, even without a goal.
    verdict = ("not measured" if ours is None and ratio is None else "-") if goal == "-" else \
        "not measured" if met is None else ("yes" if met else "no")
    shown = "-" if ratio is None else "%.2fx" % ratio
    if ratio is not None and spread:
        shown += " (%.2f-%.2f)" % spread
    print("| %s | %s | %s | %s | %s | %s |" % (name, cell(ours, unit), cell(reference, unit), shown, goal, verdict))
print()
print("A ratio with a range in brackets is the median of per-round ratios, ours and the reference measured in "
      "turn; the range is the least and the most of them.")
print("A time to show without a goal is that of a reply at a small bound (a page of 50, 256 interfaces): a plain "
      "parse and fill of it takes a millisecond or two, so the row below it judges how soon the window showed the "
      "reply once the server began its answer.")
EOF
echo "logs: $logs" >&2
