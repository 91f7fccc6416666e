"""Flowing-text primitives for the quotation templates and their .dotx package.

The quotation is a letter, not a drawing: paragraphs and tables on an A4
portrait page. A Flow collects body XML and hands out bookmark ids, refusing a
bookmark name it has already placed (names must be unique in a template, or the
program would fill only the first). Lengths are millimetres, font sizes points.
"""

import zipfile
from xml.sax.saxutils import escape, quoteattr

TWIPS_PER_MM = 56.6929
EMU_PER_MM = 36000
PAGE_W, PAGE_H = 210.0, 297.0  # A4 portrait
MARGIN_LEFT = MARGIN_RIGHT = 18.0
MARGIN_TOP, MARGIN_BOTTOM = 14.0, 20.0
TEXT_W = PAGE_W - MARGIN_LEFT - MARGIN_RIGHT  # 174 mm
FONT = "Arial"
NAVY = "1F3864"
ORANGE = "E36C0A"
SHADE = "DCE3EE"


def twips(mm):
    return int(round(mm * TWIPS_PER_MM))


def run(text, bold=False, size=None, italic=False, colour=None):
    """One run of text; '\t' is a tab, '\n' a line break."""
    rpr = ""
    if bold:
        rpr += "<w:b/>"
    if italic:
        rpr += "<w:i/>"
    if colour:
        rpr += f'<w:color w:val="{colour}"/>'
    if size:
        rpr += f'<w:sz w:val="{int(round(size * 2))}"/><w:szCs w:val="{int(round(size * 2))}"/>'
    pieces = []
    for i, line in enumerate(text.split("\n")):
        if i:
            pieces.append("<w:br/>")
        for j, chunk in enumerate(line.split("\t")):
            if j:
                pieces.append("<w:tab/>")
            if chunk:
                pieces.append(f'<w:t xml:space="preserve">{escape(chunk)}</w:t>')
    rpr_xml = f"<w:rPr>{rpr}</w:rPr>" if rpr else ""
    return f"<w:r>{rpr_xml}{''.join(pieces)}</w:r>"


def page_field(size=None):
    """The number of the page it stands on."""
    rpr = f'<w:rPr><w:sz w:val="{int(round(size * 2))}"/></w:rPr>' if size else ""
    return f'<w:fldSimple w:instr=" PAGE "><w:r>{rpr}<w:t>1</w:t></w:r></w:fldSimple>'


class Flow:
    def __init__(self):
        self.parts = []
        self._next_id = 0
        self.bookmarks = []

    def bookmark(self, name, bold=False, size=None, default=""):
        """A bookmark the program fills, holding the default text (usually none)."""
        if name.lower() in (b.lower() for b in self.bookmarks):
            raise ValueError(f"bookmark {name} placed twice")
        self.bookmarks.append(name)
        self._next_id += 1
        inner = run(default, bold=bold, size=size) if default else ""
        return (f'<w:bookmarkStart w:id="{self._next_id}" w:name={quoteattr(name)}/>{inner}'
                f'<w:bookmarkEnd w:id="{self._next_id}"/>')

    def add(self, xml):
        self.parts.append(xml)


