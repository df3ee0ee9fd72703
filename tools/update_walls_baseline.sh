#!/usr/bin/env bash
# Rewrites tools/walls_baseline.txt with the include arrows that cross a folder wall today. Run it
# only after mending arrows (the list must shrink); review the diff like code.
set -euo pipefail
cd "$(dirname "$0")/.."
{
  echo "# Include arrows that cross the folder walls and are still to be mended; tools/check_walls.py"
  echo "# fails on any arrow not listed here. Delete a line once its arrow is gone; never add one."
  { python3 tools/check_walls.py 2>/dev/null || true; } | sed -nE 's/^([^ ]+) reaches ([^:]+):.*/\1 -> \2/p' | sort
} > tools/walls_baseline.txt
echo "walls_baseline.txt: $(grep -vc '^#' tools/walls_baseline.txt) arrows still to mend"
