#!/usr/bin/env python3
"""Checks the walls between the engine's folders.

Follows every quoted #include transitively from each source of a folder and fails when a file of
that folder reaches a folder it must not: the engine's subsystems sit below the run sequence and
never see it, computing code never sees the report writers, and base/ is a leaf.
Standard library only.

Usage: tools/check_walls.py [REPO_ROOT]
Fails on any arrow, naming the chain of includes that makes it.
"""
import os
import re
import sys

# folder -> folders that no file of it may reach, directly or through other headers.
FORBIDDEN = {
    "base": {"engine", "cli", "input", "solver", "pycurves", "section", "analyses", "report"},
    "input": {"engine", "cli", "report", "solver", "pycurves", "section", "analyses"},
    "pycurves": {"engine", "cli", "report", "solver", "section", "analyses"},
    "section": {"engine", "cli", "report", "solver", "pycurves", "analyses"},
    "solver": {"engine", "cli", "report", "analyses"},
    "analyses": {"engine", "cli", "report"},
    "report": {"engine", "cli"},
    "engine": {"cli"},
    # The data interfaces sit on the engine: the public API (include/, api/), the Python module
    # (python/) and the pictures (html/). Nothing of the engine core may reach them.
    "api": {"cli", "python"},
    "html": {"cli", "python"},
}
# The layers around the engine core: no folder of the core may reach any of them.
OUTER = {"api", "include", "python", "html", "cli"}
for _folder in ("base", "input", "pycurves", "section", "solver", "analyses", "report", "engine"):
    FORBIDDEN[_folder] = FORBIDDEN[_folder] | OUTER

SOURCE_SUFFIXES = (".h", ".hpp", ".cpp", ".cc")
INCLUDE = re.compile(r'^\s*#\s*include\s*"([^"]+)"')


def includes_of(root, path, cache):
    if path not in cache:
        found = []
        with open(os.path.join(root, path), encoding="utf-8", errors="replace") as f:
            for line in f:
                m = INCLUDE.match(line)
                if not m:
                    continue
                name = m.group(1)
                # Includes name files from the repository root; a bare name is a sibling.
                for candidate in (name, os.path.join(os.path.dirname(path), name)):
                    if os.path.isfile(os.path.join(root, candidate)):
                        found.append(os.path.normpath(candidate))
                        break
        cache[path] = found
    return cache[path]


def reach(root, start, cache):
    """Every file reachable from start, with the chain that first reached it."""
    chains = {start: [start]}
    stack = [start]
    while stack:
        here = stack.pop()
        for nxt in includes_of(root, here, cache):
            if nxt not in chains:
                chains[nxt] = chains[here] + [nxt]
                stack.append(nxt)
    return chains


def main():
    args = sys.argv[1:]
    root = os.path.abspath(args[0] if args else os.path.join(os.path.dirname(__file__), ".."))
    cache = {}
    faults = []
    for folder in sorted(FORBIDDEN):
        top = os.path.join(root, folder)
        if not os.path.isdir(top):
            continue
        for dirpath, _, files in os.walk(top):
            for name in sorted(files):
                if not name.endswith(SOURCE_SUFFIXES):
                    continue
                path = os.path.relpath(os.path.join(dirpath, name), root)
                for target, chain in sorted(reach(root, path, cache).items()):
                    if target.split(os.sep)[0] in FORBIDDEN[folder]:
                        faults.append(f"{path} reaches {target}: " + " -> ".join(chain))
    for fault in faults:
        print(fault)
    if faults:
        print(f"check_walls: {len(faults)} forbidden include path(s)", file=sys.stderr)
        return 1
    print("check_walls: every include stays within its walls")
    return 0


if __name__ == "__main__":
    sys.exit(main())
