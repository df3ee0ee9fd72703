#!/usr/bin/env bash
# The Windows build, tested on Linux: builds quorv.dll and quorv.exe for 64-bit (build-mingw64/)
# and 32-bit Windows (build-mingw32/) with mingw-w64, checks that QGO is the only export and that
# only system DLLs are imported, runs the Windows tests and every example under wine (64-bit, and
# 32-bit where Debian's wine32 is installed), compares the files with those of the Linux program
# byte for byte (apart from the date, time, run-time and file-name lines and the line ends; a
# single differing digit fails: the engine's elementary functions are its own, portable ones, so
# both systems print the same numbers), and calls QGO from a small Windows program through
# LoadLibrary and GetProcAddress on an example set up with NAMES.DAT, 64- and 32-bit.
#   tools/test_windows.sh [LINUX_QUORV]
# LINUX_QUORV is the Linux program to compare with (default: build/quorv, built when missing).
# Exits 77 (skipped) when mingw-w64 or wine64 is missing: tools/install_deps.sh --windows
# installs them. The 32-bit wine is not installed by it: the machines of our CI refuse 32-bit
# programs (the i386 loader itself ends with 'Exec format error').
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
cd "$root"
start=$SECONDS

skip() {
  echo "test_windows.sh: skipped: $*"
  exit 77
}
command -v x86_64-w64-mingw32-g++ >/dev/null 2>&1 || skip "no x86_64-w64-mingw32-g++ (install_deps.sh --windows)"
command -v i686-w64-mingw32-g++ >/dev/null 2>&1 || skip "no i686-w64-mingw32-g++ (install_deps.sh --windows)"
wine=$(command -v wine64 || true)
[ -n "$wine" ] || { [ -x /usr/lib/wine/wine64 ] && wine=/usr/lib/wine/wine64; }
[ -n "$wine" ] || skip "no wine64 (install_deps.sh --windows)"
# The 32-bit loader, from Debian's wine32 (dpkg --add-architecture i386; apt-get install
# wine32:i386), where the machine runs 32-bit programs; without it the 32-bit files are checked
# by their exports and imports only.
wine32=""
if [ -x /usr/lib/wine/wine ] && timeout 20 /usr/lib/wine/wine --version >/dev/null 2>&1; then
  wine32=/usr/lib/wine/wine
fi
python=/usr/bin/python3
[ -x "$python" ] || python=python3

linux_quorv=${1:-$root/build/quorv}
if [ ! -x "$linux_quorv" ]; then
  cmake -S . -B build -DQUORV_TESTS=OFF -DQUORV_BENCHMARKS=OFF >/dev/null
  cmake --build build -j2 --target quorv_cli
fi

launcher=()
command -v ccache >/dev/null 2>&1 && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
# The optimisation of the Linux build (-O2), without its debugging information, which would
# only lengthen the build.
build() {  # build DIR TOOLCHAIN TARGET...
  local dir=$1 toolchain=$2
  shift 2
  cmake -S . -B "$dir" -DCMAKE_TOOLCHAIN_FILE="cmake/$toolchain" -DQUORV_TESTS=OFF \
    -DQUORV_BENCHMARKS=OFF -DQUORV_WINDOWS_TESTS=ON "${launcher[@]}" \
    -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O2 -DNDEBUG" >/dev/null
  cmake --build "$dir" -j2 --target "$@" >/dev/null
}
echo "== building with mingw-w64"
build build-mingw64 mingw-w64-x86_64.cmake quorv quorv_cli quorv_windows_tests quorv_qgo_caller
build build-mingw32 mingw-w64-i686.cmake quorv quorv_cli quorv_qgo_caller

