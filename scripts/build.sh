#!/usr/bin/env bash
# Configures (once) and builds into build/: everything, or only the targets
# named (scripts/build.sh main_job builds what the main job runs).
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
source "$root/scripts/debian-path.sh"
cd "$root"
launcher=()
if command -v ccache >/dev/null; then
  # Shares compiled objects between checkouts of the tree.
  export CCACHE_BASEDIR="$root"
  # Our sources compile with precompiled headers
  # (cmake/PrecompiledHeaders.cmake), which ccache caches only so.
  export CCACHE_SLOPPINESS=pch_defines,time_macros
  launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_C_COMPILER_LAUNCHER=ccache)
fi
if [ ! -f build/build.ninja ] || { [ ${#launcher[@]} -gt 0 ] && ! grep -q "^CMAKE_CXX_COMPILER_LAUNCHER:.*ccache" build/CMakeCache.txt; }; then
  cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_TOOLCHAIN_FILE="$root/cmake/mingw-w64-x86_64.cmake" "${launcher[@]}"
fi
targets=()
for target in "$@"; do targets+=(--target "$target"); done
cmake --build build "${targets[@]}"
