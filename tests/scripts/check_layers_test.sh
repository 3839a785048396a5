#!/usr/bin/env bash
# The layer check passes the tree and fails a tree with an include against the order, or with a
# folder the table does not know, whatever that folder's files hold.
set -euo pipefail
CHECK="$(cd "$(dirname "$0")/../.." && pwd)/scripts/check-layers.sh"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

plant() {  # plant FILE LINE...
    local file=$1; shift
    mkdir -p "$work/case/src/$(dirname "$file")"
    printf '%s\n' "$@" > "$work/case/src/$file"
}
expect() {  # expect pass|fail NAME
    if bash "$CHECK" "$work/case" 2> "$work/err"; then result=pass; else result=fail; fi
    if [ "$result" != "$1" ]; then
        echo "FAIL: $2: expected $1, got $result"; cat "$work/err"; exit 1
    fi
    echo "ok: $2"
    rm -rf "$work/case"
}

bash "$CHECK" && echo "ok: the repository's tree"

plant puzzle/a.cpp '#include "engine/core/log.hpp"' '#include <vector>'
plant gameplay/b.cpp '#include "ui/utils/x.hpp"' '#include "puzzle/a.hpp"' '#include <SDL.h>'
expect pass "includes downward"

plant puzzle/a.cpp '#include "engine/scene/rect_transform.hpp"'
expect fail "the pure core includes a scene header"

plant puzzle/a.cpp '#include "gameplay/flow/vora_api.hpp"'
expect fail "the pure core includes a layer above it"

plant generation/a.cpp '#include <SDL2/SDL.h>'
expect fail "the pure core includes SDL"

plant generation/a.cpp '#include <chrono>'
expect fail "the pure core reads the clock"

plant ui/tabs/a.hpp '#include "economy/currency/economy_model.hpp"'
expect fail "the shell includes a feature above it"

plant engine/render/a.cpp '#include "engine/scene/canvas.hpp"'
expect fail "an engine part includes one above it"

plant mystery/a.cpp '#include <vector>'
expect fail "a folder outside the table"

# A new top folder fails even when its only file includes nothing, is empty or is no C++ source.
plant mystery/a.cpp 'int answer = 42;'
expect fail "a folder outside the table whose file has no includes"

mkdir -p "$work/case/src/mystery" && : > "$work/case/src/mystery/a.hpp"
expect fail "a folder outside the table with an empty file"

plant mystery/notes.md 'no code here'
expect fail "a folder outside the table without C++ files"

plant engine/mystery/a.cpp 'int answer = 42;'
expect fail "an engine folder outside the table"

plant puzzle/empty.hpp
expect pass "an empty file in a known folder"
