#!/usr/bin/env python3
"""Fails when an include crosses the layers of the engine, the program or vexa the wrong way.

The engine's folders form layers; a folder may include its own headers and those
of the layers below it, never those above or beside it:

    quotefiles, passwords -> quotestore -> alternatives, properties -> design
        -> costing, quotedocs -> ga, bindata -> engineering, item -> state -> common

Every quoted include names its top folder ("engine/design/Main.h"), so two
headers of one name in different folders cannot be confused. The quotation store
sits on top of the engine; above it, the quotation document of a stored
quotation with its files (quotefiles) and the place of a shared store's password
(passwords), which the program and vexa share. Qt belongs only to the engine's
bin windows (engine/bindata/ui), the quotation store and those two; the engine
never includes the program (app/) or the command-line tool (cli/).

The program's folders (app/) are layered the same way, by which window knows
which (APP_RANKS):

    shell -> costing, alternatives, chart -> mainwindow, quotemanager -> quotedocs
        -> database, designconditions, gadialogs, register, reports -> designsession
        -> quotesession -> common

common is what every window uses. Above it are the two sessions without widgets:
the open quotation (quotesession) and the design being made (designsession),
which saves its item into a quotation. The folders above them know no other
window: the database dialog, the typical design conditions, the register, the
reports (summary, additional information, access code, about) and the dimension
dialogs. The quotation document's window
side shows the dimension dialogs' progress window. The main design window opens
the lower ones itself. The costing, alternatives and chart windows read and drive
the main window, so they sit above it, and the main window reaches them only
through what it owns (CostingLink, its openers). The quote manager runs an item
cycle on a design session, which the design windows show: it never includes
them (the shell opens them for it). The shell composes the program: it creates the windows and wires them (what the main window's
commands open, the quote manager of an order, how the register opens a
quotation). app/main.cpp and the small programs of app/tools are on top and may
include any of the program.

The command-line tool (cli/) includes only the engine and its own headers, never
the program: what vexa shares with the program lives in the engine.
"""
import pathlib
import re
import sys

ROOT = pathlib.Path(__file__).resolve().parent.parent
RANKS = {
    "common": 0,
    "state": 1,
    "item": 2,
    "engineering": 2,
    "ga": 3,
    "bindata": 3,
    "costing": 4,
    "quotedocs": 4,
    "design": 5,
    "alternatives": 6,
    "properties": 6,
    "quotestore": 7,
    "quotefiles": 8,
    "passwords": 8,
}
# The program's folders; app/main.cpp and app/tools are above them all (APP_TOP).
APP_RANKS = {
    "common": 0,
    "quotesession": 1,
    "designsession": 2,
    "database": 3,
    "designconditions": 3,
    "gadialogs": 3,
    "register": 3,
    "reports": 3,
    "quotedocs": 4,
    "quotemanager": 5,
    "mainwindow": 5,
    "costing": 6,
    "alternatives": 6,
    "chart": 6,
    "shell": 7,
}
APP_TOP = ("", "tools")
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


def quoted_includes_of(source: pathlib.Path):
    rel = source.relative_to(ROOT).as_posix()
    text = source.read_text(encoding="utf-8")
    for match in INCLUDE.finditer(text):
        bracket, name = match.groups()
        if bracket == '"':
            line = text.count("\n", 0, match.start()) + 1
            yield f"{rel}:{line}", name


def app_problems_of(source: pathlib.Path):
    own = folder_of(source.relative_to(ROOT).as_posix())
    for where, name in quoted_includes_of(source):
        if name.startswith(("cli/", "tests/", "bench/")):
            yield f"{where}: the program includes \"{name}\""
            continue
        if not name.startswith("app/"):
            continue
        target = folder_of(name)
        if target == own or own in APP_TOP:
            continue
        if own not in APP_RANKS or target not in APP_RANKS:
            yield f"{where}: \"{name}\" joins folders the program's layering does not know ({own}, {target})"
        elif APP_RANKS[target] >= APP_RANKS[own]:
            yield f"{where}: {own} includes \"{name}\" against the program's layering"


def cli_problems_of(source: pathlib.Path):
    for where, name in quoted_includes_of(source):
        if name.startswith(("app/", "tests/", "bench/")):
            yield f"{where}: vexa includes \"{name}\" (only the engine and cli/)"


def unnamed_includes_of(source: pathlib.Path):
    rel = source.relative_to(ROOT).as_posix()
    text = source.read_text(encoding="utf-8")
    for match in INCLUDE.finditer(text):
        bracket, name = match.groups()
        if bracket == '"' and not name.endswith(".moc") and not name.startswith(TOP_FOLDERS):
            line = text.count("\n", 0, match.start()) + 1
            yield f"{rel}:{line}: \"{name}\" does not name its top folder"


# A calculation works on the context it is given: only the program's composition
# (the windows, vexa, the store) may name the program's own.
CALCULATION_FOLDERS = (
    "common", "engineering", "ga", "bindata", "costing", "quotedocs", "design", "alternatives", "properties"
)
PROGRAM_CONTEXT = re.compile(r"\bprogramContext\s*\(")


def program_context_uses_of(source: pathlib.Path):
    rel = source.relative_to(ROOT).as_posix()
    if folder_of(rel) not in CALCULATION_FOLDERS:
        return
    text = source.read_text(encoding="utf-8")
    for match in PROGRAM_CONTEXT.finditer(text):
        line = text.count("\n", 0, match.start()) + 1
        yield f"{rel}:{line}: a calculation folder names the program's context"


def sources_under(folder: str):
    return sorted(p for p in (ROOT / folder).rglob("*") if p.suffix in (".h", ".cpp"))


def main() -> int:
    problems = [problem for source in sources_under("engine") for problem in problems_of(source)]
    problems += [problem for source in sources_under("engine") for problem in program_context_uses_of(source)]
    problems += [problem for source in sources_under("app") for problem in app_problems_of(source)]
    problems += [problem for source in sources_under("cli") for problem in cli_problems_of(source)]
    for folder in ("app", "cli", "tests", "bench", "tools"):
        problems += [problem for source in sources_under(folder) for problem in unnamed_includes_of(source)]
    for problem in problems:
        print(problem, file=sys.stderr)
    if problems:
        print(f"check-layers: {len(problems)} include(s) break the layering", file=sys.stderr)
        return 1
    print("check-layers: the includes of the engine, the program and vexa follow their layers")
    return 0


if __name__ == "__main__":
    sys.exit(main())
