#!/usr/bin/env bash
# The puzzle and generation cores stay free of scenes, rendering and SDL.
set -euo pipefail
cd "$(dirname "$0")/.."
if grep -rnE '#include *[<"](SDL|engine/(render|runtime|audio|platform|di|tween))' src/puzzle src/generation; then
  echo "check-pure: the pure core includes engine presentation or SDL headers" >&2
  exit 1
fi
