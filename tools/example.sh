#!/usr/bin/env bash
# Builds Quorv and analyses the example drilled shaft; the report lands in out/.
set -euo pipefail
cd "$(dirname "$0")/.."
cmake -S . -B build >/dev/null
cmake --build build -j2 --target quorv_cli quorv
mkdir -p out
example=${1:-examples/drilled_shaft_usc.inp}
[ -f "$example" ] || example=examples/options_only.inp
./build/quorv run "$example" --out-dir out
echo "Report: out/$(basename "${example%.*}").rpt"