def para(content, align="left", before=0.0, after=1.5, size=None, bold=False, keep_next=False,
         page_break_before=False, rule_below=False, tabs=(), indent=0.0, hanging=0.0):
    """A paragraph of runs (content is XML from run() and Flow.bookmark()). The
    paragraph mark carries the size and weight, so an emptied paragraph keeps its
    height."""
    ppr = ""
    if keep_next:
        ppr += "<w:keepNext/>"
    if page_break_before:
        ppr += "<w:pageBreakBefore/>"
    if rule_below:
        ppr += f'<w:pBdr><w:bottom w:val="single" w:sz="12" w:space="4" w:color="{NAVY}"/></w:pBdr>'
    if tabs:
        ppr += "<w:tabs>" + "".join(f'<w:tab w:val="{kind}" w:pos="{twips(pos)}"/>' for kind, pos in tabs) + "</w:tabs>"
    ppr += f'<w:spacing w:before="{twips(before)}" w:after="{twips(after)}"/>'
    if indent or hanging:
        ppr += f'<w:ind w:left="{twips(indent)}" w:hanging="{twips(hanging)}"/>'
    ppr += f'<w:jc w:val="{ {"left": "left", "centre": "center", "right": "right"}[align]}"/>'
    mark = ""
    if bold:
        mark += "<w:b/>"
    if size:
        mark += f'<w:sz w:val="{int(round(size * 2))}"/><w:szCs w:val="{int(round(size * 2))}"/>'
    if mark:
        ppr += f"<w:rPr>{mark}</w:rPr>"
    return f"<w:p><w:pPr>{ppr}</w:pPr>{content}</w:p>"


def style_para(content, style, align="left", bold=False):
    """A paragraph whose spacing and size come from a paragraph style (STYLES): a
    schedule of many cells stays small, so that a long document is quick to make."""
    ppr = f'<w:pStyle w:val="{style}"/>'
    if align != "left":
        ppr += f'<w:jc w:val="{ {"centre": "center", "right": "right"}[align]}"/>'
    if bold:
        ppr += "<w:rPr><w:b/></w:rPr>"
    return f"<w:p><w:pPr>{ppr}</w:pPr>{content}</w:p>"


def cell(paragraphs, width, shade=None, borders=None, valign="center", span=1, margin=None):
    """A table cell of paragraph XML; borders: dict side -> 'single'|'nil'. Without
    a margin of its own it takes the table's (table())."""
    tcpr = f'<w:tcW w:w="{twips(width)}" w:type="dxa"/>'
    if span > 1:
        tcpr += f'<w:gridSpan w:val="{span}"/>'
    if borders:
        tcpr += "<w:tcBorders>" + "".join(
            f'<w:{side} w:val="{kind}" w:sz="4" w:space="0" w:color="auto"/>' if kind != "nil"
            else f'<w:{side} w:val="nil"/>' for side, kind in borders.items()) + "</w:tcBorders>"
    if shade:
        tcpr += f'<w:shd w:val="clear" w:color="auto" w:fill="{shade}"/>'
    if margin is not None:
        tcpr += (f'<w:tcMar><w:left w:w="{twips(margin)}" w:type="dxa"/>'
                 f'<w:right w:w="{twips(margin)}" w:type="dxa"/></w:tcMar>')
    tcpr += f'<w:vAlign w:val="{valign}"/>'
    body = "".join(paragraphs) if isinstance(paragraphs, (list, tuple)) else paragraphs
    return f"<w:tc><w:tcPr>{tcpr}</w:tcPr>{body}</w:tc>"


def table(rows, widths, lines=False, header_rows=0, row_height=None, margin=1.2):
    """rows: lists of cell XML; widths in mm; lines draws single borders all round
    and inside. header_rows repeat at the top of a following page. margin: the
    cells' left and right margin in mm."""
    borders = ("top", "left", "bottom", "right", "insideH", "insideV")
    if lines:
        border_xml = "".join(f'<w:{b} w:val="single" w:sz="4" w:space="0" w:color="808080"/>' for b in borders)
    else:
        border_xml = "".join(f'<w:{b} w:val="nil"/>' for b in borders)
    tblpr = (f'<w:tblW w:w="{twips(sum(widths))}" w:type="dxa"/><w:tblLayout w:type="fixed"/>'
             f'<w:tblBorders>{border_xml}</w:tblBorders>'
             f'<w:tblCellMar><w:top w:w="0" w:type="dxa"/><w:left w:w="{twips(margin)}" w:type="dxa"/>'
             f'<w:bottom w:w="0" w:type="dxa"/><w:right w:w="{twips(margin)}" w:type="dxa"/></w:tblCellMar>')
    grid = "".join(f'<w:gridCol w:w="{twips(w)}"/>' for w in widths)
    out = [f"<w:tbl><w:tblPr>{tblpr}</w:tblPr><w:tblGrid>{grid}</w:tblGrid>"]
    for i, cells in enumerate(rows):
        trpr = "<w:cantSplit/>"
        if i < header_rows:
            trpr += "<w:tblHeader/>"
        if row_height:
            trpr += f'<w:trHeight w:val="{twips(row_height)}" w:hRule="atLeast"/>'
        out.append(f"<w:tr><w:trPr>{trpr}</w:trPr>{''.join(cells)}</w:tr>")
    out.append("</w:tbl>")
    return "".join(out)


