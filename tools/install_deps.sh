#!/usr/bin/env bash
# Installs, on a Debian machine, what building Quorv needs and the machine lacks; does nothing when
# everything is there. Used by tools/example.sh, tools/test.sh and .ci/run.
#   tools/install_deps.sh               the compiler and CMake (the program and the library)
#   tools/install_deps.sh --tests       also GoogleTest, the locales the tests run under and Python
#   tools/install_deps.sh --benchmarks  also Google Benchmark
# Packages come from the machine's apt sources, as root or through sudo.
set -euo pipefail

tests=0
benchmarks=0
for arg in "$@"; do
  case "$arg" in
    --tests) tests=1 ;;
    --benchmarks) benchmarks=1 ;;
    *) echo "install_deps.sh: unknown option $arg" >&2; exit 2 ;;
  esac
done

need=()
command -v cmake >/dev/null 2>&1 || need+=(cmake)
command -v g++ >/dev/null 2>&1 || need+=(g++)
command -v make >/dev/null 2>&1 || need+=(make)
if [ "$tests" = 1 ]; then
  [ -f /usr/include/gtest/gtest.h ] || need+=(libgtest-dev)
  # The check of the folder walls (tools/check_walls.py) is a Python script.
  command -v python3 >/dev/null 2>&1 || need+=(python3)
  # A whole run under a decimal-comma locale must write the same bytes.
  [ -d /usr/lib/locale/de_DE.utf8 ] || need+=(locales-all)
fi
if [ "$benchmarks" = 1 ]; then
  [ -f /usr/include/benchmark/benchmark.h ] || need+=(libbenchmark-dev)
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
