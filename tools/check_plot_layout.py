#!/usr/bin/env python3
"""Checks the layout of plot output files.

Every line of a plot file carries its numbers from column 1 in fixed fields and a label from
column 105; only the stiffness-matrix line (Line 15) puts its label right after its eight
numbers, two blanks on. The front end reads the numbers by position, so a field one column off or
a number in the wrong form breaks its graphs without a word. This script reads each file line by
line and checks, per line type: the field forms (I5 integers, E15.7 reals with a two-digit
exponent), the blanks between the last number and the label, the label text, the counts that tie
a group to its heading line (points of a moment-curvature table, of a p-y curve, nodes of a load
case, steps of the special analyses) and the order of the groups in the file.
Standard library only.

Usage: tools/check_plot_layout.py FILE.plt... | DIRECTORY...
       tools/check_plot_layout.py --self-test FILE.plt
Directories are searched for *.plt files. Fails naming the file, line and rule broken. The
self-test makes known faults in a copy of a conforming file and fails when one goes unnoticed.
"""
import os
import re
import sys

LABEL_COLUMN = 105  # columns count from 1
I5 = re.compile(r"^ *-?\d+$")
E15 = re.compile(r"^ *-?0\.\d{7}E[+-]\d{2}$")

# Fixed labels by line type and unit system (1 US customary, 2 SI; None: both).
FIXED = {
    "1": "Line 1 : i_Analysis_Type, IUNITS, ib_ComputeKmatrix_1T0F",
    "2": "Line 2 : Total number of sections",
    "3a": "Line 3a : Number of axial thrusts for conventional analysis",
    "3b": "Line 3b : Number of axial thrusts for input M-EI section",
    "3c": "Line 3c : Number of axial thrusts for LRFD analyses",
    "3d": "Line 3d : Number of axial thrusts for EI-only computations",
    "3e": "Line 3e : Number of axial thrusts for elastic section",
    "3f": "Line 3f : Number of axial thrusts for elastic-plastic section",
    "6": "Line 6 : number of output p-y curves",
    "9": "Line 9:  No. loads, No. nodes, iunits: 1 = USCS, 2 = SI",
    "14": "Line 14: Number of stiffness matrix K-values computed",
    "15": "  Line 15: V, M, K22, K23, K32, K33, ytop, theta",
    "18z": "Line 18: Number of buckling points computed, Vtop, Mtop",
}
BY_UNITS = {
    "12": ("Line 12: pile length (in), Ytop (in), Max Moment(in-lb), Max Shear(lbs)",
           "Line 12: pile length (m), Ytop (m), Max Moment(kN-m), Max Shear(kN)"),
    "13": ("Line 13: TopV(lbs), TopY(in), Max Moment(in-lbs), Max Shear(lbs), Rotation(rad)",
           "Line 13: TopV(kN),  TopY(m),  Max Moment(kN-m),   Max Shear(kN),  Rotation(rad)"),
    "17": ("Line 17: point#, BC#, Top Y(in), Top M(in-lb), Mmax(in-lb), PO Shear(lb), X Mmax(ft),"
           " X MaxV(ft",
           "Line 17: point#, BC#, Top Y(m), Top M(kN-m), Mmax(kN-m), PO Shear(kN), X Mmax(m),"
           " X MaxV(m)"),
    "17a": ("Line 17a: Num. Buckling points, Buckling capacity (lbs), a slope, b intercept",
            "Line 17a: Num. Buckling points, Buckling capacity (kN), a slope, b intercept"),
    "18": ("Line 18: axial thrust (lbs), Ytop (in), Max Moment (in-lb), Max Shear(lbs)",
           "Line 18: axial thrust (kN), Ytop (m), Max Moment (kN-m), Max Shear(kN)"),
}
LINE16_NONE = "Line 16: Number pushover steps computed, pushover BC type"
LINE16_SOME = ("Line 16: # free-head pushover steps computed, # fixed-head pushover steps computed,"
               " pushover BC type")
LINE10 = ("Line 10({:3d}) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)",
          "Line 10({:3d}) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)")
