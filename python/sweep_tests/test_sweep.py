"""quorv.sweep on a Dask LocalCluster (two worker processes on the loopback interface): rows equal
to single runs of the same edited problems, failing rows recorded while the others complete, and
the table equal, byte for byte once written, to the command-line sweep's CSV."""

import copy
import io
import json
import os
import pathlib
import subprocess

import pandas as pd
import pytest

distributed = pytest.importorskip("distributed")

import quorv  # noqa: E402
from quorv import _quorv  # noqa: E402

SOURCE = pathlib.Path(os.environ.get("QUORV_SOURCE_DIR", pathlib.Path(__file__).parents[2]))
SHAFT = SOURCE / "examples" / "drilled_shaft_usc.inp"
CLI = os.environ.get("QUORV_CLI")


@pytest.fixture(scope="module")
def client():
    # One cluster for the module: starting worker processes costs seconds.
    with distributed.LocalCluster(n_workers=2, threads_per_worker=1, processes=True,
                                  host="127.0.0.1", dashboard_address="127.0.0.1:0") as cluster:
        with distributed.Client(cluster) as c:
            yield c


def fifty_rows():
    """Pile lengths and head shears varied together: 50 distinct problems."""
    return [{"sections[0].length": 35 + 0.5 * k, "load_cases[0].shear": 5000 + 500 * k}
            for k in range(50)]


def test_rows_equal_single_runs_of_the_edited_problems(client):
    params = fifty_rows()
    table = quorv.sweep(SHAFT, params, client)
    assert list(table["row"]) == [str(k + 1) for k in range(50)]
    base = json.loads(_quorv.problem_json("text", SHAFT.read_bytes()))
    for k, row in enumerate(params):
        problem = copy.deepcopy(base)
        problem["sections"][0]["length"] = row["sections[0].length"]
        problem["load_cases"][0]["shear"] = row["load_cases[0].shear"]
        single = quorv.run(problem)
        got = table.iloc[k]
        assert float(got["sections[0].length"]) == row["sections[0].length"]
        assert got["error"] == "" and got["result"] == "0"
        assert got["length_unit"] == single.units.length
        for c, case in enumerate(single.cases, start=1):
            p = f"case{c}_"
            assert got[p + "converged"] == ("yes" if case.converged else "no")
            # Shortest exact texts: they read back to the very doubles of the single run.
            for column, value in [("deflection", case.head_deflection),
                                  ("rotation", case.head_rotation),
                                  ("max_moment", case.max_moment),
                                  ("depth_of_max_moment", case.depth_of_max_moment),
                                  ("max_shear", case.max_shear),
                                  ("depth_of_max_shear", case.depth_of_max_shear)]:
                assert float(got[p + column]) == value, (k, column)
    # The rows are different problems: the deflections differ from row to row.
    assert table["case1_deflection"].nunique() == 50


@pytest.mark.parametrize("bad, error", [
    ("abc", "is not a number"),
    ("-5", ""),  # a value the converter takes but the engine refuses
])
def test_a_bad_row_is_recorded_and_the_others_complete(client, bad, error):
    params = [{"sections[0].length": v} for v in ("50", bad, "70")]
    table = quorv.sweep(str(SHAFT), params, client)
    assert list(table["row"]) == ["1", "2", "3"], table.to_string()
    assert table.loc[1, "error"] != "" and error in table.loc[1, "error"]
    assert table.loc[1, "case1_converged"] != "yes", table.iloc[:, :8].to_string()
    for k in (0, 2):
        assert table.loc[k, "error"] == "" and table.loc[k, "case1_converged"] == "yes"


@pytest.mark.skipif(CLI is None, reason="needs the command-line program (run under CTest)")
def test_the_cli_sweep_writes_the_same_csv(client, tmp_path):
    params = tmp_path / "params.csv"
    lines = ["sections[0].length,load_cases[0].shear,soil_layers[0].cohesion_top"]
    quoted = '"bad, ""q"""'  # a value with a comma and quotes, quoted as CSV quotes it
    lines += [f"{40 + 2 * k},{5000 + 700 * k},{quoted if k == 4 else 500 + 10 * k}"
              for k in range(12)]
    params.write_text("\n".join(lines) + "\n")
    cli_csv = tmp_path / "cli.csv"
    subprocess.run([CLI, "sweep", str(SHAFT), str(params), "-j", "2", "-o", str(cli_csv)],
                   check=True)
    dask_csv = tmp_path / "dask.csv"
    table = quorv.sweep(SHAFT, params, client, out=dask_csv, batch=5)
    assert dask_csv.read_bytes() == cli_csv.read_bytes()
    expected = pd.read_csv(io.StringIO(cli_csv.read_text()), dtype=str, keep_default_na=False)
    pd.testing.assert_frame_equal(table, expected)
    # The same table from a DataFrame of numbers.
    frame = pd.read_csv(params)
    again = quorv.sweep(SHAFT, frame.iloc[[0, 1, 2]], client)
    pd.testing.assert_frame_equal(again, expected.iloc[[0, 1, 2]])


