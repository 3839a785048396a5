#!/usr/bin/env bash
# Rebuilds assets/config/LocalizationConfig.json from the text files in assets/texts
# (the table order is assets/texts/languages.txt). Run after editing a text file.
set -euo pipefail
cd "$(dirname "$0")/.."
VORA="${VORA:-build/release/vora}"
if [ ! -x "$VORA" ]; then VORA=build/asan/vora; fi
"$VORA" texts import assets/texts assets/config/LocalizationConfig.json
