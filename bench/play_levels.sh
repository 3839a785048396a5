#!/usr/bin/env bash
# Plays the first N shipped levels in one headless run of the game (solve-level turns the tiles
# back to their solution until the level is won, then Continue; after a pack's last level, the
# next pack's card and its first level) and logs resident memory after each level.
#   bench/play_levels.sh [N=50]    (after bench/run or ./play have built build/release)
# Needs python3 to read the pack file.
set -euo pipefail
cd "$(dirname "$0")/.."
N=${1:-50}
GAME=build/release/vora
OUT=$(mktemp -d)
python3 - "$N" > "$OUT/play.script" <<'PY'
import json, sys
n = int(sys.argv[1])
packs = json.load(open("assets/levelpacks/levelpacks.json"))["levelPacks"]
played = 0
print("wait-idle")
for p, pack in enumerate(packs):
    for l in range(len(pack["levels"])):
        if played == n:
            break
        print("solve-level")
        played += 1
        print("wait-idle")
        print("wait 120")
        print(f"log-memory after level {played}")
        print("tap-object Continue")  # whichever variant of the result window is open
        print("wait-idle")
        if l == len(pack["levels"]) - 1 and played < n:
            # A finished pack leads to the pack list; the next pack opens from its card.
            print(f"tap-pack {p + 1}")
            print("wait-idle")
            print("tap-level 0")
            print("wait-idle")
print("quit")
PY
SDL_AUDIODRIVER=dummy /usr/bin/time -f "peak %M kB, %e s" "$GAME" --headless --no-consent --size 540x960 \
  --data-dir "$OUT/data" --log-file "$OUT/game.log" --script "$OUT/play.script" || true
echo "levels played: $(grep -c 'Memory after' "$OUT/game.log"), loaded: $(grep -c 'Loading level' "$OUT/game.log")"
grep "Memory after" "$OUT/game.log" | sed -n '1p;10p;20p;30p;40p;50p'