def logo(width=52.0, height=15.0):
    """The maker's mark: a navy block with the name in white and an orange bar
    under it, drawn as one inline shape so that it needs no picture part."""
    cx, cy = int(width * EMU_PER_MM), int(height * EMU_PER_MM)
    text = (
        '<w:p><w:pPr><w:spacing w:before="0" w:after="0"/><w:jc w:val="center"/></w:pPr>'
        + run("ARDEL VEXA", bold=True, size=17, colour="FFFFFF") + "</w:p>"
        '<w:p><w:pPr><w:spacing w:before="0" w:after="0"/><w:jc w:val="center"/></w:pPr>'
        + run("HEAT PIPE HEAT RECOVERY", size=6.5, colour="F4B183") + "</w:p>"
    )
    return (
        '<w:r><mc:AlternateContent><mc:Choice Requires="wps"><w:drawing>'
        f'<wp:inline distT="0" distB="0" distL="0" distR="0"><wp:extent cx="{cx}" cy="{cy}"/>'
        '<wp:effectExtent l="0" t="0" r="0" b="0"/><wp:docPr id="1" name="Logo"/><wp:cNvGraphicFramePr/>'
        '<a:graphic><a:graphicData uri="http://schemas.microsoft.com/office/word/2010/wordprocessingShape">'
        '<wps:wsp><wps:cNvSpPr/><wps:spPr>'
        f'<a:xfrm><a:off x="0" y="0"/><a:ext cx="{cx}" cy="{cy}"/></a:xfrm>'
        '<a:prstGeom prst="rect"><a:avLst/></a:prstGeom>'
        f'<a:solidFill><a:srgbClr val="{NAVY}"/></a:solidFill>'
        f'<a:ln w="38100"><a:solidFill><a:srgbClr val="{ORANGE}"/></a:solidFill></a:ln></wps:spPr>'
        f'<wps:txbx><w:txbxContent>{text}</w:txbxContent></wps:txbx>'
        '<wps:bodyPr rot="0" vert="horz" wrap="square" lIns="36000" tIns="36000" rIns="36000" bIns="36000"'
        ' anchor="ctr" anchorCtr="0"><a:noAutofit/></wps:bodyPr></wps:wsp>'
        '</a:graphicData></a:graphic></wp:inline></w:drawing></mc:Choice></mc:AlternateContent></w:r>'
    )


NAMESPACES = (
    ' xmlns:mc="http://schemas.openxmlformats.org/markup-compatibility/2006"'
    ' xmlns:r="http://schemas.openxmlformats.org/officeDocument/2006/relationships"'
    ' xmlns:wp="http://schemas.openxmlformats.org/drawingml/2006/wordprocessingDrawing"'
    ' xmlns:a="http://schemas.openxmlformats.org/drawingml/2006/main"'
    ' xmlns:w="http://schemas.openxmlformats.org/wordprocessingml/2006/main"'
    ' xmlns:w14="http://schemas.microsoft.com/office/word/2010/wordml"'
    ' xmlns:wp14="http://schemas.microsoft.com/office/word/2010/wordprocessingDrawing"'
    ' xmlns:wps="http://schemas.microsoft.com/office/word/2010/wordprocessingShape"'
    ' mc:Ignorable="w14 wp14"'
)


