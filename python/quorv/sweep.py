"""Parameter sweeps on Dask `distributed`: the rows of a table run as separate analyses on the
workers of a cluster (a local one on this machine, or any scheduler), and come back as the same
results table the command-line `quorv sweep` writes: same columns, same number texts.

    import quorv
    table = quorv.sweep("examples/drilled_shaft_usc.inp",
                        [{"sections[0].length": 600}, {"sections[0].length": 720}])
    table = quorv.sweep(base, "params.csv", "tcp://scheduler:8786", out="results.csv")

Each row is the base problem with the row's fields set (JSON-problem field paths such as
`sections[0].length`), converted and analysed exactly as the command-line sweep does it. A row
that fails (a bad value, an engine error, a lost worker) is a row with its error text; the other
rows complete.
"""

import json as _json
import os as _os

from . import _quorv

__all__ = ["sweep", "product", "latin_hypercube"]

_FIXED_COLUMNS = 5  # result, error, length_unit, force_unit, moment_unit


def _base_json(base):
    """The base problem as JSON problem text: a dict, the path of an input data file or JSON
    problem, or the text of either. A base that does not read raises ValueError naming it as
    the caller gave it (the path as written, or "the problem given as text"); a path that cannot
    be read, the OSError of opening it."""
    from . import _problem_form

    form, value, source = _problem_form(base, "quorv.sweep")
    if form == "path":
        with open(value, "rb") as f:
            data = f.read()
        form, value = ("json" if value.lower().endswith(".json") else "text"), data
    try:
        return _quorv.problem_json(form, value)
    except ValueError as e:
        raise ValueError(f"{source}: {e}") from None


def _text(value):
    """A parameter value as the text the problem receives: numbers in their shortest exact form
    (30.0 and numpy floats alike), anything else as written."""
    if value is None:
        return ""
    if isinstance(value, bool):
        return str(value).lower()
    if isinstance(value, str):
        return value
    try:
        import numbers

        if isinstance(value, numbers.Integral):
            return str(int(value))
        if isinstance(value, numbers.Real):
            number = float(value)
            return repr(int(number)) if number.is_integer() and abs(number) < 2**53 else repr(number)
    except (TypeError, ValueError):
        pass
    return str(value)


def _table(params):
    """(fields, rows of value texts) from a pandas DataFrame, a CSV path or a list of dicts."""
    if isinstance(params, (str, _os.PathLike)):
        # The command-line sweep's own reader: the same blanks trimmed, quotes and faults.
        path = _os.fsdecode(_os.fspath(params))
        with open(path, "rb") as f:
            data = f.read()
        try:
            fields, rows = _quorv.sweep_table_csv(data)
        except ValueError as e:
            raise ValueError(f"{path}: {e}") from None
        return list(fields), [list(r) for r in rows]
    if hasattr(params, "columns") and hasattr(params, "itertuples"):
        fields = [str(c) for c in params.columns]
        _quorv.check_sweep_fields(fields)  # a frame may hold two columns of one name
        rows = [[_text(v) for v in r] for r in params.itertuples(index=False, name=None)]
        return fields, rows
    rows = list(params)
    fields = []
    for row in rows:
        for key in row:
            if key not in fields:
                fields.append(key)
    return fields, [[_text(row.get(f)) for f in fields] for row in rows]


def _run_rows(first, rows, base_json, fields):
    """Runs a batch of rows on a worker: [(load cases, column texts), ...]. Never raises for a
    row: the row carries its error."""
    out = []
    for k, values in enumerate(rows):
        try:
            out.append(tuple(_quorv.sweep_row(base_json, fields, values, first + k)))
        except Exception as e:  # a failure outside the engine's own checks
            out.append((0, _failed_row(first + k, values, f"internal error: {e}")))
    return out


def _failed_row(row, values, error):
    return [str(row)] + list(values) + ["", error, "", "", ""]


