#!/usr/bin/python3
"""The client under a storm of camUpdate pushes into a big site's camera store, Live View open.

Runs the client (the first argument) under its own virtual X server against the demo server,
whose camera list the server makes --cameras long (the demo's own cameras first, then copies of
them with ids of their own), logged in with --auto-login and Live View alone (--standalone 1).
Once the store took the long list and live pictures show, the server sends --pushes camUpdate
pushes at --per-second over the push channel, each a camera of the site changing state.

The GUI thread's gaps are read from the client's debug log: the video refresh requests it
dispatches (category PERFORMANCE, "Update ..., Wait ...") come at the pictures' pace while the
thread turns, so the longest stretch without one is the longest the GUI thread stopped (or no
picture came). The reference is the same over as long before the storm, with the same pictures
shown. Then SIGTERM is sent, --sigterm-after seconds into the storm (by default
two seconds after its last push), and the time until the process ended is taken.
    store_storm.py CLIENT [--cameras N] [--pushes N] [--per-second N] [--sigterm-after S] [--keep]
Prints the figures and the machine's load. Needs Xvfb and a warm demo clip cache (the first
start makes the clips). Run it with /usr/bin/python3 (the demo server needs aiohttp).
"""
import argparse
import datetime
import json
import os
import random
import re
import shutil
import subprocess
import sys
import tempfile
import time
import urllib.request

from demo_site import prepare_home, start_demo, start_xvfb  # noqa: E402

import demo  # noqa: E402  (the demo site's own build, for the ids of the grown list)
from demo import handlers as demo_handlers  # noqa: E402
from demo import site as demo_site  # noqa: E402

LOADED_LINE = "UlvoSrcList::CamListCallback(): blApiSuccess=[1]"
WAIT_LINE = re.compile(r"Update (-?\d+), Wait (-?\d+), Timestamp (\d+)")
READY_SECONDS = 600
QUIET_SECONDS = 10


def control(port, name, body):
    request = urllib.request.Request("http://127.0.0.1:%d/__test__/%s" % (port, name), data=json.dumps(body).encode(),
                                     headers={"Content-Type": "application/json"}, method="POST")
    opener = urllib.request.build_opener(urllib.request.ProxyHandler({}))
    with opener.open(request, timeout=120) as reply:
        return json.loads(reply.read().decode() or "{}")


def site_cameras(port, count):
    """The cameras of the grown list, as the server's grow rule makes them: the demo's, then
    copies with every id moved past the largest."""
    stores, _ = demo_site.build(demo_handlers.route_module("global_stores"), demo.DEMO_SEED, port, False)
    base = stores["cameras"]["cameras"]
    stride = 1 + max(max(c.get("id", 0), c.get("camIdOnRecServer", 0)) for c in base)
    cameras = []
    for n in range(count):
        camera = dict(base[n % len(base)])
        turn = n // len(base)
        camera["id"] = camera["id"] + turn * stride
        camera["camIdOnRecServer"] = camera.get("camIdOnRecServer", 0) + turn * stride
        cameras.append(camera)
    return cameras


def log_lines(path):
    """The log's lines, the rotated file's first."""
    lines = []
    for name in (path + ".0", path):
        if os.path.exists(name):
            with open(name, encoding="utf-8", errors="replace") as f:
                lines += f.readlines()
    return lines


def stamp(line):
    """The wall-clock time of a log line ("MMM dd HH:mm:ss.zzz"), or None."""
    try:
        return datetime.datetime.strptime("%d %s" % (datetime.date.today().year, line[:19]),
                                          "%Y %b %d %H:%M:%S.%f").timestamp()
    except ValueError:
        return None