LINE4 = {
    "4acd": ("Line 4acd : Num. M-EI-Crv Points, Axial Thrust Load (kips), Nom. Moment Cap. (in-kips),"
             " Section {k}, Thrust {a}",
             "Line 4acd : Num. M-EI-Crv Points, Axial Thrust Load (kN), Nom. Moment Cap. (kN-m),"
             " Section {k}, Thrust {a}"),
    "4b": ("Line 4b : Input M-EI Num. M-EI-Crv Points, Axial Thrust Load (kips), Nom. Moment Cap."
           " (in-kips), Section {k}",
           "Line 4b : Input M-EI Num. M-EI-Crv Points, Axial Thrust Load (kN), Nom. Moment Cap."
           " (kN-m), Section {k}"),
    "4e": ("Line 4e : Num. Elas. M-EI-Crv Points, Axial Thrust Load (kips), Nom. Moment Cap."
           " (in-kips) for linear EI pile at top of section",
           "Line 4e : Num. Elas. M-EI-Crv Points, Axial Thrust Load (kN) , Nom. Moment Cap. (kN-m)"
           " for linear EI pile at top of section"),
    "4f": ("Line 4f : Num. Elas-Plas Points, Axial Thrust Load (kips), Nom. Moment Cap. (in-kip)"
           " at top of section",
           "Line 4f : Num. Elas-Plas Points, Axial Thrust Load (kN), Nom. Moment Cap. (kN-m)"
           " at top of section"),
}
LINE5 = {
    "4acd": ("Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=",
             "Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#="),
    "4b": ("Line 5b : Input M-EI Moment(in-lbs), EI (lb-in2), Curvature (rad/in) for Sect#=",
           "Line 5b : Input M-EI Moment (kN-m),  EI A(kN-m2), Curvature (rad/m)  for Sect#="),
    "4e": ("Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=",
           "Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#="),
    "4f": ("Line 5f : Elas-Plas Moment (in-kip), EI (kip-in^2), Curvature (rad/in) for Sect#=",
           "Line 5f : Elas-Plas Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#="),
}
# Line 7 labels and Line 8 endings of the printed p-y curves, US customary then SI.
PY_CURVES = [
    ("API sand p-y curve depth (in), no. p-y points on curve no. ",
     "): y(in), p(lb/in), for API sand", "): y(m),  p(kN/m),  for API sand"),
    ("Reese sand p-y curve depth (in), no. p-y points on curve no. ",
     "): y(in), p(lb/in), for sand", "): y(m),  p(kN/m),  for sand"),
    ("API soft clay p-y curve depth (in), no. points on p-y curve no. ",
     "): y(in), p(lb/in), for API soft clay", "): y(m),  p(kN/m),  for API soft clay"),
    ("Soft clay p-y curve depth (in), no. p-y points on curve no. ",
     "): y(in), p(lb/in), for soft clay", "): y(m),  p(kN/m),  for soft clay"),
    ("Stiff clay with free water p-y curve depth (in), no. p-y points on curve no. ",
     "): y(in), p(lb/in), for (static|cyclic) stiff clay w/free water",
     "): y(m),  p(kN/m),  for (static|cyclic) stiff clay w/free water"),
    ("Stiff clay w/o free water p-y curve depth (in), no. p-y points on curve no. ",
     "): y(in), p(lb/in), for stiff clay w/o water", "): y(m),  p(kN/m),  for stiff clay w/o water"),
    ("Stiff clay w/o free water with k p-y curve depth (in), no. p-y points on curve no. ",
     "): y(in), p(lb/in), for stiff clay w/o water with k",
     "): y(m),  p(kN/m),  for stiff clay w/o water with k"),
    ("p-y curve depth in liquefied sand, no. p-y points on curve no. ",
     "): y(in), p(lb/in), for liquefied sand", "): y(m),  p(kN/m),  for liquefied sand"),
    ("p-y curve depth for hybrid model for liquefied sand, Num. points on p-y curve no. ",
     "): y(in), p(lb/in), hybrid model for liquefied sand",
     "): y(m), p(kN/m), hybrid model for liquefied sand"),
    ("Weak rock p-y curve depth (in), no. p-y points on curve no. ",
     "): y(in), p(lb/in), for weak rock", "): y(m),  p(kN/m),  for weak rock"),
    ("Vuggy limestone p-y curve depth (in), no. p-y points on curve no. ",
     "): y(in), p(lb/in), for vuggy limestone rock", "): y(m),  p(kN/m),  for vuggy limestone rock"),
    ("Massive rock p-y curve depth (in) , no. p-y points on curve no. ",
     "): y (in), p (lb/in), for Massive Rock", "): y (m),  p (kN/m),  for Massive Rock"),
    ("Piedmont residual p-y curve depth (in), no. p-y points on curve no. ",
     "): y(in), p(lb/in), for Piedmont residual soil",
     "): y(m),  p(kN/m),  for Piedmont residual soil"),
    ("Loess p-y curve depth (in), no. p-y points on curve no. ",
     "): y(in), p(lb/in), for Loess", "): y(m),  p(kN/m),  for Loess"),
    ("Cemented silt p-y curve depth (in), no. p-y points on curve no. ",
     "): y(in), p(lb/in), for cemented c-phi", "): y(m),  p(kN/m),  for cemented c-phi"),
    ("elastic subgrade p-y curve depth (in) , no. p-y points on curve no. ",
     "): y(in), p(lb/in), for elastic subgrade", "): y(m),  p(kN/m),  for elastic subgrade"),
    ("User-input p-y curve depth (in), no. p-y points on curve no. ",
     "): y(in), p(lb/in), for user-input p-y curve", "): y(m),  p(kN/m),  for user-input p-y curve"),
]
LINE7_ABOVE_GROUND = "Line 7:  p-y curve depth, no. p-y points"


