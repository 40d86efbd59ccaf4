#!/usr/bin/python3
"""Memory and CPU of the client through a long session of 16 live cells on the demo site.

Runs the client (the first argument) under its own virtual X server, with a small window
manager, against the demo server, in a home of its own. It records the resident memory
(VmRSS) with the login window shown, logs in through that window, puts the live view on
the demo's 16-cell layout and samples the resident memory every 10 s for --minutes. Every
--cycle minutes of the session (3 by default) it opens five management windows from the main
menu (--apps, found through its search box as an operator would), leaves them open for a
while and closes them through their task bar buttons' menus. Then it logs out through the
user menu and reads the resident memory again 30 s later, with the login window back.
Prints the memory before login, after the first minute and at the end, the slope of every
sample after the first minute (the open windows' humps included, for the record), the floor
between window cycles (the lowest sample of each stretch without management windows) and the
growth figure: the slope of the floors after the first window cycle, when there are at least
4 of them over 6 minutes ("not measured" otherwise). The first cycle is left out of it
because it is a warm-up an operator pays once a session, a step of some 25 MB between the
floor before it and the floor after it, flat afterwards: the first opening of the windows
fills the caches later openings reuse (icons, fonts, style: a megabyte or two), and the live
cells, held up while the GUI thread builds the windows, come out of it holding a few more
picture buffers of their streams' sizes (8 MB at 1080p), which later cycles do not add to.
For the record it also prints the slope of every floor, the first cycle's included,
the first cycle's step in MB, and the floors' slope over the last minutes.
Then the memory after logout beside the figure before login, and the process CPU per shown
picture (pictures handed to display, counted from the client's debug log) beside the
headless player's: the media engine alone (bench_media_player --url) playing the same 16
demo streams in 16 processes at the same time, during the wait after logout.
    soak.py CLIENT [--minutes N | --quick] [--cycle MINUTES] [--apps NAME,...]
            [--player BENCH_MEDIA_PLAYER] [--trim] [--heap] [--wrap CMD] [--keep]
--minutes defaults to 30; --quick runs 3, the windows opening once, after the first minute:
too short for a growth figure. scripts/bench-report.sh runs --minutes 20 --cycle 2.5 --heap (eight
floors over eighteen minutes or so, seven of them after the first cycle over some fifteen
minutes: a cycle takes about 80 s, and a stretch shorter than half a minute after it gives
no floor). --heap reads the allocator's figures through gdb at the end of each
stretch without windows: the main arena's and all arenas' bytes in use (live data) beside the
bytes they hold from the system (in use and kept free for reuse). --trim also calls malloc_trim(0) in the client after logout (through
gdb) and reads the memory again: what it gives back was free memory the allocator kept.
--wrap runs the client under a heap profiler, e.g. --wrap='heaptrack -o FILE', and ends it
with SIGKILL after the logout reading, so the profile's "leaked" memory is what the
logged-out client still held. Needs Xvfb, openbox, xdotool and a warm demo clip cache (the
first start makes the clips). Run it with /usr/bin/python3 (the demo server needs aiohttp).
"""
import argparse
import glob
import os
import shlex
import shutil
import subprocess
import sys
import tempfile
import threading
import time

from demo_site import CACHE, TOP, clips, end_process, prepare_home, start_demo, start_xvfb  # noqa: E402

PICTURE_LINE = b"Put Pic:"
STREAM_LINE = "live stream of camera"
WIDTH, HEIGHT = 1920, 1080
SAMPLE_SECONDS = 10
AFTER_LOGOUT_SECONDS = 30
GROWTH_GOAL_MB_PER_MINUTE = 1.0
# Growth is judged by the floors after the first window cycle only with this many of them over
# this many minutes: fewer say nothing of a slope.
GROWTH_FLOORS = 4
GROWTH_SPAN_MINUTES = 6
LOGOUT_GOAL_MB = 100.0
CELLS = 16
# The floor between window cycles is read from this long after a cycle's windows closed: the
# client hands back what they freed five seconds after the last of them went.
FLOOR_SETTLE_MINUTES = 0.25
# A stretch between cycles gives a floor only when it lasts this long after settling.
FLOOR_MIN_MINUTES = 0.5
# The floor's slope over the session's last minutes, beside the whole session's: whether it
# levels off.
FLOOR_TAIL_MINUTES = 6
# Management windows of the demo site, by the names the main menu's search box finds.
APPS = ("IP Camera", "User", "System", "Stowhold", "I/O Module")
# How long the windows of a cycle stay open, in seconds.
WINDOWS_OPEN_SECONDS = 20
# The task bar's window buttons: 62 px wide from x 121, Live View's first.
TASK_BUTTON_X, TASK_BUTTON_WIDTH = 121, 62
# The demo's desktop opens with two windows (Live View and one more): the management windows'
# buttons follow theirs.
FIRST_APP_BUTTON = 2
# The grey of a task bar button's menu.
MENU_GREY = 244
TICKS = os.sysconf("SC_CLK_TCK")


