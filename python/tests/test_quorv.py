"""The Python module quorv: results with attribute access and numpy arrays, equal to the plot
file of the same run; errors as quorv.Error with the engine's number; independent calls, also
from several threads at once."""

import concurrent.futures
import json
import os
import pathlib
import subprocess

import numpy as np
import pytest

import quorv

SOURCE = pathlib.Path(os.environ.get("QUORV_SOURCE_DIR", pathlib.Path(__file__).parents[2]))
EXAMPLES = SOURCE / "examples"
SHAFT = EXAMPLES / "drilled_shaft_usc.inp"

OPTIONS = ("TITLE\nA title\n\n\n\n\nOPTIONS\nUnits USCS\nNumberPileIncrements\n100\n"
           "IterationsLimit\n100\nMaxDeflectionLimit\n100.0\nConvergenceTolerance\n1.0E-5\n")


def test_the_module_under_test_is_the_one_built_here():
    # An installed copy (tools/setup_python.sh) must not stand in for the build's module.
    built = os.environ.get("QUORV_BUILT_MODULE_DIR")
    if built is None:
        pytest.skip("run outside CTest")
    assert pathlib.Path(quorv.__file__).parent == pathlib.Path(built) / "quorv"


def plot_rows(plot, label):
    """The numbers (E15.7 fields from column 1) of the plot lines whose label starts so."""
    rows = []
    for line in plot.splitlines():
        if line[104:].startswith(label):
            head = line[:104]
            rows.append([float(head[k:k + 15]) for k in range(0, len(head.rstrip()), 15)])
    return rows


def test_drilled_shaft_head_values_and_profiles_match_the_plot_file():
    r = quorv.run(str(SHAFT), keep_files=True)
    assert r.status.ok and r.status.result == 0
    assert r.units.length == "in" and r.units.moment == "in-lb"
    summary = plot_rows(r.files.plot, "Line 13:")
    assert len(summary) == len(r.cases) == 3
    for case, row in zip(r.cases, summary):
        assert case.converged
        got = [case.head_shear, case.head_deflection, case.max_moment, case.max_shear,
               case.head_rotation]
        np.testing.assert_allclose(got, row, rtol=6e-7, atol=1e-20)
    nodes = plot_rows(r.files.plot, "Line 10(")
    profile = r.cases[0].profile
    assert isinstance(profile.moment, np.ndarray) and profile.moment.dtype == float
    n = len(profile.depth)
    assert n == 101
    for column in ("y", "slope", "moment", "shear", "p", "Es", "EI"):
        assert len(getattr(profile, column)) == n
    table = np.array(nodes[:n])
    np.testing.assert_allclose(profile.depth, table[:, 0], rtol=6e-7)
    np.testing.assert_allclose(profile.moment, table[:, 2], rtol=6e-7, atol=1e-20 + 1e-6 *
                               np.abs(table[:, 2]).max())
    # The second case's nodal lines follow the first's.
    np.testing.assert_allclose(r.cases[1].profile.y, np.array(nodes[n:2 * n])[:, 1], rtol=6e-7,
                               atol=1e-20)


def test_curves_and_tables_are_arrays():
    r = quorv.run(str(SHAFT))
    assert r.section_tables, "the shaft's nonlinear section has moment-curvature tables"
    t = r.section_tables[0]
    assert isinstance(t.moment, np.ndarray) and len(t.moment) == len(t.curvature) > 10
    assert t.nominal_moment_capacity > 0
    assert r.layers and r.layers[0].soil_type


def test_path_text_and_pathlike_give_the_same_results():
    by_path = quorv.run(str(SHAFT)).to_dict()
    assert quorv.run(SHAFT).to_dict() == by_path
    assert quorv.run(SHAFT.read_text()).to_dict() == by_path


def test_to_dict_is_plain_data_that_validates_against_the_schema():
    jsonschema = pytest.importorskip("jsonschema")
    schema = json.loads((SOURCE / "docs/results.schema.json").read_text())
    d = quorv.run(str(EXAMPLES / "mooring_dolphin_stiffness_si.inp")).to_dict()
    jsonschema.validate(d, schema)
    assert isinstance(d["cases"][0]["profile"]["y"], list)
    assert d["schema_version"] == quorv.RESULTS_SCHEMA_VERSION
    assert d["special_analyses"]["stiffness_matrix"]


@pytest.mark.parametrize("problem, number, code, result, text", [
    ("NOTQUORV\n" + OPTIONS + "END OPTIONS\nEND\n", 93, "INP00093", 193,
     "does not begin with the signature QUORVP9"),
    ("/no/such/folder/case.inp", 18, "RUN00018", 218, "cannot be opened"),
    ({"schema_version": 99}, 0, "", 100, "schema_version"),
])
def test_errors_raise_quorv_error_with_the_engine_number(problem, number, code, result, text):
    with pytest.raises(quorv.Error) as caught:
        quorv.run(problem)
    e = caught.value
    assert (e.number, e.code, e.result) == (number, code, result)
    assert text in e.text
    assert e.result_data.status.result == result


