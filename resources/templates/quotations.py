"""The quotation templates: the offer letter with the first five items, and the
continuation pages of five items each, by item kind.

Bookmarks the program fills: the header (Date, ContactName, Telephone, Fax,
CompanyName, AddressLine1-4, ProjectRef, QuoteNumber, DeliveryWeek), for Dubai
the sales contact (Name, Title, Email, Mobile), the price summary table (Summary)
and the price sentence (Price); per item position p = 1-5 the item number (Item p)
and mark (Mark p), and the item data, named by the item letter A-E and a number
1-37 as listed in ROWS. The United Kingdom letter serves every kind of item, so
its cooling-coil labels and units are bookmarks too (CoilLabel30-37, CoilUnit30-37),
written by kind.
"""

from quoteflow import (NAVY, SHADE, TEXT_W, Flow, cell, logo, page_field, para, run, style_para, table)

LETTERS = "ABCDE"

# The United Kingdom letter names the company of the settings (the program's
# CompanyIdentity, by default Ardel Vexa Ltd of Halifax): its letterhead and
# signature are bookmarks.
UK_OFFICE = None
DUBAI_OFFICE = ["Ardel Vexa Middle East FZE", "Office 12, Building 3", "Jebel Ali Free Zone, PO Box 61420",
                "Dubai, United Arab Emirates", "Tel +971 4 880 1200", "sales@ardelvexa.ae"]
REGISTERED = ["Ardel Vexa Ltd. Registered in England and Wales No. 03125478. "
              "Registered office: Unit 4, Riverside Works, Hebden Road, Halifax HX1 4QT."]
DUBAI_REGISTERED = ["Ardel Vexa Middle East FZE, Jebel Ali Free Zone licence No. 60412, a company of the Ardel Vexa "
                    "group. " + REGISTERED[0]]

# The item data rows: label, unit, bookmark numbers (two numbers share a cell as
# "dry bulb /" and "wet bulb"). None as label starts a section with that heading.
AIR = [
    ("Air flow rate", "m\u00b3/s", (1,)),
    ("Finned height", "mm", (2,)),
    ("Finned width", "mm", (3,)),
    ("Face velocity", "m/s", (4,)),
    ("Fin material", "", (5,)),
    ("Precool saving", "kW", (6,)),
    ("Cooling coil duty", "kW", (7,)),
    ("Reheat saving", "kW", (8,)),
    ("Air on precool section", "DB / WB \u00b0C", (9, 10)),
    ("Air off precool section", "DB / WB \u00b0C", (11, 12)),
    ("Air off cooling coil", "DB / WB \u00b0C", (13, 14)),
    ("Air off reheat section", "DB / WB \u00b0C", (15, 16)),
]
HEAT_PIPE = [
    ("Fin type", "", (17,)),
    ("Rows", "", (18,)),
    ("Fins per inch", "", (19,)),
    ("Air pressure drop", "Pa", (29,)),
]
CHILLED_WATER_COIL = [
    ("Fin type", "", (30,)),
    ("Fins per inch", "", (31,)),
    ("Rows", "", (32,)),
    ("Water on temperature", "\u00b0C", (33,)),
    ("Water off temperature", "\u00b0C", (34,)),
    ("Air pressure drop", "Pa", (35,)),
    ("Water pressure drop", "kPa", (36,)),
    ("Connection size", "", (37,)),
]
REFRIGERANT_COIL = [
    ("Fin type", "", (30,)),
    ("Fins per inch", "", (31,)),
    ("Rows", "", (32,)),
    ("Air pressure drop", "Pa", (33,)),
    ("Evaporating temperature", "\u00b0C", (34,)),
    ("Inlet connection", "", (35,)),
    ("Outlet connection", "", (36,)),
]
# The United Kingdom letter: the program writes these labels and units for the item kind.
ANY_COIL = [(f"CoilLabel{n}", f"CoilUnit{n}", (n,)) for n in range(30, 38)]


def construction(orientation):
    rows = [("Casing", "", (20,)), ("Unit type", "", (21,)), ("Drain pan", "", (22,)),
            ("Drain pan material", "", (23,))]
    if orientation:
        rows.append(("Orientation", "", (24,)))
    rows += [("Eliminators", "", (25,)), ("Overall size", "mm", (26,)), ("Approx. weight", "kg", (27,)),
             ("Quantity", "", (28,))]
    return rows


