#!/usr/bin/python3
"""Checks the JSON results of `quorv run --json`: every example's STEM.json must validate
against docs/results.schema.json, and its numbers must be those of the plot file of the same
run, which prints them as E15.7 (seven significant digits): each JSON value must round to the
printed one, i.e. differ from it by at most half a unit in its seventh digit.

    check_results_json.py --cli build/quorv --schema docs/results.schema.json \
        --work build/results_json examples/
    check_results_json.py --self-test ...   also shows that a changed number or a missing
                                            field is caught
"""

import argparse
import copy
import json
import math
import pathlib
import shutil
import subprocess
import sys

import jsonschema


def fields(line, start, count, width=15):
    return [float(line[start + k * width:start + (k + 1) * width]) for k in range(count)]


def label_of(line):
    at = line.find("Line 15:")
    return line[at:] if at >= 0 else line[104:]


def plot_groups(plot_text):
    """The numbers of the plot file by kind, in file order."""
    g = {k: [] for k in ("line4", "line5", "line7", "line8", "line10", "line12", "line13",
                         "line15", "line17", "line17a", "line18")}
    study_case = None
    for line in plot_text.splitlines():
        label = label_of(line)
        if label.startswith("Line 4"):
            g["line4"].append([int(line[0:5])] + fields(line, 15, 2))
        elif label.startswith("Line 5"):
            g["line5"].append(fields(line, 0, 3))
        elif label.startswith("Line 7:"):
            g["line7"].append([fields(line, 0, 1)[0], int(line[15:20])])
        elif label.startswith("Line 8("):
            g["line8"].append(fields(line, 0, 2))
        elif label.startswith("Line 10("):
            g["line10"].append(fields(line, 0, 6))
        elif label.startswith("Line 11a"):
            study_case = int(label.split()[-1])
        elif label.startswith("Line 12:"):
            g["line12"].append([study_case] + fields(line, 0, 4))
        elif label.startswith("Line 13:"):
            g["line13"].append(fields(line, 0, 5))
        elif label.startswith("Line 15:"):
            g["line15"].append(fields(line, 0, 8))
        elif label.startswith("Line 17:"):
            g["line17"].append([int(line[5:10])] + fields(line, 10, 6))
        elif label.startswith("Line 17a"):
            g["line17a"].append(fields(line, 5, 3))
        elif label.startswith("Line 18: axial thrust"):
            g["line18"].append(fields(line, 0, 4))
    return g


def rounds_to(value, printed, nodal=False):
    """True when `value` printed as E15.7 gives `printed`."""
    if value is None:
        return False
    if nodal and abs(value) < 1e-20:
        value = 0.0
    if printed == 0.0:
        return value == 0.0
    # Half a unit in the seventh significant digit of the printed value (0.dddddddE+xx), plus
    # the rounding of the decimal text itself.
    exponent = math.floor(math.log10(abs(printed))) + 1
    return abs(value - printed) <= 0.5 * 10.0 ** (exponent - 7) * (1 + 1e-9)


class Checker:
    def __init__(self, name):
        self.name = name
        self.faults = []

    def same_count(self, what, expected, got):
        if expected != got:
            self.faults.append(f"{self.name}: {what}: the plot file has {expected}, JSON {got}")
            return False
        return True

    def close(self, what, values, printed, nodal=False):
        for k, (v, p) in enumerate(zip(values, printed)):
            if not rounds_to(v, p, nodal):
                self.faults.append(f"{self.name}: {what}, value {k + 1}: JSON {v!r}, plot {p!r}")
                return


