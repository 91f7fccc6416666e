#!/usr/bin/env python3
"""Builds the quotation templates (.dotx) into a folder.

    build_quote_templates.py OUTPUT_FOLDER

The letters and continuation pages are described in quotations.py with the
primitives of quoteflow.py, which also writes the package. Standard library only."""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import quotations  # noqa: E402
from quoteflow import write_dotx  # noqa: E402


def main():
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    folder = sys.argv[1]
    os.makedirs(folder, exist_ok=True)
    for name, title, flow, footer in quotations.templates():
        path = os.path.join(folder, name)
        write_dotx(path + ".part", flow, title, footer)
        os.replace(path + ".part", path)


if __name__ == "__main__":
    main()
