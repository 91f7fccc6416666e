/*
 * Builds a QTextDocument that prints the summary like its rich text, with the same font size,
 * fixed line height, tab stops and state columns, taken from the summarypage constants and the
 * cells of the summary layout. The document reads the printer's width, height and resolution, so
 * setUpSummaryPage must come first for it to fit the A4 page with its margins. Each text line
 * becomes one block made of the runs layOutSummaryLine returns.
 */
#include "app/reports/SummaryPrint.h"

#include "app/reports/SummaryLayout.h"

#include <QAbstractTextDocumentLayout>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPrinter>
#include <QTextBlockFormat>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextOption>

namespace vexa::app {

namespace {

constexpr double kPointsPerInch = 72.0;
// The text layout takes tab positions, line heights and letter spacing in pixels
// of a 96 dpi screen and scales them to the paint device itself.
constexpr double kLayoutDpi = 96.0;

QFont summaryFont()
{
    QFont font(QStringLiteral("Courier New"));
    font.setStyleHint(QFont::TypeWriter);
    font.setFixedPitch(true);
    font.setPointSizeF(summarypage::kFontSize_pt);
    return font;
}

} // namespace

void setUpSummaryPage(QPrinter& printer)
{
    const double margin = summarypage::kMargin_mm;
    printer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                      QMarginsF(margin, margin, margin, margin), QPageLayout::Millimeter));
}

std::unique_ptr<QTextDocument> summaryPrintDocument(const QString& text, QPrinter& printer)
{
    auto document = std::make_unique<QTextDocument>();
    // Laid out at the printer's own resolution, and given the printer's page, so
    // that printing neither scales it nor adds page numbers.
    document->documentLayout()->setPaintDevice(&printer);
    document->setPageSize(QSizeF(printer.width(), printer.height()));
    document->setDocumentMargin(0);
    const QFont font = summaryFont();
    document->setDefaultFont(font);

    // The width of a space in printer pixels, turned into 96 dpi layout pixels: at 600 dpi a
    // 50-pixel cell is 8 layout pixels.
    const double cell = QFontMetricsF(font, &printer).horizontalAdvance(QLatin1Char(' '));
    const double layoutCell = cell * kLayoutDpi / printer.resolution();
    QTextOption option = document->defaultTextOption();
    QList<QTextOption::Tab> tabs;
    for (const int stop : summaryTabStops_cells()) {
        tabs.append(QTextOption::Tab(stop * layoutCell, QTextOption::LeftTab));
    }
    option.setTabStopDistance(8 * layoutCell);
    option.setWrapMode(QTextOption::NoWrap);
    document->setDefaultTextOption(option);

    QTextBlockFormat block;
    // 8.5 pt at 96 dpi is about 11.33 layout pixels.
    block.setLineHeight(summarypage::kLineSpacing_pt * kLayoutDpi / kPointsPerInch,
                        QTextBlockFormat::FixedHeight);
    block.setTabPositions(tabs);
    QTextCursor cursor(document.get());
    cursor.setBlockFormat(block);
    bool first = true;
    for (const QString& line : text.split(QLatin1Char('\n'))) {
        // The cursor's first block already exists, so a block is added only between lines and none
        // trails the last.
        if (!first) {
            cursor.insertBlock(block);
        }
        first = false;
        for (const SummaryRun& run : layOutSummaryLine(line)) {
            QTextCharFormat format;
            if (run.extraPerCharacter_cells != 0.0) {
                // Absolute spacing adds the given layout pixels after each character, as \expndtw
                // does in the rich text.
                format.setFontLetterSpacingType(QFont::AbsoluteSpacing);
                format.setFontLetterSpacing(run.extraPerCharacter_cells * layoutCell);
            }
            cursor.insertText(run.text, format);
        }
    }
    return document;
}

} // namespace vexa::app
