#!/usr/bin/env bash
# Runs clang-tidy (the checks in .clang-tidy) over every source in src/, in parallel, with the
# compile database of a configure-only build folder. Exits non-zero on any finding.
# Arguments narrow the files: scripts/tidy.sh src/puzzle src/tools/level/main.cpp
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh clang-tidy
CLANG_TIDY=${CLANG_TIDY:-clang-tidy-14}
command -v "$CLANG_TIDY" >/dev/null || CLANG_TIDY=clang-tidy
BUILD=${VORA_TIDY_BUILD:-build/tidy}
JOBS=${VORA_JOBS:-$(nproc)}
# Configuring is enough: nothing in src/ includes generated files.
cmake -S . -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DVORA_TESTS=OFF >/dev/null
if [ $# -eq 0 ]; then set -- src; fi
mapfile -d '' files < <(git ls-files -z -- "$@" | grep -z '\.cpp$' || true)
if [ ${#files[@]} -eq 0 ]; then
  echo "tidy: no sources under $*" >&2
  exit 1
fi
log="$BUILD/tidy.log"
rc=0
# -Wno-unknown-warning-option: the database holds GCC's flags.
printf '%s\0' "${files[@]}" | xargs -0 -n 1 -P "$JOBS" "$CLANG_TIDY" -p "$BUILD" --quiet \
  --warnings-as-errors='*' --extra-arg=-Wno-unknown-warning-option >"$log" 2>&1 || rc=$?
# A header's finding shows once for every source that includes it.
grep -E '^[^ ].*:[0-9]+:[0-9]+: (error|warning):' "$log" | sort -u >&2 || true
if [ "$rc" -ne 0 ]; then
  echo "tidy: findings above (with their notes in $log)" >&2
  exit 1
fi
echo "tidy: clean (${#files[@]} sources)"
