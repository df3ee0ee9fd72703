#!/usr/bin/env python3
"""Validates the JSON problem of every example against docs/problem.schema.json.

Converts each examples/*.inp with `quorv convert --to json` and validates the result with the
schema (Draft 2020-12, python3-jsonschema). The self-check then spoils a converted problem in
ways the schema must refuse (an unknown soil type, a misspelt field, a text for a number, a wrong
schema_version) and fails when the schema lets one through.

Usage: tools/check_problem_schema.py QUORV_PROGRAM REPO_ROOT
"""
import copy
import glob
import json
import os
import subprocess
import sys

import jsonschema


def convert(program, path):
    out = subprocess.run([program, "convert", path, "--to", "json"], check=True,
                         capture_output=True, text=True).stdout
    return json.loads(out)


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

    base = problems["drilled_shaft_usc.inp"]
    spoilers = {
        "unknown soil type": lambda p: p["soil_layers"][0].update(type="Mud"),
        "misspelt field": lambda p: p["sections"][0].update(lenght=60),
        "text for a number": lambda p: p["load_cases"][0].update(shear="20 kips"),
        "wrong schema_version": lambda p: p.update(schema_version=2),
        "four title lines": lambda p: p["title"].pop(),
        "unknown option": lambda p: p["options"].update(units="metric"),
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
