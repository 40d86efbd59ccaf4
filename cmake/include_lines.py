"""How the tree's checks read a source's quoted includes: the configure-time layer check
(cmake/CheckLayerIncludes.py) and the check that every include names a file
(scripts/check-includes.py). A quoted include is read from the top of the tree first, then
from the including file's folder, as the compilers here are told to.
"""
import os
import re

INCLUDE = re.compile(r'^[ \t]*#[ \t]*include[ \t]+"([^"]+)"', re.M)

# The files whose includes the checks read.
SOURCE_SUFFIXES = (".h", ".hpp", ".c", ".cc", ".cpp", ".cxx", ".mm", ".inl")


def read_source(path):
    """The text of a source, undecodable bytes replaced; None when it cannot be read."""
    try:
        with open(path, encoding="utf-8", errors="replace") as f:
            return f.read()
    except OSError:
        return None


def quoted_includes(text):
    """Each quoted include of a source's text: (the name as written, its line from 1)."""
    for match in INCLUDE.finditer(text):
        yield match.group(1), text.count("\n", 0, match.start()) + 1


def include_candidates(name, source, root):
    """The paths a quoted include of `source` may name, in the order they are tried."""
    return (os.path.normpath(os.path.join(root, name)),
            os.path.normpath(os.path.join(os.path.dirname(source), name)))


def tree_sources(root, skip=()):
    """Every source under `root` (absolute paths), sorted. Hidden folders, the folders in
    `skip` and every build tree below the top (a folder holding a CMakeCache.txt) are left
    out: what a build generates is not the tree's own."""
    skip = {os.path.normpath(path) for path in skip}
    found = []
    for here, folders, files in os.walk(root):
        folders[:] = [name for name in folders
                      if not name.startswith(".") and os.path.join(here, name) not in skip
                      and not os.path.isfile(os.path.join(here, name, "CMakeCache.txt"))]
        found.extend(os.path.join(here, name) for name in files if name.endswith(SOURCE_SUFFIXES))
    return sorted(found)
