#!/usr/bin/env python3
"""Fails when files include each other, directly or in a loop.

A C++ header and its source are one unit (Survey.h and Survey.cpp), so
Survey.cpp including SliceSurvey.h while SliceSurvey.h includes Survey.h is
a loop. On the page, a module is its file.

    scripts/check-includes.py [folder...]   (default: src web/src web/binding)
"""
import os
import re
import sys

ROOT = os.path.normpath(os.path.join(os.path.dirname(__file__), '..'))
CPP_INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.M)
TS_IMPORT = re.compile(r'''(?:^|\s)(?:import|export)\b[^'";]*?from\s*['"](\.[^'"]+)['"]'''
                       r'''|import\s*\(\s*['"](\.[^'"]+)['"]\s*\)'''
                       r'''|^\s*import\s+['"](\.[^'"]+)['"]''', re.M)
TS_SUFFIXES = ('.ts', '.mts', '.mjs', '.js', '.d.ts', '.d.mts')


def cpp_unit(path):
    return os.path.splitext(path)[0]


def ts_unit(path):
    for suffix in ('.d.mts', '.d.ts', '.mts', '.mjs', '.ts', '.js'):
        if path.endswith(suffix):
            return path[:-len(suffix)]
    return path


def edges(folders):
    graph = {}
    for folder in folders:
        for directory, _, files in os.walk(os.path.join(ROOT, folder)):
            if 'node_modules' in directory or os.sep + 'wasm' in directory:
                continue
            for name in files:
                path = os.path.join(directory, name)
                if name.endswith(('.h', '.cpp')):
                    unit = cpp_unit(path)
                    text = open(path, encoding='utf-8').read()
                    for included in CPP_INCLUDE.findall(text):
                        for base in (directory, os.path.join(ROOT, 'src')):
                            target = os.path.normpath(os.path.join(base, included))
                            if os.path.exists(target):
                                if cpp_unit(target) != unit:
                                    graph.setdefault(unit, set()).add(cpp_unit(target))
                                break
                elif name.endswith(TS_SUFFIXES):
                    unit = ts_unit(path)
                    text = open(path, encoding='utf-8').read()
                    for groups in TS_IMPORT.findall(text):
                        imported = next(g for g in groups if g)
                        target = os.path.normpath(os.path.join(directory, imported))
                        target = ts_unit(target)
                        if target != unit:
                            graph.setdefault(unit, set()).add(target)
    return graph


def loops(graph):
    found = []
    state = {}
    stack = []

    def visit(unit):
        state[unit] = 'open'
        stack.append(unit)
        for next_unit in sorted(graph.get(unit, ())):
            if state.get(next_unit) == 'open':
                found.append(stack[stack.index(next_unit):] + [next_unit])
            elif next_unit not in state:
                visit(next_unit)
        stack.pop()
        state[unit] = 'done'

    for unit in sorted(graph):
        if unit not in state:
            visit(unit)
    return found


def main():
    folders = sys.argv[1:] or ['src', 'web/src', 'web/binding']
    found = loops(edges(folders))
    for loop in found:
        print('files include each other: ' +
              ' -> '.join(os.path.relpath(unit, ROOT) for unit in loop), file=sys.stderr)
    return 1 if found else 0


if __name__ == '__main__':
    sys.exit(main())