def gaps(lines, start, end):
    """The video refresh dispatches stamped in [start, end) and the longest time without one in
    that stretch, its ends included (a gap still running at `end` counts), in ms."""
    stamps = [start]
    for line in lines:
        when = stamp(line) if WAIT_LINE.search(line) else None
        if when is not None and start <= when < end:
            stamps.append(when)
    stamps.append(end)
    return len(stamps) - 2, max((b - a) * 1000 for a, b in zip(stamps, stamps[1:]))


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("client")
    parser.add_argument("--cameras", type=int, default=100000)
    parser.add_argument("--pushes", type=int, default=10000)
    parser.add_argument("--per-second", type=float, default=1000)
    parser.add_argument("--sigterm-after", type=float, default=None)
    parser.add_argument("--keep", action="store_true", help="keep the run's folder")
    args = parser.parse_args()
    if not shutil.which("Xvfb"):
        print("SKIP: Xvfb is not installed")
        return 0
    work = tempfile.mkdtemp(prefix="bench-store-storm-")
    load_before = os.getloadavg()
    xvfb, display = start_xvfb(1600, 1000)
    server = proc = None
    try:
        server, port, server_log = start_demo(work, "--demo-push-seconds", "0")
        grow = {"member": "cameras", "rows": args.cameras, "ids": ["id", "camIdOnRecServer"], "total": "total"}
        control(port, "script", {"api": "ULVO.Tarnwatch.Camera", "method": "List", "grow": grow})
        cameras = site_cameras(port, args.cameras)
        # The players' own lines would rotate the refreshes out of the log.
        env, log_path, sealed = prepare_home(os.path.join(work, "home"), os.path.join(work, "cache"),
                                             {"PERFORMANCE": "LOG_DEBUG3", "GENERAL": "LOG_DEBUG",
                                              "ULVO_PLAYER": "LOG_WARN"})
        env["DISPLAY"] = display
        proc = subprocess.Popen([args.client, "--host", "127.0.0.1", "--port", str(port), "--username", "admin",
                                 "--password", sealed, "--auto-login", "--standalone", "1"],
                                env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        deadline = time.monotonic() + READY_SECONDS
        while time.monotonic() < deadline and proc.poll() is None:
            text = "".join(log_lines(log_path))
            sockets = control(port, "push", {"text": "{}"}).get("sockets", 0)
            if LOADED_LINE in text and WAIT_LINE.search(text) and sockets > 0:
                break
            time.sleep(0.5)
        else:
            sys.exit("FAIL: the client did not load %d cameras and show pictures; see %s" % (args.cameras, log_path))
        # Settled: the reference stretch, then the storm.
        time.sleep(QUIET_SECONDS)
        quiet_start = time.time()
        time.sleep(QUIET_SECONDS)
        rng = random.Random(90)
        frames = []
        for i in range(args.pushes):
            camera = dict(cameras[rng.randrange(len(cameras))])
            camera["camStatus"] = 1 if i % 2 else 3
            camera["isStatusUnrecognized"] = False
            frames.append({"camUpdate": {"camRecord": {"updData": {"data": {"cameras": [camera]}}}}})
        # The server makes the frames before it answers; the storm starts a while after, so that
        # its making (the test server is one thread, and it streams the pictures too) is not
        # taken for a stop of the client's.
        quiet_end = time.time()
        control(port, "push", {"storm": {"frames": frames, "per_second": args.per_second, "after_ms": 2000}})
        storm_start = time.time() + 2.0
        storm_seconds = args.pushes / args.per_second
        sigterm_after = args.sigterm_after if args.sigterm_after is not None else storm_seconds + 2
        while time.time() < storm_start + sigterm_after:
            time.sleep(0.05)
        sent = control(port, "push", {"text": "{}"}).get("storm_sent", 0)
        sigterm_at = time.time()
        proc.terminate()
        try:
            proc.wait(60)
            ended = time.time() - sigterm_at
        except subprocess.TimeoutExpired:
            proc.kill()
            proc.wait()
            ended = None
        lines = log_lines(log_path)
        quiet, quiet_gap = gaps(lines, quiet_start, quiet_end)
        storm, storm_gap = gaps(lines, storm_start, sigterm_at)
        load_after = os.getloadavg()
        print("store storm, the client with Live View alone: %d cameras, %d camUpdate pushes at %g a second "
              "(%d sent when SIGTERM came, %.1f s into the storm)" % (args.cameras, args.pushes, args.per_second, sent,
                                                                      sigterm_at - storm_start))
        print("longest stretch without a video refresh from the storm's start to SIGTERM: %.0f ms (%d refreshes)"
              % (storm_gap, storm))
        print("reference, the %d s before the storm: longest stretch %.0f ms (%d refreshes)"
              % (QUIET_SECONDS, quiet_gap, quiet))
        print("SIGTERM to the end of the process: %s" % ("%.2f s" % ended if ended is not None else
                                                          "not ended within 60 s (killed)"))
        print("machine: %d cores, load %.1f %.1f %.1f before, %.1f %.1f %.1f after"
              % ((os.cpu_count() or 0,) + load_before + load_after))
        return 0
    finally:
        if proc and proc.poll() is None:
            proc.kill()
            proc.wait()
        if server:
            server.terminate()
            server.wait()
        xvfb.terminate()
        xvfb.wait()
        if args.keep:
            print("run folder kept: %s" % work)
        else:
            shutil.rmtree(work, ignore_errors=True)


if __name__ == "__main__":
    sys.exit(main())
