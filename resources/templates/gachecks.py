"""Checks a finished drawing before it becomes a template: nothing of the drawing
lies on the title block, and no label stands on a dimension or extension line.
A failed check stops the build with what is in the way."""

from gadrawing import Sheet


def _all_parts(sheet: Sheet):
    yield sheet
    for _, part in sheet.optionals:
        yield part


def _box(t, margin=0.0):
    return (t["cx"] - t["w"] / 2 - margin, t["cy"] - t["h"] / 2 - margin,
            t["cx"] + t["w"] / 2 + margin, t["cy"] + t["h"] / 2 + margin)


def _inside(x, y, box):
    x0, y0, x1, y1 = box
    return x0 < x < x1 and y0 < y < y1


def _segment_crosses(p, q, box, steps=40):
    return any(_inside(p[0] + (q[0] - p[0]) * i / steps, p[1] + (q[1] - p[1]) * i / steps, box)
               for i in range(steps + 1))


def _label_extent(t):
    """The part of a label's box its text covers: its width estimated from the
    size (capitals of Arial are about 0.7 of the size wide), at the box's alignment."""
    longest = max(len(line) for line in t["text"].split("\n"))
    width = min(t["w"], longest * t["size"] * 0.7 * 25.4 / 72)
    lines = t["text"].count("\n") + 1
    height = min(t["h"], lines * t["size"] * 1.15 * 25.4 / 72)
    x0 = {"l": t["cx"] - t["w"] / 2, "r": t["cx"] + t["w"] / 2 - width, "ctr": t["cx"] - width / 2}[t["align"]]
    return (x0, t["cy"] - height / 2, x0 + width, t["cy"] + height / 2)


def check_title_block_clear(sheet: Sheet, block):
    """Before the frame is drawn: every line, area and text lies off the title block."""
    for part in _all_parts(sheet):
        for style, paths in part.paths.items():
            for path in paths:
                for p, q in zip(path, path[1:]):
                    if _segment_crosses(p, q, block):
                        raise ValueError(f"a {style} line from {p} to {q} runs over the title block")
        for head in part.solids:
            if any(_inside(x, y, block) for x, y in head):
                raise ValueError(f"an arrowhead at {head[0]} lies on the title block")
        for t in part.texts:
            x0, y0, x1, y1 = _box(t)
            if x0 < block[2] and x1 > block[0] and y0 < block[3] and y1 > block[1]:
                raise ValueError(f"the text {t['text']!r} lies on the title block")


def check_labels_clear_of_lines(sheet: Sheet):
    """Labels (texts without a white ground, which dimension values have) keep off
    the thin dimension and extension lines."""
    for part in _all_parts(sheet):
        for t in part.texts:
            if t["background"] or not t["text"] or t["bookmark"]:
                continue
            extent = _label_extent(t)
            for path in part.paths["thin"] + (sheet.paths["thin"] if part is not sheet else []):
                for p, q in zip(path, path[1:]):
                    if _segment_crosses(p, q, extent):
                        raise ValueError(f"the label {t['text']!r} stands on the line from {p} to {q}")
