#!/usr/bin/env python3
"""Runs each test class of a build tree several times at once on a loaded machine and prints
the classes and rows that failed, with what each run said. Run through scripts/stress-tests.sh.

A test that passes alone but fails under load waits for something that only usually comes
first, or shares a port, file or process with another test. Copies of one class run side by
side (so that two copies meet on anything they share), the pool keeps twice as many tests
as cores busy, and as many busy loops as cores compete with them. --cores pins all of it to
a few cores, to stand for a small CI machine on a large one.
"""
import argparse
import collections
import json
import os
import random
import re
import signal
import subprocess
import sys
import tempfile
import threading
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from test_failures import explain  # noqa: E402


def load_tests(tree):
    out = subprocess.run(["ctest", "--show-only=json-v1"], cwd=tree, check=True,
                         capture_output=True, text=True).stdout
    tests = []
    for t in json.loads(out)["tests"]:
        props = {p["name"]: p["value"] for p in t.get("properties", [])}
        if "command" not in t:
            continue
        tests.append({
            "name": t["name"],
            "command": t["command"],
            "cwd": props.get("WORKING_DIRECTORY", tree),
            "env": props.get("ENVIRONMENT", []),
            "timeout": float(props.get("TIMEOUT", 1500)),
            "skip_code": props.get("SKIP_RETURN_CODE"),
            "serial": bool(props.get("RUN_SERIAL", False)),
            "locks": list(props.get("RESOURCE_LOCK", [])),
            "setup": bool(props.get("FIXTURES_SETUP")),
        })
    return tests


def last_costs(tree):
    """Seconds each test took when ctest last ran it, to start the long ones first."""
    costs = {}
    path = os.path.join(tree, "Testing", "Temporary", "CTestCostData.txt")
    try:
        with open(path) as f:
            for line in f:
                parts = line.split()
                if len(parts) == 3:
                    costs[parts[0]] = float(parts[2])
    except OSError:
        pass
    return costs


def run_one(test, log_dir, index, extra_env):
    env = dict(os.environ)
    for key, value in extra_env.items():
        if value is None:
            env.pop(key, None)
        else:
            env[key] = value
    for item in test["env"]:
        key, _, value = item.partition("=")
        env[key] = value
    started = time.monotonic()
    log_path = os.path.join(log_dir, "%s.%d.log" % (test["name"], index))
    with open(log_path, "w+b") as log:
        proc = subprocess.Popen(test["command"], cwd=test["cwd"], env=env, stdout=log,
                                stderr=subprocess.STDOUT, stdin=subprocess.DEVNULL,
                                start_new_session=True)
        try:
            code = proc.wait(timeout=test["timeout"])
            timed_out = False
        except subprocess.TimeoutExpired:
            os.killpg(proc.pid, signal.SIGKILL)
            code = proc.wait()
            timed_out = True
        log.seek(0)
        output = log.read().decode("utf-8", "replace")
    seconds = time.monotonic() - started
    if timed_out:
        verdict = "timeout"
    elif code == 0:
        verdict = "pass"
    elif test["skip_code"] is not None and code == test["skip_code"]:
        verdict = "skip"
    else:
        verdict = "fail"
    if verdict in ("pass", "skip"):
        os.unlink(log_path)
    return {"verdict": verdict, "code": code, "seconds": seconds, "output": output, "log": log_path}


def failed_rows(bad_runs):
    """How many of these runs each failing function or row ("Class::function(row)") failed in."""
    rows = collections.Counter()
    for r in bad_runs:
        seen = set()
        for line in explain(r["output"]):
            m = re.match(r"^FAIL! +: (.+?\)) ", line) or re.match(r"^FAIL! +: (\S+)", line)
            if m:
                seen.add(m.group(1))
        rows.update(seen)
    return rows


def write_report(path, results):
    """One line a test, tab-separated, for notes and before-and-after tables."""
    with open(path, "w") as f:
        f.write("test\truns\tfailed\ttimed out\tskipped\tleast s\tmost s\tfailed rows\n")
        for name in sorted(results):
            rs = results[name]
            bad = [r for r in rs if r["verdict"] in ("fail", "timeout")]
            seconds = [r["seconds"] for r in rs]
            rows = "; ".join("%s %d" % (row, n) for row, n in failed_rows(bad).most_common())
            f.write("%s\t%d\t%d\t%d\t%d\t%.1f\t%.1f\t%s\n"
                    % (name, len(rs), len(bad), sum(1 for r in bad if r["verdict"] == "timeout"),
                       sum(1 for r in rs if r["verdict"] == "skip"), min(seconds), max(seconds), rows))


