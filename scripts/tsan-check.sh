#!/usr/bin/env bash
# Builds, under the thread sanitizer (preset tsan, build/tsan), only what runs on
# threads, and runs it: `vexa calc --jobs` (its jobs on several threads, and a
# batch on an imported site, whose sites the main thread reads before the
# workers start: SiteCommandTest.JobsOnSeveralThreads...), the
# calculation contexts on two threads, re-pricing on a worker thread (the store
# and the quote manager's window, on SQLite and on a private PostgreSQL server).
# A data race in this project's code fails the run; the accesses Qt and the
# system libraries make, which are not instrumented, are left out
# (ignore_noninstrumented_modules, in the tsan test preset; see
# scripts/tsan-suppressions.txt). Prints how long the build and the run took.
# Not part of scripts/test.sh: the build takes long on a small machine.
set -euo pipefail
cd "$(dirname "$0")/.."

jobs=${TSAN_JOBS:-2}
targets=(vexa cli_tests engine_design_tests engine_quotestore_tests)
if grep -q '^VEXA_BUILD_APP:BOOL=OFF' build/tsan/CMakeCache.txt 2>/dev/null; then
  echo "tsan: the desktop program is not built; its re-pricing window is not checked"
else
  targets+=(app_reprice_window_tests)
fi

start=$(date +%s)
cmake --preset tsan >/dev/null
nice -n 10 ninja -C build/tsan -j "$jobs" "${targets[@]}"
built=$(date +%s)
status=0
ctest --preset tsan -j "$jobs" || status=$?
ran=$(date +%s)
echo "tsan: build $((built - start)) s, run $((ran - built)) s"
exit "$status"
