#!/usr/bin/env bash
# configure-build.sh <Debug|Release> <build dir>: configures (once) and builds.
set -euo pipefail
top="$(cd "$(dirname "$0")/.." && pwd)"
type="$1"; dir="$2"
launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_C_COMPILER_LAUNCHER=ccache)
if [ ! -f "$dir/build.ninja" ]; then
  cmake -S "$top" -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE="$type" "${launcher[@]}"
fi
cmake --build "$dir" -j "$(nproc)"
