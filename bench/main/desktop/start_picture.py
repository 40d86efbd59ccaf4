#!/usr/bin/python3
"""Time from the client's process start to its first decoded live picture on the demo site.

Runs the client (given as the first argument) under its own virtual X server against the
demo server with --auto-login --standalone 1, a few times, and reads the moment of the first
picture the video output gets from the client's debug log (its own home folder, the player
category at the most detailed level, milliseconds on). The reference, measured in the same
run, is a bare ffmpeg process decoding the first picture of the same demo clip. Prints
both medians and their ratio. Needs Xvfb, ffmpeg and a warm demo clip cache (the first
start makes the clips).
    start_picture.py CLIENT [RUNS]
"""
import datetime
import json
import os
import shutil
import statistics
import subprocess
import sys
import tempfile
import time

TOP = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", ".."))
sys.path.insert(0, os.path.join(TOP, "tests", "server"))
try:
    from demo import clips  # noqa: E402
except ImportError as error:
    # The demo server needs aiohttp, which Debian's interpreter has; another python3 first
    # on PATH (a pyenv shim, say) does not.
    sys.exit("cannot load the demo server (%s); run this script with /usr/bin/python3" % error)

SERVER = os.path.join(TOP, "tests", "server", "tarn_test_server.py")
PROTECT = os.path.join(TOP, "scripts", "protect-password.py")
CACHE = os.environ.get("TARN_DEMO_CACHE", os.path.join(TOP, "build", "demo-media"))
PASSWORD = "tarnwatch-demo"
PICTURE_LINE = "Put Pic:"
LIMIT_SECONDS = 90


def start_xvfb():
    read, write = os.pipe()
    proc = subprocess.Popen(["Xvfb", "-displayfd", str(write), "-screen", "0", "1600x1000x24", "-nolisten", "tcp"],
                            pass_fds=(write,), stderr=subprocess.DEVNULL)
    os.close(write)
    with os.fdopen(read) as f:
        display = f.readline().strip()
    if not display:
        proc.kill()
        sys.exit("the virtual X server did not start")
    return proc, ":" + display


def start_demo(work):
    port_file = os.path.join(work, "port")
    log = open(os.path.join(work, "demo.log"), "w")
    proc = subprocess.Popen(["/usr/bin/python3", SERVER, "--demo", "--demo-cache", CACHE, "--port-file", port_file],
                            stdout=subprocess.DEVNULL, stderr=log)
    deadline = time.monotonic() + 300
    while not (os.path.exists(port_file) and open(port_file).read().strip()):
        if proc.poll() is not None or time.monotonic() > deadline:
            sys.exit("the demo server did not start; see %s" % log.name)
        time.sleep(0.1)
    return proc, int(open(port_file).read())


def prepare_home(home):
    """A home of the run's own: logging on for the player, and the sealed password's key."""
    config = os.path.join(home, ".config", "Ulvomark")
    os.makedirs(config)
    logs = os.path.join(home, "log")
    os.makedirs(logs)
    logging = {"Enable": True, "LogMs": True, "Buffered": False, "Path": logs,
               "Levels": {"ULVO_PLAYER": "LOG_DEBUG3"}}
    text = json.dumps(logging).replace("\\", "\\\\").replace('"', '\\"')
    with open(os.path.join(config, "Tarnwatch Client.conf"), "w") as f:
        f.write('[General]\nLoggingConfig="%s"\n' % text)
    env = dict(os.environ, HOME=home, XDG_DATA_HOME=os.path.join(home, ".local", "share"),
               XDG_CONFIG_HOME=os.path.join(home, ".config"), DBUS_SESSION_BUS_ADDRESS="disabled:")
    sealed = subprocess.run(["/usr/bin/python3", PROTECT], input=PASSWORD, capture_output=True, text=True,
                            env=env, check=True).stdout.strip()
    return env, os.path.join(logs, "tarnc.log"), sealed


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
    env, log_path, sealed = prepare_home(home)
    env["DISPLAY"] = display
    env.pop("QT_QPA_PLATFORM", None)
    started = time.time()
    proc = subprocess.Popen([client, "--host", "127.0.0.1", "--port", str(port), "--username", "admin",
                             "--password", sealed, "--auto-login", "--standalone", "1"],
                            env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    try:
        shown = first_picture_time(log_path, proc)
    finally:
        proc.terminate()
        try:
            proc.wait(10)
        except subprocess.TimeoutExpired:
            proc.kill()
            proc.wait()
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
    xvfb, display = start_xvfb()
    server = None
    done = False
    try:
        server, port = start_demo(work)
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
