#!/usr/bin/python3
"""Runs per second of a sweep of the drilled-shaft example: the command-line sweep (-j 1, -j 2)
and quorv.sweep on a Dask LocalCluster (1 and 2 worker processes), and the cost per run of each
path over the bare in-process row (the C++ sweep row called from Python, serially).

    PYTHONPATH=build/python /usr/bin/python3 bench/sweep_bench.py --cli build/quorv [--rows 1000]

Not a test: the figures depend on the machine and on what else it runs.
"""

import argparse
import os
import pathlib
import subprocess
import sys
import tempfile
import time

import quorv
from quorv import _quorv
from quorv.sweep import _text

SHAFT = pathlib.Path(__file__).resolve().parents[1] / "examples" / "drilled_shaft_usc.inp"


def table(rows):
    # Pile lengths 35 to 65 (the input file's units) and head shears: every row different.
    return [{"sections[0].length": 35 + 30 * k / rows, "load_cases[0].shear": 5000 + 10 * k}
            for k in range(rows)]


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--cli", required=True, help="the quorv program")
    parser.add_argument("--rows", type=int, default=1000)
    parser.add_argument("--batch", type=int, default=4, help="rows per Dask task")
    args = parser.parse_args()
    params = table(args.rows)
    fields = list(params[0])
    texts = [[_text(r[f]) for f in fields] for r in params]
    figures = []

    base_json = _quorv.problem_json("text", SHAFT.read_bytes())
    start = time.perf_counter()
    for k, values in enumerate(texts):
        _quorv.sweep_row(base_json, fields, values, k + 1)
    bare = (time.perf_counter() - start) / args.rows
    figures.append(("in-process rows, serial", 1, 1 / bare, 0.0))

    with tempfile.TemporaryDirectory() as work:
        csv = pathlib.Path(work) / "params.csv"
        csv.write_text(",".join(fields) + "\n" + "".join(",".join(v) + "\n" for v in texts))
        for threads in (1, 2):
            start = time.perf_counter()
            subprocess.run([args.cli, "sweep", str(SHAFT), str(csv), "-j", str(threads), "-o",
                            os.path.join(work, "out.csv")], check=True)
            per_run = (time.perf_counter() - start) / args.rows
            figures.append((f"CLI sweep -j {threads}", threads, 1 / per_run,
                            per_run * threads - bare))

    from distributed import Client, LocalCluster

    for workers in (1, 2):
        start = time.perf_counter()
        with LocalCluster(n_workers=workers, threads_per_worker=1, processes=True,
                          host="127.0.0.1", dashboard_address="127.0.0.1:0") as cluster, \
                Client(cluster) as client:
            started = time.perf_counter() - start
            start = time.perf_counter()
            quorv.sweep(SHAFT, params, client, batch=args.batch)
            per_run = (time.perf_counter() - start) / args.rows
        figures.append((f"Dask LocalCluster, {workers} worker(s), batch {args.batch} "
                        f"(start-up {started:.1f} s not counted)", workers, 1 / per_run,
                        per_run * workers - bare))

    print(f"{args.rows} rows of {SHAFT.name}; cost per run over the bare row = wall time per run x "
          "workers - bare row time")
    print("| Path | Workers | Runs per second | Cost per run over the bare row |")
    print("|---|---|---|---|")
    for name, workers, rate, over in figures:
        print(f"| {name} | {workers} | {rate:.1f} | {over * 1e3:.2f} ms |")
    print(f"(bare row: {bare * 1e3:.2f} ms)")
    return 0


if __name__ == "__main__":
    sys.exit(main())
