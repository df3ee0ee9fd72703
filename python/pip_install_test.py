"""`pip install --no-build-isolation .` as a user runs it, from a clean export of the sources (the
files git tracks or would track, as they are in the work tree; a plain copy without build
folders where there is no git) into a new virtual environment made with --system-site-packages
in a temporary folder. quorv is then imported from outside the sources, must come from that
environment's own site-packages (nothing written into another interpreter's), and runs an
example to the results the module of the CMake build gives for it.

    python3 python/pip_install_test.py --source SOURCE_DIR [--built-module-dir BUILD/python]

The build compiles the engine afresh (minutes); CTest labels the test "slow".
"""

import argparse
import json
import os
import pathlib
import shutil
import subprocess
import sys
import tempfile

EXAMPLE = "examples/drilled_shaft_usc.inp"
# Prints the module's file, its interpreter's site folders and the example's results as JSON.
RUN_EXAMPLE = """
import json, sys, sysconfig, quorv
r = quorv.run(sys.argv[1])
print(json.dumps({"file": quorv.__file__, "purelib": sysconfig.get_paths()["purelib"],
                  "platlib": sysconfig.get_paths()["platlib"], "results": r.to_dict()}))
"""


def export_sources(source, target):
    """The sources as a fresh clone would hold them, with the work tree's edits."""
    listed = subprocess.run(
        ["git", "-C", str(source), "ls-files", "-z", "--cached", "--others", "--exclude-standard"],
        capture_output=True)
    if listed.returncode == 0:
        for name in filter(None, listed.stdout.decode().split("\0")):
            file = source / name
            if file.is_file():  # a file deleted in the work tree is not exported
                (target / name).parent.mkdir(parents=True, exist_ok=True)
                shutil.copy2(file, target / name)
    else:
        shutil.copytree(source, target, dirs_exist_ok=True, symlinks=True,
                        ignore=shutil.ignore_patterns("build*", ".git", ".venv", "out",
                                                      "node_modules", "*.egg-info"))


def run(command, **kwargs):
    print("+", " ".join(str(c) for c in command), flush=True)
    subprocess.run(command, check=True, **kwargs)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--source", type=pathlib.Path, required=True)
    parser.add_argument("--built-module-dir", type=pathlib.Path,
                        help="the folder holding the CMake build's quorv package")
    args = parser.parse_args()
    source = args.source.resolve()

    with tempfile.TemporaryDirectory(prefix="quorv-pip-") as temp:
        temp = pathlib.Path(temp)
        export = temp / "quorv-src"
        export.mkdir()
        export_sources(source, export)
        venv = temp / "venv"
        run([sys.executable, "-m", "venv", "--system-site-packages", str(venv)])
        python = venv / "bin" / "python"
        # --no-index: everything comes from this machine (Debian's setuptools, pybind11, numpy);
        # --no-cache-dir: the user's wheel cache is neither read nor written.
        env = dict(os.environ)
        env.pop("PYTHONPATH", None)
        run([python, "-m", "pip", "install", "--no-build-isolation", "--no-index",
             "--no-cache-dir", str(export)], env=env, cwd=temp)

        # Imported from a folder outside the sources, with nothing on PYTHONPATH.
        elsewhere = temp / "elsewhere"
        elsewhere.mkdir()
        done = subprocess.run([python, "-c", RUN_EXAMPLE, str(export / EXAMPLE)], cwd=elsewhere,
                              env=env, capture_output=True, text=True, check=True)
        installed = json.loads(done.stdout)
        module = pathlib.Path(installed["file"]).resolve()
        site = {pathlib.Path(installed[k]).resolve() for k in ("purelib", "platlib")}
        assert module.parent.parent in site and venv.resolve() in module.parents, \
            f"quorv imported from {module}, not from the environment's site-packages {site}"
        assert any(venv.glob("lib/python*/site-packages/quorv/_quorv*.so")), \
            "the compiled module is not installed in the environment"
        assert installed["results"]["status"]["result"] == 0

        # The same results as the module the other tests use, the one the CMake build made.
        if args.built_module_dir is not None:
            env["PYTHONPATH"] = str(args.built_module_dir)
            done = subprocess.run([sys.executable, "-c", RUN_EXAMPLE, str(source / EXAMPLE)],
                                  cwd=elsewhere, env=env, capture_output=True, text=True,
                                  check=True)
            built = json.loads(done.stdout)
            assert pathlib.Path(built["file"]).parent.parent == args.built_module_dir.resolve()
            assert installed["results"] == built["results"], \
                "the installed module's results differ from the CMake build's"
    print("pip install: quorv installed into a new environment and ran", EXAMPLE)


if __name__ == "__main__":
    main()
