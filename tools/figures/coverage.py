#!/usr/bin/env python3
"""Counts what a set of `vexa calc` jobs reached: per input value, how many jobs ran
through and how many stopped, and where.

    python3 tools/figures/coverage.py JOBS.json RESULTS.json [JOBS2 RESULTS2 ...]

RESULTS is what `vexa calc --compact JOBS` printed. A job "ran" when it has no
error; it stopped "at" the property or step its error names. With --require it
fails when a value the generator means to cover has no job that ran through
(and the refusals have no job at all). Standard library only.
"""
import argparse
import collections
import json
import sys

MODES = {0: "selection", 1: "rating"}
KINDS = {0: "chilled water", 1: "heat pipe only", 2: "refrigerant"}
STYLES = {0: "horseshoe", 1: "straight", 2: "combination"}

# Dimensions: name, how to read the job's value (None: not in this job).
DIMENSIONS = [
    ("mode", lambda j: MODES.get(j["Main"].get("OptMode"), j["Main"].get("OptMode"))),
    ("coil kind", lambda j: KINDS.get(j["Main"].get("HeatpipeType"), j["Main"].get("HeatpipeType"))),
    ("tube", lambda j: repr(j["Main"].get("TubeDiameter")) if "TubeDiameter" in j["Main"] else None),
    ("fin material", lambda j: j["Main"].get("FinMaterial")),
    ("fin type heat pipe", lambda j: j["Main"].get("FinType_Heatpipe")),
    ("fin type cooling coil", lambda j: j["Main"].get("FinType_CoolingCoil")),
    ("application type", lambda j: j["Main"].get("VexaApplicationType")),
    ("humidity input", lambda j: {0: "wet bulb", 1: "relative humidity"}.get(j["Main"].get("OptWetBulb"))),
    (
        "finned height",
        lambda j: None
        if "Finned_Height" not in j["Main"]
        else ("<= 1910" if j["Main"]["Finned_Height"] <= 1910 else "> 1910"),
    ),
    (
        "site",
        lambda j: "altitude"
        if "SiteAltitude" in j["Main"]
        else ("pressure" if "BarometricPressure" in j["Main"] else None),
    ),
    ("heat pipe style", lambda j: STYLES.get(j.get("Cost", {}).get("HeatpipeStyle"), j.get("Cost", {}).get("HeatpipeStyle"))),
    ("casing", lambda j: j.get("Cost", {}).get("CasingMaterial")),
    ("drain pan", lambda j: j.get("Cost", {}).get("DrainpanType")),
    ("orientation", lambda j: j.get("Cost", {}).get("Orienitation")),
    ("city", lambda j: j.get("Bin", {}).get("City")),
]

# Values that must have run through at least once (the refusals need only appear).
REQUIRED = {
    "mode": ["selection", "rating"],
    "coil kind": list(KINDS.values()),
    "tube": ["'3/8'", "'1/2'", "'5/8'", "'12'"],
    "fin material": [0, 1, 2, 3],
    "fin type heat pipe": [0, 1],
    "fin type cooling coil": [0, 1],
    "finned height": ["<= 1910", "> 1910"],
    "heat pipe style": list(STYLES.values()),
    "casing": [0, 1],
    "drain pan": [0, 1, 2, 3],
    "city": list(range(16)),
}


def outcome_of(result):
    if "error" in result:
        return result["error"]["at"]
    return "ran"


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("files", nargs="+", help="JOBS RESULTS pairs")
    parser.add_argument("--require", action="store_true", help="fail when a value is not covered")
    args = parser.parse_args()
    if len(args.files) % 2:
        parser.error("give JOBS and RESULTS in pairs")

    outcomes = collections.Counter()
    by_value = collections.defaultdict(lambda: collections.defaultdict(collections.Counter))
    refused_kinds = collections.Counter()
    total = 0
    for jobs_file, results_file in zip(args.files[::2], args.files[1::2]):
        with open(jobs_file, encoding="utf-8") as f:
            jobs = json.load(f)
        with open(results_file, encoding="utf-8") as f:
            results = json.load(f)
        if len(jobs) != len(results):
            sys.exit(f"coverage: {jobs_file} has {len(jobs)} jobs but {results_file} {len(results)} results")
        for job, result in zip(jobs, results):
            total += 1
            outcome = outcome_of(result)
            outcomes[outcome] += 1
            if outcome == "ran":
                outcomes["ran: " + "+".join(k for k in ("Main", "Cost", "Bin") if k in result)] += 1
            else:
                refused_kinds[result["error"]["number"]] += 1
            for name, read in DIMENSIONS:
                value = read(job)
                if value is not None:
                    by_value[name][value]["ran" if outcome == "ran" else "stopped"] += 1

    print(f"{total} jobs")
    print("outcomes (ran, or where the job stopped):")
    for outcome, count in sorted(outcomes.items(), key=lambda kv: (-kv[1], kv[0])):
        print(f"  {count:7d}  {outcome}")
    print("errors by number: " + ", ".join(f"{n}: {c}" for n, c in sorted(refused_kinds.items())))
    missing = []
    for name, _ in DIMENSIONS:
        values = by_value[name]
        cells = ", ".join(
            f"{value}: {c['ran']}/{c['ran'] + c['stopped']}"
            for value, c in sorted(values.items(), key=lambda kv: str(kv[0]))
        )
        print(f"{name} (ran/jobs): {cells}")
        for value in REQUIRED.get(name, []):
            if values.get(value, collections.Counter())["ran"] == 0:
                missing.append(f"{name} = {value}")
    if missing:
        print("not covered by a job that ran: " + "; ".join(missing))
        if args.require:
            return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
