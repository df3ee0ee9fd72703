"""The README's Dask example run as the script a reader saves it as: worker processes of a local
cluster import the script again, so it must end (the guard of its main part), and print the rows
the sweep computed. Its 60 ft row is the deflection the README's run example quotes."""

import os
import pathlib
import re
import subprocess
import sys

import pytest

pytest.importorskip("distributed")

SOURCE = pathlib.Path(os.environ.get("QUORV_SOURCE_DIR", pathlib.Path(__file__).parents[2]))
README = SOURCE / "README.md"


def python_blocks():
    blocks, current = [], None
    for line in README.read_text(encoding="utf-8").splitlines(keepends=True):
        if current is None and line.rstrip() == "```python":
            current = []
        elif current is not None and line.rstrip() == "```":
            blocks.append("".join(current))
            current = None
        elif current is not None:
            current.append(line)
    return blocks


def test_local_cluster_example_ends_and_prints_its_rows(tmp_path):
    [code] = [b for b in python_blocks() if "quorv.sweep(" in b and "LocalCluster" in b]
    script = tmp_path / "sweep_example.py"
    script.write_text(code, encoding="utf-8")
    env = dict(os.environ)
    env["PYTHONPATH"] = os.pathsep.join(p for p in sys.path if p)
    # A script without the guard never ends: the time limit turns that into a failure.
    done = subprocess.run([sys.executable, str(script)], cwd=SOURCE, env=env,
                          capture_output=True, text=True, timeout=300)
    assert done.returncode == 0, done.stderr
    rows = {}
    for line in done.stdout.splitlines()[1:]:
        cells = line.split()
        rows[cells[1]] = cells[2]
    assert set(rows) == {"50", "60", "70"}, done.stdout
    [quoted] = re.findall(r"head_deflection, r\.units\.length\)\s+#\s*(\S+)", README.read_text())
    assert rows["60"] == quoted
