"""What the start benchmarks share: the demo server, its clips and the client's sealed password.

Imported by start_picture.py and soak.py, which run with /usr/bin/python3.
"""
import json
import os
import subprocess
import sys
import time

TOP = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", ".."))
sys.path.insert(0, os.path.join(TOP, "tests", "server"))
try:
    from demo import clips  # noqa: E402,F401
except ImportError as error:
    # The demo server needs aiohttp, which Debian's interpreter has; another python3 first
    # on PATH (a pyenv shim, say) does not.
    sys.exit("cannot load the demo server (%s); run this script with /usr/bin/python3" % error)

SERVER = os.path.join(TOP, "tests", "server", "tarn_test_server.py")
PROTECT = os.path.join(TOP, "scripts", "protect-password.py")
CACHE = os.environ.get("TARN_DEMO_CACHE", os.path.join(TOP, "build", "demo-media"))
PASSWORD = "tarnwatch-demo"


def start_demo(work, *extra):
    """Starts the demo server (with the further options `extra`) with its log in `work`; returns
    the process, its port and the log's path."""
    port_file = os.path.join(work, "port")
    log = open(os.path.join(work, "demo.log"), "w")
    proc = subprocess.Popen(["/usr/bin/python3", SERVER, "--demo", "--demo-cache", CACHE, "--port-file", port_file,
                             *extra], stdout=subprocess.DEVNULL, stderr=log)
    deadline = time.monotonic() + 300
    while not (os.path.exists(port_file) and open(port_file).read().strip()):
        if proc.poll() is not None or time.monotonic() > deadline:
            sys.exit("FAIL: the demo server did not start; see %s" % log.name)
        time.sleep(0.1)
    return proc, int(open(port_file).read()), log.name


def start_xvfb(width, height):
    """A virtual X server of its own on a free display; returns the process and the display name."""
    read, write = os.pipe()
    proc = subprocess.Popen(["Xvfb", "-displayfd", str(write), "-screen", "0", "%dx%dx24" % (width, height),
                             "-nolisten", "tcp"], pass_fds=(write,), stderr=subprocess.DEVNULL)
    os.close(write)
    with os.fdopen(read) as f:
        display = f.readline().strip()
    if not display:
        proc.kill()
        sys.exit("the virtual X server did not start")
    return proc, ":" + display


def end_process(proc, seconds):
    """Asks the process to end, and kills it when it has not within the given seconds."""
    proc.terminate()
    try:
        proc.wait(seconds)
    except subprocess.TimeoutExpired:
        proc.kill()
        proc.wait()


def prepare_home(home, cache, levels=None):
    """A client home of the run's own: the player's debug log (each picture handed to display,
    milliseconds on) and the further log levels given ({category: level}), no update check off
    this machine, the given cache folder and the sealed password. Returns the client's
    environment, its log's path and the sealed password."""
    config = os.path.join(home, ".config", "Ulvomark")
    os.makedirs(config)
    logs = os.path.join(home, "log")
    os.makedirs(logs)
    logging = {"Enable": True, "LogMs": True, "Buffered": False, "Path": logs,
               "Levels": dict({"ULVO_PLAYER": "LOG_DEBUG3"}, **(levels or {}))}
    text = json.dumps(logging).replace("\\", "\\\\").replace('"', '\\"')
    with open(os.path.join(config, "Tarnwatch Client.conf"), "w") as f:
        f.write('[General]\nLoggingConfig="%s"\nUpdateServerUrl=https://127.0.0.1:1/tarnwatch/client/query\n' % text)
    env = dict(os.environ, HOME=home, XDG_DATA_HOME=os.path.join(home, ".local", "share"),
               XDG_CONFIG_HOME=os.path.join(home, ".config"), XDG_CACHE_HOME=cache,
               DBUS_SESSION_BUS_ADDRESS="disabled:")
    env.pop("QT_QPA_PLATFORM", None)
    sealed = subprocess.run(["/usr/bin/python3", PROTECT], input=PASSWORD, capture_output=True, text=True,
                            env=env, check=True).stdout.strip()
    return env, os.path.join(logs, "tarnc.log"), sealed