echo "== exports and imports"
failed=0
# The DLLs a file may import: the system's own, never a compiler runtime.
system_dll='^(KERNEL32|msvcrt|ucrtbase|api-ms-win-crt-[a-z0-9-]+|SHELL32|USER32|ADVAPI32)\.dll$'
for pair in x86_64:build-mingw64 i686:build-mingw32; do
  triple=${pair%%:*}-w64-mingw32
  dir=${pair#*:}
  for file in "$dir/quorv.dll" "$dir/quorv.exe" "$dir/quorv_qgo_caller.exe"; do
    imports=$("$triple-objdump" -p "$file" | sed -n 's/^[[:space:]]*DLL Name: //p' | sort -u)
    echo "$file imports: $(echo $imports)"
    for dll in $imports; do
      if ! [[ $dll =~ $system_dll ]]; then
        echo "FAIL: $file imports $dll, which is not a system DLL"
        failed=1
      fi
    done
  done
  exports=$("$triple-objdump" -p "$dir/quorv.dll" |
    sed -n '/^\[Ordinal\/Name Pointer\] Table/,/^$/p' | sed -n 's/^[[:space:]]*\[ *[0-9]*\] //p')
  echo "$dir/quorv.dll exports: $(echo $exports)"
  if [ "$exports" != QGO ]; then
    echo "FAIL: $dir/quorv.dll must export QGO alone"
    failed=1
  fi
  [ -f "$dir/quorv.lib" ] || { echo "FAIL: no import library $dir/quorv.lib"; failed=1; }
done

# Wine keeps its Windows folder in the build folder; its first start (wineboot) takes the longest.
# A persistent wineserver serves all the runs below.
export WINEPREFIX="$root/build-mingw64/wineprefix" WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
wineserver=$(dirname "$wine")/wineserver
[ -x "$wineserver" ] || wineserver=$(command -v wineserver)
"$wine" wineboot --init >/dev/null 2>&1 || true  # creates the prefix on the first run
"$wineserver" -p 60 || true
trap '"$wineserver" -k 2>/dev/null || true' EXIT
winpath() { local p=${1//\//\\}; echo "Z:$p"; }  # wine shows the Linux root as drive Z:

echo "== Windows tests under wine"
log="$root/build-mingw64/windows_tests.log"
if ! "$wine" build-mingw64/quorv_windows_tests.exe --gtest_brief=1 >"$log" 2>&1; then
  echo "FAIL: quorv_windows_tests"
  failed=1
fi
tr -d '\r' <"$log" | tail -n 20

compare() {  # compare LINUX_DIR WINDOWS_DIR: lists the files that differ; fails when one FAILS
  local report status=0
  report=$("$python" tools/compare_windows_outputs.py "$1" "$2") || status=$?
  echo "$report" | grep -v '^same' || true
  [ "$status" = 0 ] || failed=1
}

echo "== examples: quorv.exe under wine against the Linux program"
out="$root/build-mingw64/examples"
rm -rf "$out"
mkdir -p "$out/linux" "$out/windows" "$out/comma-linux" "$out/comma-windows"
for input in examples/*.inp; do
  "$linux_quorv" run "$input" --out-dir "$out/linux" --quiet || true
  "$wine" build-mingw64/quorv.exe run "$(winpath "$root/$input")" \
    --out-dir "$(winpath "$out/windows")" --quiet </dev/null || true
done
# With decimal commas too, for one example.
"$linux_quorv" run examples/drilled_shaft_usc.inp --out-dir "$out/comma-linux" --decimal-comma \
  --quiet || true
"$wine" build-mingw64/quorv.exe run "$(winpath "$root/examples/drilled_shaft_usc.inp")" \
  --out-dir "$(winpath "$out/comma-windows")" --decimal-comma --quiet </dev/null || true
compare "$out/linux" "$out/windows"
compare "$out/comma-linux" "$out/comma-windows"

if [ -z "$wine32" ]; then
  echo "== no 32-bit wine that runs here: the 32-bit files are checked by exports and imports"
else
  echo "== examples: the 32-bit quorv.exe under wine against the Linux program"
  mkdir -p "$out/windows32"
  for input in examples/*.inp; do
    "$wine32" build-mingw32/quorv.exe run "$(winpath "$root/$input")" \
      --out-dir "$(winpath "$out/windows32")" --quiet </dev/null || true
  done
  compare "$out/linux" "$out/windows32"
fi

echo "== QGO called through LoadLibrary and GetProcAddress"
# The front end's way: NAMES.DAT, with CRLF line ends, names the input by a full path with its
# drive and the output files by names relative to the working folder, some of them not ASCII.
# The same run through QGO of the Linux library gives the files to compare with.
front="$root/build-mingw64/front-end"
rm -rf "$front"
dirs=(job linux)
[ -n "$wine32" ] && dirs+=(job32)
stem=$'Pf\xc3\xa4hle 7'
for dir in "${dirs[@]}"; do
  mkdir -p "$front/$dir"
  cp examples/drilled_shaft_usc.inp "$front/$dir/$stem.inp"
  name="$front/$dir/$stem.inp"
  end=$'\n'
  [ "$dir" != linux ] && { name=$(winpath "$name"); end=$'\r\n'; }
  printf "%s$end" "$name" "$stem.rpt" pier.plt pier.msg Engineer Firm >"$front/$dir/NAMES.DAT"
  printf "pier-mc-1.txt$end" >"$front/$dir/M_vs_EI_report_names.txt"
done
if ! "$wine" build-mingw64/quorv_qgo_caller.exe "$(winpath "$root/build-mingw64/quorv.dll")" \
  "$(winpath "$front/job")" | tr -d '\r'; then
  echo "FAIL: QGO through LoadLibrary"
  failed=1
fi
if [ -n "$wine32" ] && ! "$wine32" build-mingw32/quorv_qgo_caller.exe \
  "$(winpath "$root/build-mingw32/quorv.dll")" "$(winpath "$front/job32")" | tr -d '\r'; then
  echo "FAIL: QGO of the 32-bit DLL through LoadLibrary"
  failed=1
fi
"$linux_quorv" qgo "$front/linux" || true
rm "$front"/*/NAMES.DAT "$front"/*/M_vs_EI_report_names.txt "$front"/*/"$stem.inp"
compare "$front/linux" "$front/job"
[ -n "$wine32" ] && compare "$front/linux" "$front/job32"
# The report names the drive and directory of the input, in Windows form.
# (grep reads on to the end: quitting at the match would fail the pipe through tr.)
if ! tr -d '\r' <"$front/job/$stem.rpt" | grep -xF "$(winpath "$front/job/")" >/dev/null; then
  echo "FAIL: the report does not name the folder $(winpath "$front/job/")"
  failed=1
fi

echo "== the comparison finds faults"
# A changed digit, a changed word, and a line of a Windows
# report without its carriage return.
fault="$root/build-mingw64/fault"
expect_fault() {  # expect_fault WHAT
  if "$python" tools/compare_windows_outputs.py "$out/linux" "$fault" >/dev/null; then
    echo "FAIL: $1 passed the comparison"
    failed=1
  fi
  rm -rf "$fault"
  cp -r "$out/windows" "$fault"
}
rm -rf "$fault"
cp -r "$out/windows" "$fault"
sed -i '3s/1/2/' "$fault/elastic_pile_si.plt"
expect_fault "a changed digit"
sed -i '3s/Line/Lime/' "$fault/elastic_pile_si.plt"
expect_fault "a changed word"
sed -i '5s/\r$//' "$fault/elastic_pile_si.rpt"
expect_fault "a line end without its carriage return"

echo "test_windows.sh: $((SECONDS - start)) s"
if [ "$failed" != 0 ]; then
  echo "test_windows.sh: FAILED"
  exit 1
fi
echo "test_windows.sh: passed"
