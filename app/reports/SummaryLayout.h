#pragma once

#include "app/reports/RtfWriter.h"

#include <QList>
#include <QString>

namespace vexa::app {

// How the summary is set on paper, for the saved rich text and for printing: A4
// portrait in a fixed-pitch font small enough that the state column heading and
// the rules of 100 hyphens stay on one line and all 86 lines fit one page. Across
// the page positions are counted in character cells of that font.
namespace summarypage {
constexpr double kFontSize_pt = 7.5;
constexpr double kLineSpacing_pt = 8.5;
constexpr double kMargin_mm = 15.0;
constexpr double kPaperWidth_mm = 210.0;
constexpr double kPaperHeight_mm = 297.0;
// Courier New, and Liberation Mono which stands in for it, advance every
// character by 1229/2048 of the font size.
constexpr double kCellWidth_em = 1229.0 / 2048.0;
} // namespace summarypage

// A piece of a summary line; every character of it is widened by
// extraPerCharacter_cells (a run of blanks that must span a set width).
struct SummaryRun {
    QString text;
    double extraPerCharacter_cells = 0.0;
};

// The tab stops in cells: past the longest label that has a value, the value
// column under the "(1)" of the state column heading, and the unit column.
QList<int> summaryTabStops_cells();

// The starts of "(1)" to "(4)" in the state column heading, in cells.
QList<int> summaryStateColumns_cells();

// One line of the summary text as runs. The text is kept character for
// character; in a line whose value holds four state values the blanks between
// them are widened or narrowed so that each value starts under its heading.
QList<SummaryRun> layOutSummaryLine(const QString& line);

// The summary text as rich text laid out for the page.
QByteArray summaryToRtf(const QString& text);

} // namespace vexa::app