def line7_label_si(us):
    """The SI form of a Line 7 label: "(in)" becomes "(m)", and "(in) ," becomes "(m), no."."""
    return us.replace("(in) , no.", "(m), no.").replace("(in)", "(m)")


class Failure(Exception):
    pass


class PlotFile:
    """Reads one plot file line by line, keeping the position for messages."""

    def __init__(self, path, text):
        if text and not text.endswith("\n"):
            raise Failure(f"{path}: the last line has no line end")
        if "\r" in text:
            raise Failure(f"{path}: carriage returns in the file")
        self.path = path
        self.lines = text.split("\n")[:-1] if text else []
        self.index = 0
        self.units = 1

    def fail(self, message, offset=0):
        number = self.index + offset
        shown = self.lines[number - 1] if 0 < number <= len(self.lines) else "<end of file>"
        raise Failure(f"{self.path}:{number}: {message}\n    {shown!r}")

    def peek_label(self):
        if self.index >= len(self.lines):
            return None
        line = self.lines[self.index]
        if line[120:].startswith("  Line 15:"):
            return "  Line 15:"
        return line[LABEL_COLUMN - 1:]

    def take(self, forms, label_check):
        """Checks the next line: its numbers in `forms` ('I5', 'E15', or a literal text) from
        column 1, then blanks to the label column (or, for Line 15, its label right after), and
        its label through `label_check` (a text, a compiled pattern or a callable)."""
        if self.index >= len(self.lines):
            self.index += 1
            self.fail("the file ends where a line was expected")
        line = self.lines[self.index]
        self.index += 1
        column = 0
        values = []
        for form in forms:
            if form == "I5":
                field = line[column:column + 5]
                if len(field) != 5 or not I5.match(field):
                    self.fail(f"columns {column + 1}-{column + 5}: {field!r} is not an I5 integer")
                values.append(int(field))
                column += 5
            elif form == "E15":
                field = line[column:column + 15]
                if len(field) != 15 or not E15.match(field):
                    self.fail(f"columns {column + 1}-{column + 15}: {field!r} is not in E15.7 form")
                values.append(float(field))
                column += 15
            elif form == "10X":
                if line[column:column + 10] != " " * 10:
                    self.fail(f"columns {column + 1}-{column + 10} must be blank")
                column += 10
            else:  # a literal
                if line[column:column + len(form)] != form:
                    self.fail(f"columns {column + 1}-{column + len(form)}: expected {form!r}")
                column += len(form)
        if isinstance(label_check, str) and label_check.startswith("  Line 15:"):
            label_start = column
        else:
            label_start = LABEL_COLUMN - 1
            if column > label_start:
                self.fail(f"the numbers run past column {LABEL_COLUMN - 1}")
            if line[column:label_start] != " " * (label_start - column):
                self.fail(f"columns {column + 1}-{label_start} must be blank before the label")
            if line[label_start:label_start + 1] in ("", " "):
                self.fail(f"no label starts in column {LABEL_COLUMN}")
        label = line[label_start:]
        if label != label.rstrip():
            self.fail("trailing blanks after the label")
        if isinstance(label_check, str):
            if label != label_check:
                self.fail(f"label {label!r}, expected {label_check!r}")
        elif hasattr(label_check, "fullmatch"):
            if not label_check.fullmatch(label):
                self.fail(f"label {label!r} does not match {label_check.pattern!r}")
        elif not label_check(label):
            self.fail(f"label {label!r} is not one this line type carries")
        return values

    def by_units(self, pair):
        return pair[self.units - 1]


