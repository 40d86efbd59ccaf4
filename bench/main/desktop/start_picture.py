#!/usr/bin/python3
"""Time from the client's process start to its first decoded live picture on the demo site.

Runs the client (given as the first argument) under its own virtual X server against the
demo server with --auto-login --standalone 1, a few times, and reads the moment of the first
picture the video output gets from the client's debug log (its own home folder, the player
category at the most detailed level, milliseconds on). The reference, measured in the same
run, is a bare ffmpeg process decoding the first picture of the same demo clip. Prints
both medians and their ratio. Each run has a home of its own, but all runs share one cache
folder, as one operator's starts do: the first run is a first start. Needs Xvfb, ffmpeg
and a warm demo clip cache (the first start makes the clips).
    start_picture.py CLIENT [RUNS]
"""
import datetime
import os
import shutil
import statistics
import subprocess
import sys
import tempfile
import time

from demo_site import CACHE, clips, end_process, prepare_home, start_demo, start_xvfb  # noqa: E402

PICTURE_LINE = "Put Pic:"
LIMIT_SECONDS = 90


def first_picture_time(log_path, proc):
    """The wall-clock time of the first picture line in the log, waiting for it."""
    deadline = time.monotonic() + LIMIT_SECONDS
    while time.monotonic() < deadline and proc.poll() is None:
        if os.path.exists(log_path):
            with open(log_path, encoding="utf-8", errors="replace") as f:
                for line in f:
                    if PICTURE_LINE in line:
                        stamp = datetime.datetime.strptime(
                            "%d %s" % (datetime.date.today().year, line[:19]), "%Y %b %d %H:%M:%S.%f")
                        return stamp.timestamp()
        time.sleep(0.05)
    return None


def client_run(client, display, port, work, n):
    home = os.path.join(work, "home%d" % n)
    env, log_path, sealed = prepare_home(home, os.path.join(work, "cache"))
    env["DISPLAY"] = display
    started = time.time()
    proc = subprocess.Popen([client, "--host", "127.0.0.1", "--port", str(port), "--username", "admin",
                             "--password", sealed, "--auto-login", "--standalone", "1"],
                            env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    try:
        shown = first_picture_time(log_path, proc)
    finally:
        end_process(proc, 10)
    if shown is None:
        sys.exit("no decoded picture within %d s; see %s" % (LIMIT_SECONDS, log_path))
    return shown - started


def ffmpeg_run(clip_path):
    started = time.time()
    subprocess.run(["ffmpeg", "-nostdin", "-hide_banner", "-loglevel", "error", "-i", clip_path,
                    "-frames:v", "1", "-f", "null", "-"], check=True)
    return time.time() - started


def main():
    if len(sys.argv) < 2:
        sys.exit(__doc__)
    client = sys.argv[1]
    runs = int(sys.argv[2]) if len(sys.argv) > 2 else 3
    for tool in ("Xvfb", "ffmpeg"):
        if not shutil.which(tool):
            print("SKIP: %s is not installed" % tool)
            return 0
    work = tempfile.mkdtemp(prefix="bench-start-picture-")
    xvfb, display = start_xvfb(1600, 1000)
    server = None
    done = False
    try:
        server, port, _ = start_demo(work)
        clip_path = os.path.join(CACHE, clips.live_file(clips.LIVE[0]))
        ours = [client_run(client, display, port, work, n) for n in range(runs)]
        reference = [ffmpeg_run(clip_path) for _ in range(runs)]
        done = True
    finally:
        if server:
            server.terminate()
            server.wait()
        xvfb.terminate()
        xvfb.wait()
        # A failed run keeps its folder: the message names the client's log in it.
        if done:
            shutil.rmtree(work, ignore_errors=True)
    ours_s, ref_s = statistics.median(ours), statistics.median(reference)
    print("start to first decoded live picture (client, demo site, %d runs): median %.3f s  (%s)"
          % (runs, ours_s, ", ".join("%.3f" % v for v in ours)))
    print("reference: ffmpeg process decoding the first picture of %s: median %.3f s"
          % (clips.live_file(clips.LIVE[0]), ref_s))
    print("ratio: %.1f" % (ours_s / ref_s))
    return 0


if __name__ == "__main__":
    sys.exit(main())