def hog():
    # A busy loop in its own process, so that the tests compete for every core they use.
    pid = os.fork()
    if pid == 0:
        signal.signal(signal.SIGTERM, signal.SIG_DFL)
        x = 0
        while True:
            x = (x * 31 + 7) % 1000003
    return pid


def main():
    ap = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    ap.add_argument("--tree", default=None, help="the build tree (default build/test)")
    ap.add_argument("-R", dest="include", default=None, help="only tests whose name matches")
    ap.add_argument("-E", dest="exclude", default=None, help="leave out tests whose name matches")
    ap.add_argument("--runs", type=int, default=5, help="times each test runs (default 5)")
    ap.add_argument("--cores", type=int, default=0,
                    help="pin the runs and the load to this many cores (default: every core)")
    ap.add_argument("--jobs", type=int, default=0, help="tests at once (default twice the cores)")
    ap.add_argument("--hogs", type=int, default=-1, help="busy loops beside them (default one a core)")
    ap.add_argument("--logs", default=None, help="where failed runs' output is kept")
    ap.add_argument("--report", default=None,
                    help="also write a table of every test to this file: name, runs, failures, "
                         "timeouts, skips, least and most seconds, and the rows that failed")
    ap.add_argument("--list", action="store_true", help="only list the tests it would run")
    ap.add_argument("--walk-seeds", type=int, default=0,
                    help="the control walk (test_control_walk) walks this many seeds a row instead of "
                         "its CI seed (sets ULVO_WALK_SEEDS)")
    ap.add_argument("--walk-rounds", type=int, default=0,
                    help="the control walk goes over each window's controls this many times (sets "
                         "ULVO_WALK_ROUNDS); replay one seed of a failed walk with ULVO_WALK_SEED=<seed>")
    ap.add_argument("--long-walk", action="store_true",
                    help="the longer control walk: at least four seeds a row, every control twice "
                         "(--walk-seeds 4 --walk-rounds 2 unless they ask for more)")
    args = ap.parse_args()

    top = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    tree = os.path.abspath(args.tree or os.path.join(top, "build", "test"))
    tests = load_tests(tree)
    if args.include:
        tests = [t for t in tests if re.search(args.include, t["name"]) or t["setup"]]
    if args.exclude:
        tests = [t for t in tests if not re.search(args.exclude, t["name"]) or t["setup"]]
    setups = [t for t in tests if t["setup"]]
    serial = [t for t in tests if t["serial"] and not t["setup"]]
    pooled = [t for t in tests if not t["serial"] and not t["setup"]]
    if args.list:
        for t in setups + pooled + serial:
            print(t["name"])
        return 0

    cpus = sorted(os.sched_getaffinity(0))
    if args.cores:
        cpus = cpus[: args.cores]
        os.sched_setaffinity(0, cpus)
    cores = len(cpus)
    jobs = args.jobs or 2 * cores
    hogs = cores if args.hogs < 0 else args.hogs
    log_dir = args.logs or tempfile.mkdtemp(prefix="ulvo-stress.")
    os.makedirs(log_dir, exist_ok=True)
    # Headless, whoever runs it: a test that wants a display starts one of its own, and none
    # reaches the desktop of the developer who runs the script.
    extra_env = {"DISPLAY": None, "WAYLAND_DISPLAY": None}
    if args.long_walk:
        args.walk_seeds = max(args.walk_seeds, 4)
        args.walk_rounds = max(args.walk_rounds, 2)
    if args.walk_seeds:
        extra_env["ULVO_WALK_SEEDS"] = str(args.walk_seeds)
    if args.walk_rounds:
        extra_env["ULVO_WALK_ROUNDS"] = str(args.walk_rounds)
    if args.walk_seeds or args.walk_rounds:
        # The longer walk gets the time it takes: each seed and each round a walk of its own.
        factor = max(1, args.walk_seeds) * max(1, args.walk_rounds)
        for t in pooled + serial:
            if t["name"].startswith("test_control_walk"):
                t["timeout"] *= factor
                t["env"] = [e for e in t["env"] if not e.startswith("QTEST_FUNCTION_TIMEOUT=")]
                t["env"].append("QTEST_FUNCTION_TIMEOUT=%d" % int(t["timeout"] * 1000 - 30000))
    print("stress: %d tests x %d runs, %d at once on %d cores beside %d busy loops; logs in %s"
          % (len(pooled) + len(serial), args.runs, jobs, cores, hogs, log_dir), flush=True)
    if serial:
        print("stress: %s run%s alone (RUN_SERIAL), one run after another beside the busy loops, "
              "after the others" % (", ".join(t["name"] for t in serial), "" if len(serial) == 1 else "s"),
              flush=True)

    locked = [t["name"] for t in pooled if t["locks"]]
    if locked:
        print("stress: %s hold%s a resource lock: one run at a time, beside the others"
              % (", ".join(locked), "s" if len(locked) == 1 else ""), flush=True)

    for t in setups:
        r = run_one(t, log_dir, 0, extra_env)
        if r["verdict"] != "pass":
            print("stress: the fixture %s failed; see %s" % (t["name"], r["log"]))
            return 1

    hog_pids = [hog() for _ in range(hogs)]
    results = collections.defaultdict(list)
    lock = threading.Lock()
    costs = last_costs(tree)
    # The copies of one test stand together in the queue, so that they run at the same time;
    # the longest tests start first, so that the run does not end on one of them alone.
    order = sorted(pooled, key=lambda t: -costs.get(t["name"], 0.0))
    queue = collections.deque((t, i) for t in order for i in range(args.runs))
    total = len(queue) + len(serial) * args.runs
    done = [0]
    started = time.monotonic()

    def report(t, r):
        with lock:
            results[t["name"]].append(r)
            done[0] += 1
            if r["verdict"] in ("fail", "timeout"):
                print("stress: [%d/%d] %s %s (%.0f s): %s" % (done[0], total, r["verdict"].upper(),
                      t["name"], r["seconds"], r["log"]), flush=True)
            elif done[0] % 50 == 0:
                print("stress: [%d/%d] %.0f s" % (done[0], total, time.monotonic() - started), flush=True)

    # As in ctest, entries that hold one resource lock never run at the same time: a worker
    # takes the first queued run whose locks are free, and waits while only held ones are left.
    held = set()
    freed = threading.Condition(lock)

    def take():
        with lock:
            while queue:
                for n, (t, i) in enumerate(queue):
                    if not held.intersection(t["locks"]):
                        del queue[n]
                        held.update(t["locks"])
                        return t, i
                freed.wait()
            return None

    def worker():
        while True:
            item = take()
            if item is None:
                return
            t, i = item
            r = run_one(t, log_dir, i, extra_env)
            with lock:
                held.difference_update(t["locks"])
                freed.notify_all()
            report(t, r)

    try:
        threads = [threading.Thread(target=worker) for _ in range(jobs)]
        for th in threads:
            th.start()
        for th in threads:
            th.join()
        # A test that must run alone still runs beside the load.
        for t in serial:
            for i in range(args.runs):
                report(t, run_one(t, log_dir, i, extra_env))
    finally:
        for pid in hog_pids:
            os.kill(pid, signal.SIGKILL)
            os.waitpid(pid, 0)

    elapsed = time.monotonic() - started
    failed = {n: rs for n, rs in results.items() if any(r["verdict"] in ("fail", "timeout") for r in rs)}
    runs = sum(len(rs) for rs in results.values())
    if args.report:
        write_report(args.report, results)
    if not failed:
        print("\nstress: every one of the %d tests passed all its runs (%d runs in %.0f s)"
              % (len(results), runs, elapsed))
        return 0
    print("\nstress: %d runs in %.0f s; %d of the %d tests failed in at least one run:"
          % (runs, elapsed, len(failed), len(results)))
    for name in sorted(failed):
        rs = failed[name]
        bad = [r for r in rs if r["verdict"] in ("fail", "timeout")]
        timeouts = sum(1 for r in bad if r["verdict"] == "timeout")
        print("--- %s: failed %d of %d runs%s" % (name, len(bad), len(rs),
                                                 " (%d of them timed out)" % timeouts if timeouts else ""))
        for row, n in failed_rows(bad).most_common():
            print("    %s failed in %d of the %d runs" % (row, n, len(rs)))
        for r in bad:
            print("  run (%s, exit %s, %.0f s), %s:" % (r["verdict"], r["code"], r["seconds"], r["log"]))
            for line in explain(r["output"]):
                print("      " + line)
    return 1


if __name__ == "__main__":
    sys.exit(main())
