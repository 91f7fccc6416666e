#!/usr/bin/env bash
# Compares two builds of session_replay (each linked with its own engine) over the
# same random sessions: one Main, its Cost and Bin, steps that carry state from one
# calculation to the next, every getter and record field after every step.
#
#   tools/figures/diff-session.sh --base PATH --new PATH [STEPS]
#
# STEPS per seed (default 5000), seeds 1 2 3 (--seeds "4 5" for others). Prints
# "identical", or the first differing lines with the step they belong to and exits 1.
set -euo pipefail

base=""
new=""
steps=5000
seeds="1 2 3"
while [ $# -gt 0 ]; do
  case "$1" in
    --base) base="$2"; shift 2 ;;
    --new) new="$2"; shift 2 ;;
    --seeds) seeds="$2"; shift 2 ;;
    -h|--help) sed -n '2,9p' "$0" | sed 's/^# \{0,1\}//'; exit 2 ;;
    *) steps="$1"; shift ;;
  esac
done
if [ -z "$base" ] || [ -z "$new" ]; then
  echo "diff-session: give --base PATH and --new PATH (build/dev/tools/figures/session_replay of each build)" >&2
  exit 2
fi

tmp="$(mktemp -d /tmp/vexa-session.XXXXXX)"
trap 'rm -rf "$tmp"' EXIT
for seed in $seeds; do
  "$base" --seed "$seed" --steps "$steps" --changes >"$tmp/base.txt"
  "$new" --seed "$seed" --steps "$steps" --changes >"$tmp/new.txt"
  if ! cmp -s "$tmp/base.txt" "$tmp/new.txt"; then
    line=$(cmp "$tmp/base.txt" "$tmp/new.txt" | sed -n 's/.*line \([0-9]*\).*/\1/p')
    echo "diff-session: DIFFERENT: seed $seed, output line $line"
    head -n "$line" "$tmp/base.txt" | grep '^== step' | tail -n 1 | sed 's/^/  in /'
    diff "$tmp/base.txt" "$tmp/new.txt" | head -n 12 | sed 's/^/  /'
    exit 1
  fi
done
echo "diff-session: identical: seeds $seeds, $steps steps each"
