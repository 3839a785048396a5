#!/usr/bin/env bash
# Fails, listing the files, when a C++ source differs from the repository's .clang-format: the
# tracked files and the new ones git does not ignore (not yet added). Fix with: clang-format -i FILE...
set -euo pipefail
cd "$(dirname "$0")/.."
CLANG_FORMAT=${CLANG_FORMAT:-clang-format}
if ! command -v "$CLANG_FORMAT" >/dev/null; then
  echo "check-format: $CLANG_FORMAT not found (scripts/setup.sh installs it)" >&2
  exit 1
fi
if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
  mapfile -d '' files < <(git ls-files -z --cached --others --exclude-standard -- '*.cpp' '*.hpp' '*.h' |
    sort -zu)
else
  mapfile -d '' files < <(find src tests bench \( -name '*.cpp' -o -name '*.hpp' -o -name '*.h' \) -print0)
fi
# A tracked file deleted in the working tree is not checked.
existing=()
for f in "${files[@]}"; do [ -f "$f" ] && existing+=("$f"); done
files=("${existing[@]+"${existing[@]}"}")
if [ ${#files[@]} -eq 0 ]; then exit 0; fi
# clang-format in batches; --dry-run --Werror reports each differing spot as an error line.
rc=0
out=$(printf '%s\0' "${files[@]}" | xargs -0 -n 64 -P "${VORA_JOBS:-4}" \
  "$CLANG_FORMAT" --dry-run --Werror 2>&1) || rc=$?
if [ "$rc" -ne 0 ]; then
  differ=$(printf '%s\n' "$out" | sed -n 's/^\(.*\):[0-9]*:[0-9]*: error: code should be clang-formatted.*/\1/p' | sort -u)
  if [ -n "$differ" ]; then
    echo "check-format: these files differ from .clang-format (run clang-format -i on them):" >&2
    printf '%s\n' "$differ" >&2
  else
    printf '%s\n' "$out" >&2
    echo "check-format: clang-format failed" >&2
  fi
  exit 1
fi
