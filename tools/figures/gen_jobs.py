#!/usr/bin/env python3
"""Writes random but reproducible jobs for `vexa calc`, to compare the figures of two builds.

Each job is drawn from its own generator seeded with (seed, index), so that the
jobs --start I --count M of a seed are the same whatever else is written:

    python3 tools/figures/gen_jobs.py --seed 1 --count 20000 > jobs.json
    vexa calc --compact jobs.json > results.json
    python3 tools/figures/coverage.py jobs.json results.json

The jobs cover selection and rating, the three coil kinds, every tube text the
engine tells apart (and one it does not know), every fin type and material, the
application types, heights on both sides of the two-section height (1910 mm),
sites above sea level, every heat pipe style, casing, drain pan, orientation and
city, cities outside the list, and values the engine refuses (out of range,
invalid enumerations, margins outside 1 to 99). The properties of a part are let
in a shuffled order now and then, since a job lets them in the order written.
Standard library only.
"""
import argparse
import json
import random
import sys

TUBES = ["3/8", "1/2", "5/8", "12", "", "16"]  # "12", "" and "16" all count as 5/8 in the geometry
CITIES = list(range(16))
UNKNOWN_CITIES = [16, 17, 99, -1]


def one_decimal(rng, low, high):
    return round(rng.uniform(low, high), 1)


def height(rng):
    """A finned height: often close to 1910 mm on either side, sometimes refused."""
    roll = rng.random()
    if roll < 0.30:
        return rng.randint(1880, 1940)
    if roll < 0.40:
        return rng.choice([1909, 1910, 1911, 1912])
    if roll < 0.97:
        return rng.randint(300, 3200)
    return rng.choice([50, 99, 4001, 5000])  # refused


def main_part(rng):
    m = {}
    mode = rng.choice([0, 0, 1, 1, 1]) if rng.random() > 0.01 else 2  # 2: invalid selection
    m["OptMode"] = mode
    kind = rng.choice([0, 1, 2]) if rng.random() > 0.01 else 3  # 3: invalid heat pipe type
    m["HeatpipeType"] = kind
    m["TubeDiameter"] = rng.choice(TUBES)
    m["VexaApplicationType"] = rng.choice([0, 1]) if rng.random() > 0.005 else 2
    m["FinMaterial"] = rng.choice([0, 1, 2, 3]) if rng.random() > 0.005 else 4
    m["FinType_Heatpipe"] = rng.choice([0, 1]) if rng.random() > 0.005 else 2
    m["FinType_CoolingCoil"] = rng.choice([0, 1]) if rng.random() > 0.005 else 2
    m["Finned_Height"] = height(rng)
    m["Finned_Width"] = rng.randint(300, 3000) if rng.random() > 0.01 else rng.choice([99, 3001])
    m["AirFlowRate"] = one_decimal(rng, 0.5, 14) if rng.random() > 0.01 else rng.choice([0.05, 26])

    wet_bulb = rng.random() < 0.8
    m["OptWetBulb"] = 0 if wet_bulb else 1
    db1 = one_decimal(rng, 22, 48)
    db4 = one_decimal(rng, 12, 24)
    m["DryBulb_1"] = db1 if rng.random() > 0.01 else rng.choice([-25.0, 61.0])
    m["DryBulb_4"] = db4
    if wet_bulb:
        m["WetBulb_1"] = round(db1 - rng.uniform(0, 14), 1)
        m["WetBulb_4"] = round(db4 - rng.uniform(0.5, 4), 1) if rng.random() > 0.02 else round(db4 + 2, 1)
    else:
        m["RelativeHumidity_1"] = one_decimal(rng, 21, 100) if rng.random() > 0.01 else 15.0
        m["RelativeHumidity_4"] = one_decimal(rng, 60, 100)
    # Rating takes the air off the cooling coil as given (selection works it out).
    if (mode == 1 and rng.random() < 0.95) or rng.random() < 0.1:
        m["DryBulb_3"] = one_decimal(rng, 9, 17)

    if mode == 1 or rng.random() < 0.1:
        m["FPI_Heatpipe"] = rng.choice([6, 8, 10, 12]) if rng.random() > 0.05 else rng.choice([0, 7, 14])
        m["NoOfRowsHeatpipe"] = rng.choice([1, 2, 3, 4]) if rng.random() > 0.05 else rng.choice([0, 6])
    if kind == 0 or rng.random() < 0.1:
        inlet = one_decimal(rng, 3, 8)
        m["InletWaterTemp"] = inlet
        m["OutletWaterTemp"] = round(inlet + rng.uniform(2, 8), 1) if rng.random() > 0.02 else inlet
    if kind == 2 or rng.random() < 0.1:
        m["EvaporatingTemperature"] = one_decimal(rng, 0, 8) if rng.random() > 0.02 else 16.0
    if rng.random() < 0.05:
        m["InletConnectionSize"] = rng.choice(["2", "2 1/2", "3", "DN50"])
        m["OutletConnectionSize"] = rng.choice(["2", "2 1/2", "3", "DN50"])
    roll = rng.random()
    if roll < 0.08:
        m["SiteAltitude"] = rng.choice([rng.randint(-690, 3000), rng.randint(-690, 3000), 1800, 5000])
    elif roll < 0.12:
        m["BarometricPressure"] = rng.choice([one_decimal(rng, 60, 110), 55.0])
    return m


