#!/usr/bin/env python3
"""The include half of the layer check (cmake/CheckLayers.cmake), run at configure time:

    CheckLayerIncludes.py <manifest> <root>

The manifest names each layered library with its layer's rank ("lib <name> <rank>"), its
sources ("src <name> <path>", headers included), its links ("link <from> <to>") and, for a
library of an app's folder, the app and whether the other apps may reach into it ("app <name>
<App> <1 when declared shared or given a lower layer, else 0>"), the folders whose every
included file some library must list ("listed <folder>", from the top) and the build tree
("build <path>"). Every quoted include of a library's source that names a file another
library lists must name one that its library reaches through its links; an include from one
app's library of another app's must name a file of a library that is itself open to the
other apps, since reaching it through a shared library that links it does not share it. And
no source of the tree (tests, benchmarks and fuzz targets too; the build trees left out) may
include a file of a listed folder that no library lists: the first rule cannot judge an
include of such a header, so a header left out of its library's list would let any library
include it. Prints one line per offending include, exit 1 if any; exit 0 otherwise. An
include of a file outside those folders that no library lists (a third-party header) is not
judged.
"""
import os
import sys

from include_lines import include_candidates, quoted_includes, read_source, tree_sources


def read_manifest(path):
    ranks, owner, sources, links, apps = {}, {}, {}, {}, {}
    listed_folders, build_trees = [], []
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
            elif kind == "app":
                app, is_open = rest.split(" ")
                apps[name] = (app, is_open == "1")
            elif kind == "listed":
                listed_folders.append(name)
            elif kind == "build":
                # The whole rest of the line: a build tree's path may hold spaces.
                build_trees.append(os.path.normpath(line.rstrip("\n")[len("build "):]))
    return ranks, owner, sources, links, apps, listed_folders, build_trees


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


def closed_to(lib, target, apps):
    """Whether `target` is another app's library that `lib`, an app's library, may not
    include from, though its links reach it."""
    if lib not in apps or target not in apps:
        return False
    (app, _), (target_app, target_open) = apps[lib], apps[target]
    return app != target_app and not target_open


def unlisted_includes(root, owner, listed_folders, build_trees):
    """Each include, from any source of the tree, of a file of a listed folder that no
    library lists."""
    offences = []
    for path in tree_sources(root, skip=[tree for tree in build_trees if tree != root]):
        text = read_source(path)
        if text is None:
            continue
        for name, line in quoted_includes(text):
            target = next((candidate for candidate in include_candidates(name, path, root)
                           if os.path.isfile(candidate)), None)
            if not target or target in owner:
                continue
            header = os.path.relpath(target, root)
            if header.split(os.sep, 1)[0] not in listed_folders:
                continue
            where = os.path.relpath(path, root)
            offences.append(f"{where}:{line} includes {header}, a header no library lists "
                            "(list it in the library of its folder)")
    return offences


def main():
    manifest, root = sys.argv[1], os.path.normpath(sys.argv[2])
    ranks, owner, sources, links, apps, listed_folders, build_trees = read_manifest(manifest)
    reach = reached(links)
    offences = unlisted_includes(root, owner, listed_folders, build_trees)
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
                if not target or target == lib:
                    continue
                where = os.path.relpath(path, root)
                if target in reach[lib]:
                    if not closed_to(lib, target, apps):
                        continue
                    why = f"a library of the {apps[target][0]} app that is not SHARED_BY_APPS"
                elif ranks[target] > ranks[lib]:
                    why = "a library of a higher layer"
                else:
                    why = "a library it neither links nor reaches"
                offences.append(f'{where}:{line} ({lib}) includes "{name}" of {target}, {why}')
    for offence in sorted(offences):
        print(offence)
    return 1 if offences else 0


if __name__ == "__main__":
    sys.exit(main())