def check_section_lines(plot, analysis_type, section_count):
    """The Line 3 to Line 5 groups: one Line 3, then per section and thrust a Line 4 and its
    points, the section numbers in order."""
    label = plot.peek_label() or ""
    m = re.match(r"Line (3[a-f]) :", label)
    if not m:
        if analysis_type in (2, 3) and section_count > 0:
            plot.fail("Line 3 expected after Line 2", 1)
        return
    kind3 = m.group(1)
    (thrusts,) = plot.take(["I5"], FIXED[kind3])
    if thrusts < 1:
        plot.fail("Line 3 gives no thrust value")
    expected_section = 1
    while True:
        label = plot.peek_label() or ""
        m = re.match(r"Line (4acd|4b|4e|4f) :", label)
        if not m:
            break
        kind = m.group(1)
        if kind == "4acd":
            tail = re.fullmatch(r".*, Section (\d+), Thrust (\d+)", label)
        elif kind == "4b":
            tail = re.fullmatch(r".*, Section (\d+)", label)
        else:
            tail = None
        template = plot.by_units(LINE4[kind])
        section = int(tail.group(1)) if tail else None
        thrust = int(tail.group(2)) if tail and tail.lastindex == 2 else None
        expected = template.format(k=section, a=thrust)
        points, _, _ = plot.take(["I5", "10X", "E15", "E15"], expected)
        if section is not None and section not in (expected_section, expected_section + 1):
            plot.fail(f"section {section} out of order (after section {expected_section})")
        if section is not None:
            expected_section = section
        if kind == "4f" and points != 150:
            plot.fail("an elastic-plastic table has 150 points per thrust value")
        prefix = plot.by_units(LINE5[kind])
        word = "Pnt#=" if kind == "4f" else "CurvPnt#="
        for j in range(1, points + 1):
            pattern = re.compile(re.escape(prefix) + r"(\d+), AxLd#=(\d+), " + re.escape(word)
                                 + str(j))
            plot.take(["E15", "E15", "E15"], pattern)
    if section_count > 0 and expected_section > section_count:
        plot.fail("a section number beyond the section count of Line 2")


def check_py_curves(plot):
    """Line 6 and, per printed curve, Line 7 and its Line 8 points."""
    label = plot.peek_label() or ""
    if not label.startswith("Line 6 "):
        return False
    line = plot.lines[plot.index]
    if line.startswith("    0 "):
        plot.take(["    0"], FIXED["6"])
        return True
    (count,) = plot.take(["I5"], FIXED["6"])
    for n in range(1, count + 1):
        label = plot.peek_label() or ""
        if label == LINE7_ABOVE_GROUND:
            _, points = plot.take(["E15", "I5"], LINE7_ABOVE_GROUND)
            if points != 0:
                plot.fail("a curve above the ground surface carries 0 points")
            continue
        family = None
        for row in PY_CURVES:
            us = "Line 7:  " + row[0]
            text = us if plot.units == 1 or "liquefied" in row[0] else line7_label_si(us)
            if label == text + str(n):
                family = row
                break
        if family is None:
            plot.take(["E15", "I5"], lambda _: False)
        _, points = plot.take(["E15", "I5"], label)
        ending = family[plot.units]
        for j in range(1, points + 1):
            pattern = re.escape(f"Line 8({j}{ending}").replace(r"\(static\|cyclic\)",
                                                                "(static|cyclic)")
            plot.take(["E15", "E15"], re.compile(pattern))
    return True


