#!/usr/bin/env bash
# Builds the quorv program (without tests or benchmarks, in build-example/) and analyses an input
# file, by default the example drilled shaft; the report and the other files land in out/.
#   tools/example.sh [INPUT]
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"

example=${1:-examples/drilled_shaft_usc.inp}
# A path is taken from where the script is called, else from the repository.
if [ -f "$example" ]; then
  input="$(cd "$(dirname "$example")" && pwd)/$(basename "$example")"
elif [ -f "$root/$example" ]; then
  input="$root/$example"
else
  echo "example.sh: there is no input file $example" >&2
  exit 1
fi

"$root/tools/install_deps.sh"
cmake -S "$root" -B "$root/build-example" -DQUORV_TESTS=OFF -DQUORV_BENCHMARKS=OFF >/dev/null
cmake --build "$root/build-example" -j2 --target quorv_cli quorv
mkdir -p "$root/out"
"$root/build-example/quorv" run "$input" --out-dir "$root/out"
stem="$(basename "${input%.*}")"
echo "Report: $root/out/$stem.rpt"