def document_xml(flow: Flow, footer=False):
    footer_ref = '<w:footerReference w:type="default" r:id="rId3"/>' if footer else ""
    sect = (f'<w:sectPr>{footer_ref}<w:pgSz w:w="{twips(PAGE_W)}" w:h="{twips(PAGE_H)}"/>'
            f'<w:pgMar w:top="{twips(MARGIN_TOP)}" w:right="{twips(MARGIN_RIGHT)}" w:bottom="{twips(MARGIN_BOTTOM)}"'
            f' w:left="{twips(MARGIN_LEFT)}" w:header="{twips(8)}" w:footer="{twips(8)}" w:gutter="0"/></w:sectPr>')
    return ('<?xml version="1.0" encoding="UTF-8" standalone="yes"?>\n'
            f'<w:document{NAMESPACES}><w:body>{"".join(flow.parts)}{sect}</w:body></w:document>')


def footer_xml(lines):
    paragraphs = "".join(para(run(line, size=7, colour="595959"), align="centre", after=0) for line in lines)
    return ('<?xml version="1.0" encoding="UTF-8" standalone="yes"?>\n'
            f'<w:ftr{NAMESPACES}>'
            + para("", after=0.5, rule_below=True, size=2) + paragraphs + "</w:ftr>")


STYLES = (
    '<?xml version="1.0" encoding="UTF-8" standalone="yes"?>\n'
    '<w:styles xmlns:w="http://schemas.openxmlformats.org/wordprocessingml/2006/main">'
    f'<w:docDefaults><w:rPrDefault><w:rPr><w:rFonts w:ascii="{FONT}" w:hAnsi="{FONT}" w:cs="{FONT}"/>'
    '<w:sz w:val="19"/><w:szCs w:val="19"/><w:lang w:val="en-GB"/></w:rPr></w:rPrDefault>'
    '<w:pPrDefault><w:pPr><w:spacing w:after="0" w:line="240" w:lineRule="auto"/></w:pPr></w:pPrDefault>'
    '</w:docDefaults>'
    '<w:style w:type="paragraph" w:default="1" w:styleId="Normal"><w:name w:val="Normal"/><w:qFormat/></w:style>'
    # The technical schedule's cells: no space around, 7.5 points.
    '<w:style w:type="paragraph" w:customStyle="1" w:styleId="Schedule"><w:name w:val="Schedule"/>'
    '<w:basedOn w:val="Normal"/><w:pPr><w:spacing w:before="0" w:after="0"/></w:pPr>'
    '<w:rPr><w:sz w:val="15"/><w:szCs w:val="15"/></w:rPr></w:style>'
    '<w:style w:type="table" w:default="1" w:styleId="TableNormal"><w:name w:val="Normal Table"/>'
    '<w:tblPr><w:tblInd w:w="0" w:type="dxa"/><w:tblCellMar><w:top w:w="0" w:type="dxa"/>'
    '<w:left w:w="108" w:type="dxa"/><w:bottom w:w="0" w:type="dxa"/><w:right w:w="108" w:type="dxa"/>'
    '</w:tblCellMar></w:tblPr></w:style>'
    '</w:styles>'
)

SETTINGS = (
    '<?xml version="1.0" encoding="UTF-8" standalone="yes"?>\n'
    '<w:settings xmlns:w="http://schemas.openxmlformats.org/wordprocessingml/2006/main">'
    '<w:defaultTabStop w:val="720"/><w:characterSpacingControl w:val="doNotCompress"/>'
    '<w:compat><w:compatSetting w:name="compatibilityMode" w:uri="http://schemas.microsoft.com/office/word"'
    ' w:val="15"/></w:compat></w:settings>'
)

REL = "http://schemas.openxmlformats.org/officeDocument/2006/relationships"
WML = "application/vnd.openxmlformats-officedocument.wordprocessingml"


