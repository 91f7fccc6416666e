#include "app/reports/RtfWriter.h"

namespace vexa::app {

namespace {

// Writes one UTF-16 unit as RTF: the three characters RTF reserves escaped, tabs
// as tab marks, anything outside printable ASCII as \uN with "?" for readers
// that do not know Unicode (RTF's N is a signed 16-bit number). Line ends belong
// to the paragraphs, so a stray one is dropped.
void appendCharacter(QByteArray& rtf, char16_t unit)
{
    switch (unit) {
    case u'\\':
        rtf += "\\\\";
        return;
    case u'{':
        rtf += "\\{";
        return;
    case u'}':
        rtf += "\\}";
        return;
    case u'\t':
        rtf += "\\tab ";
        return;
    case u'\n':
    case u'\r':
        return;
    default:
        break;
    }
    if (unit >= 0x20 && unit < 0x7f) {
        rtf += static_cast<char>(unit);
        return;
    }
    const int signedValue = unit < 0x8000 ? static_cast<int>(unit) : static_cast<int>(unit) - 0x10000;
    rtf += "\\u" + QByteArray::number(signedValue) + '?';
}

QByteArray escaped(const QString& text)
{
    QByteArray rtf;
    for (const QChar character : text) {
        appendCharacter(rtf, character.unicode());
    }
    return rtf;
}

QByteArray number(int value)
{
    return QByteArray::number(value);
}

// \paperw/\paperh give the sheet as it lies, so a landscape page swaps them.
QByteArray documentFormat(const RtfPageSetup& page)
{
    const int width = page.landscape ? page.paperHeight_twips : page.paperWidth_twips;
    const int height = page.landscape ? page.paperWidth_twips : page.paperHeight_twips;
    QByteArray format = "\\paperw" + number(width) + "\\paperh" + number(height);
    const QByteArray margin = number(page.margin_twips);
    format += "\\margl" + margin + "\\margr" + margin + "\\margt" + margin + "\\margb" + margin;
    if (page.landscape) {
        format += "\\landscape";
    }
    return format + "\\deftab" + number(page.defaultTab_twips);
}

// Paragraph and character properties that hold for every paragraph: after \par
// a reader keeps them until the next \pard. \sl with a negative value is an
// exact line height; \fs is in half points.
QByteArray paragraphFormat(const RtfPageSetup& page)
{
    QByteArray format = "\\pard\\plain";
    if (page.lineSpacing_twips > 0) {
        format += "\\sl-" + number(page.lineSpacing_twips) + "\\slmult0";
    }
    for (const int stop : page.tabStops_twips) {
        format += "\\tx" + number(stop);
    }
    return format + "\\f0\\fs" + number(page.fontSize_halfPoints) + ' ';
}

} // namespace

QByteArray paragraphsToRtf(const QList<RtfParagraph>& paragraphs, const RtfPageSetup& page)
{
    // \fmodern: a fixed-pitch family, so a reader without the font picks another
    // fixed-pitch one.
    QByteArray rtf = "{\\rtf1\\ansi\\ansicpg1252\\deff0\\uc1{\\fonttbl{\\f0\\fmodern\\fcharset0 " +
                     escaped(page.fontName) + ";}}\r\n";
    rtf += documentFormat(page) + "\\viewkind4\r\n";
    rtf += paragraphFormat(page);
    for (const RtfParagraph& paragraph : paragraphs) {
        for (const RtfRun& run : paragraph) {
            if (run.extraSpacing_twips == 0) {
                rtf += escaped(run.text);
            } else {
                rtf += "{\\expndtw" + number(run.extraSpacing_twips) + ' ' + escaped(run.text) + '}';
            }
        }
        rtf += "\\par\r\n";
    }
    return rtf + '}';
}

} // namespace vexa::app
