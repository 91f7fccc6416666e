#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

namespace vexa::app {

// A piece of a paragraph; extraSpacing_twips widens (or narrows, when negative)
// every character of the piece, which lets a run of blanks span a set width.
struct RtfRun {
    QString text;
    int extraSpacing_twips = 0;
};
using RtfParagraph = QList<RtfRun>;

// The page and the one font of a document. Sizes are in twips (1/20 point); the
// defaults are an A4 portrait page with 2 cm margins and 10 point text.
struct RtfPageSetup {
    QString fontName = QStringLiteral("Courier New");
    int fontSize_halfPoints = 20;
    int lineSpacing_twips = 0; // exact line height; 0 leaves it to the reader
    int paperWidth_twips = 11906;
    int paperHeight_twips = 16838;
    bool landscape = false;
    int margin_twips = 1134;
    QList<int> tabStops_twips; // from the left margin; past the last, every defaultTab_twips
    int defaultTab_twips = 720;
};

// The paragraphs as a rich text (RTF) document: tabs as tab marks, every
// character outside ASCII written as its Unicode value, the text in the page
// setup's font (a fixed-pitch one keeps columns of blanks aligned).
QByteArray paragraphsToRtf(const QList<RtfParagraph>& paragraphs, const RtfPageSetup& page);

} // namespace vexa::app
