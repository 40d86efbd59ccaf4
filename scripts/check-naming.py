#!/usr/bin/env python3
"""Checks the names that clang-tidy cannot see, on the lines changed since a base commit:
signals are named Sig..., slots Slot... (as moc reads the class), a class of one app
(main/app/) carries no Ulvo prefix, and the class a new header of the shared framework
(gui/, lib/) is named after carries it.

    scripts/check-naming.py [base]     (the base as scripts/check-format.sh finds it)

Names already in the tree are left alone until their line changes. Tests are exempt:
a QtTest class's private slots are its test functions.
"""
import json
import os
import re
import subprocess
import sys
import tempfile

TOP = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
CHECKED = ("gui/", "lib/", "main/", "media/", "platform/")
SHARED = ("gui/", "lib/")


def git(*args):
    return subprocess.run(["git", *args], cwd=TOP, check=True, capture_output=True, text=True).stdout


def find_base(argv):
    if len(argv) > 1:
        return argv[1]
    if os.environ.get("ULVO_FORMAT_BASE"):
        return os.environ["ULVO_FORMAT_BASE"]
    branch = git("rev-parse", "--abbrev-ref", "HEAD").strip()
    if branch != "main" and subprocess.run(["git", "rev-parse", "-q", "--verify", "main"], cwd=TOP,
                                           capture_output=True).returncode == 0:
        return git("merge-base", "main", "HEAD").strip()
    # On main: the last reformat, as the format check compares with.
    try:
        with open(os.path.join(TOP, ".git-blame-ignore-revs")) as revs:
            listed = [line.strip() for line in revs if re.fullmatch(r"[0-9a-f]{40}", line.strip())]
    except OSError:
        listed = []
    return listed[-1] if listed else None


def changed_lines(base):
    """{path: set of changed line numbers} of the C++ files changed since base, and the added files."""
    added = set(git("diff", "--name-only", "--diff-filter=A", base, "--", "*.h", "*.cpp").split())
    out = git("diff", "-U0", "--diff-filter=AM", base, "--", "*.h", "*.cpp")
    lines, path = {}, None
    for row in out.splitlines():
        if row.startswith("+++ "):
            path = row[6:] if row.startswith("+++ b/") else None
        elif row.startswith("@@") and path:
            m = re.match(r"@@ -\S+ \+(\d+)(?:,(\d+))? @@", row)
            start, count = int(m.group(1)), int(m.group(2) or 1)
            lines.setdefault(path, set()).update(range(start, start + count))
    return {p: l for p, l in lines.items() if p.startswith(CHECKED)}, added


def moc_classes(path):
    with tempfile.TemporaryDirectory() as tmp:
        out = os.path.join(tmp, "out.moc")
        subprocess.run(["moc", "--output-json", "-o", out, os.path.join(TOP, path)], capture_output=True)
        try:
            with open(out + ".json", encoding="utf-8") as f:
                return json.load(f).get("classes", [])
        except (OSError, ValueError):
            return []


def main(argv):
    base = find_base(argv)
    if not base:
        print("check-naming: no base commit to compare with; nothing checked")
        return 0
    changed, added = changed_lines(base)
    faults = []

    def declared_at_base(name):
        # A class moved into a header of its own keeps its name: only a new class is held to
        # the prefix.
        found = subprocess.run(["git", "grep", "-q", "-E", r"(class|struct)\s+%s\b" % re.escape(name), base, "--",
                                "*.h", "*.cpp"], cwd=TOP, capture_output=True)
        return found.returncode == 0

    for path, numbers in sorted(changed.items()):
        with open(os.path.join(TOP, path), encoding="utf-8", errors="replace") as f:
            text = f.read().splitlines()
        touched = [(n, text[n - 1]) for n in sorted(numbers) if 0 < n <= len(text)]

        def declared_on_changed_line(name):
            return next((n for n, line in touched if re.search(r"\b%s\s*\(" % re.escape(name), line)), None)

        for cls in moc_classes(path) if "Q_OBJECT" in "\n".join(text) else []:
            for kind, prefix in (("signals", "Sig"), ("slots", "Slot")):
                for method in cls.get(kind, []):
                    name = method["name"]
                    line = declared_on_changed_line(name) if not name.startswith(prefix) else None
                    if line:
                        faults.append("%s:%d: %s of %s is named %s...: %s" % (path, line, kind[:-1],
                                      cls["className"], prefix, name))
        stem = os.path.splitext(os.path.basename(path))[0]
        for n, line in touched:
            m = re.match(r"\s*(?:class|struct)\s+(?:\w+_EXPORT\s+)?(\w+)\b(?!\s*;)", line)
            if not m:
                continue
            name = m.group(1)
            if path.startswith("main/app/") and name.startswith("Ulvo"):
                faults.append("%s:%d: %s belongs to one app; the Ulvo prefix marks the shared framework" % (path, n, name))
            if (path in added and path.endswith(".h") and path.startswith(SHARED) and
                    name.endswith(stem.replace("Ulvo", "", 1)) and not name.startswith("Ulvo") and
                    not declared_at_base(name)):
                faults.append("%s:%d: %s is shared framework API; it is named Ulvo%s" % (path, n, name, name))
    for fault in faults:
        print(fault)
    if faults:
        print("check-naming: %d name(s) above break the naming rules" % len(faults), file=sys.stderr)
        return 1
    print("check-naming: the names changed since %s follow the rules" % base[:12])
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
