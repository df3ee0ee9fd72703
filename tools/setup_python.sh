#!/usr/bin/env bash
# Installs the Python package quorv the ordinary way, `pip install --no-build-isolation .`, into
# a virtual environment: by default .venv/ at the repository's root, made (when it is not there)
# from Debian's python3 with --system-site-packages, so that Debian's numpy, pandas and Dask are
# seen from it. Given an interpreter (that of another virtual environment, say), installs into
# that one instead. Debian's own python3 refuses pip installs (an externally managed
# environment): give it a virtual environment.
#   tools/setup_python.sh            .venv/bin/python then imports quorv
#   tools/setup_python.sh PYTHON     PYTHON then imports quorv
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"

"$root/tools/install_deps.sh" --api
if [ $# -ge 1 ]; then
  python="$1"
else
  if [ ! -x "$root/.venv/bin/python" ]; then
    /usr/bin/python3 -m venv --system-site-packages "$root/.venv"
  fi
  python="$root/.venv/bin/python"
fi
"$python" -m pip install --no-build-isolation "$root"
(cd / && "$python" -c 'import quorv') || { echo "setup_python.sh: $python cannot import quorv" >&2; exit 1; }
echo "quorv installed for $python"
