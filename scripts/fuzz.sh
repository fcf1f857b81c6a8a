#!/usr/bin/env bash
# Builds the fuzz targets of fuzz/ (clang, libFuzzer, sanitizers) and runs each for a bounded time,
# starting from its committed corpus in fuzz/corpus/<target>/. Fails on a crash, a sanitizer report,
# a broken promise or a hang (an input that takes over 10 s) in any target.
#   bash scripts/fuzz.sh [SECONDS [TARGET...]]     SECONDS per target, 30 by default; all targets by default
# The targets run side by side, FUZZ_JOBS at a time (half the cores by default, at least one); each
# runs its full SECONDS whatever the machine. Each target's log is build/fuzz/<target>.log.
# New inputs that reach new code go to build/fuzz/corpus/<target>/ (the committed corpus is left as
# it is); a failing input is saved as build/fuzz/artifacts/<target>-crash-... and can be replayed with
#   ./build/fuzz/fuzz/<target> build/fuzz/artifacts/<target>-crash-...
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-30}"
shift || true
jobs="${FUZZ_JOBS:-$(( $(nproc) / 2 ))}"
[ "$jobs" -ge 1 ] || jobs=1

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
for target in "${targets[@]}"; do
  : "${max_len[$target]:?no fuzz target $target in fuzz/CMakeLists.txt}"
done

mkdir -p build/fuzz/artifacts
fuzz_one() {
  local target=$1 work="build/fuzz/corpus/$1"
  mkdir -p "$work"
  ./build/fuzz/fuzz/"$target" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -max_len="${max_len[$target]}" \
    -print_final_stats=1 -artifact_prefix="build/fuzz/artifacts/$target-" "$work" "fuzz/corpus/$target" \
    2> "build/fuzz/$target.log"
}

# Reports the target that ended first; a failure shows the end of its log.
declare -A running=()
failed=()
reap() {
  local pid status=0
  wait -n -p pid "${!running[@]}" || status=$?
  local target=${running[$pid]}
  unset "running[$pid]"
  if [ "$status" -eq 0 ]; then
    grep -E '^stat::number_of_executed_units|^stat::new_units_added' "build/fuzz/$target.log" | sed "s/^/$target: /"
  else
    tail -n 40 "build/fuzz/$target.log"
    echo "fuzz target $target failed (exit $status); its input is in build/fuzz/artifacts/, its log build/fuzz/$target.log"
    failed+=("$target")
  fi
}

echo "fuzzing ${#targets[@]} targets for ${seconds} s each, $jobs at a time"
for target in "${targets[@]}"; do
  while [ ${#running[@]} -ge "$jobs" ]; do reap; done
  echo "fuzzing $target for ${seconds} s, inputs up to ${max_len[$target]} bytes"
  fuzz_one "$target" &
  running[$!]=$target
done
while [ ${#running[@]} -gt 0 ]; do reap; done

if [ ${#failed[@]} -gt 0 ]; then
  echo "fuzzing: ${#failed[@]} target(s) failed: ${failed[*]}"
  exit 1
fi
echo "fuzzing: every target ran ${seconds} s without a failure"
