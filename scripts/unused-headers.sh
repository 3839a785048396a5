#!/usr/bin/env bash
# Lists the headers of src/ that no other file of src/ includes: a header included only by its own
# translation unit (foo.cpp including foo.hpp) counts as unused. Each is either code nothing reaches
# or code kept for a later feature (docs/architecture.md, "Kept for later features").
#
#   scripts/unused-headers.sh [ROOT]
set -euo pipefail
ROOT=${1:-"$(dirname "$0")/.."}
cd "$ROOT"
find src -name '*.hpp' | sort | while read -r header; do
    name=${header#src/}
    own=${header%.hpp}.cpp
    users=$(grep -rlE "^#include \"$name\"" src | grep -vx "$own" | grep -vx "$header" || true)
    [ -z "$users" ] && echo "$name"
done
