#!/usr/bin/env python3
"""The include half of the layer check (cmake/CheckLayers.cmake), run at configure time:

    CheckLayerIncludes.py <manifest> <root>

The manifest names each layered library with its layer's rank ("lib <name> <rank>"), its
sources ("src <name> <path>", headers included) and its links ("link <from> <to>"). Every
quoted include of a library's source that names a file another library lists must name one
that its library reaches through its links. Prints one line per include that does not,
exit 1 if any; exit 0 otherwise. An include of a file no library lists (a generated or
third-party header) is not judged.
"""
import os
import sys

from include_lines import include_candidates, quoted_includes, read_source


def read_manifest(path):
    ranks, owner, sources, links = {}, {}, {}, {}
    with open(path, encoding="utf-8") as f:
        for line in f:
            kind, name, rest = (line.rstrip("\n").split(" ", 2) + [""])[:3]
            if kind == "lib":
                ranks[name] = int(rest)
                sources.setdefault(name, [])
                links.setdefault(name, set())
            elif kind == "src":
                path = os.path.normpath(rest)
                # A file two libraries list belongs to the first: the check then judges the
                # second's includes of it by that one's links.
                owner.setdefault(path, name)
                sources[name].append(path)
            elif kind == "link":
                links[name].add(rest)
    return ranks, owner, sources, links


def reached(links):
    result = {}
    for start in links:
        seen, stack = set(), [start]
        while stack:
            for nxt in links.get(stack.pop(), ()):
                if nxt not in seen:
                    seen.add(nxt)
                    stack.append(nxt)
        result[start] = seen
    return result


def main():
    manifest, root = sys.argv[1], os.path.normpath(sys.argv[2])
    ranks, owner, sources, links = read_manifest(manifest)
    reach = reached(links)
    offences = []
    for lib, files in sources.items():
        for path in files:
            text = read_source(path)
            if text is None:
                continue
            for name, line in quoted_includes(text):
                target = None
                for candidate in include_candidates(name, path, root):
                    target = owner.get(candidate)
                    if target:
                        break
                if not target or target == lib or target in reach[lib]:
                    continue
                where = os.path.relpath(path, root)
                if ranks[target] > ranks[lib]:
                    why = "a library of a higher layer"
                else:
                    why = "a library it neither links nor reaches"
                offences.append(f'{where}:{line} ({lib}) includes "{name}" of {target}, {why}')
    for offence in sorted(offences):
        print(offence)
    return 1 if offences else 0


if __name__ == "__main__":
    sys.exit(main())
