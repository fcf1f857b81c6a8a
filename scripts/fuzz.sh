#!/usr/bin/env bash
# Builds the fuzz targets of fuzz/ (clang, libFuzzer, sanitizers) and runs each for a bounded time,
# starting from its committed corpus in fuzz/corpus/<target>/. Fails on a crash, a sanitizer report,
# a broken promise or a hang (an input that takes over 10 s).
#   bash scripts/fuzz.sh [SECONDS [TARGET...]]     SECONDS per target, 30 by default; all targets by default
# New inputs that reach new code go to build/fuzz/corpus/<target>/ (the committed corpus is left as
# it is); a failing input is saved as build/fuzz/artifacts/<target>-crash-... and can be replayed with
#   ./build/fuzz/fuzz/<target> build/fuzz/artifacts/<target>-crash-...
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-30}"
shift || true

cmake --preset fuzz >/dev/null
cmake --build --preset fuzz -j "${FUZZ_BUILD_JOBS:-4}"

# "<target> <longest input>" for every target of fuzz/CMakeLists.txt.
declare -A max_len
while read -r name length; do max_len[$name]=$length; done < <(
  sed -n 's/^brickfall_fuzz_target(\([A-Za-z0-9_]*\) [^ ]* \([0-9]*\) .*/\1 \2/p' fuzz/CMakeLists.txt)

targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
  mapfile -t targets < <(sed -n 's/^brickfall_fuzz_target(\([A-Za-z0-9_]*\) .*/\1/p' fuzz/CMakeLists.txt)
fi

mkdir -p build/fuzz/artifacts
for target in "${targets[@]}"; do
  work="build/fuzz/corpus/$target"
  mkdir -p "$work"
  length="${max_len[$target]:?no fuzz target $target in fuzz/CMakeLists.txt}"
  echo "fuzzing $target for ${seconds} s, inputs up to $length bytes"
  ./build/fuzz/fuzz/"$target" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -max_len="$length" \
    -print_final_stats=1 -artifact_prefix="build/fuzz/artifacts/$target-" "$work" "fuzz/corpus/$target" \
    2> "build/fuzz/$target.log" || {
    tail -n 40 "build/fuzz/$target.log"
    echo "fuzz target $target failed; its input is in build/fuzz/artifacts/"
    exit 1
  }
  grep -E '^stat::number_of_executed_units|^stat::new_units_added' "build/fuzz/$target.log" | sed "s/^/$target: /"
done
echo "fuzzing: every target ran ${seconds} s without a failure"