def compare(name, results, plot_text):
    c = Checker(name)
    g = plot_groups(plot_text)
    tables = results["section_tables"]
    if c.same_count("moment-curvature tables", len(g["line4"]), len(tables)):
        points = iter(g["line5"])
        for t, line4 in zip(tables, g["line4"]):
            c.same_count(f"points of table {t['section']}/{t['thrust_level']}", line4[0],
                         len(t["moment"]))
            c.close("Line 4", [t["axial_thrust"], t["nominal_moment_capacity"]], line4[1:])
            for j in range(len(t["moment"])):
                c.close("Line 5", [t["moment"][j], t["EI"][j], t["curvature"][j]], next(points))
    curves = results["py_curves"]
    if c.same_count("printed p-y curves", len(g["line7"]), len(curves)):
        points = iter(g["line8"])
        for curve, line7 in zip(curves, g["line7"]):
            c.close("Line 7", [curve["depth"]], line7[:1])
            c.same_count(f"points of p-y curve {curve['number']}", line7[1], len(curve["y"]))
            for y, p in zip(curve["y"], curve["p"]):
                c.close("Line 8", [y, p], next(points))
    converged = [case for case in results["cases"] if case["converged"]]
    nodes = [n for case in converged for n in zip(*(case["profile"][k] for k in (
        "depth", "y", "moment", "shear", "p", "EI")))]
    if c.same_count("nodal values (Line 10)", len(g["line10"]), len(nodes)):
        for node, line in zip(nodes, g["line10"]):
            c.close("Line 10 depth and EI", [node[0], node[5]], [line[0], line[5]])
            c.close("Line 10 y, M, V, p", node[1:5], line[1:5], nodal=True)
    if c.same_count("summary lines (Line 13)", len(g["line13"]), len(converged)):
        for case, line in zip(converged, g["line13"]):
            c.close(f"Line 13 of case {case['number']}",
                    [case["head_shear"], case["head_deflection"], case["max_moment"],
                     case["max_shear"], case["head_rotation"]], line)
    study = [[case["number"], p["pile_length"], p["head_deflection"], p["max_moment"],
              p["max_shear"]] for case in results["cases"] for p in (case["length_study"] or [])]
    if c.same_count("length-study points (Line 12)", len(g["line12"]), len(study)):
        for point, line in zip(study, g["line12"]):
            c.same_count("length-study case", line[0], point[0])
            c.close("Line 12", point[1:], line[1:])
    special = results["special_analyses"]
    rows = special["stiffness_matrix"] or []
    if c.same_count("stiffness rows (Line 15)", len(g["line15"]), len(rows)):
        for r, line in zip(rows, g["line15"]):
            c.close("Line 15", [r[k] for k in ("shear", "moment", "K22", "K23", "K32", "K33",
                                               "deflection", "rotation")], line)
    steps = special["pushover"] or []
    feet = 1.0 if results["options"]["unit_system"] == 2 else 1.0 / 12.0
    if c.same_count("pushover steps (Line 17)", len(g["line17"]), len(steps)):
        for s, line in zip(steps, g["line17"]):
            c.same_count("pushover boundary condition", line[0], s["boundary_condition"])
            c.close("Line 17", [s["head_deflection"], s["head_moment"], s["max_moment"],
                                s["shear"], s["depth_of_max_moment"] * feet,
                                s["depth_of_max_shear"] * feet], line[1:])
    buckling = special["buckling"]
    if buckling is not None and c.same_count("buckling lines (Line 17a)", len(g["line17a"]), 1):
        c.close("Line 17a", [buckling["capacity"], buckling["fit_slope"],
                             buckling["fit_intercept"]], g["line17a"][0])
        if c.same_count("buckling points (Line 18)", len(g["line18"]), len(buckling["points"])):
            for b, line in zip(buckling["points"], g["line18"]):
                c.close("Line 18", [b["axial_thrust"], b["head_deflection"], b["max_moment"],
                                    b["max_shear"]], line)
    elif buckling is None:
        c.same_count("buckling points (Line 18)", len(g["line18"]), 0)
    return c.faults


def run_example(cli, example, work):
    target = work / example.name
    shutil.copyfile(example, target)
    subprocess.run([cli, "run", str(target), "--json", "--quiet"], check=False)
    stem = target.with_suffix("")
    return (json.loads(stem.with_suffix(".json").read_text()),
            stem.with_suffix(".plt").read_text())


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--cli", required=True)
    parser.add_argument("--schema", required=True)
    parser.add_argument("--work", required=True)
    parser.add_argument("--self-test", action="store_true")
    parser.add_argument("examples")
    args = parser.parse_args()
    schema = json.loads(pathlib.Path(args.schema).read_text())
    jsonschema.Draft202012Validator.check_schema(schema)
    validator = jsonschema.Draft202012Validator(schema)
    work = pathlib.Path(args.work)
    work.mkdir(parents=True, exist_ok=True)
    faults = []
    examples = sorted(pathlib.Path(args.examples).glob("*.inp"))
    if not examples:
        faults.append("no examples found")
    checked = {}
    for example in examples:
        results, plot = run_example(args.cli, example, work)
        for error in validator.iter_errors(results):
            faults.append(f"{example.name}: schema: {error.json_path}: {error.message}")
        faults += compare(example.name, results, plot)
        checked[example.name] = (results, plot)
    if args.self_test:
        faults += self_test(validator, checked)
    for fault in faults:
        print(fault)
    print(f"{len(examples)} examples checked, {len(faults)} faults")
    return 1 if faults else 0


def self_test(validator, checked):
    """A number off in its seventh digit, a missing node, a missing field and a wrong type must
    each be found."""
    faults = []
    name, (results, plot) = next((n, rp) for n, rp in checked.items()
                                 if any(c["converged"] for c in rp[0]["cases"]))
    case = next(c for c in results["cases"] if c["converged"])
    changes = {
        "head deflection off by 3E-6 of itself":
            lambda r: next(c for c in r["cases"] if c["converged"]).update(
                head_deflection=case["head_deflection"] * (1 + 3e-6)),
        "a moment off by 3E-6 of itself":
            lambda r: next(c for c in r["cases"] if c["converged"])["profile"]["moment"]
            .__setitem__(5, case["profile"]["moment"][5] * (1 + 3e-6) + 1e-12),
        "a node missing":
            lambda r: next(c for c in r["cases"] if c["converged"])["profile"]["y"].pop(),
    }
    for what, change in changes.items():
        broken = copy.deepcopy(results)
        change(broken)
        if not compare(name, broken, plot):
            faults.append(f"self-test: not found: {what}")
    for what, change in {
        "no schema_version": lambda r: r.pop("schema_version"),
        "iterations as text": lambda r: r["cases"][0].update(iterations="12"),
    }.items():
        broken = copy.deepcopy(results)
        change(broken)
        if validator.is_valid(broken):
            faults.append(f"self-test: schema accepts: {what}")
    return faults


if __name__ == "__main__":
    sys.exit(main())
