#!/usr/bin/env bash
# Builds the Python module quorv (in build-python/) and installs it where Debian's python3
# imports it: its site folder under /usr/local when that can be written, else the user's site
# folder. When the python3 first on PATH is another interpreter of the same version (a pyenv
# one, say), a file quorv-debian.pth in its site-packages adds the installed module and Debian's
# packages (numpy) to its path, after its own.
#   tools/setup_python.sh
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
debian=/usr/bin/python3

"$root/tools/install_deps.sh" --api
site="$("$debian" -c 'import sysconfig; print(sysconfig.get_path("purelib"))')"
if ! mkdir -p "$site" 2>/dev/null || [ ! -w "$site" ]; then
  site="$("$debian" -m site --user-site)"
  mkdir -p "$site"
fi
cmake -S "$root" -B "$root/build-python" -DQUORV_TESTS=OFF -DQUORV_BENCHMARKS=OFF \
  -DQUORV_PYTHON="$debian" -DQUORV_PYTHON_INSTALL_DIR="$site" >/dev/null
cmake --build "$root/build-python" -j2 --target quorv_python
cmake --install "$root/build-python" --component python
(cd / && "$debian" -c 'import quorv') || { echo "setup_python.sh: $debian cannot import quorv" >&2; exit 1; }
echo "quorv installed in $site for $debian"

# The python3 on PATH, when it is not Debian's.
onpath="$(command -v python3 || true)"
if [ -n "$onpath" ] && [ "$(readlink -f "$onpath")" != "$(readlink -f "$debian")" ]; then
  version() { "$1" -c 'import sys; print("%d.%d" % sys.version_info[:2])'; }
  if [ "$(version "$onpath")" != "$(version "$debian")" ]; then
    echo "setup_python.sh: $onpath is Python $(version "$onpath"); quorv is built for" \
         "$(version "$debian") ($debian)" >&2
    exit 0
  fi
  purelib="$("$onpath" -c 'import sysconfig; print(sysconfig.get_paths()["purelib"])')"
  dist="$("$debian" -c 'import numpy, os; print(os.path.dirname(os.path.dirname(numpy.__file__)))')"
  printf '%s\n%s\n' "$site" "$dist" > "$purelib/quorv-debian.pth"
  (cd / && "$onpath" -c 'import quorv') || { echo "setup_python.sh: $onpath cannot import quorv" >&2; exit 1; }
  echo "quorv and Debian's packages made visible to $onpath ($purelib/quorv-debian.pth)"
fi
