#!/usr/bin/env python3
"""Prints the first job whose `vexa calc --compact` results differ between two runs.

    python3 tools/figures/first_difference.py JOBS.json BASE.json NEW.json

Shows the job's index (from 1, as vexa numbers jobs), the job itself, the first
result value that differs (by its path) and both results in full. Exits 1 when a
difference is found, 0 when the results are the same. Standard library only.
"""
import json
import sys


def first_path(a, b, path="$"):
    """The path of the first value that differs between a and b, or None."""
    if type(a) is not type(b):
        return path
    if isinstance(a, dict):
        if list(a.keys()) != list(b.keys()):
            return path + " (keys)"
        for key in a:
            found = first_path(a[key], b[key], f"{path}.{key}")
            if found:
                return found
        return None
    if isinstance(a, list):
        if len(a) != len(b):
            return path + " (length)"
        for n, (x, y) in enumerate(zip(a, b)):
            found = first_path(x, y, f"{path}[{n}]")
            if found:
                return found
        return None
    # Compare the text JSON would print: 1.0 and 1 are different bytes.
    return None if json.dumps(a) == json.dumps(b) else path


def main():
    if len(sys.argv) != 4:
        sys.exit(__doc__)
    jobs_file, base_file, new_file = sys.argv[1:]
    with open(jobs_file, encoding="utf-8") as f:
        jobs = json.load(f)
    results = []
    for name in (base_file, new_file):
        try:
            with open(name, encoding="utf-8") as f:
                results.append(json.load(f))
        except (OSError, ValueError) as e:
            print(f"  {name} is not a JSON result: {e}")
            return 1
    base, new = results
    if not isinstance(base, list) or not isinstance(new, list) or len(base) != len(new):
        print(f"  the runs give different numbers of results: {len(base)} and {len(new)}")
        return 1
    for n, (a, b) in enumerate(zip(base, new)):
        path = first_path(a, b)
        if path is not None:
            print(f"  first difference: job {n + 1} of {jobs_file}, at {path}")
            print(f"  job:  {json.dumps(jobs[n])}")
            print(f"  base: {json.dumps(a)}")
            print(f"  new:  {json.dumps(b)}")
            return 1
    print("  the results parse the same; the bytes differ only in layout")
    return 1 if open(base_file, "rb").read() != open(new_file, "rb").read() else 0


if __name__ == "__main__":
    sys.exit(main())
