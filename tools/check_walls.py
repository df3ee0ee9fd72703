#!/usr/bin/env python3
"""Checks the walls between the engine's folders.

Follows every quoted #include transitively from each source of a folder and fails when a file of
that folder reaches a folder it must not: the engine's subsystems sit below the run sequence and
never see it, computing code never sees the report writers, and base/ is a leaf.
Also fails on a direct call of the C library's transcendental functions (std::exp, std::pow,
std::sin, ...) in the engine core: their last bits differ between C runtimes, so the core calls
the portable ones of base/portable_math.h (Exp, Pow, Sin, ...), which give the same bits everywhere.
And fails on an output line written outside report/: every character of the report, plot and
message files goes through a writer of report/, so in the rest of the core (base/'s own format
module and output channel excepted) none of these may stand:
  - a call of an output channel's line methods (.Put, .Append, .AppendBlanks, .AppendField,
    .EndLine, .Blank), which write or continue a line of a run file;
  - a line built with the format module's Line builder, or a number formatted by its Format*
    and Put* functions, which is the text of a line;
  - a standard stream or the C library's printf family (std::cout, std::cerr, std::clog,
    printf, fprintf, puts, fputs, std::ofstream), which write around the channels.
The byte transport below the channels (TextSink::Write, the platform's fwrite) carries lines
already written and is not a line of its own.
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

CORE = ("base", "engine", "input", "solver", "pycurves", "section", "analyses", "report")
# The C library's transcendental functions, called as std::name( or plainly as name(.
TRANSCENDENTAL = re.compile(
    r"(?<![\w.>])(?:std::|::)?(exp|exp2|expm1|log|log10|log2|log1p|pow|cbrt|hypot|sin|cos|tan|"
    r"asin|acos|atan|atan2|sinh|cosh|tanh|asinh|acosh|atanh|erf|erfc|tgamma|lgamma)[fl]?\s*\(")
PORTABLE = {"log10": "Log10", "pow": "Pow", "cbrt": "Cbrt", "hypot": "Hypot", "exp": "Exp",
            "log": "Log", "sin": "Sin", "cos": "Cos", "tan": "Tan", "asin": "Asin", "acos": "Acos",
            "tanh": "Tanh"}
# The files of base/ that are the format module and the output channel themselves.
WRITER = {os.path.join("base", "format.h"), os.path.join("base", "format.cpp")}
OUTPUT_LINE = [
    (re.compile(r"(?:\.|->)\s*(Put|Append|AppendBlanks|AppendField|EndLine|Blank)\s*\("),
     "a line method of an output channel ({0})"),
    (re.compile(r"(?<![\w:.>])(?:quorv::)?Line(?:\s*\(\s*\)|\s+[A-Za-z_]\w*\s*[;=({])"),
     "a line built with the format module's Line"),
    (re.compile(r"(?<![\w.>])(?:quorv::)?(FormatF0|FormatF|FormatE|FormatI0|FormatI|PutF|PutE)\s*\("),
     "a number formatted by the format module's {0}"),
    (re.compile(r"(?<![\w.>])(?:std::)?(cout|cerr|clog|ofstream|printf|fprintf|puts|fputs)\b"),
     "output through {0}"),
]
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


def strip_comments_and_strings(line):
    line = re.sub(r'"(?:[^"\\]|\\.)*"', '""', line)
    return line.split("//", 1)[0]


def core_sources(root):
    """Every source of the core folders, as a path from the root, with its lines."""
    for folder in CORE:
        for dirpath, _, files in os.walk(os.path.join(root, folder)):
            for name in sorted(files):
                if name.endswith(SOURCE_SUFFIXES):
                    yield os.path.relpath(os.path.join(dirpath, name), root)


def code_lines(root, path):
    """(number, code) of each line of a source, without comments and string contents."""
    with open(os.path.join(root, path), encoding="utf-8", errors="replace") as f:
        in_block_comment = False
        for number, line in enumerate(f, 1):
            if in_block_comment:
                if "*/" not in line:
                    continue
                line = line.split("*/", 1)[1]
                in_block_comment = False
            code = strip_comments_and_strings(line)
            if "/*" in code:
                code, rest = code.split("/*", 1)
                in_block_comment = "*/" not in rest
            yield number, code


def transcendental_calls(root):
    """file:line and advice for each direct call of a C library transcendental in the core."""
    found = []
    for path in core_sources(root):
        for number, code in code_lines(root, path):
            for m in TRANSCENDENTAL.finditer(code):
                fn = m.group(1)
                use = PORTABLE.get(fn)
                advice = (f"call {use}() of base/portable_math.h" if use else
                          "add a portable version to base/portable_math.h and call it")
                found.append(f"{path}:{number}: direct call of the C library's {fn}: "
                             f"{advice} (the same bits on every platform)")
    return found


def output_lines_outside_report(root):
    """file:line of each output line written in the core outside report/ and the writer."""
    found = []
    for path in core_sources(root):
        if path.split(os.sep)[0] == "report" or path in WRITER:
            continue
        for number, code in code_lines(root, path):
            for pattern, what in OUTPUT_LINE:
                m = pattern.search(code)
                if m:
                    found.append(f"{path}:{number}: {what.format(m.group(m.lastindex or 0))}: "
                                 "output lines are written by the writers of report/")
                    break
    return found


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
    calls = transcendental_calls(root)
    writes = output_lines_outside_report(root)
    for fault in faults + calls + writes:
        print(fault)
    if faults:
        print(f"check_walls: {len(faults)} forbidden include path(s)", file=sys.stderr)
    if calls:
        print(f"check_walls: {len(calls)} direct call(s) of the C library's mathematics",
              file=sys.stderr)
    if writes:
        print(f"check_walls: {len(writes)} output line(s) written outside report/", file=sys.stderr)
    if faults or calls or writes:
        return 1
    print("check_walls: every include stays within its walls; the core's mathematics is portable; "
          "only report/ writes output lines")
    return 0


if __name__ == "__main__":
    sys.exit(main())
