#!/usr/bin/env python3
"""check-include-cycles.py ROOT FOLDER... [--allow A:B ...]

Fails when files of the FOLDERs (paths under ROOT) include each other,
directly or through others. A header and its source are one file here, so
a.cpp including b.hpp while b.cpp includes a.hpp is a circle. Includes are
read as `#include "path"` relative to ROOT. --allow names a pair (paths
without their extension) that may include each other, and nothing else."""

import os
import re
import sys

INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.MULTILINE)


def unit(path):
    return os.path.splitext(path)[0]


def read_graph(root, folders):
    graph = {}
    for folder in folders:
        for directory, _, files in os.walk(os.path.join(root, folder)):
            for name in files:
                if not name.endswith((".hpp", ".cpp")):
                    continue
                path = os.path.relpath(os.path.join(directory, name), root)
                with open(os.path.join(root, path), encoding="utf-8") as source:
                    included = INCLUDE.findall(source.read())
                edges = graph.setdefault(unit(path), set())
                edges.update(unit(i) for i in included if unit(i) != unit(path))
    return graph


def circles(graph):
    """Tarjan's strongly connected components of more than one file."""
    index, low, stack, on_stack, found = {}, {}, [], set(), []
    counter = [0]

    def visit(node):
        index[node] = low[node] = counter[0]
        counter[0] += 1
        stack.append(node)
        on_stack.add(node)
        for target in graph.get(node, ()):
            if target not in graph:
                continue
            if target not in index:
                visit(target)
                low[node] = min(low[node], low[target])
            elif target in on_stack:
                low[node] = min(low[node], index[target])
        if low[node] == index[node]:
            component = []
            while True:
                member = stack.pop()
                on_stack.discard(member)
                component.append(member)
                if member == node:
                    break
            if len(component) > 1:
                found.append(sorted(component))

    sys.setrecursionlimit(10000)
    for node in sorted(graph):
        if node not in index:
            visit(node)
    return found


def main(arguments):
    allowed = set()
    if "--allow" in arguments:
        at = arguments.index("--allow")
        allowed = {tuple(sorted(pair.split(":"))) for pair in arguments[at + 1:]}
        arguments = arguments[:at]
    root, folders = arguments[0], arguments[1:]
    bad = [c for c in circles(read_graph(root, folders)) if not (len(c) == 2 and tuple(c) in allowed)]
    for component in bad:
        print("files that include each other: " + ", ".join(component), file=sys.stderr)
    if not bad:
        print(f"no circles among the files of {', '.join(folders)}")
    return 1 if bad else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
