#!/usr/bin/env bash
# Builds the fuzz targets with clang and runs each of them.
#   scripts/fuzz.sh               every target for a fixed number of runs (FUZZ_RUNS, 20000)
#   scripts/fuzz.sh --time 40     every target for 40 seconds (what CI does)
#   scripts/fuzz.sh NAME...       only these targets (e.g. scene_fuzz)
# Each target starts from its seeds in fuzz/corpus/<name>/ (the target's name with or
# without "_fuzz") and from the shipped content
# that is its kind of input; what it learns goes to a scratch folder, not into the repository.
# Any crash, hang, leak or sanitizer report fails the script; the input that did it is
# kept under build-fuzz/findings/.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
dir="${FUZZ_BUILD_DIR:-$root/build-fuzz}"
limit=(-runs="${FUZZ_RUNS:-20000}")
if [ "${1:-}" = "--time" ]; then
  limit=(-max_total_time="$2")
  shift 2
fi

cmake -S "$root" -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DMOONFANG_FUZZ=ON \
  -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ >/dev/null
cmake --build "$dir" -j "${FUZZ_JOBS:-4}" --target fuzz_targets

# The shipped content each kind of input starts from.
seeds_for() {
  case "$1" in
    scene_fuzz) echo "$root/content/scenes $root/content/templates $root/content/assets" ;;
    scenario_fuzz) echo "$root/tests/scenarios $root/content/demo" ;;
    sound_recipe_fuzz) echo "$root/content/sounds" ;;
    *) echo "" ;;
  esac
}

targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
  for source in "$root"/fuzz/*_fuzz.cpp; do targets+=("$(basename "$source" .cpp)"); done
fi

export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1}"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}"
mkdir -p "$dir/findings"
status=0
for target in "${targets[@]}"; do
  name="${target%_fuzz}"
  scratch="$(mktemp -d)"
  corpora=("$scratch")
  for seeds in "$root/fuzz/corpus/$name" "$root/fuzz/corpus/$target"; do [ -d "$seeds" ] && corpora+=("$seeds"); done
  for seeds in $(seeds_for "$target"); do [ -d "$seeds" ] && corpora+=("$seeds"); done
  echo "== $target"
  if "$dir/fuzz/$target" "${limit[@]}" -max_len=65536 -timeout=30 -rss_limit_mb=2048 \
       -artifact_prefix="$dir/findings/$target-" -print_final_stats=1 "${corpora[@]}" 2>"$dir/$target.log"; then
    grep -E "^stat::number_of_executed_units|Done [0-9]+ runs" "$dir/$target.log" | tail -2 || true
  else
    status=1
    tail -40 "$dir/$target.log"
    echo "== $target found a fault; the input is in $dir/findings/"
  fi
  rm -rf "$scratch"
done
exit $status