KINDS = {
    "HorseShoe": [(None, "Heat pipe"), *HEAT_PIPE, (None, "Construction"), *construction(True)],
    "ChilledWater": [(None, "Heat pipe"), *HEAT_PIPE, (None, "Chilled water cooling coil"), *CHILLED_WATER_COIL,
                     (None, "Construction"), *construction(False)],
    "Ref": [(None, "Heat pipe"), *HEAT_PIPE, (None, "Refrigerant cooling coil"), *REFRIGERANT_COIL,
            (None, "Construction"), *construction(False)],
    # The program removes the rows that do not apply to the quotation's item kind
    # (the heading bookmark CoilHeading names the cooling coil heading's row).
    "Any": [(None, "Heat pipe"), *HEAT_PIPE, (None, "Cooling coil", "CoilHeading"), *ANY_COIL,
            (None, "Construction"), *construction(True)],
}

LABEL_W, UNIT_W = 40.0, 19.0
ITEM_W = (TEXT_W - LABEL_W - UNIT_W) / 5  # 23 mm
SIZE = 7.5


def schedule(flow: Flow, rows):
    """The item data of five items side by side: a label column, a unit column and
    one column per item position. Its cells take their size and spacing from the
    Schedule style (SIZE points)."""
    def label_cells(label, unit, shade=None, bold=False):
        label_xml = flow.bookmark(label) if label.startswith("CoilLabel") else run(label, bold=bold)
        unit_xml = flow.bookmark(unit) if unit.startswith("CoilUnit") else run(unit)
        return [cell(style_para(label_xml, "Schedule", bold=bold), LABEL_W, shade=shade),
                cell(style_para(unit_xml, "Schedule"), UNIT_W, shade=shade)]

    out = []
    top = label_cells("Item", "", shade=SHADE, bold=True)
    top += [cell(style_para(flow.bookmark(f"Item{p}", bold=True), "Schedule", align="centre", bold=True), ITEM_W,
                 shade=SHADE) for p in range(1, 6)]
    out.append(top)
    marks = label_cells("Unit reference", "", shade=SHADE, bold=True)
    marks += [cell(style_para(flow.bookmark(f"Mark{p}", bold=True), "Schedule", align="centre", bold=True), ITEM_W,
                   shade=SHADE) for p in range(1, 6)]
    out.append(marks)
    for row in [(None, "Performance"), *AIR, *rows]:
        if row[0] is None:
            heading = run(row[1], bold=True, colour=NAVY)
            if len(row) > 2:
                heading = flow.bookmark(row[2]) + heading
            out.append([cell(style_para(heading, "Schedule", bold=True), LABEL_W + UNIT_W + 5 * ITEM_W, span=7,
                             shade="F2F2F2")])
            continue
        label, unit, numbers = row
        cells = label_cells(label, unit)
        for letter in LETTERS:
            bookmarks = [flow.bookmark(f"{letter}{n}") for n in numbers]
            cells.append(cell(style_para(run(" ").join(bookmarks), "Schedule", align="centre"), ITEM_W))
        out.append(cells)
    flow.add(table(out, [LABEL_W, UNIT_W] + [ITEM_W] * 5, lines=True, header_rows=2, row_height=4.2))


def letterhead(flow: Flow, office):
    """The logo and the office's address; office None: the company's name and
    address lines are the bookmarks OfficeName and OfficeAddress."""
    if office is None:
        # The empty run gives the name the look of the office name (bold, navy).
        address = [para(run("", bold=True, size=8, colour=NAVY) + flow.bookmark("OfficeName"), align="right",
                        after=0, size=8, bold=True),
                   para(flow.bookmark("OfficeAddress", size=8), align="right", after=0, size=8)]
    else:
        address = [para(run(line, size=8, bold=(i == 0), colour=NAVY if i == 0 else None), align="right",
                        after=0, size=8) for i, line in enumerate(office)]
    flow.add(table([[cell(para(logo(), after=0), 70.0, valign="top"),
                     cell(address, TEXT_W - 70.0, valign="top")]], [70.0, TEXT_W - 70.0]))
    flow.add(para("", after=4, rule_below=True, size=4))


def customer_block(flow: Flow):
    """The customer on the left, the references on the right: each line a label, a
    tab and the value, a value that wraps staying under its first line."""
    b = flow.bookmark
    left = [("Attention", b("ContactName", bold=True)), ("Company", b("CompanyName", bold=True)),
            ("Address", b("AddressLine1")), ("", b("AddressLine2")), ("", b("AddressLine3")),
            ("", b("AddressLine4"))]
    right = [("Date", b("Date")), ("Quotation No.", run("Q", bold=True) + b("QuoteNumber", bold=True)),
             ("Project", b("ProjectRef")), ("Telephone", b("Telephone")), ("Fax", b("Fax"))]

    def lines(pairs, label_w):
        return [para(run(label + (":" if label else ""), colour="595959") + run("\t") + value, after=0.4,
                     tabs=(("left", label_w),), indent=label_w, hanging=label_w) for label, value in pairs]

    widths = [98.0, TEXT_W - 98.0]
    flow.add(table([[cell(lines(left, 24.0), widths[0], valign="top"),
                     cell(lines(right, 27.0), widths[1], valign="top")]], widths))


