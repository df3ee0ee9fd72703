"""Builds the compiled part of the Python package quorv for `pip install .` (pyproject.toml holds
the package's description). The module _quorv is the project's CMake target quorv_python, built
for the interpreter that runs pip: the same sources, options and link as the module the tests
import from a CMake build. CMake builds in build-pip/ (kept between installs, so that a second
install recompiles only what changed); only the module and the libraries it links are built.

Environment: CMAKE_BUILD_PARALLEL_LEVEL (compile jobs, default 2), CMAKE_ARGS (more -D options
for the configure step, split on blanks).
"""

import os
import pathlib
import re
import shlex
import shutil
import sys

from setuptools import Extension, setup
from setuptools.command.build_ext import build_ext

ROOT = pathlib.Path(__file__).resolve().parent


def project_version():
    """The version of project(Quorv VERSION x.y) in CMakeLists.txt: one place for it."""
    text = (ROOT / "CMakeLists.txt").read_text(encoding="utf-8")
    found = re.search(r"^project\(Quorv\s+VERSION\s+([0-9][0-9.]*)", text, re.M)
    if found is None:
        raise RuntimeError("CMakeLists.txt names no project(Quorv VERSION ...)")
    return found.group(1)


def pybind11_cmake_dir():
    """pybind11's CMake package beside its Python package (Debian's python3-pybind11, or the one
    an isolated build installed); None leaves CMake to search the system (pybind11-dev)."""
    try:
        import pybind11
    except ImportError:
        return None
    return pybind11.get_cmake_dir()


def cached_source_dir(build_dir):
    """The source folder a CMake build folder was configured for, or None."""
    cache = build_dir / "CMakeCache.txt"
    if not cache.is_file():
        return None
    found = re.search(r"^CMAKE_HOME_DIRECTORY:INTERNAL=(.*)$",
                      cache.read_text(encoding="utf-8", errors="replace"), re.M)
    return pathlib.Path(found.group(1)) if found else None


class CMakeBuild(build_ext):
    """build_ext for the one extension, quorv._quorv: configures the project with its tests,
    benchmarks and HTML report off, builds the target quorv_python and copies the module to
    where setuptools packs it."""

    def build_extension(self, ext):
        build_dir = pathlib.Path(self.build_temp).resolve() / "cmake"
        # A build folder copied along with the sources belongs to another source folder: CMake
        # refuses it, so it starts again.
        cached = cached_source_dir(build_dir)
        if cached is not None and cached.resolve() != ROOT:
            shutil.rmtree(build_dir)
        build_dir.mkdir(parents=True, exist_ok=True)
        configure = [
            "cmake", "-S", str(ROOT), "-B", str(build_dir),
            "-DQUORV_TESTS=OFF", "-DQUORV_BENCHMARKS=OFF", "-DQUORV_HTML=OFF",
            "-DQUORV_PYTHON=" + sys.executable, "-DQUORV_PYTHON_REQUIRED=ON",
        ]
        cmake_dir = pybind11_cmake_dir()
        if cmake_dir:
            configure.append("-Dpybind11_DIR=" + cmake_dir)
        configure += shlex.split(os.environ.get("CMAKE_ARGS", ""))
        jobs = os.environ.get("CMAKE_BUILD_PARALLEL_LEVEL") or "2"
        self.spawn(configure)
        self.spawn(["cmake", "--build", str(build_dir), "--target", "quorv_python", "-j", jobs])

        # The module's file name is the interpreter's extension suffix, as setuptools expects.
        name = pathlib.Path(self.get_ext_filename(ext.name)).name
        built = build_dir / "python" / "quorv" / name
        if not built.is_file():
            raise RuntimeError(f"the CMake build made no {built}: is it built for {sys.executable}?")
        target = pathlib.Path(self.get_ext_fullpath(ext.name))
        target.parent.mkdir(parents=True, exist_ok=True)
        shutil.copyfile(built, target)


setup(
    version=project_version(),
    ext_modules=[Extension("quorv._quorv", sources=[])],
    cmdclass={"build_ext": CMakeBuild},
    # Setuptools' build folders beside the CMake ones (build/ is the tests' CMake build).
    options={"build": {"build_base": "build-pip"}},
)