def test_samplers_equal_the_cli_ones(tmp_path):
    ranges = ["sections[0].length=40:70:4", "load_cases[0].shear=1000:9000:4"]
    lhs = quorv.latin_hypercube(ranges, 9)
    assert list(lhs.columns) == ["sections[0].length", "load_cases[0].shear"]
    assert len(lhs) == 4
    # One value in each quarter of each range.
    quarters = sorted(int((float(v) - 40) / 7.5) for v in lhs["sections[0].length"])
    assert quarters == [0, 1, 2, 3]
    product = quorv.product({"sections[0].length": (40, 70, 3), "load_cases[0].shear": (1, 2, 2)})
    assert list(product.itertuples(index=False, name=None)) == [
        ("40", "1"), ("40", "2"), ("55", "1"), ("55", "2"), ("70", "1"), ("70", "2")]
    if CLI is not None:
        out = subprocess.run([CLI, "sweep", str(SHAFT), "--range", ranges[0], "--range",
                              ranges[1], "--lhs", "9", "-j", "1"],
                             check=True, capture_output=True, text=True).stdout
        cli = pd.read_csv(io.StringIO(out), dtype=str, keep_default_na=False)
        pd.testing.assert_frame_equal(cli[list(lhs.columns)], lhs)
    with pytest.raises(ValueError):
        quorv.latin_hypercube(["sections[0].length=40:70:4", "load_cases[0].shear=1:2:3"], 1)


# A base or table that does not read, as a caller would give it: refused before any run (no
# client is given, so none is started), naming the base or table as given: the path as written
# (relative to the folder the call is made from), or the problem given as text or as a dict.
@pytest.mark.parametrize("base, params, error, message", [
    ("{not json", "rows", ValueError, "^the problem given as text: "),
    ('{"title": ["a"], "title": ["b"]}', "rows", ValueError,
     '^the problem given as text: title: the key "title" appears twice'),
    ("NOTQUORV\nEND\n", "rows", ValueError, "^the problem given as text: line 1: "),
    ({"schema_version": 99}, "rows", ValueError, "^the problem given as a dict: "),
    ("missing.inp", "rows", FileNotFoundError, "'missing.inp'"),
    (pathlib.Path("data/missing.json"), "rows", FileNotFoundError, "'data/missing.json'"),
    ("data/bad.inp", "rows", ValueError, "^data/bad.inp: line 1: "),
    ("data/twice.json", "rows", ValueError, '^data/twice.json: title: the key "title" appears'),
    (SHAFT, "data/missing.csv", FileNotFoundError, "'data/missing.csv'"),
    (SHAFT, "data/twice.csv", ValueError, "^data/twice.csv: line 1: the field a is given twice"),
])
def test_a_base_or_table_that_does_not_read_is_refused_naming_it(base, params, error, message,
                                                                  tmp_path, monkeypatch):
    (tmp_path / "data").mkdir()
    (tmp_path / "data" / "bad.inp").write_text("NOTQUORV\nEND\n")
    (tmp_path / "data" / "twice.json").write_text('{"title": ["a"], "title": ["b"]}')
    (tmp_path / "data" / "twice.csv").write_text("a,b,a\n1,2,3\n")
    monkeypatch.chdir(tmp_path)
    rows = [{"sections[0].length": 50}] if params == "rows" else params
    with pytest.raises(error, match=message):
        quorv.sweep(base, rows)


def test_a_table_reads_as_the_cli_reads_it(client, tmp_path):
    # Blanks after the commas are dropped, as the command-line sweep drops them.
    spaced = tmp_path / "spaced.csv"
    spaced.write_text("sections[0].length, load_cases[0].shear\n50, 30000\n")
    table = quorv.sweep(SHAFT, spaced, client)
    assert list(table.columns[:4]) == ["row", "sections[0].length", "load_cases[0].shear", "result"]
    assert table.iloc[0, :5].tolist() == ["1", "50", "30000", "0", ""]
    # A field given twice, in a file, a frame or ranges, is refused before any run.
    twice = tmp_path / "twice.csv"
    twice.write_text("sections[0].length,load_cases[0].shear, sections[0].length\n50,1,60\n")
    with pytest.raises(ValueError, match="line 1: the field sections.0..length is given twice"):
        quorv.sweep(SHAFT, twice, client)
    frame = pd.DataFrame([[50, 60]], columns=["sections[0].length", "sections[0].length"])
    with pytest.raises(ValueError, match="the field sections.0..length is given twice"):
        quorv.sweep(SHAFT, frame, client)
    with pytest.raises(ValueError, match="the field a is given twice"):
        quorv.product(["a=1:2:2", "a=1:3:2"])
    with pytest.raises(ValueError, match="more than 100000 runs"):
        quorv.product(["a=1:2:1000", "b=1:2:1000"])
