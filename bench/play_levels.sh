#!/usr/bin/env bash
# Plays the first N shipped levels in one headless run of the game (every tile turned back to
# its solved rotation, then Continue) and logs resident memory after each level.
#   bench/play_levels.sh [N=50]    (after bench/run or ./play have built build/release)
# Needs python3 to read the level records.
set -euo pipefail
cd "$(dirname "$0")/.."
N=${1:-50}
TOOL=build/release/vora-level
GAME=build/release/vora
OUT=$(mktemp -d)
python3 - "$N" "$TOOL" > "$OUT/play.script" <<'PY'
import json, subprocess, sys
n, tool = int(sys.argv[1]), sys.argv[2]
packs = json.load(open("assets/levelpacks/levelpacks.json"))["levelPacks"]
played = 0
print("wait-idle")
for p, pack in enumerate(packs):
    for l in range(len(pack["levels"])):
        if played == n:
            break
        rec = json.loads(subprocess.check_output([tool, "pack-level", "--pack", str(p), "--level", str(l)]))
        for t in rec["serializedTiles"]:
            for _ in range((4 - t["rotation"]) % 4):
                print(f"tap-tile {t['id']}")
        played += 1
        print("wait-idle")
        print("wait 120")
        print(f"log-memory after level {played}")
        print("tap 270 715")  # Continue on the result window at 540x960
        print("wait-idle")
print("quit")
PY
# A level won before all its tiles are back (symmetric pieces) turns the remaining taps into
# touches on the result window's dimming layer, which closes it; the run then stops there.
SDL_AUDIODRIVER=dummy /usr/bin/time -f "peak %M kB, %e s" "$GAME" --headless --size 540x960 \
  --data-dir "$OUT/data" --log-file "$OUT/game.log" --script "$OUT/play.script" || true
echo "levels played: $(grep -c 'Memory after' "$OUT/game.log")"
grep "Memory after" "$OUT/game.log" | sed -n '1p;10p;20p;30p;40p;50p'
