#!/usr/bin/env python3
"""Fails when an include crosses the engine's layers the wrong way.

The engine's folders form layers; a folder may include its own headers and those
of the layers below it, never those above or beside it:

    design -> costing, quotedocs -> ga, bindata -> engineering -> state -> common

Every quoted include names its top folder ("engine/design/Main.h"), so two
headers of one name in different folders cannot be confused. The quotation store
sits on top of the engine. Qt belongs only to the engine's
bin windows (engine/bindata/ui) and the quotation store; the engine never
includes the program (app/) or the command-line tool (cli/).
"""
import pathlib
import re
import sys

ROOT = pathlib.Path(__file__).resolve().parent.parent
RANKS = {
    "common": 0,
    "state": 1,
    "engineering": 2,
    "ga": 3,
    "bindata": 3,
    "costing": 4,
    "quotedocs": 4,
    "design": 5,
    "alternatives": 6,
    "quotestore": 7,
    "quotefiles": 8,
    "passwords": 8,
}
QT_ALLOWED = ("engine/bindata/ui/", "engine/quotestore/", "engine/quotefiles/", "engine/passwords/")
TOP_FOLDERS = ("engine/", "app/", "cli/", "tests/", "bench/")
INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^">]+)[">]', re.M)


def folder_of(path: str) -> str:
    parts = path.split("/")
    return parts[1] if len(parts) > 2 else ""


def problems_of(source: pathlib.Path):
    rel = source.relative_to(ROOT).as_posix()
    own = folder_of(rel)
    text = source.read_text(encoding="utf-8")
    for match in INCLUDE.finditer(text):
        bracket, name = match.groups()
        line = text.count("\n", 0, match.start()) + 1
        where = f"{rel}:{line}"
        if bracket == "<" and name.startswith("Q") and not rel.startswith(QT_ALLOWED):
            yield f"{where}: Qt header <{name}> outside the bin windows and the quotation store"
        if bracket != '"':
            continue
        if name.startswith(("app/", "cli/", "tests/", "bench/")):
            yield f"{where}: the engine includes \"{name}\""
            continue
        if not name.startswith("engine/"):
            if not name.endswith(".moc"):
                yield f"{where}: \"{name}\" does not name its top folder"
            continue
        target = folder_of(name)
        if target == own:
            continue
        if own not in RANKS or target not in RANKS:
            yield f"{where}: \"{name}\" joins folders the layering does not know ({own}, {target})"
        elif RANKS[target] >= RANKS[own]:
            yield f"{where}: {own} includes \"{name}\" against the layering"


def unnamed_includes_of(source: pathlib.Path):
    rel = source.relative_to(ROOT).as_posix()
    text = source.read_text(encoding="utf-8")
    for match in INCLUDE.finditer(text):
        bracket, name = match.groups()
        if bracket == '"' and not name.endswith(".moc") and not name.startswith(TOP_FOLDERS):
            line = text.count("\n", 0, match.start()) + 1
            yield f"{rel}:{line}: \"{name}\" does not name its top folder"


def sources_under(folder: str):
    return sorted(p for p in (ROOT / folder).rglob("*") if p.suffix in (".h", ".cpp"))


def main() -> int:
    problems = [problem for source in sources_under("engine") for problem in problems_of(source)]
    for folder in ("app", "cli", "tests", "bench"):
        problems += [problem for source in sources_under(folder) for problem in unnamed_includes_of(source)]
    for problem in problems:
        print(problem, file=sys.stderr)
    if problems:
        print(f"check-layers: {len(problems)} include(s) break the engine's layering", file=sys.stderr)
        return 1
    print("check-layers: the engine's includes follow its layers")
    return 0


if __name__ == "__main__":
    sys.exit(main())
