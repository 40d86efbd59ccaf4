#!/usr/bin/env python3
"""The core of scripts/check-tidy.sh: runs clang-tidy with the tree's .clang-tidy (its
naming rule) over the C++ files changed since a base commit, and reports only what it
finds on the changed lines. Names already in the tree are left alone until their line
changes; lines that only moved are not checked (see changed_lines.py).

    check-tidy.py [--base REV] [--build DIR] [--source DIR] [--jobs N] [--all]

A changed source is parsed with the flags of its unity batch, without the batch; a changed
header through the source of the same name beside it, else through a built source that
includes it, else on its own with a neighbour's flags, so that the header filter of
.clang-tidy is what lets its lines be seen. --all checks every line of every built source
and its headers (a survey of the whole tree: about an hour of one core).
Exit 0: nothing found; 1: the printed names break the rule, or a file could not be parsed.
"""
import argparse
import importlib.util
import json
import os
import re
import subprocess
import sys
import tempfile
import time
from concurrent.futures import ThreadPoolExecutor

from changed_lines import changed_lines, line_ranges

HERE = os.path.dirname(os.path.abspath(__file__))
# The product's folders, as check-naming.py checks them; tests name their functions after
# QtTest's habits (initTestCase, Row_data).
CHECKED = ("gui", "lib", "main", "media", "platform")
DIAGNOSTIC = re.compile(r"^(/[^:]+):(\d+):(\d+): (warning|error): (.*)$")
QUOTED_INCLUDE = re.compile(r'^[ \t]*#[ \t]*include[ \t]+"([^"]+)"', re.M)


def load_standalone():
    """check-standalone.py knows how a unity batch's flags become one source's."""
    spec = importlib.util.spec_from_file_location("check_standalone", os.path.join(HERE, "check-standalone.py"))
    module = importlib.util.module_from_spec(spec)
    spec.loader.exec_module(module)
    return module


