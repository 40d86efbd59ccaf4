#!/usr/bin/env python3
"""Checks that every source of a build tree compiles on its own.

The test tree compiles its sources in unity batches (and with precompiled headers where
clang is used), where a file may lean on what an earlier file of its batch included or
defined and still build; a plain tree, or another batch size, then fails on it. This
runs the compiler once per source with the flags of its batch, without the precompiled
header and with -fsyntax-only, so a missing include shows here instead.

usage: scripts/check-standalone.py [build-dir] [--jobs N] [--only DIR ...] [--changed]
                                   [--includer-seconds S] [--source DIR]
The build tree must have been built (its generated moc and ui headers are used). --only
checks the sources below those folders of the tree (e.g. tests). --changed checks the
sources that differ from where this branch left main (or, on main itself, from the commit
before), uncommitted ones included, and then every unchanged source that includes a changed
file, directly or through other headers of the tree, nearest first: a header that loses an
include breaks its includers, not itself. Each file costs 2 to 6 s of one core without the
precompiled header and a widely used header has a thousand includers, so the includers get
--includer-seconds of the run (default 240, or ULVO_STANDALONE_INCLUDER_SECONDS), and those
left over are named; a whole tree is checked by running this without --changed. --source
names the tree the build was made from (default: the one holding this script).
"""
import argparse
import json
import os
import re
import shlex
import subprocess
import sys
import time
from concurrent.futures import ThreadPoolExecutor

UNITY_FILE = re.compile(r"/Unity/unity_[0-9]+_cxx\.cxx$")
UNITY_INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.M)
QUOTED_INCLUDE = re.compile(r'^[ \t]*#[ \t]*include[ \t]+"([^"]+)"', re.M)
TREE_FILES = (".h", ".hh", ".hpp", ".inl", ".ipp", ".c", ".cc", ".cpp", ".cxx")


def arguments_of(entry):
    if "arguments" in entry:
        return list(entry["arguments"])
    return shlex.split(entry["command"])


def standalone_arguments(args, original, source):
    """The batch's command for one source: the compiler launcher, the output, the object
    mode and the precompiled header dropped; nothing generated, only the syntax checked."""
    out = []
    skip = 0
    i = 0
    while i < len(args):
        a = args[i]
        if skip:
            skip -= 1
        elif i == 0 and os.path.basename(a) == "ccache":
            pass
        elif a in ("-o", "-MF", "-MT", "-MQ"):
            skip = 1
        elif a in ("-c", "-MD", "-MMD", "-Winvalid-pch"):
            pass
        elif a == "-Xclang" and i + 1 < len(args) and args[i + 1] in ("-include-pch", "-include"):
            # clang's precompiled header: -Xclang -include-pch -Xclang <pch>, then
            # -Xclang -include -Xclang <header>.
            skip = 3
        elif a == "-include" and i + 1 < len(args) and "cmake_pch" in args[i + 1]:
            skip = 1
        elif a.startswith("-include") and "cmake_pch" in a:
            pass
        elif a == original:
            pass
        else:
            out.append(a)
        i += 1
    return out + ["-fsyntax-only", source]


def sources_of(entry, top):
    path = entry["file"]
    if not os.path.isabs(path):
        path = os.path.join(entry["directory"], path)
    if UNITY_FILE.search(path):
        with open(path, encoding="utf-8", errors="replace") as f:
            files = UNITY_INCLUDE.findall(f.read())
    else:
        files = [path]
    # Only the project's own sources: generated files (moc, resources) are made whole.
    build = os.path.realpath(entry["directory"])
    own = []
    for f in files:
        real = os.path.realpath(f if os.path.isabs(f) else os.path.join(entry["directory"], f))
        if real.startswith(top + os.sep) and not real.startswith(os.path.join(top, "build") + os.sep) \
                and not real.startswith(build + os.sep) and real.endswith((".cpp", ".cc", ".cxx")):
            own.append(real)
    return own


def git_lines(top, *args):
    run = subprocess.run(["git", "-C", top, *args], stdout=subprocess.PIPE, stderr=subprocess.DEVNULL)
    return run.stdout.decode("utf-8", errors="replace").split() if run.returncode == 0 else None


def changed_sources(top):
    """The files that differ from where this branch left main, with the uncommitted ones;
    on main itself (or without a main to compare with), those of the last commit."""
    head = git_lines(top, "rev-parse", "HEAD")
    # ULVO_STANDALONE_BASE names another base, e.g. where main stood before a run of merges.
    base = os.environ.get("ULVO_STANDALONE_BASE") or None
    for ref in ("origin/main", "main") if not base else ():
        found = git_lines(top, "merge-base", "HEAD", ref)
        if found:
            base = found[0]
            break
    if not base or (head and base == head[0]):
        parent = git_lines(top, "rev-parse", "--verify", "-q", "HEAD^")
        base = parent[0] if parent else None
    names = set(git_lines(top, "diff", "--name-only", "HEAD", "--") or [])
    names |= set(git_lines(top, "ls-files", "--others", "--exclude-standard") or [])
    if base:
        # "--" ends the revisions: "main" is also a folder of the tree, and git refuses a
        # name that could be either.
        names |= set(git_lines(top, "diff", "--name-only", base, "HEAD", "--") or [])
    return {os.path.join(top, n) for n in names}


def include_dirs_of(entries, top):
    """The tree's own folders that any compile searches for includes (-I, -iquote), besides
    the top of the tree and the including file's folder."""
    build = os.path.join(top, "build") + os.sep
    found = []
    for entry in entries:
        args = arguments_of(entry)
        for i, a in enumerate(args):
            path = None
            if a in ("-I", "-iquote") and i + 1 < len(args):
                path = args[i + 1]
            elif a.startswith("-I") and len(a) > 2:
                path = a[2:]
            if path:
                real = os.path.realpath(os.path.join(entry["directory"], path))
                if real.startswith(top + os.sep) and not real.startswith(build) and real not in found:
                    found.append(real)
    return found


