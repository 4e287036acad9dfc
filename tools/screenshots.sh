#!/usr/bin/env bash
# Draws the program's windows offscreen into docs/*.png for the README.
# Usage: tools/screenshots.sh [build folder, default build]
set -euo pipefail
cd "$(dirname "$0")/.."
build="${1:-build}"
[ -f "$build/CMakeCache.txt" ] || cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release
cmake --build "$build" --target gatewright-screenshots english_lng
QT_QPA_PLATFORM=offscreen "$build/tools/screenshots/gatewright-screenshots" docs dist/LANGUAGE "$build/dist/LANGUAGE"