def cost_part(rng):
    c = {
        "HeatpipeStyle": rng.choice([0, 1, 2]) if rng.random() > 0.01 else 3,
        "CasingMaterial": rng.choice([0, 1]) if rng.random() > 0.005 else 2,
        "DrainpanType": rng.choice([0, 1, 2, 3]) if rng.random() > 0.005 else 4,
        "Orienitation": rng.choice([0, 1]),
        "OptEliminators": rng.random() < 0.5,
        "OptStainlessSteelDrainpan": rng.random() < 0.3,
    }
    if rng.random() < 0.9:
        c["Margin"] = rng.randint(1, 99) if rng.random() > 0.03 else rng.choice([0, 100])
    if rng.random() < 0.7:
        c["ExchangeRate"] = round(rng.uniform(0.5, 6), 3)
    if rng.random() < 0.5:
        c["EnergyCost"] = round(rng.uniform(0.02, 1.5), 3)
    if rng.random() < 0.5:
        c["AnnualRunningHours"] = rng.randint(100, 8760) if rng.random() > 0.02 else 50
    if rng.random() < 0.3:
        c["AdditionalCost"] = rng.randint(0, 5000)
    return c


def shuffled(rng, part):
    if rng.random() < 0.15:
        items = list(part.items())
        rng.shuffle(items)
        return dict(items)
    return part


def job(seed, index):
    rng = random.Random(f"vexa-figures:{seed}:{index}")
    result = {"Main": shuffled(rng, main_part(rng))}
    roll = rng.random()
    if roll < 0.75:
        result["Cost"] = shuffled(rng, cost_part(rng))
    if roll < 0.5:
        city = rng.choice(CITIES) if rng.random() > 0.02 else rng.choice(UNKNOWN_CITIES)
        result["Bin"] = {"City": city}
    if rng.random() < 0.005:
        result = {"Main": {}} if rng.random() < 0.5 else {"Main": {}, "Cost": {}, "Bin": {"City": 7}}
    return result


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--seed", type=int, required=True)
    parser.add_argument("--count", type=int, default=20000)
    parser.add_argument("--start", type=int, default=0, help="index of the first job (default 0)")
    args = parser.parse_args()
    out = sys.stdout
    out.write("[\n")
    for n in range(args.count):
        out.write(json.dumps(job(args.seed, args.start + n), separators=(",", ":")))
        out.write(",\n" if n + 1 < args.count else "\n")
    out.write("]\n")


if __name__ == "__main__":
    main()
