/*
 * Builds and runs the straight heat pipe dimension dialog. The constructor lays out the widgets,
 * then loads a ga::StraightGaDimensions object that keeps every value with its rules, and fills
 * each field from it. Three editable fields are checked when left: the matching setter returns a
 * verdict, accepts shows any refusal, and an accepted value is written back along with the fields
 * and limits that follow from it. Drawing copies the kept dimensions, not the fields' text.
 */
#include "app/gadialogs/Form1.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>

namespace vexa::app {

Form1::Form1(const DimensionSources& sources, QWidget* parent) : DimensionDialog(sources, parent)
{
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Straight Heatpipe GA"));
    // build must run before loadDefaults, which writes into the frames, labels and fields that
    // build creates and that start as null.
    build();
    loadDefaults();
}

void Form1::build()
{
    // The second argument marks a field editable. Only the centre flange, overall width and
    // overall height are editable, and only those three get checks below.
    txtSupplyAir = newField("txtSupplyAir", false);
    txtExtractAir = newField("txtExtractAir", false);
    txtCentreFlange = newField("txtCentreFlange", true);
    txtFinnedLength = newField("txtFinnedLength", false);
    txtOverallWidth = newField("txtOverallWidth", true);
    txtOverallHeight = newField("txtOverallHeight", true);
    txtOverallDepth = newField("txtOverallDepth", false);
    lblOverallWidth = newLabel(QString(), "lblOverallWidth");
    lblOverallHeight = newLabel(QString(), "lblOverallHeight");
    lblHeightLimits = newLabel(QString(), "lblHeightLimits");
    lblWidthLimits = newLabel(QString(), "lblWidthLimits");
    lblCentreFlangeLimits = newLabel(QStringLiteral("(Min 15 Max 100)"), "lblCentreFlangeLimits");

    fraLengths = newFrame(QString(), "fraLengths");
    auto* lengths = new QGridLayout(fraLengths);
    addRow(lengths, 0, newLabel(QStringLiteral("Supply Air :")), txtSupplyAir);
    addRow(lengths, 1, newLabel(QStringLiteral("Extract Air :")), txtExtractAir);
    addRow(lengths, 2, newLabel(QStringLiteral("Centre Flange :")), txtCentreFlange, lblCentreFlangeLimits);
    addRow(lengths, 3, newLabel(QStringLiteral("Finned Length :")), txtFinnedLength);
    addRow(lengths, 4, lblOverallWidth, txtOverallWidth, lblWidthLimits);
    lengths->setColumnStretch(2, 1);

    fraOverallHeight = newFrame(QString(), "fraOverallHeight");
    auto* height = new QGridLayout(fraOverallHeight);
    addRow(height, 0, lblOverallHeight, txtOverallHeight, lblHeightLimits);
    height->setColumnStretch(2, 1);

    QGroupBox* fraDepth = newFrame(QStringLiteral("Depth"), "fraDepth");
    auto* depth = new QGridLayout(fraDepth);
    addRow(depth, 0, newLabel(QStringLiteral("Overall Depth :")), txtOverallDepth);
    depth->setColumnStretch(2, 1);

    fraSummary = newSummaryFrame(QString());

    auto* body = new QWidget(this);
    auto* grid = new QGridLayout(body);
    grid->setContentsMargins(0, 0, 0, 0);
    // The lengths frame spans three rows of column 0, beside the height, depth and summary frames
    // stacked in column 1.
    grid->addWidget(fraLengths, 0, 0, 3, 1);
    grid->addWidget(fraOverallHeight, 0, 1);
    grid->addWidget(fraDepth, 1, 1);
    grid->addWidget(fraSummary, 2, 1);
    finishLayout(body);

    // Each check runs when its field is left by tab, mouse or shortcut; a false return sends the
    // focus back to the field.
    checks().add(txtCentreFlange, [this] { return checkCentreFlange(); });
    checks().add(txtOverallHeight, [this] { return checkOverallHeight(); });
    checks().add(txtOverallWidth, [this] { return checkOverallWidth(); });
}

void Form1::loadDefaults()
{
    const DimensionSources& from = sources();
    const bool horizontal = from.horizontal;
    // Replaces the dimensions wholesale, so every value starts again from the sources; twoSections
    // comes from the finned height.
    m_dims = ga::StraightGaDimensions({.finnedWidth = from.finnedWidth,
                                       .tubesHigh = from.tubesHigh,
                                       .horizontal = horizontal,
                                       .twoSections = from.twoSections(),
                                       .eliminators = from.eliminators});

    // A vertical unit swaps the captions: its lengths frame is titled Height and its
    // lblOverallWidth reads Overall Height, while the fields keep their names.
    setWindowTitle(horizontal ? QStringLiteral("Horizontal Straight Heatpipe Dimensions")
                              : QStringLiteral("Vertical Straight Heatpipe Dimensions"));
    fraLengths->setTitle(horizontal ? QStringLiteral("Width") : QStringLiteral("Height"));
    fraOverallHeight->setTitle(horizontal ? QStringLiteral("Height") : QStringLiteral("Width"));
    fraSummary->setTitle(horizontal ? QStringLiteral("Height x Width x Depth")
                                    : QStringLiteral("Width x Height x Depth"));
    lblOverallWidth->setText(horizontal ? QStringLiteral("Overall Width :")
                                        : QStringLiteral("Overall Height :"));
    lblOverallHeight->setText(horizontal ? QStringLiteral("Overall Height :")
                                         : QStringLiteral("Overall Width :"));
    lblHeightLimits->setText(text(gadims::minMaxText(m_dims.heightLimits())));

    display(txtSupplyAir, m_dims.supplyAir());
    display(txtExtractAir, m_dims.extractAir());
    showLengths();
    display(txtOverallHeight, m_dims.overallHeight());
    display(txtOverallDepth, m_dims.overallDepth());
    display(txtSummaryHeight, m_dims.overallHeight());
    display(txtSummaryDepth, m_dims.overallDepth());
    // The width limits are shown last, and again after each accepted centre flange.
    showWidthLimits();
}

void Form1::showLengths()
{
    display(txtCentreFlange, m_dims.centreFlange());
    display(txtFinnedLength, m_dims.finnedLength());
    display(txtOverallWidth, m_dims.overallWidth());
    display(txtSummaryWidth, m_dims.overallWidth());
}

void Form1::showWidthLimits()
{
    lblWidthLimits->setText(text(gadims::minMaxText(m_dims.widthLimits())));
}

bool Form1::checkCentreFlange()
{
    // Text too large for int32_t reaches the setter as an empty optional. On any refusal, accepts
    // shows the message and returns false, and the field keeps the text as typed.
    if (!accepts(m_dims.setCentreFlange(wholeNumberIn(txtCentreFlange)))) {
        return false;
    }
    // After an accepted centre flange, the flange, finned length, overall width, summary width and
    // width limits are all shown again from the dimensions.
    showLengths();
    showWidthLimits();
    return true;
}

bool Form1::checkOverallHeight()
{
    if (!accepts(m_dims.setOverallHeight(wholeNumberIn(txtOverallHeight)))) {
        return false;
    }
    // The field shows the whole number the dialog keeps and draws.
    display(txtOverallHeight, m_dims.overallHeight());
    display(txtSummaryHeight, m_dims.overallHeight());
    return true;
}

bool Form1::checkOverallWidth()
{
    if (!accepts(m_dims.setOverallWidth(wholeNumberIn(txtOverallWidth)))) {
        return false;
    }
    display(txtOverallWidth, m_dims.overallWidth());
    display(txtSummaryWidth, m_dims.overallWidth());
    return true;
}

// The drawing takes the last accepted value of each field, as kept in m_dims.
std::unique_ptr<PendingDrawing> Form1::startDrawing(const DrawingStep& step)
{
    StraightDrawingValues values;
    values.horizontal = sources().horizontal;
    values.drainpanType = sources().drainpanType;
    values.overallHeight = m_dims.overallHeight();
    values.overallWidth = m_dims.overallWidth();
    values.overallDepth = m_dims.overallDepth();
    values.supplyAir = m_dims.supplyAir();
    values.finnedLength = m_dims.finnedLength();
    values.flangeWidth = m_dims.flangeWidth();
    values.extractAir = m_dims.extractAir();
    values.centreFlange = m_dims.centreFlange();
    values.flangeDepth = m_dims.flangeDepth();
    // stacked stays empty for a unit in one section.
    if (m_dims.twoSections()) {
        values.stacked = twoSectionNoteText(values.horizontal, m_dims.overallHeight(),
                                            m_dims.section().heightDifference_mm);
    }
    return startStraight(values, step);
}

QString Form1::heatpipeCode() const
{
    const DimensionSources& from = sources();
    // The code uses the heat pipe's fins per inch and rows and the sources' tubes high and finned
    // length; none of the dialog's edited values enter it.
    return heatpipeCodeText(from.heatpipeFinsPerInch, from.heatpipeRows, from.tubesHigh, from.finnedLength);
}

} // namespace vexa::app
