/*
 * Builds the horseshoe heat pipe dimension dialog on top of DimensionDialog and keeps its fields
 * in step with one ga::HorseshoeGaDimensions seeded from the dialog's sources. Each editable field
 * is registered with checks(), and its check passes the typed whole number to the matching m_dims
 * setter. If accepts() refuses the verdict, the check stops there; otherwise it redisplays the
 * stored value along with whatever depends on it, such as overall width, overall depth and the
 * summary boxes. startDrawing copies the current m_dims values into HorseshoeDrawingValues for
 * startHorseshoe, while heatpipeCode is built from the sources alone.
 */
#include "app/gadialogs/HeatpipeDimensions.h"

#include "app/common/MessageBoxes.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

namespace vexa::app {

HeatpipeDimensions::HeatpipeDimensions(const DimensionSources& sources, QWidget* parent)
    : DimensionDialog(sources, parent)
{
    setObjectName(QStringLiteral("HeatpipeDimensions"));
    setWindowTitle(QStringLiteral("Horseshoe Heatpipe Dimensions"));
    // build must come first: it creates the line edits and the height label that loadDefaults
    // writes into, and until then those pointers are still null.
    build();
    loadDefaults();
}

void HeatpipeDimensions::build()
{
    // The fields created with true are exactly the four that get a check at the end of build;
    // overall depth, finned length and overall width are only ever written by the dialog.
    txtInternalDepth = newField("txtInternalDepth", true);
    txtOverallDepth = newField("txtOverallDepth", false);
    txtInternalBaffle = newField("txtInternalBaffle", true);
    txtExternalBaffle = newField("txtExternalBaffle", true);
    txtFinnedLength = newField("txtFinnedLength", false);
    txtOverallWidth = newField("txtOverallWidth", false);
    txtOverallHeight = newField("txtOverallHeight", true);
    // Starts empty because its range comes from m_dims.heightLimits(), which loadDefaults fills
    // in; the baffle and depth limit labels below are fixed text.
    lblHeightLimits = newLabel(QString(), "lblHeightLimits");

    QGroupBox* fraWidth = newFrame(QStringLiteral("Width"), "fraWidth");
    auto* width = new QGridLayout(fraWidth);
    addRow(width, 0, newLabel(QStringLiteral("Internal Baffle :")), txtInternalBaffle,
           newLabel(QStringLiteral("(Min 60 Max 150)"), "lblInternalBaffleLimits"));
    addRow(width, 1, newLabel(QStringLiteral("External Baffle :")), txtExternalBaffle,
           newLabel(QStringLiteral("(Min 120 Max 300)"), "lblExternalBaffleLimits"));
    addRow(width, 2, newLabel(QStringLiteral("Finned Length :")), txtFinnedLength);
    addRow(width, 3, newLabel(QStringLiteral("Overall Width :")), txtOverallWidth);
    // Column 2 holds the limit labels; stretching it keeps the label and field columns at their
    // natural width.
    width->setColumnStretch(2, 1);

    QGroupBox* fraDepth = newFrame(QStringLiteral("Depth"), "fraDepth");
    auto* depth = new QGridLayout(fraDepth);
    addRow(depth, 0, newLabel(QStringLiteral("Internal Depth :")), txtInternalDepth,
           newLabel(QStringLiteral("(Min 100 Max 2000)"), "lblInternalDepthLimits"));
    addRow(depth, 1, newLabel(QStringLiteral("Overall Depth :")), txtOverallDepth);
    depth->setColumnStretch(2, 1);

    QGroupBox* fraHeight = newFrame(QStringLiteral("Height"), "fraHeight");
    auto* height = new QGridLayout(fraHeight);
    addRow(height, 0, newLabel(QStringLiteral("Overall Height :")), txtOverallHeight, lblHeightLimits);
    height->setColumnStretch(2, 1);

    auto* body = new QWidget(this);
    auto* grid = new QGridLayout(body);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->addWidget(fraWidth, 0, 0);
    grid->addWidget(fraDepth, 1, 0);
    grid->addWidget(fraHeight, 0, 1);
    // Width and depth sit in the left column, height and the summary in the right, and the hand
    // choice spans both columns in row 2.
    grid->addWidget(newSummaryFrame(QStringLiteral("Height x Width x Depth")), 1, 1);
    grid->addWidget(newHandFrame(), 2, 0, 1, 2);
    finishLayout(body);

    // A check returns false to refuse the entry; when it returns true it has already stored the
    // value in m_dims and redisplayed it.
    checks().add(txtExternalBaffle, [this] { return checkExternalBaffle(); });
    checks().add(txtInternalBaffle, [this] { return checkInternalBaffle(); });
    checks().add(txtInternalDepth, [this] { return checkInternalDepth(); });
    checks().add(txtOverallHeight, [this] { return checkOverallHeight(); });
}

void HeatpipeDimensions::loadDefaults()
{
    const DimensionSources& from = sources();
    // m_dims is rebuilt from scratch from the sources, so every value the dialog shows starts from
    // the engine's defaults for this tube count, finned length, row count and section split.
    m_dims = ga::HorseshoeGaDimensions({.tubesHigh = from.tubesHigh,
                                        .finnedLength = from.finnedLength,
                                        .rows = from.heatpipeRows,
                                        .twoSections = from.twoSections()});

    lblHeightLimits->setText(text(gadims::bracketedMinMaxText(m_dims.heightLimits())));
    display(txtInternalBaffle, m_dims.internalBaffle());
    display(txtExternalBaffle, m_dims.externalBaffle());
    display(txtInternalDepth, m_dims.internalDepth());
    display(txtOverallDepth, m_dims.overallDepth());
    // Each overall value is written both to its own field and to the matching summary box, so the
    // two always agree.
    display(txtSummaryDepth, m_dims.overallDepth());
    display(txtFinnedLength, m_dims.finnedLength());
    display(txtOverallHeight, m_dims.overallHeight());
    display(txtSummaryHeight, m_dims.overallHeight());
    // showOverallWidth is shared with both baffle checks, because the overall width changes when
    // the external baffle does.
    showOverallWidth();
}

void HeatpipeDimensions::showOverallWidth()
{
    display(txtOverallWidth, m_dims.overallWidth());
    display(txtSummaryWidth, m_dims.overallWidth());
}

bool HeatpipeDimensions::checkExternalBaffle()
{
    const gadims::Verdict verdict = m_dims.setExternalBaffle(wholeNumberIn(txtExternalBaffle));
    if (!accepts(verdict)) {
        return false;
    }
    // The field shows the whole number the dialog keeps and draws.
    display(txtExternalBaffle, m_dims.externalBaffle());
    // A non-empty message means m_dims also moved the internal baffle, so that field is
    // redisplayed before the user is told why.
    if (!verdict.message.empty()) {
        display(txtInternalBaffle, m_dims.internalBaffle());
        inform(this, text(verdict.title), text(verdict.message));
    }
    // Unlike in checkInternalBaffle, the width is refreshed on every accepted external baffle, not
    // only when the other baffle moved.
    showOverallWidth();
    return true;
}

bool HeatpipeDimensions::checkInternalBaffle()
{
    const gadims::Verdict verdict = m_dims.setInternalBaffle(wholeNumberIn(txtInternalBaffle));
    if (!accepts(verdict)) {
        return false;
    }
    display(txtInternalBaffle, m_dims.internalBaffle());
    // The overall width is refreshed only here, when the verdict's message shows that the external
    // baffle was moved as well.
    if (!verdict.message.empty()) {
        display(txtExternalBaffle, m_dims.externalBaffle());
        showOverallWidth();
        inform(this, text(verdict.title), text(verdict.message));
    }
    return true;
}

bool HeatpipeDimensions::checkInternalDepth()
{
    if (!accepts(m_dims.setInternalDepth(wholeNumberIn(txtInternalDepth)))) {
        return false;
    }
    // Setting the internal depth derives the overall depth, so both fields and the summary depth
    // are redrawn from m_dims.
    display(txtInternalDepth, m_dims.internalDepth());
    display(txtOverallDepth, m_dims.overallDepth());
    display(txtSummaryDepth, m_dims.overallDepth());
    return true;
}

bool HeatpipeDimensions::checkOverallHeight()
{
    if (!accepts(m_dims.setOverallHeight(wholeNumberIn(txtOverallHeight)))) {
        return false;
    }
    display(txtOverallHeight, m_dims.overallHeight());
    display(txtSummaryHeight, m_dims.overallHeight());
    return true;
}

std::unique_ptr<PendingDrawing> HeatpipeDimensions::startDrawing(const DrawingStep& step)
{
    HorseshoeDrawingValues values;
    // optLeft comes from the hand frame the base class builds.
    values.leftHand = optLeft->isChecked();
    values.overallHeight = m_dims.overallHeight();
    values.overallWidth = m_dims.overallWidth();
    values.externalBaffle = m_dims.externalBaffle();
    values.internalBaffle = m_dims.internalBaffle();
    values.finnedLength = m_dims.finnedLength();
    values.flangeWidth = m_dims.flangeWidth();
    values.internalDepth = m_dims.internalDepth();
    values.endPlateWidth = m_dims.endPlateWidth();
    // The Stacked note is written only for a two-section unit; otherwise values.stacked stays
    // empty, which marks a unit in one section.
    if (m_dims.twoSections()) {
        values.stacked =
            twoSectionNoteText(true, m_dims.overallHeight(), m_dims.section().heightDifference_mm);
    }
    return startHorseshoe(values, step);
}

QString HeatpipeDimensions::heatpipeCode() const
{
    const DimensionSources& from = sources();
    // Built from the sources rather than m_dims, so the code always reflects the selected coil's
    // fins per inch, rows, tubes high and finned length.
    return heatpipeCodeText(from.heatpipeFinsPerInch, from.heatpipeRows, from.tubesHigh, from.finnedLength);
}

} // namespace vexa::app
