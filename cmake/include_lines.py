"""How the tree's checks read a source's quoted includes: the configure-time layer check
(cmake/CheckLayerIncludes.py) and the check that every include names a file
(scripts/check-includes.py). A quoted include is read from the top of the tree first, then
from the including file's folder, as the compilers here are told to.
"""
import os
import re

INCLUDE = re.compile(r'^[ \t]*#[ \t]*include[ \t]+"([^"]+)"', re.M)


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