# Problems that fail, each given as a caller would give it: errors name the problem so, with
# the path as written (relative to the folder the call is made from), never the file name the
# run gives the problem inside.
BAD_SIGNATURE = "NOTQUORV\n" + OPTIONS + "END OPTIONS\nEND\n"


@pytest.mark.parametrize("given, source, named", [
    ("missing.json", "missing.json", "The input data file missing.json cannot be opened"),
    ("data/missing.inp", "data/missing.inp",
     "The input data file data/missing.inp cannot be opened"),
    (pathlib.Path("data/missing.dat"), "data/missing.dat",
     "The input data file data/missing.dat cannot be opened"),
    ("data/twice.json", "data/twice.json", 'title: the key "title" appears twice'),
    ("data/bad.inp", "data/bad.inp", "does not begin with the signature QUORVP9"),
    (BAD_SIGNATURE, quorv.GIVEN_AS_TEXT, "does not begin with the signature QUORVP9"),
    ('{"schema_version": 99}', quorv.GIVEN_AS_TEXT, "schema_version"),
    ({"schema_version": 99}, quorv.GIVEN_AS_DICT, "schema_version"),
])
def test_errors_name_the_problem_as_the_caller_gave_it(given, source, named, tmp_path,
                                                        monkeypatch):
    (tmp_path / "data").mkdir()
    (tmp_path / "data" / "twice.json").write_text(
        '{"schema_version": 1, "title": ["a"], "title": ["b"]}')
    (tmp_path / "data" / "bad.inp").write_text(BAD_SIGNATURE)
    monkeypatch.chdir(tmp_path)
    with pytest.raises(quorv.Error) as caught:
        quorv.run(given)
    e = caught.value
    assert e.source == source
    assert str(e).startswith(source + ": ")
    assert named in e.text
    assert e.result_data.status.error.text == e.text
    # The run reads a path's file as STEM.inp: that name is not the caller's.
    if isinstance(given, (str, pathlib.Path)) and source != quorv.GIVEN_AS_TEXT:
        run_name = pathlib.Path(given).stem + ".inp"
        if run_name != str(given):
            assert run_name not in str(e).replace(str(given), "")


def test_a_dict_problem_with_its_pile_length_varied():
    cli = os.environ.get("QUORV_CLI")
    if cli is None:
        pytest.skip("the quorv program, which converts the example, is known inside CTest")
    problem = json.loads(subprocess.run([cli, "convert", str(SHAFT), "--to", "json"],
                                        check=True, capture_output=True, text=True).stdout)
    assert quorv.run(problem).to_dict() == quorv.run(str(SHAFT)).to_dict()
    for length_ft in (40, 55, 70):  # the soil profile ends at 70 ft
        problem["sections"][0]["length"] = length_ft
        r = quorv.run(problem)
        # The pile of the run is the one asked for: its tip node at the new length.
        assert r.cases[0].profile.depth[-1] == pytest.approx(length_ft * 12.0)
        assert r.cases[0].head_deflection > 0
    # Back at the input's 60 ft, the results of the input file once more.
    problem["sections"][0]["length"] = 60
    assert quorv.run(problem).to_dict() == quorv.run(str(SHAFT)).to_dict()


def test_a_json_key_given_twice_and_sweep_table_faults_are_named(tmp_path):
    from quorv import _quorv

    twice = tmp_path / "twice.json"
    twice.write_text('{"schema_version": 1, "title": ["a"], "title": ["b"]}')
    with pytest.raises(quorv.Error) as caught:
        quorv.run(str(twice))
    assert 'title: the key "title" appears twice' in caught.value.text
    # The Dask sweep reads a CSV table with the command-line sweep's reader.
    assert _quorv.sweep_table_csv(b"a, b\n 1 ,\t2\n") == (["a", "b"], [["1", "2"]])
    with pytest.raises(ValueError, match="line 1: the field a is given twice"):
        _quorv.sweep_table_csv(b"a,b, a\n1,2,3\n")


def test_a_problem_of_another_type_is_refused():
    with pytest.raises(TypeError):
        quorv.run(42)


def test_warnings_are_a_list_with_numbers_counts_and_texts():
    r = quorv.run("QUORVP9\n" + OPTIONS + "NoSuchOption YES\nEND OPTIONS\nEND\n")
    assert r.status.result == -580
    assert [(w.number, w.count) for w in r.warnings] == [(580, 1)]
    assert r.warnings[0].text
    assert quorv.run(str(SHAFT)).warnings == []


def test_calls_from_threads_give_the_results_of_calls_one_after_another():
    examples = sorted(str(p) for p in EXAMPLES.glob("*.inp"))
    alone = [quorv.run(e).to_dict() for e in examples]
    with concurrent.futures.ThreadPoolExecutor(max_workers=4) as pool:
        together = list(pool.map(lambda e: quorv.run(e).to_dict(), examples * 2))
    assert together == alone * 2
