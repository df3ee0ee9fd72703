#!/usr/bin/env python3
"""Validates the JSON problem of every example against docs/problem.schema.json.

Converts each examples/*.inp with `quorv convert --to json` and validates the result with the
schema (Draft 2020-12, python3-jsonschema); so too input files written here that hold a layer of
every soil type, a section of every section kind and every elastic shape of both elastic kinds.
The self-check then spoils a converted problem in ways the schema must refuse (an unknown soil
type, a misspelt field, a text for a number, a wrong schema_version, a field another soil type or
section kind reads, a missing field) and fails when the schema lets one through.

Usage: tools/check_problem_schema.py QUORV_PROGRAM REPO_ROOT
"""
import copy
import glob
import json
import os
import subprocess
import sys
import tempfile

import jsonschema


def convert(program, path):
    out = subprocess.run([program, "convert", path, "--to", "json"], check=True,
                         capture_output=True, text=True).stdout
    return json.loads(out)


# Values on each property line of each soil type code (17, user p-y, takes a curve of 2 points).
SOIL_VALUES = {1: 3, 2: 4, 3: 4, 4: 3, 5: 4, 6: 3, 7: 3, 8: 1, 9: 4, 10: 5, 11: 2, 12: 6,
               13: 7, 14: 2, 15: 5, 16: 2, 18: 0}
# Dimension lines of each section kind code after its shear line.
SECTION_DIMENSIONS = {0: 2, 1: 1, 2: 4, 3: 8, -3: 8, 4: 4, 5: 1, 6: 2, 7: 2, 8: 3, 9: 1, 10: 2,
                      13: 1, -13: 1, 14: 0}
# Values of each elastic shape after its code: elastic, elastic-plastic.
SHAPE_VALUES = {1: (9, 11), 2: (7, 9), 3: (9, 11), 4: (7, 8), 5: (7, 8), 6: (8, 10)}
CONCRETE = ["4000", "0.75", "Use default concrete tensile strength",
            "Use internal stress-strain curve for concrete"]
REBAR = ["Rebar Arrangement Not Same As Section Above", "Rebar in circle", "60000", "29000000",
         "8", "1", "1", "0.79", "3", "0"]
STRANDS = ["Autoposition strands", "1", "3", "12", "300000", "0.2", "3", "1"]
USER_CURVE = ["1", "0", "2", "0", "1E10", "100000", "1E10"]


def section_lines(number, code, shape=None):
    lines = [str(number), str(code), "10"]
    if code == 11:
        return lines + [str(shape)] + ["1"] * SHAPE_VALUES[shape][0]
    if code == 12:
        return lines + ["0", "0", str(shape)] + ["1"] * SHAPE_VALUES[shape][1]
    lines += ["0"] + ["1"] * SECTION_DIMENSIONS[code]
    if code in (0, 1, 2, 3, -3):
        lines += CONCRETE + REBAR
    elif 5 <= code <= 10:
        lines += CONCRETE + STRANDS
    elif code in (13, -13):
        lines += USER_CURVE
    return lines


def every_kind_inputs():
    """Input files that give every soil type, every section kind and every elastic shape."""
    head = ["QUORVP9", "TITLE"] + ["every kind"] * 5 + ["OPTIONS", "Units USCS", "END OPTIONS"]
    sections = [section_lines(n, code) for n, code in enumerate(SECTION_DIMENSIONS, 1)]
    soil = []
    for k, code in enumerate(list(SOIL_VALUES) + [17]):
        soil.append(f"{code} {k * 5} {k * 5 + 5}")
        for _ in range(2):
            if code == 17:
                soil += ["110 2", "0 0", "1 100"]
            else:
                soil.append(" ".join(["1"] * SOIL_VALUES[code]))
    kinds = head + ["SECTIONS", str(len(sections))] + sum(sections, [])
    kinds += ["SOIL LAYERS", str(len(SOIL_VALUES) + 1)] + soil + ["END"]
    shapes = [section_lines(n, code, shape) for n, (code, shape) in
              enumerate(((c, s) for c in (11, 12) for s in SHAPE_VALUES), 1)]
    shaped = head + ["SECTIONS", str(len(shapes))] + sum(shapes, []) + ["END"]
    return {"every section kind and soil type": "\n".join(kinds) + "\n",
            "every elastic shape": "\n".join(shaped) + "\n"}


def main():
    program, root = sys.argv[1], sys.argv[2]
    with open(os.path.join(root, "docs", "problem.schema.json"), encoding="utf-8") as f:
        schema = json.load(f)
    jsonschema.Draft202012Validator.check_schema(schema)
    validator = jsonschema.Draft202012Validator(schema)
    failures = 0
    examples = sorted(glob.glob(os.path.join(root, "examples", "*.inp")))
    problems = {}
    for path in examples:
        problem = convert(program, path)
        problems[os.path.basename(path)] = problem
        errors = list(validator.iter_errors(problem))
        for e in errors:
            print(f"{path}: {'/'.join(map(str, e.absolute_path))}: {e.message}")
        failures += len(errors)
    if not examples:
        print("no examples found")
        return 1
    with tempfile.TemporaryDirectory() as folder:
        for name, text in every_kind_inputs().items():
            path = os.path.join(folder, "problem.inp")
            with open(path, "w", encoding="utf-8") as f:
                f.write(text)
            problem = convert(program, path)
            problems[name] = problem
            for e in validator.iter_errors(problem):
                print(f"{name}: {'/'.join(map(str, e.absolute_path))}: {e.message}")
                failures += 1

    base = problems["drilled_shaft_usc.inp"]
    spoilers = {
        "unknown soil type": lambda p: p["soil_layers"][0].update(type="Mud"),
        "misspelt field": lambda p: p["sections"][0].update(lenght=60),
        "text for a number": lambda p: p["load_cases"][0].update(shear="20 kips"),
        "wrong schema_version": lambda p: p.update(schema_version=2),
        "four title lines": lambda p: p["title"].pop(),
        "unknown option": lambda p: p["options"].update(units="metric"),
        "sand layer with a cohesion": lambda p: p["soil_layers"][1].update(cohesion_top=500),
        "clay layer without its epsilon50":
            lambda p: p["soil_layers"][0].pop("epsilon50_bottom"),
        "drilled shaft with a casing": lambda p: p["sections"][0].update(casing_thickness=0.5),
        "drilled shaft without its diameter": lambda p: p["sections"][0].pop("diameter"),
        "load case of the wrong conditions": lambda p: p["load_cases"][0].update(slope=0),
    }
    for name, spoil in spoilers.items():
        problem = copy.deepcopy(base)
        spoil(problem)
        if validator.is_valid(problem):
            print(f"self-check: the schema accepts a problem with a {name}")
            failures += 1
    print(f"{len(examples)} examples validated, {failures} faults")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