def fail(message, work=None):
    if work:
        message += " (files kept in %s)" % work
    sys.exit("FAIL: " + message)


def start_display(work):
    xvfb, display = start_xvfb(WIDTH, HEIGHT)
    # A window manager, as the screen script has: frames and placement as an operator sees them,
    # so the positions clicked below are the ones it uses.
    ready = os.path.join(work, "wm-ready")
    wm = subprocess.Popen(["openbox", "--sm-disable", "--startup", "touch " + ready],
                          env=dict(os.environ, DISPLAY=display), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    for _ in range(100):
        if os.path.exists(ready):
            break
        time.sleep(0.1)
    return xvfb, wm, display


class PictureCounter:
    """Counts picture lines in the client's log as it grows, across the log's rotations:
    the open file is read to its end before the new one is opened."""

    def __init__(self, path):
        self.path = path
        self.file = None
        self.rest = b""
        self.count = 0

    def poll(self):
        if self.file is None:
            if not os.path.exists(self.path):
                return self.count
            self.file = open(self.path, "rb")
        while True:
            self._read()
            try:
                moved = os.stat(self.path).st_ino != os.fstat(self.file.fileno()).st_ino
            except FileNotFoundError:
                moved = False
            if not moved:
                return self.count
            self._read()
            self.file.close()
            self.file = open(self.path, "rb")
            self.rest = b""

    def _read(self):
        data = self.rest + self.file.read()
        cut = data.rfind(b"\n") + 1
        self.count += data[:cut].count(PICTURE_LINE)
        self.rest = data[cut:]


def rss_mb(pid):
    with open("/proc/%d/status" % pid) as f:
        for line in f:
            if line.startswith("VmRSS:"):
                return int(line.split()[1]) / 1024.0
    return 0.0


def rss_parts(pid):
    """Anonymous (heap, stacks) and file-backed (code, fonts) resident memory, in MB."""
    parts = {}
    with open("/proc/%d/status" % pid) as f:
        for line in f:
            key = line.split(":")[0]
            if key in ("RssAnon", "RssFile", "RssShmem"):
                parts[key] = int(line.split()[1]) / 1024.0
    return "anonymous %.0f, file %.0f, shared %.0f MB" % (parts.get("RssAnon", 0), parts.get("RssFile", 0),
                                                         parts.get("RssShmem", 0))


ARENA_HEAP_BYTES = 64 << 20
# Lines of the mapping changes printed for the first cycle and for the logout.
MAPPING_LINES = 12
KINDS = ("main heap", "thread arenas", "thread stacks", "other anonymous", "files", "shared")


def mappings(pid):
    """The process's mappings from /proc/PID/smaps as (begin, end, permissions, name, resident
    KB), or None when the process is gone."""
    result = []
    try:
        with open("/proc/%d/smaps" % pid) as f:
            for line in f:
                head = line.split(None, 5)
                if "-" in head[0] and len(head) >= 5 and not head[0].endswith(":"):
                    begin, end = (int(v, 16) for v in head[0].split("-"))
                    result.append([begin, end, head[1], head[5].strip() if len(head) > 5 else "", 0])
                elif line.startswith("Rss:") and result:
                    result[-1][4] = int(line.split()[1])
    except OSError:
        return None
    return result


def mapping_kind(begin, end, permissions, name):
    if name == "[heap]":
        return "main heap"
    if name.startswith("/dev/shm") or name.startswith("/SYSV") or "(deleted)" in name and "memfd" in name:
        return "shared"
    if name and not name.startswith("["):
        return "files"
    if name:
        return "other anonymous"
    if begin % ARENA_HEAP_BYTES == 0 and "w" in permissions:
        return "thread arenas"
    if end - begin == 8 << 20:
        return "thread stacks"
    return "other anonymous"


def rss_kinds(maps):
    """Resident memory by kind, in MB, of mappings(): glibc's main heap, the heaps of its
    thread arenas (anonymous mappings that start on their 64 MB boundary), thread stacks
    (8 MB anonymous), other anonymous mappings (blocks of their own, such as pictures, and
    the libraries' buffers), file-backed mappings and shared memory."""
    if maps is None:
        return None
    kinds = dict.fromkeys(KINDS, 0.0)
    arenas = 0
    for begin, end, permissions, name, rss in maps:
        kind = mapping_kind(begin, end, permissions, name)
        kinds[kind] += rss / 1024.0
        arenas += kind == "thread arenas"
    kinds["arena heaps"] = arenas
    return kinds


def mapping_changes(before, after, count):
    """What grew between two readings of mappings(), largest first: mappings at the same start
    by their resident growth (the main heap grows at its end), new ones whole, and those that
    went as lost; mappings of one kind and size that came or went together are summed in one
    line, thread stacks so."""
    old = {m[0]: m for m in before}
    new = {m[0]: m for m in after}
    groups = {}

    def add(m, delta, change):
        kind = mapping_kind(m[0], m[1], m[2], m[3])
        key = (change, kind, m[3], (m[1] - m[0]) if change != "grown" else m[0])
        group = groups.setdefault(key, [0, 0])
        group[0] += delta
        group[1] += 1

    for key, m in new.items():
        if key not in old:
            add(m, m[4], "new")
        elif m[4] != old[key][4]:
            add(m, m[4] - old[key][4], "grown")
    for key, m in old.items():
        if key not in new:
            add(m, -m[4], "gone")
    lines = []
    for (change, kind, name, size_or_start), (delta, number) in sorted(groups.items(), key=lambda g: -abs(g[1][0])):
        if len(lines) >= count or not delta:
            break
        where = ("%d x %.1f MB" % (number, size_or_start / 2.0 ** 20) if change != "grown"
                 else "at %x" % size_or_start)
        lines.append("  %+8.1f MB  %-5s %-15s %s %s" % (delta / 1024.0, change, kind, where, name))
    return lines


def cpu_seconds(pid):
    with open("/proc/%d/stat" % pid) as f:
        fields = f.read().rsplit(")", 1)[1].split()
    return (int(fields[11]) + int(fields[12])) / TICKS


def threads(pid):
    return len(os.listdir("/proc/%d/task" % pid))


class Screen:
    def __init__(self, display, work):
        self.env = dict(os.environ, DISPLAY=display)
        self.work = work

    def xdotool(self, *args):
        return subprocess.run(["xdotool"] + [str(a) for a in args], env=self.env, capture_output=True,
                              text=True).stdout

    def click(self, x, y, button=1):
        self.xdotool("mousemove", x, y, "click", str(button))

    def open_app(self, geometry, name):
        """Opens the app named `name` from the main menu: its search box keeps only the
        matching icons, so the first place is the app's wherever the menu's order puts it (the
        menu's grid of 152 x 136 icons, at most 8 a row, centred with the margins it computes
        from its width, its first row 51 px below the task bar)."""
        x, y, w, _ = geometry
        margin = max(w // 10, 80)
        columns = min((w - margin * 2 - 48) // 152, 8)
        side = (w - columns * 152) // 2
        self.click(x + 67, y + 20)
        time.sleep(1.5)
        self.click(x + w - 135, y + 20)
        self.xdotool("key", "ctrl+a", "BackSpace")
        self.xdotool("type", "--delay", "40", name)
        time.sleep(1.5)
        self.click(x + side + 76, y + 40 + 51 + 68)

    def column(self, x):
        """The screen's column of pixels at x, grey levels from the top."""
        return subprocess.run(["ffmpeg", "-loglevel", "error", "-f", "x11grab", "-video_size", "%dx%d" % (WIDTH, HEIGHT),
                               "-i", self.env["DISPLAY"], "-frames:v", "1", "-vf", "crop=1:%d:%d:0" % (HEIGHT, x),
                               "-f", "rawvideo", "-pix_fmt", "gray", "-"], env=self.env, capture_output=True,
                              timeout=20).stdout

    def close_app(self, geometry, place):
        """Closes the window whose task bar button is the place-th (Live View's is 0) through
        the button's menu, which drops below the button and whose last entry is Close: the
        menu's grey runs down its left padding to its bottom, 6 px below that entry's 28."""
        x, y, _, _ = geometry
        left = x + TASK_BUTTON_X + place * TASK_BUTTON_WIDTH
        self.click(left + TASK_BUTTON_WIDTH // 2, y + 20, 3)
        time.sleep(1.0)
        column = self.column(left + 12)
        top = y + 42
        while top < len(column) and abs(column[top] - MENU_GREY) > 3:
            top += 1
        bottom = top
        while bottom < len(column) and abs(column[bottom] - MENU_GREY) <= 3:
            bottom += 1
        if bottom - top < 30:
            self.xdotool("key", "Escape")
            return False
        self.click(left + TASK_BUTTON_WIDTH // 2 + 19, bottom - 6 - 14)
        return True

    def window(self, limit):
        """The client's visible top window as x, y, width, height (xwininfo: the position
        inside the window manager's frame)."""
        deadline = time.monotonic() + limit
        while time.monotonic() < deadline:
            ids = self.xdotool("search", "--onlyvisible", "--name", "^Tarnwatch Client").split()
            if ids:
                info = subprocess.run(["xwininfo", "-id", ids[-1]], env=self.env, capture_output=True,
                                      text=True).stdout
                values = {}
                for line in info.splitlines():
                    key, _, value = line.strip().partition(":")
                    values[key] = value.strip()
                try:
                    return (int(values["Absolute upper-left X"]), int(values["Absolute upper-left Y"]),
                            int(values["Width"]), int(values["Height"]))
                except (KeyError, ValueError):
                    pass
            time.sleep(0.3)
        return None

    def shot(self, name):
        subprocess.run(["ffmpeg", "-loglevel", "error", "-y", "-f", "x11grab", "-video_size",
                        "%dx%d" % (WIDTH, HEIGHT), "-i", self.env["DISPLAY"], "-frames:v", "1",
                        os.path.join(self.work, name + ".png")], env=self.env, timeout=20)


def demo_lines(path, text):
    with open(path, errors="replace") as f:
        return sum(text in line for line in f)


def wait_demo(path, text, count, limit, proc):
    deadline = time.monotonic() + limit
    while time.monotonic() < deadline:
        if demo_lines(path, text) >= count:
            return True
        if proc.poll() is not None:
            return False
        time.sleep(0.3)
    return False


def slope(points):
    """Least-squares slope of (minute, MB) points."""
    n = len(points)
    if n < 2:
        return None
    mx = sum(p[0] for p in points) / n
    my = sum(p[1] for p in points) / n
    den = sum((p[0] - mx) ** 2 for p in points)
    return sum((p[0] - mx) * (p[1] - my) for p in points) / den if den else None


def floors(samples, spans, settle):
    """The lowest sample of each stretch between window cycles (from `settle` minutes after a
    cycle's windows closed, while the freed memory goes back, to the next cycle's opening), as
    (minute, MB): what the session holds without the management windows, cycle after cycle."""
    bounds = [(1.0, spans[0][0])] if spans else []
    for n, (_, closed) in enumerate(spans):
        bounds.append((closed + settle, spans[n + 1][0] if n + 1 < len(spans) else float("inf")))
    result = []
    for begin, end in bounds:
        inside = [s for s in samples if begin <= s[0] < end]
        # A stretch cut short by the session's end holds pictures the pool has not handed
        # back yet: its lowest sample is no floor.
        if inside and inside[-1][0] - begin >= FLOOR_MIN_MINUTES:
            result.append(min(inside, key=lambda s: s[1]))
    return result


def start_reference(player, port, seconds):
    """The engine alone on the 16 cells' streams: the demo gives the 16-cell layout's
    cameras its live clips in turn; each stream plays in its own process, all at once, as
    the client's cells do. It runs while the logged-out client waits at its login window,
    which then uses no CPU of note."""
    procs = []
    for n in range(CELLS):
        clip = clips.LIVE[n % len(clips.LIVE)]
        query = "file=%s&fps=%d&codec=%s" % (clips.live_file(clip), clip.fps, "H264" if clip.codec == "h264" else "H265")
        query += "%3BPCMU" if clip.audio else "&audio=0"
        url = "http://127.0.0.1:%d/media/live?%s" % (port, query)
        procs.append(subprocess.Popen([player, "--url", url, "--seconds", str(seconds)],
                                      env=dict(os.environ, QT_QPA_PLATFORM="offscreen"),
                                      stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True))
    return procs, seconds


def reference_result(started):
    """Pictures and CPU seconds of the headless streams, summed."""
    procs, seconds = started
    frames, cpu = 0, 0.0
    for p in procs:
        out = p.communicate(timeout=seconds + 120)[0]
        for line in out.splitlines():
            if line.startswith("engine") and "frames" in line:
                parts = line.split()
                frames += int(parts[parts.index("frames") + 1])
                cpu += float(parts[parts.index("cpu") + 1])
    return frames, cpu


def find_player(client):
    for top in (os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(client)))),
                os.path.join(TOP, "build", "bench")):
        found = glob.glob(os.path.join(top, "bench", "media", "src", "bench_media_player"))
        if found:
            return found[0]
    return None


def client_pid(top, name, limit=60):
    """The client's process under a wrapper (a heap profiler, say): the first descendant of
    that name."""
    deadline = time.monotonic() + limit
    while time.monotonic() < deadline:
        todo = [top]
        while todo:
            pid = todo.pop()
            try:
                if os.path.basename(os.readlink("/proc/%d/exe" % pid)) == name:
                    return pid
                with open("/proc/%d/task/%d/children" % (pid, pid)) as f:
                    todo += [int(c) for c in f.read().split()]
            except OSError:
                pass
        time.sleep(0.2)
    fail("no %s process under the wrapper" % name)


def allocator_figures(pid, work):
    """The client's allocator read through gdb (malloc_stats into its error output): the main
    arena's bytes held from the system and in use, and all arenas' (mmapped blocks included),
    in MB, or None when they could not be read (gdb cannot call into a client whose program
    file was replaced since it started, say: an earlier reading is then not read again)."""
    out = os.path.join(work, "client.out")
    before = os.path.getsize(out)
    subprocess.run(["gdb", "-p", str(pid), "-batch", "-ex", "call (void)malloc_stats()"], capture_output=True,
                   timeout=120)
    time.sleep(0.5)
    with open(out, errors="replace") as f:
        f.seek(before)
        text = f.read()
    last = text.rfind("Arena 0:")
    if last < 0:
        return None
    block = text[last:]
    numbers = []
    for line in block.splitlines():
        if "=" in line and ("system bytes" in line or "in use bytes" in line):
            numbers.append(int(line.split("=")[1]) / 2.0 ** 20)
    # Arena 0's two lines first, the totals' two last.
    if len(numbers) < 4:
        return None
    return {"main held": numbers[0], "main in use": numbers[1], "all held": numbers[-2], "all in use": numbers[-1],
            "arenas": block.count("Arena ")}


def malloc_stats(pid, work, trim=False):
    """The client's allocator figures (printed by malloc_stats into its error output, through
    gdb): arenas, bytes it holds from the system and bytes in use; with trim it is then asked
    to give back what it holds free: what stays resident after it is memory in use."""
    commands = ["-ex", "call (void)malloc_stats()"]
    if trim:
        commands += ["-ex", "call (int)malloc_trim(0)"]
    subprocess.run(["gdb", "-p", str(pid), "-batch"] + commands, capture_output=True, timeout=120)
    time.sleep(0.5)
    with open(os.path.join(work, "client.out"), errors="replace") as f:
        text = f.read()
    last = text.rfind("Arena 0:")
    if last < 0:
        return "allocator figures not read"
    block = text[last:]
    arenas = block.count("Arena ")
    total = block[block.find("Total (incl. mmap)"):]
    numbers = [int(line.split("=")[1]) for line in total.splitlines()[1:3] if "=" in line]
    if len(numbers) < 2:
        return "allocator figures not read"
    return "%d arenas, %.0f MB held from the system, %.0f MB in use" % (arenas, numbers[0] / 2.0 ** 20,
                                                                      numbers[1] / 2.0 ** 20)


def session(args, work, display, port, demo_log):
    screen = Screen(display, work)
    env, log_path, sealed = prepare_home(os.path.join(work, "home"), os.path.join(work, "home", ".cache"))
    env["DISPLAY"] = display
    # No automatic login: the login window stays up, filled in, for the first reading.
    proc = subprocess.Popen(args.wrap + [args.client, "--host", "127.0.0.1", "--port", str(port), "--username", "admin",
                             "--password", sealed], env=env, stdout=open(os.path.join(work, "client.out"), "w"),
                            stderr=subprocess.STDOUT)
    pid = client_pid(proc.pid, os.path.basename(args.client)) if args.wrap else proc.pid
    try:
        return measure(args, screen, proc, pid, log_path, demo_log, work, port)
    finally:
        if args.wrap:
            # A heap profiler then records what was still held after the logout, not what a
            # closing program frees on its way out.
            try:
                os.kill(pid, 9)
            except OSError:
                pass
            try:
                proc.wait(600)
            except subprocess.TimeoutExpired:
                pass
        if proc.poll() is None:
            end_process(proc, 15)


class WindowCycles(threading.Thread):
    """Beside the sampling: every `period` seconds of the session the management windows open
    one after another, stay open a while and close again, the last opened first. A cycle that
    would not end before the session's end is not begun. The first cycle's screens are kept."""

    def __init__(self, screen, geometry, apps, period, start, end, before_cycle=None):
        super().__init__(daemon=True)
        self.screen, self.geometry, self.apps = screen, geometry, apps
        self.period, self.start_time, self.end = period, start, end
        # Called at the end of each stretch without management windows, before a cycle opens.
        self.before_cycle = before_cycle
        self.done = 0
        self.closed = 0
        # (opened, closed) of each cycle, in minutes of the session.
        self.spans = []

    def run(self):
        if not self.apps or self.period <= 0:
            return
        length = len(self.apps) * 6 + WINDOWS_OPEN_SECONDS + len(self.apps) * 3
        at = self.start_time + self.period
        while at + length < self.end:
            time.sleep(max(0.0, at - time.monotonic()))
            if self.before_cycle:
                self.before_cycle()
            opened = (time.monotonic() - self.start_time) / 60.0
            for name in self.apps:
                self.screen.open_app(self.geometry, name)
                time.sleep(4)
            if self.done == 0:
                self.screen.shot("cycle-open")
            time.sleep(WINDOWS_OPEN_SECONDS)
            closed = 0
            for place in range(FIRST_APP_BUTTON + len(self.apps) - 1, FIRST_APP_BUTTON - 1, -1):
                closed += self.screen.close_app(self.geometry, place)
                time.sleep(2)
            self.closed += closed
            self.spans.append((opened, (time.monotonic() - self.start_time) / 60.0))
            # The pointer goes back over the live view's side, off the task bar.
            x, y, _, h = self.geometry
            self.screen.xdotool("mousemove", x + 60, y + h - 40)
            if self.done == 0:
                self.screen.shot("cycle-closed")
            self.done += 1
            at += self.period


def measure(args, screen, proc, pid, log_path, demo_log, work, port):
    result = {}
    if not screen.window(90):
        fail("no login window", work)
    # The login window's own start (fonts, styles, the server list) settles first.
    time.sleep(10)
    result["before"] = rss_mb(pid)
    result["maps_before"] = mappings(pid)
    result["parts_before"] = rss_parts(pid)
    result["threads_before"] = threads(pid)
    screen.shot("1-login")
    screen.xdotool("key", "Return")
    if not wait_demo(demo_log, "login of 'admin' accepted", 1, 90, proc):
        fail("the client did not log in", work)
    # The desktop opens the live view on its default layout; its streams mark it up.
    if not wait_demo(demo_log, STREAM_LINE, 4, 90, proc):
        fail("the live view asked for no streams", work)
    time.sleep(5)
    geometry = screen.window(30)
    if not geometry:
        fail("no desktop window", work)
    x, y, w, h = geometry
    screen.shot("2-desktop")
    seen = demo_lines(demo_log, STREAM_LINE)
    # The layout list under the Layout Management button, then "All areas" (the 16 cells),
    # first in the list's name order.
    screen.click(x + args.layout_list[0], y + args.layout_list[1])
    time.sleep(1.5)
    screen.click(x + args.layout_16[0], y + args.layout_16[1])
    if not wait_demo(demo_log, STREAM_LINE, seen + CELLS - 4, 90, proc):
        screen.shot("3-layout-failed")
        fail("the 16-cell layout did not ask for its streams", work)
    screen.xdotool("mousemove", x + 60, y + h - 40)
    time.sleep(5)
    screen.shot("3-16-cells")

    counter = PictureCounter(log_path)
    start = time.monotonic()
    samples = []
    kinds = {}
    # The mappings of each sample up to the second cycle: what the first cycle leaves behind
    # is read from them (the whole session's would take hundreds of MB here).
    maps = {}
    marks = {}
    end = start + args.minutes * 60
    next_sample = start
    heap = []

    def read_heap():
        figures = allocator_figures(pid, work)
        if figures:
            heap.append(((time.monotonic() - start) / 60.0, figures))

    cycles = WindowCycles(screen, (x, y, w, h), args.apps, args.cycle * 60, start, end,
                          read_heap if args.heap else None)
    cycles.start()
    while True:
        now = time.monotonic()
        if proc.poll() is not None:
            fail("the client ended during the session", work)
        pictures = counter.poll()
        if now >= next_sample:
            minute = (now - start) / 60.0
            samples.append((minute, rss_mb(pid)))
            reading = mappings(pid)
            kinds[minute] = rss_kinds(reading)
            if len(cycles.spans) < 2:
                maps[minute] = reading
            if "first" not in marks and minute >= 1.0:
                marks["first"] = (now, cpu_seconds(pid), pictures, samples[-1][1])
            next_sample += SAMPLE_SECONDS
        if now >= end:
            break
        time.sleep(1.0)
    cycles.join()
    if args.heap:
        read_heap()
    result["heap"] = heap
    result["cycles"] = cycles.done
    result["spans"] = cycles.spans
    result["closed"] = cycles.closed
    pictures = counter.poll()
    last = (time.monotonic(), cpu_seconds(pid), pictures, rss_mb(pid))
    result["threads_session"] = threads(pid)
    if args.trim:
        result["heap_session"] = malloc_stats(pid, work)
    screen.shot("4-end")
    first = marks.get("first", (start, 0.0, 0, samples[0][1]))
    result["first"] = first[3]
    result["end"] = last[3]
    result["growth"] = slope([s for s in samples if s[0] >= 1.0])
    result["window_seconds"] = last[0] - first[0]
    result["cpu"] = last[1] - first[1]
    result["pictures"] = last[2] - first[2]
    result["samples"] = samples
    result["kinds"] = kinds
    result["maps"] = maps

    # Logout: the user menu is the task bar's fourth button from the right; its logout entry
    # is the second one, below Options.
    geometry = screen.window(10) or (x, y, w, h)
    x, y, w, h = geometry
    screen.click(x + w - 172, y + 19)
    time.sleep(2)
    screen.shot("5-user-menu")
    screen.click(x + w - 80, y + 40 + 36 + 39 + 18)
    # The demo server does not say when a session ends: the pictures stopping does.
    deadline = time.monotonic() + 60
    still_since, count = time.monotonic(), counter.poll()
    while time.monotonic() - still_since < 5:
        if time.monotonic() > deadline or proc.poll() is not None:
            screen.shot("6-logout-failed")
            fail("the client did not log out (its pictures go on)", work)
        time.sleep(0.5)
        if counter.poll() != count:
            still_since, count = time.monotonic(), counter.count
    logged_out = time.monotonic()
    reference = start_reference(args.player, port, args.reference_seconds) if args.player else None
    time.sleep(max(0.0, logged_out + AFTER_LOGOUT_SECONDS - time.monotonic()))
    screen.shot("6-after-logout")
    result["after"] = rss_mb(pid)
    result["maps_after"] = mappings(pid)
    result["parts_after"] = rss_parts(pid)
    result["threads_after"] = threads(pid)
    if args.trim:
        result["heap_after"] = malloc_stats(pid, work, trim=True)
        time.sleep(2)
        result["trimmed"] = rss_mb(pid)
    result["reference"] = reference_result(reference) if reference else None
    return result


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("client")
    parser.add_argument("--minutes", type=float, default=30)
    parser.add_argument("--player", help="bench_media_player of an optimised tree (default: beside the client)")
    parser.add_argument("--reference-seconds", type=int, default=25,
                        help="length of the headless player's run (within the 30 s after logout)")
    parser.add_argument("--quick", action="store_true",
                        help="3 minutes, the windows once after the first (no growth figure)")
    parser.add_argument("--cycle", type=float, default=3, metavar="MINUTES",
                        help="minutes between the openings of the management windows (0: none)")
    parser.add_argument("--apps", default=",".join(APPS), help="the management windows, by main-menu name")
    parser.add_argument("--keep", action="store_true", help="keep the run's folder (logs, screenshots)")
    parser.add_argument("--trim", action="store_true",
                        help="after logout also call malloc_trim in the client (gdb) and read RSS again")
    parser.add_argument("--heap", action="store_true",
                        help="read the allocator's figures (gdb) at the end of each stretch without windows")
    parser.add_argument("--wrap", default="", metavar="COMMAND",
                        help="a command put before the client, e.g. --wrap='heaptrack -o FILE'")
    parser.add_argument("--layout-list", type=int, nargs=2, default=(99, 360), metavar=("X", "Y"))
    parser.add_argument("--layout-16", type=int, nargs=2, default=(55, 398), metavar=("X", "Y"))
    args = parser.parse_args()
    args.wrap = shlex.split(args.wrap)
    if (args.trim or args.heap) and not shutil.which("gdb"):
        sys.exit("--trim and --heap need gdb")
    if args.quick:
        args.minutes = 3
        args.cycle = 1
    args.apps = [a for a in args.apps.split(",") if a]
    for tool in ("Xvfb", "openbox", "xdotool", "xwininfo", "ffmpeg"):
        if not shutil.which(tool):
            print("SKIP: %s is not installed" % tool)
            return 0
    args.player = args.player or find_player(args.client)
    work = tempfile.mkdtemp(prefix="bench-soak-")
    xvfb, wm, display = start_display(work)
    server = None
    try:
        server, port, demo_log = start_demo(work)
        r = session(args, work, display, port, demo_log)
    finally:
        if server:
            server.terminate()
            server.wait()
        wm.terminate()
        wm.wait()
        xvfb.terminate()
        xvfb.wait()
    if not args.keep:
        shutil.rmtree(work, ignore_errors=True)
    print("soak: %d live cells on the demo site for %.1f minutes, RSS every %d s (threads: %d at login window,"
          " %d in session, %d after logout)" % (CELLS, args.minutes, SAMPLE_SECONDS, r["threads_before"],
                                                 r["threads_session"], r["threads_after"]))
    print("management windows (%s) opened and closed every %g minutes: %d cycles, %d windows closed"
          % (", ".join(args.apps), args.cycle, r["cycles"], r["closed"]))
    print("RSS before login (login window shown): %.1f MB (%s)" % (r["before"], r["parts_before"]))
    print("RSS after the first minute: %.1f MB" % r["first"])
    print("RSS at the end: %.1f MB" % r["end"])
    # Every sample's slope rides the humps of the open windows and the pool handing its
    # pictures back: it is printed for the record, and growth is judged by the floor between
    # window cycles alone, over enough of them to mean something.
    growth = r["growth"]
    print("RSS slope of every sample after the first minute: %s MB per minute (least squares of %d samples, the"
          " windows' humps included)" % ("-" if growth is None else "%.2f" % growth,
                                         len([s for s in r["samples"] if s[0] >= 1.0])))
    low = floors([s for s in r["samples"] if s[0] >= 1.0], r["spans"], FLOOR_SETTLE_MINUTES)
    # The first cycle's one-time warm-up is a step between the floor before it and the floors
    # after it: growth is the slope of the floors after it.
    warm = [p for p in low if r["spans"] and p[0] > r["spans"][0][1]]
    span = warm[-1][0] - warm[0][0] if len(warm) >= 2 else 0.0
    if len(warm) >= GROWTH_FLOORS and span >= GROWTH_SPAN_MINUTES:
        floor_growth = slope(warm)
        print("RSS growth, floor between window cycles after the first cycle: %.2f MB per minute (least squares of %d"
              " floors over %.1f minutes)  goal: under %.0f MB per minute  %s"
              % (floor_growth, len(warm), span, GROWTH_GOAL_MB_PER_MINUTE,
                 "met" if floor_growth < GROWTH_GOAL_MB_PER_MINUTE else "not met"))
    else:
        print("RSS growth, floor between window cycles after the first cycle: not measured (%d floors over %.1f"
              " minutes; it needs %d over %d minutes or more: --minutes 14 --cycle 2.5, say)"
              % (len(warm), span, GROWTH_FLOORS, GROWTH_SPAN_MINUTES))
    if warm and low[0][0] < r["spans"][0][0]:
        print("first window cycle's step: %+.0f MB (floor %.0f MB at minute %.1f before it, %.0f MB at minute %.1f"
              " after it)" % (warm[0][1] - low[0][1], low[0][1], low[0][0], warm[0][1], warm[0][0]))
    if len(low) >= 2:
        tail = [p for p in low if p[0] >= low[-1][0] - FLOOR_TAIL_MINUTES]
        print("RSS floor between window cycles: %.0f MB (minute %.1f) to %.0f MB (minute %.1f): %.2f MB per minute"
              " (least squares of %d floors, the first cycle's step included), %s MB per minute over the last %d"
              " minutes"
              % (low[0][1], low[0][0], low[-1][1], low[-1][0], slope(low), len(low),
                 "-" if slope(tail) is None else "%.2f" % slope(tail), FLOOR_TAIL_MINUTES))
        print("floors (minute MB): " + " ".join("%.1f:%.0f" % p for p in low))
        first, last = r["kinds"].get(low[0][0]), r["kinds"].get(low[-1][0])
        if first and last:
            print("RSS by kind, first floor to last floor (MB): " + ", ".join(
                "%s %.0f to %.0f" % (k, first[k], last[k]) for k in KINDS)
                  + " (arena heaps: %d to %d)" % (first["arena heaps"], last["arena heaps"]))
        # File-backed pages go when the machine runs short and come back when used: the
        # anonymous part is what the session itself holds.
        anonymous = [(p[0], r["kinds"].get(p[0])) for p in low if r["kinds"].get(p[0])]
        print("anonymous at each floor (minute: main heap + thread arenas + other anonymous MB): " + " ".join(
            "%.1f:%.0f+%.0f+%.0f" % (m, k["main heap"], k["thread arenas"], k["other anonymous"]) for m, k in anonymous))
    heap = r["heap"]
    if heap:
        # Held but not in use is memory the allocator keeps for reuse; in use is live data.
        print("allocator at the end of each stretch without windows (minute: main arena in use/held, all arenas in"
              " use/held MB, arenas): " + " ".join(
                  "%.1f:%.1f/%.1f,%.1f/%.1f,%d" % (m, f["main in use"], f["main held"], f["all in use"], f["all held"],
                                                   f["arenas"]) for m, f in heap))
        if len(heap) >= 2:
            for key in ("main in use", "main held", "all in use", "all held"):
                print("  %s: %.1f to %.1f MB, %s MB per minute (least squares)"
                      % (key, heap[0][1][key], heap[-1][1][key],
                         "-" if slope([(m, f[key]) for m, f in heap]) is None
                         else "%.3f" % slope([(m, f[key]) for m, f in heap])))
    # The mappings the first cycle left: its windows' one-off caches and any pool that grew
    # with them show here by size and name (an 8 MB stack per thread, say).
    if r["spans"]:
        opened = r["spans"][0][0]
        ahead = [m for m in r["maps"] if m < opened and r["maps"][m]]
        behind = [p for p in floors([s for s in r["samples"] if s[0] in r["maps"]], r["spans"][:2],
                                    FLOOR_SETTLE_MINUTES) if p[0] > opened][:1]
        if ahead and behind:
            print("mappings from minute %.1f (before the first cycle) to minute %.1f (the floor after it),"
                  " resident growth:" % (max(ahead), behind[0][0]))
            print("\n".join(mapping_changes(r["maps"][max(ahead)], r["maps"][behind[0][0]], MAPPING_LINES)))
    diff = r["after"] - r["before"]
    print("RSS after logout (login window, %d s): %.1f MB, %+.1f MB against before login  goal: within %.0f MB  %s"
          % (AFTER_LOGOUT_SECONDS, r["after"], diff, LOGOUT_GOAL_MB, "met" if diff <= LOGOUT_GOAL_MB else "not met"))
    print("RSS after logout: " + r["parts_after"])
    if r["maps_before"] and r["maps_after"]:
        print("mappings from before login to after logout, resident growth:")
        print("\n".join(mapping_changes(r["maps_before"], r["maps_after"], MAPPING_LINES)))
    if "trimmed" in r:
        print("allocator at the end of the session: " + r["heap_session"])
        print("allocator after logout: " + r["heap_after"])
        print("RSS after logout and malloc_trim(0): %.1f MB, %+.1f MB against before login"
              % (r["trimmed"], r["trimmed"] - r["before"]))
    ours = r["cpu"] * 1000.0 / r["pictures"] if r["pictures"] else None
    print("client: %d pictures shown in %.0f s, %.1f s CPU: %s ms CPU per shown picture"
          % (r["pictures"], r["window_seconds"], r["cpu"], "-" if ours is None else "%.2f" % ours))
    ref = r["reference"]
    if ref and ref[0]:
        theirs = ref[1] * 1000.0 / ref[0]
        print("reference: headless player (engine alone, %d streams, %d s): %d pictures, %.1f s CPU: %.2f ms CPU"
              " per picture" % (CELLS, args.reference_seconds, ref[0], ref[1], theirs))
        if ours is not None:
            print("ratio: %.2f" % (ours / theirs))
    else:
        print("reference: headless player not measured (no bench_media_player; give --player)")
    print("samples (minute MB): " + " ".join("%.1f:%.0f" % s for s in r["samples"]))
    return 0


if __name__ == "__main__":
    sys.exit(main())