def check_load_cases(plot, analysis_type):
    """Line 9, the Line 10 group of each reported case with its Line 11 (or 11a and Line 12, or
    11b), then Line 13 per case. Returns the number of load cases."""
    if not (plot.peek_label() or "").startswith("Line 9:"):
        return 0
    cases, nodes, units = plot.take(["I5", "I5", "I5"], FIXED["9"])
    if units != plot.units:
        plot.fail("Line 9 gives other units than Line 1")
    if not 1 <= nodes <= 505:
        plot.fail("Line 9: node count out of range")
    lrfd = None
    reported = 0
    while (plot.peek_label() or "").startswith("Line 10("):
        for i in range(1, nodes + 1):
            plot.take(["E15"] * 6, plot.by_units(LINE10).format(i))
        reported += 1
        label = plot.peek_label() or ""
        m = re.fullmatch(r"Line 11: Num\. points on Ytop vs\. Length curve for (LRFD )?load case"
                         r" (\d+)", label)
        if m:
            plot.take(["    0"], label)
            is_lrfd = m.group(1) is not None
            if lrfd is not None and lrfd != is_lrfd:
                plot.fail("Line 11 mixes LRFD and conventional labels")
            lrfd = is_lrfd
            case = int(m.group(2))
        else:
            m = re.fullmatch(r"Line 11([ab]): Num\. points on Ytop vs\. pile length curve for load"
                             r" case (\d+)", label)
            if not m:
                plot.take(["I5"], lambda _: False)
            case = int(m.group(2))
            (points,) = plot.take(["I5"], label)
            if m.group(1) == "b" and points != 0:
                plot.fail("Line 11b carries the count 0")
            if m.group(1) == "a":
                if points < 1:
                    plot.fail("Line 11a carries a positive count")
                for _ in range(points):
                    plot.take(["E15"] * 4, plot.by_units(BY_UNITS["12"]))
        if not 1 <= case <= cases:
            plot.fail(f"Line 11 names case {case}, beyond the {cases} cases of Line 9")
    if reported > cases:
        plot.fail("more load cases reported than Line 9 announces")
    for _ in range(cases):
        plot.take(["E15"] * 5, plot.by_units(BY_UNITS["13"]))
    return cases


def check_special_analyses(plot, stiffness_matrix):
    """Line 14 with its Line 15 group (stiffness matrix only), Line 16 with its Line 17 group,
    and the buckling lines."""
    if stiffness_matrix:
        (count,) = plot.take(["I5"], FIXED["14"])
        for _ in range(count):
            plot.take(["E15"] * 8, FIXED["15"])
    elif (plot.peek_label() or "").startswith("Line 14"):
        plot.fail("Line 14 written although Line 1 says no stiffness matrix", 1)
    label = plot.peek_label() or ""
    if label == LINE16_NONE:
        steps = plot.take(["I5", "I5", "I5"], LINE16_NONE)
        if steps != [0, 0, 0]:
            plot.fail("Line 16 without pushover carries three zeros")
    else:
        free, fixed, bc = plot.take(["I5", "I5", "I5"], LINE16_SOME)
        if bc not in (0, 1, 2):
            plot.fail("Line 16: pushover boundary-condition type out of 0 to 2")
        for step in range(1, free + fixed + 1):
            number, condition, *_ = plot.take(["I5", "I5"] + ["E15"] * 6,
                                              plot.by_units(BY_UNITS["17"]))
            if number != step:
                plot.fail(f"pushover step {number}, expected {step}")
            if condition not in (1, 2):
                plot.fail("pushover boundary-condition number out of 1 to 2")
    label = plot.peek_label() or ""
    if label == FIXED["18z"]:
        plot.take(["I5", "E15", "E15"], FIXED["18z"])
    elif label.startswith("Line 17a:"):
        count, *_ = plot.take(["I5", "E15", "E15", "E15"], plot.by_units(BY_UNITS["17a"]))
        if count < 1:
            plot.fail("Line 17a carries a positive count")
        for _ in range(count):
            plot.take(["E15"] * 4, plot.by_units(BY_UNITS["18"]))
    elif label.startswith("Line 17b:"):
        plot.take(["I5"], re.compile(r"Line 17b: Num\. points on pile buckling curve for load case"
                                     r" 0"))
    else:
        plot.take(["I5"], lambda _: False)


def check_file(path, text=None):
    if text is None:
        with open(path, encoding="ascii", newline="") as f:
            text = f.read()
    plot = PlotFile(path, text)
    analysis_type, units, kmatrix = plot.take(["I5", "I5", "I5"], FIXED["1"])
    if units not in (1, 2, 3):
        plot.fail("IUNITS out of 1 to 3")
    plot.units = 2 if units == 2 else 1
    if kmatrix not in (0, 1):
        plot.fail("ib_ComputeKmatrix_1T0F is 0 or 1")
    (sections,) = plot.take(["I5"], FIXED["2"])
    check_section_lines(plot, analysis_type, sections)
    if analysis_type != 2 and plot.index < len(plot.lines):
        py_lines = check_py_curves(plot)
        if (plot.peek_label() or "").startswith("Line 9:") and not py_lines:
            plot.fail("Line 6 must come before Line 9", 1)
        if check_load_cases(plot, analysis_type) or plot.index < len(plot.lines):
            check_special_analyses(plot, kmatrix == 1)
    if plot.index < len(plot.lines):
        plot.index += 1
        plot.fail("a line out of place")