def includers_by_distance(top, changed, search):
    """Every file of the tree that includes a changed file, directly (distance 1) or through
    other files of the tree, with its distance: {path: distance}. Quoted includes are looked
    up as the compiler does, beside the including file first, then in the tree's folders."""
    names = git_lines(top, "ls-files", "--cached", "--others", "--exclude-standard") or []
    files = {os.path.join(top, n) for n in names if n.endswith(TREE_FILES)}
    included_by = {}
    for path in files:
        try:
            with open(path, encoding="utf-8", errors="replace") as f:
                text = f.read()
        except OSError:
            continue
        here = os.path.dirname(path)
        for name in QUOTED_INCLUDE.findall(text):
            for folder in [here, *search]:
                target = os.path.normpath(os.path.join(folder, name))
                if target in files:
                    included_by.setdefault(target, set()).add(path)
                    break
    distance = {}
    frontier = [c for c in changed if c in included_by]
    step = 0
    seen = set(changed)
    while frontier:
        step += 1
        following = []
        for name in frontier:
            for includer in included_by.get(name, ()):
                if includer not in seen:
                    seen.add(includer)
                    distance[includer] = step
                    following.append(includer)
        frontier = following
    return distance


def run_checks(jobs, order, workers, deadline=None):
    """Compiles the sources in order; with a deadline, those not started by then are left.
    Returns (failures as (source, output), sources left)."""

    def check(source):
        if deadline is not None and time.monotonic() > deadline:
            return source, None, ""
        directory, args = jobs[source]
        run = subprocess.run(args, cwd=directory, stdout=subprocess.PIPE, stderr=subprocess.STDOUT)
        return source, run.returncode, run.stdout.decode("utf-8", errors="replace")

    failed, left = [], []
    with ThreadPoolExecutor(max_workers=max(1, workers)) as pool:
        for source, code, output in pool.map(check, order):
            if code is None:
                left.append(source)
            elif code != 0:
                failed.append((source, output))
    return failed, left


def main():
    script_top = os.path.realpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("build", nargs="?", default=None)
    parser.add_argument("--source", default=script_top, metavar="DIR",
                        help="the tree the build was made from (default: this script's)")
    # The cores this process may run on (CI pins its run to some), not all the machine has.
    cores = len(os.sched_getaffinity(0)) if hasattr(os, "sched_getaffinity") else os.cpu_count()
    parser.add_argument("--jobs", type=int, default=cores or 1)
    parser.add_argument("--only", action="append", default=[], metavar="DIR",
                        help="check only the sources below this folder of the tree (repeatable)")
    parser.add_argument("--changed", action="store_true",
                        help="check the sources this branch changes against main, and their includers")
    parser.add_argument("--includer-seconds", type=float,
                        default=float(os.environ.get("ULVO_STANDALONE_INCLUDER_SECONDS", "240")),
                        help="with --changed: the time the includers of changed files may take")
    opts = parser.parse_args()
    top = os.path.realpath(opts.source)
    build = opts.build or os.path.join(top, "build", "test")
    only = [os.path.join(top, d.strip("/")) + os.sep for d in opts.only]
    changed = changed_sources(top) if opts.changed else None
    database = os.path.join(build, "compile_commands.json")
    try:
        with open(database, encoding="utf-8") as f:
            entries = json.load(f)
    except (OSError, ValueError) as e:
        print(f"check-standalone: cannot read {database}: {e}", file=sys.stderr)
        return 2
    jobs = {}
    for entry in entries:
        args = arguments_of(entry)
        for source in sources_of(entry, top):
            if only and not any(source.startswith(d) for d in only):
                continue
            # A source built by several targets is checked once, with the first one's flags.
            jobs.setdefault(source, (entry["directory"], standalone_arguments(args, entry["file"], source)))
    if not jobs:
        print(f"check-standalone: no sources in {database}", file=sys.stderr)
        return 2
    includers = []
    if changed is not None:
        distance = includers_by_distance(top, changed, [top, *include_dirs_of(entries, top)])
        includers = sorted((s for s in distance if s in jobs and s not in changed), key=lambda s: (distance[s], s))
        own = sorted(s for s in jobs if s in changed)
    else:
        own = sorted(jobs)
    if not own and not includers:
        print("check-standalone: the change touches no source of this tree, nor a file one includes")
        return 0

    started = time.monotonic()
    failed, _ = run_checks(jobs, own, opts.jobs)
    left = []
    if includers:
        more, left = run_checks(jobs, includers, opts.jobs, time.monotonic() + opts.includer_seconds)
        failed += more
    for source, output in failed:
        print(f"FAIL: {os.path.relpath(source, top)} does not compile on its own:\n{output}", flush=True)
    seconds = time.monotonic() - started
    checked = len(own) + len(includers) - len(left)
    what = f"{len(own)} changed and {len(includers) - len(left)} of {len(includers)} including a changed file" \
        if changed is not None else f"{len(own)}"
    print(f"check-standalone: {checked - len(failed)} of {checked} sources ({what}) compile on their own "
          f"({seconds:.0f} s, {opts.jobs} jobs)")
    if left:
        names = ", ".join(os.path.relpath(s, top) for s in left[:5])
        print(f"check-standalone: {len(left)} includers of changed files left unchecked after "
              f"{opts.includer_seconds:.0f} s ({names}{', ...' if len(left) > 5 else ''}); "
              f"run it without --changed to check every source")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
