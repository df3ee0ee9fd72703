#!/usr/bin/env bash
# Installs, on a Debian machine, what building Quorv needs and the machine lacks; does nothing when
# everything is there. Used by tools/example.sh, tools/test.sh and .ci/run.
#   tools/install_deps.sh               the compiler, CMake, the JSON library and CLI11 (the
#                                       program and the library)
#   tools/install_deps.sh --tests       also GoogleTest, the locales the tests run under, Python
#                                       and MPFR (the reference of the mathematical functions)
#   tools/install_deps.sh --benchmarks  also Google Benchmark
#   tools/install_deps.sh --api         pybind11 and Debian's Python with numpy, pytest,
#                                       jsonschema, setuptools, pip and venv (the data
#                                       interfaces, `pip install .` and their tests)
#   tools/install_deps.sh --sweeps      Dask distributed and pandas (parametric studies)
#   tools/install_deps.sh --browser     Chromium, ChromeDriver and Selenium (the HTML report's test)
#   tools/install_deps.sh --windows     the mingw-w64 cross compilers and wine (the Windows build)
#   tools/install_deps.sh --all         everything above (what the README's test command needs)
# Packages come from the machine's apt sources, as root or through sudo.
set -euo pipefail

tests=0
benchmarks=0
api=0
sweeps=0
browser=0
windows=0
for arg in "$@"; do
  case "$arg" in
    --tests) tests=1 ;;
    --benchmarks) benchmarks=1 ;;
    --api) api=1 ;;
    --sweeps) sweeps=1 ;;
    --browser) browser=1 ;;
    --windows) windows=1 ;;
    --all) tests=1; benchmarks=1; api=1; sweeps=1; browser=1; windows=1 ;;
    *) echo "install_deps.sh: unknown option $arg" >&2; exit 2 ;;
  esac
done

need=()
command -v cmake >/dev/null 2>&1 || need+=(cmake)
command -v g++ >/dev/null 2>&1 || need+=(g++)
command -v make >/dev/null 2>&1 || need+=(make)
# The command-line program reads and writes JSON problems and results.
[ -f /usr/include/nlohmann/json.hpp ] || need+=(nlohmann-json3-dev)
# The command-line program reads its arguments with CLI11 (header-only; the cross builds take the
# same headers).
[ -f /usr/include/CLI/CLI.hpp ] || need+=(libcli11-dev)
if [ "$tests" = 1 ]; then
  [ -f /usr/include/gtest/gtest.h ] || need+=(libgtest-dev)
  # The check of the folder walls (tools/check_walls.py) is a Python script.
  command -v python3 >/dev/null 2>&1 || need+=(python3)
  # A whole run under a decimal-comma locale must write the same bytes.
  [ -d /usr/lib/locale/de_DE.utf8 ] || need+=(locales-all)
  # The portable mathematical functions are checked against MPFR's correctly rounded values.
  [ -f /usr/include/mpfr.h ] || need+=(libmpfr-dev)
fi
if [ "$benchmarks" = 1 ]; then
  [ -f /usr/include/benchmark/benchmark.h ] || need+=(libbenchmark-dev)
fi
# Python packages come from Debian and live beside Debian's interpreter, /usr/bin/python3.
has_py() { /usr/bin/python3 -c "import $1" >/dev/null 2>&1; }
if [ "$api" = 1 ]; then
  [ -f /usr/include/pybind11/pybind11.h ] || need+=(pybind11-dev)
  [ -x /usr/bin/python3 ] && [ -n "$(ls /usr/include/python3*/Python.h 2>/dev/null)" ] \
    || need+=(python3-dev)
  has_py numpy || need+=(python3-numpy)
  has_py pytest || need+=(python3-pytest)
  has_py jsonschema || need+=(python3-jsonschema)
  # `pip install --no-build-isolation .` (pyproject.toml) into a virtual environment: the build
  # back end and pybind11's Python side come from Debian, as no package index is needed then.
  has_py setuptools || need+=(python3-setuptools)
  has_py pybind11 || need+=(python3-pybind11)
  has_py pip || need+=(python3-pip)
  has_py ensurepip || need+=(python3-venv)
fi
if [ "$sweeps" = 1 ]; then
  has_py distributed || need+=(python3-distributed)
  has_py pandas || need+=(python3-pandas)
fi
if [ "$browser" = 1 ]; then
  command -v npm >/dev/null 2>&1 || need+=(npm)
  [ -x /usr/bin/chromium ] || need+=(chromium)
  [ -x /usr/bin/chromedriver ] || need+=(chromium-driver)
  has_py selenium || need+=(python3-selenium)
fi
if [ "$windows" = 1 ]; then
  command -v x86_64-w64-mingw32-g++ >/dev/null 2>&1 || need+=(g++-mingw-w64-x86-64)
  command -v i686-w64-mingw32-g++ >/dev/null 2>&1 || need+=(g++-mingw-w64-i686)
  command -v wine64 >/dev/null 2>&1 || [ -x /usr/lib/wine/wine64 ] || need+=(wine64)
  # GoogleTest's sources, built with mingw-w64 for the Windows tests.
  [ -d /usr/src/googletest/googletest ] || need+=(googletest)
fi
[ ${#need[@]} -eq 0 ] && exit 0

if ! command -v apt-get >/dev/null 2>&1; then
  echo "install_deps.sh: this machine lacks ${need[*]} and has no apt-get; install them by hand." >&2
  exit 1
fi
run_as_root=()
if [ "$(id -u)" != 0 ]; then
  if ! command -v sudo >/dev/null 2>&1; then
    echo "install_deps.sh: installing ${need[*]} needs root, and sudo is not available." >&2
    exit 1
  fi
  run_as_root=(sudo)
fi
echo "install_deps.sh: installing ${need[*]}" >&2
export DEBIAN_FRONTEND=noninteractive
"${run_as_root[@]}" apt-get update -q
"${run_as_root[@]}" apt-get install -y -q --no-install-recommends "${need[@]}"
