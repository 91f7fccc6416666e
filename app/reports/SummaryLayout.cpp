/*
 * Sets the summary on the page in character cells and writes it as rich text. The four state
 * columns are the positions of "(1)" to "(4)" in the state heading, and the tab stops follow from
 * the first of them. layOutSummaryLine splits each tab-separated line into runs, widening or
 * narrowing the blanks between four state values. summaryToRtf turns the summarypage sizes into
 * twips, makes each line's runs one paragraph and passes the paragraphs to paragraphsToRtf.
 */
#include "app/reports/SummaryLayout.h"

#include "app/reports/SummaryText.h"
#include "engine/common/NumberText.h"

#include <QRegularExpression>

#include <algorithm>

namespace vexa::app {

namespace {

// The longest label followed by a value has 34 characters ("Size:" and its
// blanks); the longest value other than the state values has 15 ("Stainless Steel").
constexpr int kLabelTab_cells = 40;
// One cell more than the longest such value, so a unit never runs into its value.
constexpr int kUnitGap_cells = 16;

constexpr int kTwipsPerPoint = 20;
constexpr double kTwipsPerMillimetre = 1440.0 / 25.4;

// 7.5 pt times 1229/2048 times 20 gives about 90.01 twips per cell.
double cellWidth_twips()
{
    return summarypage::kFontSize_pt * summarypage::kCellWidth_em * kTwipsPerPoint;
}

int twips(double value)
{
    return num::toInt32(value);
}

int millimetresToTwips(double millimetres)
{
    return twips(millimetres * kTwipsPerMillimetre);
}

} // namespace

// With the heading's 64, 11, 10 and 10 blanks, these are cells 64, 78, 91 and 104.
QList<int> summaryStateColumns_cells()
{
    const QString heading = summaryStateHeading();
    QList<int> columns;
    for (int state = 1; state <= 4; ++state) {
        columns.append(static_cast<int>(heading.indexOf(QStringLiteral("(%1)").arg(state))));
    }
    return columns;
}

// That is cells 40, 64 and 80.
QList<int> summaryTabStops_cells()
{
    const int valueColumn = summaryStateColumns_cells().front();
    return {kLabelTab_cells, valueColumn, valueColumn + kUnitGap_cells};
}

QList<SummaryRun> layOutSummaryLine(const QString& line)
{
    // label, (empty), value, unit
    const QStringList fields = line.split(QLatin1Char('\t'));
    static const QRegularExpression blanks(QStringLiteral(" +"));
    const QStringList values = fields.size() == 4 ? fields.at(2).split(blanks) : QStringList{};
    const QList<int> columns = summaryStateColumns_cells();
    // Anything but four non-empty values, such as a title, a rule or a value with leading blanks,
    // stays one unwidened run.
    if (values.size() != columns.size() || values.contains(QString())) {
        return {SummaryRun{line}};
    }

    QList<SummaryRun> runs{SummaryRun{fields.at(0) + QStringLiteral("\t\t") + values.front()}};
    qsizetype gapStart = values.front().size();
    const QString& value = fields.at(2);
    for (qsizetype i = 1; i < values.size(); ++i) {
        const qsizetype valueStart = value.indexOf(values.at(i), gapStart);
        const auto blankCount = static_cast<double>(valueStart - gapStart);
        // The value before ends that far past its column; at least one cell stays blank.
        const double wanted =
            std::max(1.0, static_cast<double>(columns.at(i) - columns.at(i - 1) - values.at(i - 1).size()));
        // Example: a first value "24.0" at cell 64 with the next due at 78 wants 78 - 64 - 4 = 10
        // cells; with 8 blanks, each blank is widened by (10 - 8) / 8 = 0.25 cells.
        runs.append(
            SummaryRun{value.mid(gapStart, valueStart - gapStart), (wanted - blankCount) / blankCount});
        runs.append(SummaryRun{values.at(i)});
        gapStart = valueStart + values.at(i).size();
    }
    runs.append(SummaryRun{QLatin1Char('\t') + fields.at(3)});
    return runs;
}

QByteArray summaryToRtf(const QString& text)
{
    RtfPageSetup page;
    page.fontSize_halfPoints = twips(summarypage::kFontSize_pt * 2);
    page.lineSpacing_twips = twips(summarypage::kLineSpacing_pt * kTwipsPerPoint);
    page.paperWidth_twips = millimetresToTwips(summarypage::kPaperWidth_mm);
    page.paperHeight_twips = millimetresToTwips(summarypage::kPaperHeight_mm);
    page.margin_twips = millimetresToTwips(summarypage::kMargin_mm);
    page.defaultTab_twips = twips(8 * cellWidth_twips());
    for (const int stop : summaryTabStops_cells()) {
        page.tabStops_twips.append(twips(stop * cellWidth_twips()));
    }

    QList<RtfParagraph> paragraphs;
    for (const QString& line : text.split(QLatin1Char('\n'))) {
        RtfParagraph paragraph;
        for (const SummaryRun& run : layOutSummaryLine(line)) {
            paragraph.append(RtfRun{run.text, twips(run.extraPerCharacter_cells * cellWidth_twips())});
        }
        paragraphs.append(paragraph);
    }
    return paragraphsToRtf(paragraphs, page);
}

} // namespace vexa::app
