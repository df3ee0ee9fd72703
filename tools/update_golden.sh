#!/usr/bin/env bash
# Rewrites tests/golden/ from examples/: builds the command-line program, analyses every
# examples/NAME.inp with it and stores the report, plot, message and moment-curvature files of
# the run in tests/golden/NAME/ (folders of examples that are gone are removed). Run it after a
# change that is meant to alter the output, and review `git diff tests/golden` like code.
#
# The stored files are the program's output with three kinds of text fixed, as the golden test
# (tests/golden_test.cpp) expects them: the input's folder, which the report and the message file
# name, becomes <input-folder>/; the report's date and time line and the message file's two
# run-time lines get fixed values (the test compares those lines by their pattern only).
set -euo pipefail
cd "$(dirname "$0")/.."

build=${QUORV_BUILD_DIR:-build}
[ -f "$build/CMakeCache.txt" ] || cmake -S . -B "$build" -DQUORV_BENCHMARKS=OFF >/dev/null
cmake --build "$build" -j2 --target quorv_cli >/dev/null
cli="$(pwd)/$build/quorv"

tmp=$(mktemp -d "${TMPDIR:-/tmp}/quorv-golden.XXXXXX")
trap 'rm -rf "$tmp"' EXIT
run="$(realpath -s "$tmp")/run"
# The narrow report writes the folder on lines of 80 characters; a longer one would be split.
if [ ${#run} -ge 79 ]; then
  echo "update_golden: the temporary folder $run is too long; set TMPDIR to a shorter one" >&2
  exit 1
fi
# The folder as a literal in a sed expression delimited by '#'.
folder=$(printf '%s/' "$run" | sed 's|[][\.*^$#]|\\&|g')

# The clock lines, as in tests/golden_test.cpp, and the fixed values they are stored with.
date_line='^ +Date:  [A-Za-z]+ +[0-9]+, +[0-9]+ +Time:  [ 0-9][0-9]:[0-9][0-9]:[0-9][0-9]$'
bending_line='^Runtime in moment-curvature computations = .* seconds$'
total_line='^Total runtime for analysis +=.* seconds$'
fixed_date='               Date:  January 1, 2000             Time:   0:00:00'
fixed_bending='Runtime in moment-curvature computations = 0.000 seconds'
fixed_total='Total runtime for analysis               = 0.000 seconds'

status=0
count=0
for input in examples/*.inp; do
  name=$(basename "$input" .inp)
  rm -rf "$run"
  mkdir -p "$run/out"
  cp "$input" "$run/$name.inp"
  if ! "$cli" run "$run/$name.inp" --out-dir "$run/out" >"$tmp/console.txt" 2>&1; then
    echo "update_golden: $input did not end normally; tests/golden/$name is left as it was:" >&2
    cat "$tmp/console.txt" >&2
    status=1
    continue
  fi
  sed -E -i \
    -e "s#$folder#<input-folder>/#g" \
    -e "s#$date_line#$fixed_date#" \
    -e "s#$bending_line#$fixed_bending#" \
    -e "s#$total_line#$fixed_total#" \
    "$run/out"/*
  rm -rf "tests/golden/$name"
  mkdir -p "tests/golden/$name"
  cp "$run/out"/* "tests/golden/$name/"
  count=$((count + 1))
done

for dir in tests/golden/*/; do
  name=$(basename "$dir")
  if [ ! -f "examples/$name.inp" ]; then
    rm -rf "$dir"
    echo "update_golden: removed tests/golden/$name (no examples/$name.inp)"
  fi
done

echo "update_golden: rewrote $count golden folders; review them with: git diff --stat tests/golden"
exit $status
