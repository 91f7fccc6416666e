#!/usr/bin/env bash
# Compares the figures of two builds of vexa byte for byte over random jobs.
#
#   tools/figures/diff-calc.sh --base-vexa PATH --vexa PATH [N]
#   tools/figures/diff-calc.sh BASE_REV [N]
#
# Runs `vexa calc --compact` over N jobs of each of three seeds (default N 20000,
# seeds 1 2 3; --seeds "4 5" for others) with both programs and compares standard
# output, standard error and exit status. On the first difference it prints the
# job and both results and exits 1; "identical" and 0 when every byte agrees.
#
# With BASE_REV the base program is built from that revision in a temporary
# worktree (configured afresh, only the vexa target: several minutes on two
# cores; --work DIR keeps the worktree and its build for the next run), and the
# new program is this worktree's build/dev/cli/vexa, brought up to date first
# (or --vexa PATH). --coverage also prints what the jobs reached
# (tools/figures/coverage.py); --keep DIR keeps the jobs and outputs.
set -euo pipefail

here="$(cd "$(dirname "$0")" && pwd)"
root="$(cd "$here/../.." && pwd)"

base_vexa=""
new_vexa=""
base_rev=""
count=20000
seeds="1 2 3"
work=""
keep=""
coverage=0
chunk=10000 # jobs per vexa run: 10000 jobs are about 5 MB, well under vexa's 16 MB input bound

usage() {
  sed -n '2,17p' "$0" | sed 's/^# \{0,1\}//'
  exit 2
}

while [ $# -gt 0 ]; do
  case "$1" in
    --base-vexa) base_vexa="$2"; shift 2 ;;
    --vexa) new_vexa="$2"; shift 2 ;;
    --seeds) seeds="$2"; shift 2 ;;
    --work) work="$2"; shift 2 ;;
    --keep) keep="$2"; shift 2 ;;
    --coverage) coverage=1; shift ;;
    -h|--help) usage ;;
    -*) echo "diff-calc: unknown option $1" >&2; usage ;;
    *)
      if [ -z "$base_vexa" ] && [ -z "$base_rev" ] && ! [[ "$1" =~ ^[0-9]+$ ]]; then
        base_rev="$1"
      elif [[ "$1" =~ ^[0-9]+$ ]]; then
        count="$1"
      else
        echo "diff-calc: unexpected argument $1" >&2; usage
      fi
      shift ;;
  esac
done

if [ -z "$base_vexa" ] && [ -z "$base_rev" ]; then
  echo "diff-calc: give --base-vexa PATH or BASE_REV" >&2
  usage
fi

cleanup_worktree=""
cleanup() {
  if [ -n "$cleanup_worktree" ]; then
    git -C "$root" worktree remove --force "$cleanup_worktree" >/dev/null 2>&1 || true
  fi
  if [ -n "${tmp:-}" ] && [ -z "$keep" ]; then
    rm -rf "$tmp"
  fi
}
trap cleanup EXIT

if [ -n "$base_rev" ]; then
  commit="$(git -C "$root" rev-parse --verify "$base_rev^{commit}")"
  if [ -z "$work" ]; then
    work="$(mktemp -d /tmp/vexa-base.XXXXXX)"
    rmdir "$work"
    cleanup_worktree="$work"
  fi
  if [ -d "$work/.git" ] || [ -f "$work/.git" ]; then
    git -C "$work" checkout --quiet --detach "$commit"
  else
    git -C "$root" worktree add --quiet --detach "$work" "$commit"
  fi
  echo "diff-calc: building vexa of $base_rev ($commit) in $work/build"
  start=$(date +%s)
  if [ ! -f "$work/build/build.ninja" ]; then
    cmake -S "$work" -B "$work/build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
      -DVEXA_BUILD_TESTS=OFF -DVEXA_BUILD_BENCHMARKS=OFF -DVEXA_BUILD_APP=OFF >/dev/null
  fi
  nice -n 5 ninja -C "$work/build" -j 2 vexa >/dev/null
  echo "diff-calc: built in $(( $(date +%s) - start )) s"
  base_vexa="$work/build/cli/vexa"
  if [ -z "$new_vexa" ]; then
    echo "diff-calc: bringing $root/build/dev/cli/vexa up to date"
    nice -n 5 ninja -C "$root/build/dev" -j 2 vexa >/dev/null
    new_vexa="$root/build/dev/cli/vexa"
  fi
fi
if [ -z "$new_vexa" ]; then
  echo "diff-calc: give --vexa PATH with --base-vexa" >&2
  usage
fi
for program in "$base_vexa" "$new_vexa"; do
  [ -x "$program" ] || { echo "diff-calc: $program is not a program" >&2; exit 2; }
done

if [ -n "$keep" ]; then
  mkdir -p "$keep"
  tmp="$(cd "$keep" && pwd)"
else
  tmp="$(mktemp -d /tmp/vexa-figures.XXXXXX)"
fi

export ARDELVEXA_NO_OPEN=1
base_time=0
new_time=0
jobs_total=0
coverage_files=()

# Runs one program over one job file: out, err and status beside each other.
run() {
  local program="$1" jobs="$2" out="$3"
  local status=0
  local start end
  start=$(date +%s%N)
  "$program" calc --compact "$jobs" >"$out.out" 2>"$out.err" || status=$?
  end=$(date +%s%N)
  echo "$status" >"$out.status"
  echo $(( (end - start) / 1000000 ))
}

echo "diff-calc: base $base_vexa"
echo "diff-calc: new  $new_vexa"
for seed in $seeds; do
  first=0
  while [ "$first" -lt "$count" ]; do
    size=$(( count - first < chunk ? count - first : chunk ))
    name="seed$seed-$first"
    python3 "$here/gen_jobs.py" --seed "$seed" --start "$first" --count "$size" >"$tmp/$name.jobs.json"
    ms=$(run "$base_vexa" "$tmp/$name.jobs.json" "$tmp/$name.base")
    base_time=$(( base_time + ms ))
    ms=$(run "$new_vexa" "$tmp/$name.jobs.json" "$tmp/$name.new")
    new_time=$(( new_time + ms ))
    jobs_total=$(( jobs_total + size ))
    for part in out err status; do
      if ! cmp -s "$tmp/$name.base.$part" "$tmp/$name.new.$part"; then
        echo "diff-calc: DIFFERENT: seed $seed, jobs $((first + 1)) to $((first + size)): standard $part differs"
        case "$part" in
          out) python3 "$here/first_difference.py" "$tmp/$name.jobs.json" "$tmp/$name.base.out" "$tmp/$name.new.out" || true ;;
          *) diff "$tmp/$name.base.$part" "$tmp/$name.new.$part" | head -n 10 || true ;;
        esac
        echo "diff-calc: jobs and outputs are in $tmp"
        keep="$tmp" # keep them for a look
        exit 1
      fi
    done
    coverage_files+=("$tmp/$name.jobs.json" "$tmp/$name.base.out")
    first=$(( first + size ))
  done
done

echo "diff-calc: identical: $jobs_total jobs (seeds $seeds, $count each): standard output, standard error and exit status agree"
echo "diff-calc: base took $base_time ms, new took $new_time ms for $jobs_total jobs (vexa only, job generation not counted)"
if [ "$coverage" = 1 ]; then
  python3 "$here/coverage.py" "${coverage_files[@]}"
fi