def _replace_first(lines, predicate, change):
    for i, line in enumerate(lines):
        if predicate(line):
            result = change(lines, i)
            return result if result is not None else lines
    raise AssertionError("no line to change")


def _set(lines, i, text):
    lines[i] = text


# Faults the checker must find, each made in a copy of a plot file that conforms: the fault's
# name, the line it changes (a test on the line) and the change.
FAULTS = [
    ("label one column to the right", lambda l: "Line 10(" in l,
     lambda ls, i: _set(ls, i, ls[i][:104] + " " + ls[i][104:])),
    ("label one column to the left", lambda l: "Line 13:" in l,
     lambda ls, i: _set(ls, i, ls[i][:103] + ls[i][104:])),
    ("a real with six digits (E15.6)", lambda l: "Line 10(" in l,
     lambda ls, i: _set(ls, i, ls[i][:15] + " " + ls[i][15:24] + ls[i][25:])),
    ("a real in F form", lambda l: "Line 13:" in l,
     lambda ls, i: _set(ls, i, "     1234.56789" + ls[i][15:])),
    ("an integer one column off", lambda l: "Line 9:" in l,
     lambda ls, i: _set(ls, i, ls[i][1:5] + " " + ls[i][5:])),
    ("a node line missing", lambda l: "Line 10(  2)" in l, lambda ls, i: ls.pop(i) and None),
    ("a Line 13 missing", lambda l: "Line 13:" in l, lambda ls, i: ls.pop(i) and None),
    ("a trailing blank after the label", lambda l: "Line 2 " in l,
     lambda ls, i: _set(ls, i, ls[i] + " ")),
    ("a label of the other unit system", lambda l: "Line 13:" in l,
     lambda ls, i: _set(ls, i, ls[i][:104] + (
         BY_UNITS["13"][1] if "(lbs)" in ls[i] else BY_UNITS["13"][0]))),
    ("Line 9 before Line 6", lambda l: l[104:].startswith("Line 6 "),
     lambda ls, i: ls.insert(i, ls.pop(next(k for k, x in enumerate(ls) if "Line 9:" in x)))),
    ("the stiffness-matrix label moved to column 105", lambda l: "  Line 15:" in l,
     lambda ls, i: _set(ls, i, ls[i][:104] + ls[i][122:])),
    ("a pushover step out of order", lambda l: "Line 17:" in l,
     lambda ls, i: _set(ls, i, "    9" + ls[i][5:])),
    ("a node count that does not match Line 9", lambda l: "Line 9:" in l,
     lambda ls, i: _set(ls, i, ls[i][:5] + f"{int(ls[i][5:10]) + 1:5d}" + ls[i][10:])),
]


def self_test(path):
    """Checks that `path` conforms and that every fault of FAULTS made in it is found."""
    with open(path, encoding="ascii", newline="") as f:
        text = f.read()
    check_file(path, text)
    missed = []
    for name, predicate, change in FAULTS:
        lines = text.split("\n")[:-1]
        lines = _replace_first(lines, predicate, change)
        try:
            check_file(path, "\n".join(lines) + "\n")
            missed.append(name)
        except Failure:
            pass
    for name in missed:
        print(f"check_plot_layout: the fault '{name}' in {path} was not found", file=sys.stderr)
    print(f"check_plot_layout: {len(FAULTS) - len(missed)} of {len(FAULTS)} faults found")
    return 1 if missed else 0


def main(arguments):
    if arguments[:1] == ["--self-test"] and len(arguments) == 2:
        try:
            return self_test(arguments[1])
        except Failure as failure:
            print(failure, file=sys.stderr)
            return 1
    paths = []
    for argument in arguments:
        if os.path.isdir(argument):
            for root, _, files in sorted(os.walk(argument)):
                paths += [os.path.join(root, f) for f in sorted(files) if f.endswith(".plt")]
        else:
            paths.append(argument)
    if not paths:
        print("check_plot_layout: no plot files given", file=sys.stderr)
        return 2
    failures = 0
    for path in paths:
        try:
            check_file(path)
        except Failure as failure:
            print(failure, file=sys.stderr)
            failures += 1
    print(f"check_plot_layout: {len(paths) - failures} of {len(paths)} plot files conform")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