def git(top, *args):
    run = subprocess.run(["git", "-C", top, *args], stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
    return run.stdout.strip() if run.returncode == 0 else None


def find_base(top, given):
    """The given base, else where this branch left main, else (on main) the commit before."""
    if given:
        return git(top, "rev-parse", "-q", "--verify", given + "^{commit}") or given
    head = git(top, "rev-parse", "HEAD")
    for ref in ("origin/main", "main"):
        found = git(top, "merge-base", "HEAD", ref)
        if found and found != head:
            return found
    return git(top, "rev-parse", "-q", "--verify", "HEAD^")


def built_sources(entries, top, standalone):
    """{source: (directory, arguments)}: each source of the tree with the flags it is built with."""
    jobs = {}
    for entry in entries:
        args = standalone.arguments_of(entry)
        for source in standalone.sources_of(entry, top):
            # A source built by several targets is parsed once, with the first one's flags.
            jobs.setdefault(source, (entry["directory"], standalone.standalone_arguments(args, entry["file"], source)))
    return jobs


def includers_of(header, sources, top):
    """The built sources that include this header by its path from the top or beside it."""
    relative = os.path.relpath(header, top)
    found = []
    for source in sources:
        try:
            with open(source, encoding="utf-8", errors="replace") as f:
                names = QUOTED_INCLUDE.findall(f.read())
        except OSError:
            continue
        beside = os.path.dirname(source) == os.path.dirname(header)
        if relative in names or (beside and os.path.basename(header) in names):
            found.append(source)
    return found


def unit_for(path, jobs, top):
    """(unit, arguments, directory): what to parse so that this file's lines are seen."""
    if path in jobs:
        return path, jobs[path][1], jobs[path][0]
    if not path.endswith(".h"):
        return None
    companion = path[:-2] + ".cpp"
    if companion in jobs:
        return companion, jobs[companion][1], jobs[companion][0]
    sources = sorted(jobs, key=lambda s: (os.path.dirname(s) != os.path.dirname(path), s))
    includers = includers_of(path, sources, top)
    if includers:
        return includers[0], jobs[includers[0]][1], jobs[includers[0]][0]
    # Nothing built includes it: the header alone, with the flags of the nearest source.
    folder = os.path.dirname(path)
    while folder.startswith(top):
        near = [s for s in sources if os.path.dirname(s) == folder]
        if near:
            directory, args = jobs[near[0]]
            return path, args[:-1] + ["-x", "c++", path], directory
        folder = os.path.dirname(folder)
    return None


def run_tidy(database, unit, line_filter):
    args = ["clang-tidy", "-p", database, "--quiet", unit]
    if line_filter is not None:
        args.insert(3, "--line-filter=" + json.dumps(line_filter))
    run = subprocess.run(args, stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True, errors="replace")
    return unit, run.stdout


def main(argv):
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--base")
    parser.add_argument("--build")
    parser.add_argument("--source", default=os.path.dirname(HERE), help="the tree (default: this script's)")
    cores = len(os.sched_getaffinity(0)) if hasattr(os, "sched_getaffinity") else os.cpu_count()
    parser.add_argument("--jobs", type=int, default=cores or 1)
    parser.add_argument("--all", action="store_true", help="every line of every built source")
    opts = parser.parse_args(argv[1:])
    top = os.path.realpath(opts.source)
    build = os.path.realpath(opts.build or os.path.join(top, "build", "test"))
    database = os.path.join(build, "compile_commands.json")
    try:
        with open(database, encoding="utf-8") as f:
            entries = json.load(f)
    except (OSError, ValueError) as e:
        print("check-tidy: cannot read %s (configure and build the tree first): %s" % (database, e), file=sys.stderr)
        return 2
    jobs = built_sources(entries, top, load_standalone())

    checked = [os.path.join(top, d) + os.sep for d in CHECKED]
    units = {}  # unit -> (arguments, directory)
    line_filter = None
    if opts.all:
        for source, (directory, args) in jobs.items():
            if source.startswith(tuple(checked)):
                units[source] = (args, directory)
        left = []
    else:
        base = find_base(top, opts.base)
        if not base:
            print("check-tidy: no base commit to compare with; nothing checked")
            return 0
        changed = changed_lines(base, list(CHECKED), cwd=top)
        line_filter = []
        left = []
        for relative, numbers in changed.items():
            path = os.path.join(top, relative)
            found = unit_for(path, jobs, top)
            if not found:
                left.append(relative)
                continue
            unit, args, directory = found
            units.setdefault(unit, (args, directory))
            line_filter.append({"name": path, "lines": line_ranges(numbers)})
        if not line_filter:
            print("check-tidy: the change since %s touches no C++ line that this tree builds" % base[:12])
            return 0
    started = time.monotonic()
    faults, failures = [], []
    with tempfile.TemporaryDirectory() as tmp:
        # One compile command per unit, so that a source of a unity batch is parsed alone.
        with open(os.path.join(tmp, "compile_commands.json"), "w", encoding="utf-8") as f:
            json.dump([{"directory": d, "file": u, "arguments": a} for u, (a, d) in units.items()], f)
        with ThreadPoolExecutor(max_workers=max(1, opts.jobs)) as pool:
            runs = pool.map(lambda u: run_tidy(tmp, u, line_filter), sorted(units))
            for unit, output in runs:
                for row in output.splitlines():
                    m = DIAGNOSTIC.match(row)
                    if not m:
                        continue
                    where = "%s:%s:%s" % (os.path.relpath(m.group(1), top), m.group(2), m.group(3))
                    text = "%s: %s: %s" % (where, m.group(4), m.group(5))
                    if m.group(4) == "error":
                        failures.append("%s (parsing %s)" % (text, os.path.relpath(unit, top)))
                    elif text not in faults:
                        faults.append(text)
    for relative in left:
        print("check-tidy: %s is built by no source of %s; not checked" % (relative, build))
    for text in faults + failures:
        print(text)
    seconds = time.monotonic() - started
    if failures:
        print("check-tidy: %d file(s) could not be parsed" % len(failures), file=sys.stderr)
    if faults:
        print("check-tidy: %d name(s) above break the naming rule of .clang-tidy" % len(faults), file=sys.stderr)
    if faults or failures:
        return 1
    print("check-tidy: %d file(s) parsed in %.0f s; the names on the changed lines follow .clang-tidy" %
          (len(units), seconds))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