def write_dotx(path, flow: Flow, title: str, footer_lines=None):
    """Writes the template; the same content always gives the same bytes."""
    overrides = [("/word/document.xml", f"{WML}.template.main+xml"),
                 ("/word/styles.xml", f"{WML}.styles+xml"),
                 ("/word/settings.xml", f"{WML}.settings+xml"),
                 ("/docProps/core.xml", "application/vnd.openxmlformats-package.core-properties+xml"),
                 ("/docProps/app.xml", "application/vnd.openxmlformats-officedocument.extended-properties+xml")]
    rels = [("rId1", f"{REL}/styles", "styles.xml"), ("rId2", f"{REL}/settings", "settings.xml")]
    parts = []
    if footer_lines:
        overrides.append(("/word/footer1.xml", f"{WML}.footer+xml"))
        rels.append(("rId3", f"{REL}/footer", "footer1.xml"))
        parts.append(("word/footer1.xml", footer_xml(footer_lines)))
    content_types = (
        '<?xml version="1.0" encoding="UTF-8" standalone="yes"?>\n'
        '<Types xmlns="http://schemas.openxmlformats.org/package/2006/content-types">'
        '<Default Extension="rels" ContentType="application/vnd.openxmlformats-package.relationships+xml"/>'
        '<Default Extension="xml" ContentType="application/xml"/>'
        + "".join(f'<Override PartName="{n}" ContentType="{t}"/>' for n, t in overrides) + "</Types>")
    package_rels = (
        '<?xml version="1.0" encoding="UTF-8" standalone="yes"?>\n'
        '<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships">'
        f'<Relationship Id="rId1" Type="{REL}/officeDocument" Target="word/document.xml"/>'
        '<Relationship Id="rId2" Type="http://schemas.openxmlformats.org/package/2006/relationships/metadata/'
        'core-properties" Target="docProps/core.xml"/>'
        f'<Relationship Id="rId3" Type="{REL}/extended-properties" Target="docProps/app.xml"/>'
        '</Relationships>')
    document_rels = (
        '<?xml version="1.0" encoding="UTF-8" standalone="yes"?>\n'
        '<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships">'
        + "".join(f'<Relationship Id="{i}" Type="{t}" Target="{target}"/>' for i, t, target in rels)
        + '</Relationships>')
    core = (
        '<?xml version="1.0" encoding="UTF-8" standalone="yes"?>\n'
        '<cp:coreProperties xmlns:cp="http://schemas.openxmlformats.org/package/2006/metadata/core-properties"'
        ' xmlns:dc="http://purl.org/dc/elements/1.1/" xmlns:dcterms="http://purl.org/dc/terms/"'
        ' xmlns:xsi="http://www.w3.org/2001/XMLSchema-instance">'
        f'<dc:title>{escape(title)}</dc:title><dc:creator>Ardel Vexa</dc:creator></cp:coreProperties>')
    app = (
        '<?xml version="1.0" encoding="UTF-8" standalone="yes"?>\n'
        '<Properties xmlns="http://schemas.openxmlformats.org/officeDocument/2006/extended-properties">'
        '<Application>Ardel Vexa</Application></Properties>')
    parts = [("[Content_Types].xml", content_types), ("_rels/.rels", package_rels),
             ("word/document.xml", document_xml(flow, footer=bool(footer_lines))),
             ("word/_rels/document.xml.rels", document_rels), ("word/styles.xml", STYLES),
             ("word/settings.xml", SETTINGS)] + parts + [("docProps/core.xml", core), ("docProps/app.xml", app)]
    with zipfile.ZipFile(path, "w", zipfile.ZIP_DEFLATED) as archive:
        for name, text in parts:
            info = zipfile.ZipInfo(name, date_time=(1980, 1, 1, 0, 0, 0))
            info.compress_type = zipfile.ZIP_DEFLATED
            archive.writestr(info, text.encode("utf-8"))
