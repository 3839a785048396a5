#!/usr/bin/env bash
# Every source file includes only its own layer and the layers below it.
#
#   scripts/check-layers.sh [ROOT]     checks ROOT/src (default: the repository)
#
# A file belongs to the layer of the longest prefix below that matches its path; so does each
# "quoted" include. The second column lists what a layer may include besides itself. Layers
# marked pure may not include the system headers in PURE_DENIED either (no SDL, no clock). Every
# file below src/, whatever it holds and whatever its kind, must lie in a folder of the table.
set -euo pipefail
ROOT=${1:-"$(dirname "$0")/.."}
cd "$ROOT"

TABLE='
engine/core         -
engine/di           engine/core
engine/runtime      engine/core
engine/platform     engine/core
engine/tween        engine/core
engine/render       engine/core
engine/audio        engine/core
engine/haptics      engine/core
engine/scene        engine/core engine/runtime engine/render engine/tween
engine/app          engine
puzzle              engine/core
generation          engine/core puzzle
tools               engine/core puzzle generation
framework           engine puzzle generation
services            engine puzzle generation framework
ui                  engine puzzle generation framework services
progression         engine puzzle generation framework services ui
gameplay            engine puzzle generation framework services ui progression
economy             engine puzzle generation framework services ui progression gameplay
editor              engine puzzle generation framework services ui progression gameplay
app                 engine puzzle generation framework services ui progression gameplay economy editor
'
PURE='engine/core puzzle generation tools'
PURE_DENIED='SDL|curl/|sqlite3|imgui|fribidi|hb[.-]|harfbuzz|httplib|chrono|ctime|thread|random'

status=0
# Folders first: a file of a folder the table does not know fails even when it includes nothing
# (or is empty, or is not a C++ source).
find src -type f -print0 | sort -z | awk -v RS='\0' -v table="$TABLE" '
    BEGIN {
        n = split(table, lines, "\n")
        for (i = 1; i <= n; i++) if (split(lines[i], f, " ") >= 1) known[f[1]] = 1
        bad = 0
    }
    {
        path = substr($0, 5)  # without "src/"
        found = 0
        for (l in known) if (index(path, l "/") == 1) found = 1
        if (!found) {
            printf "check-layers: %s belongs to no layer of the table\n", $0 > "/dev/stderr"
            bad = 1
        }
    }
    END { exit bad }
    ' || status=1
find src -type f \( -name '*.cpp' -o -name '*.hpp' -o -name '*.h' -o -name '*.inl' \) -print0 | sort -z |
    xargs -0 awk -v table="$TABLE" -v pure="$PURE" -v denied="$PURE_DENIED" '
    function layer_of(path,    best, l) {
        best = ""
        for (l in allowed)
            if ((path == l || index(path, l "/") == 1) && length(l) > length(best)) best = l
        return best
    }
    function may_include(from, to,    n, i, parts) {
        if (to == "" || to == from) return 1
        n = split(allowed[from], parts, " ")
        for (i = 1; i <= n; i++)
            if (to == parts[i] || index(to, parts[i] "/") == 1) return 1
        return 0
    }
    BEGIN {
        n = split(table, lines, "\n")
        for (i = 1; i <= n; i++) {
            if (split(lines[i], f, " ") < 1) continue
            allowed[f[1]] = ""
            for (j = 2; j <= length(f); j++) if (f[j] != "-") allowed[f[1]] = allowed[f[1]] " " f[j]
        }
        split(pure, p, " ")
        for (i in p) isPure[p[i]] = 1
        bad = 0
    }
    FNR == 1 {
        path = substr(FILENAME, 5)  # without "src/"
        mine = layer_of(path)  # a file of no layer is reported by the folder pass above
    }
    /^[ \t]*#[ \t]*include[ \t]*"/ {
        inc = $0
        sub(/^[^"]*"/, "", inc); sub(/".*$/, "", inc)
        target = layer_of(inc)
        if (mine != "" && !may_include(mine, target)) {
            printf "check-layers: %s:%d: layer %s includes \"%s\" of layer %s\n", FILENAME, FNR, mine, inc, target > "/dev/stderr"
            bad = 1
        }
    }
    /^[ \t]*#[ \t]*include[ \t]*</ {
        if (mine in isPure) {
            inc = $0
            sub(/^[^<]*</, "", inc); sub(/>.*$/, "", inc)
            if (inc ~ ("^(" denied ")")) {
                printf "check-layers: %s:%d: the pure layer %s includes <%s>\n", FILENAME, FNR, mine, inc > "/dev/stderr"
                bad = 1
            }
        }
    }
    END { exit bad }
    ' || status=1
if [ $status -ne 0 ]; then
    echo "check-layers: includes run against the layer order, or a folder is missing from the table (docs/architecture.md)" >&2
fi
exit $status
