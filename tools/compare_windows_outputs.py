#!/usr/bin/env python3
"""Compares the files of runs on Windows (under wine) with those of the same runs on Linux.

Every file of LINUX_DIR must have its namesake in WINDOWS_DIR (and no more files there), with
the same bytes once these are set aside:
  - line ends: every line of a Windows file ends with CRLF (a bare LF is a fault), every line of a
    Linux file with LF;
  - the lines that hold the date and time of the run and its run times;
  - the file-name lines: the folder and names of the run files after "Path to file locations" in
    the report, up to the next section banner, and the block "File Path and Names Used for
    Analysis:" of the runtime message file, up to its empty line.

A file that differs is then looked at line by line, to say how it differs: a file whose lines
all have the same text apart from their numbers is reported as NUMBERS, with the count of such
lines and the first of them; anything else (a file missing or added, a line end, a line more or
less, other text) FAILS. Both fail the comparison: the engine computes its elementary functions
itself (base/portable_math.h) from operations IEEE 754 rounds the same everywhere, so the
Windows program prints the same numbers as the Linux one. With --allow-numbers, files that differ
in numbers only are listed without failing (to look at a change in the C runtime or compiler).

Standard library only.

Usage: tools/compare_windows_outputs.py [--allow-numbers] LINUX_DIR WINDOWS_DIR
Prints one line per file compared and the first differing line of each file that differs; the
exit status is 1 when any file differs (with --allow-numbers, when any file FAILS).
"""
import os
import re
import sys

CLOCK_LINE = re.compile(
    r"^ +Date:  [A-Za-z]+ +[0-9]+, +[0-9]+ +Time:  [ 0-9][0-9]:[0-9][0-9]:[0-9][0-9]$"
    r"|^Runtime in moment-curvature computations = .* seconds$"
    r"|^Total runtime for analysis +=.* seconds$")


def comparable_lines(lines):
    """The lines with the clock and file-name lines replaced by markers."""
    out = []
    skipping = None  # what ends the file-name block being skipped
    for line in lines:
        if skipping == "banner":
            if line.startswith("-----"):
                skipping = None
                out.append(line)
            continue
        if skipping == "blank":
            if line.strip() == "":
                skipping = None
                out.append(line)
            continue
        if line.startswith("Path to file locations"):
            out.append("<file names>")
            skipping = "banner"
        elif line == "File Path and Names Used for Analysis:":
            out.append(line)
            out.append("<file names>")
            skipping = "blank"
        elif CLOCK_LINE.match(line):
            out.append("<clock>")
        else:
            out.append(line)
    return out


def split_lines(data, line_end):
    """The lines of `data`, or an error text when a line does not end with `line_end`."""
    text = data.decode("latin-1")
    if line_end == "\r\n":
        bare = re.search(r"(?<!\r)\n", text)
        if bare:
            return None, "a line ends with a bare LF at byte %d" % bare.start()
    elif "\r" in text:
        return None, "a carriage return at byte %d" % text.index("\r")
    lines = text.split(line_end)
    if lines and lines[-1] == "":
        lines.pop()
    return lines, None


NUMBER = re.compile(r"[-+]?(?:\d+[.,]?\d*|[.,]\d+)(?:[EeDd][-+]?\d+)?")


def skeleton(line):
    """The text of a line apart from its numbers (a sign may take a blank's place)."""
    return re.sub(r"\s+", " ", NUMBER.sub("#", line))


def compare(linux_path, windows_path):
    """(verdict, text): verdict "same", "NUMBERS" or "FAILS"."""
    with open(linux_path, "rb") as f:
        linux, error = split_lines(f.read(), "\n")
    if error:
        return "FAILS", "Linux file: " + error
    with open(windows_path, "rb") as f:
        windows, error = split_lines(f.read(), "\r\n")
    if error:
        return "FAILS", "Windows file: " + error
    a, b = comparable_lines(linux), comparable_lines(windows)
    if a == b:
        return "same", ""
    if len(a) != len(b):
        return "FAILS", "%d lines on Linux, %d on Windows" % (len(a), len(b))
    differing = [k for k in range(len(a)) if a[k] != b[k]]
    for k in differing:
        if skeleton(a[k]) != skeleton(b[k]):
            return "FAILS", "line %d differs in its text:\n    Linux:   %r\n    Windows: %r" % (
                k + 1, a[k], b[k])
    first = differing[0]
    return "NUMBERS", "%d lines differ in numbers; the first, line %d:\n    Linux:   %r\n    Windows: %r" % (
        len(differing), first + 1, a[first], b[first])


def main(argv):
    allow_numbers = "--allow-numbers" in argv[1:]
    args = [a for a in argv[1:] if a != "--allow-numbers"]
    if len(args) != 2:
        sys.stderr.write(__doc__)
        return 2
    linux_dir, windows_dir = args
    linux_files = sorted(os.listdir(linux_dir))
    windows_files = sorted(os.listdir(windows_dir))
    counts = {"same": 0, "NUMBERS": 0, "FAILS": 0}
    for name in sorted(set(windows_files) - set(linux_files)):
        print("FAILS    %s: written on Windows only" % name)
        counts["FAILS"] += 1
    for name in linux_files:
        if name not in windows_files:
            print("FAILS    %s: not written on Windows" % name)
            counts["FAILS"] += 1
            continue
        verdict, text = compare(os.path.join(linux_dir, name), os.path.join(windows_dir, name))
        counts[verdict] += 1
        print("%-8s %s%s" % (verdict, name, ": " + text if text else ""))
    print("%d files: %d the same, %d differ in numbers only, %d fail" % (
        sum(counts.values()), counts["same"], counts["NUMBERS"], counts["FAILS"]))
    if counts["FAILS"] or (counts["NUMBERS"] and not allow_numbers):
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