def _client(client, n_workers):
    """(client, things to close): the given client, a client of a scheduler address, or a
    LocalCluster of worker processes on the loopback interface."""
    from distributed import Client, LocalCluster

    if client is None:
        cluster = LocalCluster(
            n_workers=n_workers or 2,
            threads_per_worker=1,
            processes=True,
            host="127.0.0.1",
            dashboard_address="127.0.0.1:0",
        )
        own = Client(cluster)
        return own, [own, cluster]
    if isinstance(client, str):
        own = Client(client)
        return own, [own]
    return client, []


def sweep(base, params, client=None, *, out=None, n_workers=None, batch=4):
    """Runs every row of `params` on the base problem on Dask and returns the results table as
    a pandas DataFrame of texts, column for column and text for text the CSV of the command-line
    `quorv sweep` (pandas.to_numeric converts the number columns).

    base: a path (.inp or .json), the text of an input file or JSON problem, or a dict.
    params: a pandas DataFrame, a CSV path (a header of field paths, then one row per run) or a
        list of dicts {field path: value}.
    client: None (a LocalCluster of `n_workers` processes, default 2, on 127.0.0.1, closed at
        the end), a distributed.Client, or a scheduler address "tcp://HOST:8786".
    out: also write the table: a .parquet path (needs pyarrow) or a CSV path (the same bytes as
        the command-line sweep's CSV).
    batch: rows per task; larger batches cut the scheduler's per-task cost on long sweeps.
    """
    import pandas as pd

    base_json = _base_json(base)
    fields, rows = _table(params)
    fields = [str(f) for f in fields]
    if out is not None and str(out).lower().endswith(".parquet"):
        try:
            import pyarrow  # noqa: F401
        except ImportError:
            raise ImportError("writing Parquet needs pyarrow; write .csv instead") from None
    batch = max(1, int(batch))
    starts = list(range(0, len(rows), batch))
    results = []
    if rows:
        dask_client, to_close = _client(client, n_workers)
        try:
            # A key of its own (hash=False): a base scattered by an earlier sweep may be being
            # released right now under the key its content would hash to.
            shared = dask_client.scatter(base_json, broadcast=True, hash=False)
            futures = [
                dask_client.submit(
                    _run_rows, s + 1, rows[s : s + batch], shared, fields, pure=False
                )
                for s in starts
            ]
            for s, future in zip(starts, futures):
                try:
                    results.extend(future.result())
                except Exception as e:  # the task itself failed: a lost worker, say
                    results.extend(
                        (0, _failed_row(s + k + 1, values, f"internal error: {e}"))
                        for k, values in enumerate(rows[s : s + batch])
                    )
        finally:
            for thing in to_close:
                thing.close()
    cases = max((c for c, _ in results), default=0)
    width = _quorv.SWEEP_CASE_COLUMNS
    lines = [columns + [""] * (width * (cases - c)) for c, columns in results]
    header = list(_quorv.sweep_header(fields, cases))
    frame = pd.DataFrame(lines, columns=header, dtype=str)
    if out is not None:
        path = _os.fspath(out)
        if path.lower().endswith(".parquet"):
            frame.to_parquet(path, index=False)
        else:
            with open(path, "w", encoding="utf-8", newline="") as f:
                f.write(_quorv.sweep_csv_line(header))
                for line in lines:
                    f.write(_quorv.sweep_csv_line(line))
    return frame


def _ranges(ranges):
    if isinstance(ranges, dict):
        return [f"{field}={lo!r}:{hi!r}:{int(n)}" for field, (lo, hi, n) in ranges.items()]
    return list(ranges)


def _frame(table):
    import pandas as pd

    fields, rows = table
    return pd.DataFrame(rows, columns=fields, dtype=str)


def product(ranges):
    """Every combination of N evenly spaced values of each range (first range slowest), as the
    command-line `--product` makes it: a DataFrame of value texts. `ranges`: strings
    "FIELD=LO:HI:N" or a dict {field: (lo, hi, n)}."""
    return _frame(_quorv.product_sample(_ranges(ranges)))


def latin_hypercube(ranges, seed):
    """A Latin hypercube of N runs (every range the same N) from `seed`, as the command-line
    `--lhs SEED` makes it: the same table on every machine."""
    return _frame(_quorv.latin_hypercube(_ranges(ranges), int(seed)))
