#!/bin/bash
# CI: the whole test suite under AddressSanitizer and UndefinedBehaviorSanitizer
# (recovery off), then every fuzz target for a bounded time from its corpus.
#   .ci/sanitize-and-fuzz.sh            both steps
#   .ci/sanitize-and-fuzz.sh sanitize   the test suite only
#   .ci/sanitize-and-fuzz.sh fuzz       the fuzz targets only
# FUZZ_SECONDS sets the time per target (default 20). Needs, beyond the
# ordinary build's packages: clang and libclang-rt-14-dev (libFuzzer).
set -euo pipefail
cd "$(dirname "$0")/.."
steps=${1:-all}
jobs=$(nproc)
seconds=${FUZZ_SECONDS:-20}
# ncurses keeps its terminfo capability cache (tsearch nodes) to the end of the
# process; that is the library's, not a leak of ours.
mkdir -p build-asan
printf 'leak:tsearch\n' > build-asan/lsan.supp
export ASAN_OPTIONS=${ASAN_OPTIONS:-abort_on_error=1:detect_leaks=1:strict_string_checks=1}
export LSAN_OPTIONS=${LSAN_OPTIONS:-suppressions=$PWD/build-asan/lsan.supp:print_suppressions=0}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}

if [ "$steps" = all ] || [ "$steps" = sanitize ]; then
  cmake -S . -B build-asan -DEXAMORA_SANITIZE=ON
  cmake --build build-asan -j"$jobs"
  ctest --test-dir build-asan --output-on-failure -j"$jobs"
fi

if [ "$steps" = all ] || [ "$steps" = fuzz ]; then
  if ! command -v clang++ >/dev/null; then
    echo "sanitize-and-fuzz: the fuzz targets need clang++ (packages clang, libclang-rt-14-dev)" >&2
    exit 1
  fi
  # The fuzz targets are a project of their own, so they build without the rest.
  CC=clang CXX=clang++ cmake -S tests/fuzz -B build-fuzz
  cmake --build build-fuzz -j"$jobs" --target fuzz_all

  # Seeds from a delivered disk (the sanitizer build's, else a plain build's).
  disk=
  for candidate in build-asan/disk build/disk; do
    if [ -f "$candidate/HEADER" ]; then disk=$candidate; break; fi
  done
  if [ -z "$disk" ]; then
    cmake -S . -B build && cmake --build build -j"$jobs" --target disk
    disk=build/disk
  fi
  rm -rf build-fuzz/seeds build-fuzz/work build-fuzz/run build-fuzz/artifacts
  tests/fuzz/seed.sh "$disk" build-fuzz/seeds

  root=$PWD
  failed=()
  for fuzzer in "$root"/build-fuzz/fuzz/fuzz_*; do
    target=${fuzzer##*/fuzz_}
    work=$root/build-fuzz/work/$target
    run=$root/build-fuzz/run/$target
    artifacts=$root/build-fuzz/artifacts/$target
    log=$root/build-fuzz/$target.log
    mkdir -p "$work" "$run" "$artifacts"
    corpus=()
    for dir in "$root/tests/fuzz/corpus/$target" "$root/build-fuzz/seeds/$target"; do
      if [ -d "$dir" ]; then corpus+=("$dir"); fi
    done
    echo "== fuzz_$target for ${seconds}s"
    # New inputs go to a scratch folder, never into the saved corpus; the
    # target runs in a folder of its own since it may write files there.
    if ! (cd "$run" && "$fuzzer" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
            -print_final_stats=1 -artifact_prefix="$artifacts/" "$work" "${corpus[@]}" > "$log" 2>&1); then
      failed+=("$target")
      tail -n 60 "$log"
    fi
    grep -E '^Done|stat::number_of_executed_units' "$log" || true
  done
  if [ ${#failed[@]} -gt 0 ]; then
    echo "sanitize-and-fuzz: fuzz targets failed: ${failed[*]}; inputs in build-fuzz/artifacts/" >&2
    ls -l build-fuzz/artifacts/*/ >&2
    exit 1
  fi
fi
echo "sanitize-and-fuzz: all passed"
