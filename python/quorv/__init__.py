"""Quorv: lateral analysis of a single pile or drilled shaft by the p-y method.

    import quorv
    r = quorv.run("examples/drilled_shaft_usc.inp")
    print(r.cases[0].head_deflection, r.units.length)
    r.cases[0].profile.moment        # numpy array, head to tip

`run` takes the path of an input data file (or of a JSON problem, NAME.json), the text of an
input data file or of a JSON problem, or a problem as a dict (the JSON problem form). Each call
is a whole, independent analysis: the engine keeps no state between calls and releases the
interpreter lock while it runs, so calls may run at the same time on several threads. An
analysis the engine stops with an error raises `quorv.Error`, which carries the engine's number
and text and names the problem as the caller gave it; warnings are in `Result.warnings`.

Values are in the run's computation units (US customary: in, lbs, in-lbs; SI: m, kN, kN-m),
the moment-curvature tables in kips and inches or kN and m; `Result.units` names them.
"""

import json as _json
import os as _os

import numpy as _np

from . import _quorv

__all__ = [
    "run",
    "sweep",
    "product",
    "latin_hypercube",
    "Result",
    "Record",
    "Error",
    "RESULTS_SCHEMA_VERSION",
]

RESULTS_SCHEMA_VERSION = _quorv.RESULTS_SCHEMA_VERSION


class Error(Exception):
    """An analysis the engine stopped: `number` is n of "Input Data Error No. n" or "Runtime
    Error No. n" (0 for a problem refused before the run), `code` its code name ("INP00093"),
    `kind` "input error", "runtime error" or "internal error", `result` the engine's result
    (100 + n, 200 + n, 999) and `text` the message's lines. `result_data` holds what the run
    produced before it stopped, as a Result. `source` names the problem as the caller gave it:
    the path as written, "the problem given as text" or "the problem given as a dict"; the
    message starts with it."""

    def __init__(self, kind, number, code, text, result, result_data=None, source=None):
        self.kind = kind
        self.number = number
        self.code = code
        self.text = text
        self.result = result
        self.result_data = result_data
        self.source = source
        title = f"{kind} No. {number}" if number else kind
        message = f"{title}: {text}" if text else title
        super().__init__(f"{source}: {message}" if source else message)


def _is_number_list(value):
    return (
        isinstance(value, list)
        and value
        and all(v is None or (isinstance(v, (int, float)) and not isinstance(v, bool))
                for v in value)
    )


# Fields that hold one number per node or point: arrays even when empty.
_ARRAY_FIELDS = {"depth", "y", "slope", "moment", "shear", "p", "Es", "EI", "curvature"}


class Record:
    """A group of results with attribute access: `record.head_deflection`. Lists of numbers are
    numpy arrays (null values are NaN); `to_dict()` gives the plain data back."""

    __slots__ = ("_data", "_fields")

    def __init__(self, data):
        self._data = data
        self._fields = {
            key: _np.array(value, dtype=float)
            if key in _ARRAY_FIELDS and isinstance(value, list) and not value
            else _wrap(value)
            for key, value in data.items()
        }

    def __getattr__(self, name):
        try:
            return self._fields[name]
        except KeyError:
            raise AttributeError(name) from None

    def __getitem__(self, name):
        return self._fields[name]

    def __dir__(self):
        return list(self._fields)

    def keys(self):
        return self._fields.keys()

    def to_dict(self):
        """The data as plain Python values (lists, floats, dicts), as in the JSON results."""
        return _json.loads(_json.dumps(self._data))

    def __repr__(self):
        shown = ", ".join(
            f"{k}={v!r}" for k, v in self._fields.items()
            if not isinstance(v, (list, Record, _np.ndarray))
        )
        return f"{type(self).__name__}({shown})"


def _wrap(value):
    if isinstance(value, dict):
        return Record(value)
    if _is_number_list(value):
        return _np.array([_np.nan if v is None else v for v in value], dtype=float)
    if isinstance(value, list):
        return [_wrap(v) for v in value]
    return value


class Result(Record):
    """The results of one analysis (the layout of docs/results.schema.json): `status`,
    `options`, `units`, `cases` (per load case the head values, maxima with depths, iterations,
    convergence and the nodal `profile`), `py_curves`, `section_tables`, `layers` and
    `special_analyses`; `warnings` is `status.warnings`. With `keep_files=True` the texts of
    the report, plot and runtime message files are in `files`."""

    __slots__ = ("files",)

    def __init__(self, data, files=None):
        super().__init__(data)
        self.files = files

    @property
    def warnings(self):
        return self._fields["status"].warnings


# How errors name a problem that is not a path.
GIVEN_AS_TEXT = "the problem given as text"
GIVEN_AS_DICT = "the problem given as a dict"


def _problem_form(problem, caller="quorv.run"):
    """(form, value, source): form "path", "text" (an input data file's text) or "json" (a JSON
    problem's text), and `source`, the problem as errors name it: the path as the caller wrote
    it, GIVEN_AS_TEXT or GIVEN_AS_DICT."""
    if isinstance(problem, dict):
        return "json", _json.dumps(problem), GIVEN_AS_DICT
    if isinstance(problem, _os.PathLike):
        path = _os.fsdecode(_os.fspath(problem))
        return "path", path, path
    if isinstance(problem, bytes):
        # A JSON problem is UTF-8; an input data file's bytes are kept one character each.
        problem = problem.decode("utf-8" if problem.lstrip().startswith(b"{") else "latin-1")
    if isinstance(problem, str):
        # A problem's text has lines, or starts as one does; a path is one line.
        start = problem.lstrip()
        if start.startswith("{"):
            return "json", problem, GIVEN_AS_TEXT
        if "\n" in problem or start.startswith("QUORVP9"):
            return "text", problem, GIVEN_AS_TEXT
        return "path", problem, problem
    raise TypeError(f"{caller} takes a path, an input text or a problem dict, not "
                    + type(problem).__name__)


def run(problem, *, decimal_comma=False, keep_files=False):
    """Analyses `problem` (a path, the text of an input data file or of a JSON problem, or a
    dict in the JSON problem form) and returns its Result; raises quorv.Error when the engine
    stops on an error."""
    form, value, source = _problem_form(problem)
    text, report, plot, messages = _quorv.analyse(form, value, decimal_comma, keep_files)
    files = Record({"report": report, "plot": plot, "messages": messages}) if keep_files else None
    result = Result(_json.loads(text), files)
    error = result.status.error
    if error is not None:
        raise Error(error.kind, error.number, error.code, error.text, result.status.result,
                    result, source)
    return result


# Sweeps on Dask distributed (imported only when a sweep runs: pandas and distributed are
# needed then, not for single runs).
from .sweep import latin_hypercube, product, sweep  # noqa: E402