def heading(flow: Flow, text, before=3.5):
    flow.add(para(run(text, bold=True, colour=NAVY, size=9.5), before=before, after=1, keep_next=True))


def letter(flow: Flow, dubai: bool, office, contact_block):
    letterhead(flow, office)
    customer_block(flow)
    flow.add(para(run("QUOTATION", bold=True, size=15, colour=NAVY), before=5, after=0.5))
    flow.add(para(run("Heat pipe heat recovery units", size=10, colour="595959"), after=4))
    flow.add(para(run("Dear Sir or Madam,"), after=2))
    flow.add(para(run("Thank you for your enquiry. We have pleasure in offering the heat pipe heat recovery units "
                      "scheduled below, selected for the air conditions you gave us. The technical schedule "
                      "that follows gives the performance and construction of each unit."), after=2))

    heading(flow, "PRICE")
    if dubai:
        # The table goes in before this paragraph; its totals keep with the price
        # sentence through it.
        flow.add(para(flow.bookmark("Summary"), after=2, keep_next=True))
        flow.add(para(flow.bookmark("Price", bold=True), after=1, bold=True))
        flow.add(para(run("Prices are ex works, in pounds sterling. Freight and customs duty are estimates and will "
                          "be charged at cost.", size=8.5), after=1))
    else:
        flow.add(para(run("Our prices for the units scheduled are ex works, in pounds sterling, and exclude VAT, "
                          "carriage and installation, which we shall be pleased to quote on request."), after=1))

    heading(flow, "DELIVERY")
    flow.add(para(run("Despatch ") + flow.bookmark("DeliveryWeek", bold=True)
                  + run(" weeks from receipt of your written order and your approval of our general arrangement "
                        "drawings."), after=1))
    heading(flow, "TERMS OF PAYMENT")
    terms = ("50 % with order by telegraphic transfer or irrevocable letter of credit, the balance before despatch."
             if dubai else "30 days net from the date of invoice, subject to credit approval.")
    flow.add(para(run(terms), after=1))
    # From the validity on, the letter's end stays on one page: the closing and the
    # signature never stand alone on a page of their own.
    heading(flow, "VALIDITY")
    flow.add(para(run("This quotation is valid for 30 days from the date above and is subject to our standard "
                      "conditions of sale, a copy of which is available on request."), after=1, keep_next=True))

    flow.add(para(run("We trust that our offer meets your requirements and look forward to receiving your order."),
                  before=4, after=3, keep_next=True))
    flow.add(para(run("Yours faithfully,"), after=11, keep_next=True))
    contact_block(flow)


def dubai_contact(flow: Flow):
    for name, bold in (("Name", True), ("Title", False), ("Email", False), ("Mobile", False)):
        flow.add(para(flow.bookmark(name, bold=bold), after=0.3, bold=bold, keep_next=True))
    flow.add(para(run("For and on behalf of Ardel Vexa Middle East FZE", size=8.5, colour="595959"), before=1))


def uk_contact(flow: Flow):
    flow.add(para(run("Sales Department", bold=True), after=0.3, keep_next=True))
    flow.add(para(run("For and on behalf of ", size=8.5, colour="595959") + flow.bookmark("OfficeSignature"),
                  after=0))


def schedule_heading(flow: Flow, continued: bool):
    title = "TECHNICAL SCHEDULE (continued)" if continued else "TECHNICAL SCHEDULE"
    content = run(title, bold=True, colour=NAVY, size=11)
    if continued:
        content += run("\tPage ", size=8.5) + page_field(size=8.5)
    flow.add(para(content, page_break_before=True, after=1, tabs=(("right", TEXT_W),), keep_next=True))
    flow.add(para(run("Air states: dry bulb / wet bulb. Performance at the design conditions given.", size=8,
                      colour="595959"), after=2, keep_next=True))


def first(kind, dubai):
    flow = Flow()
    letter(flow, dubai, DUBAI_OFFICE if dubai else UK_OFFICE, dubai_contact if dubai else uk_contact)
    schedule_heading(flow, continued=False)
    schedule(flow, KINDS[kind])
    return flow


def continuation(kind):
    flow = Flow()
    schedule_heading(flow, continued=True)
    schedule(flow, KINDS[kind])
    return flow


def templates():
    """(file name, title, Flow, footer lines or None) for every quotation template."""
    result = [("quoteVexahead.dotx", "Quotation", first("Any", dubai=False), REGISTERED)]
    for kind in ("HorseShoe", "ChilledWater", "Ref"):
        result.append((f"{kind}QuoteDubai.dotx", "Quotation", first(kind, dubai=True), DUBAI_REGISTERED))
        result.append((f"{kind}QuoteDubaiCont.dotx", "Quotation continued", continuation(kind), None))
    return result
