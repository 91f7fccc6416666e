/*
 * Builds and runs the combination dimension dialog for a heat pipe with its cooling coil. The
 * constructor creates the widgets, then loads a ga::CombinationGaDimensions object from the
 * sources, which keeps each dimension with its rules and limits. Four editable fields are checked
 * when left: accepts shows any refusal in the matching setter's verdict, and on acceptance the
 * field is rewritten with the kept value. After either baffle, the overall width is shown again.
 * The hand options are read only when drawing starts.
 */
#include "app/gadialogs/Form2.h"

#include "engine/design/Main.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

namespace vexa::app {

Form2::Form2(const DimensionSources& sources, QWidget* parent) : DimensionDialog(sources, parent)
{
    setObjectName(QStringLiteral("Form2"));
    build();
    loadDefaults();
}

void Form2::build()
{
    txtOverallDepth = newField("txtOverallDepth", false);
    txtFinnedLength = newField("txtFinnedLength", false);
    txtOverallHeight = newField("txtOverallHeight", true);
    txtReturnBaffle = newField("txtReturnBaffle", true);
    txtFrontBaffle = newField("txtFrontBaffle", true);
    txtConnectionLength = newField("txtConnectionLength", true);
    // Overall width cannot be typed in; it is shown from the dimensions and refreshed after each
    // accepted baffle.
    txtOverallWidth = newField("txtOverallWidth", false);
    lblHeightLimits = newLabel(QString(), "lblHeightLimits");
    lblReturnBaffleLimits = newLabel(QString(), "lblReturnBaffleLimits");
    lblFrontBaffleLimits = newLabel(QString(), "lblFrontBaffleLimits");

    QGroupBox* fraWidth = newFrame(QStringLiteral("Width"), "fraWidth");
    auto* width = new QGridLayout(fraWidth);
    addRow(width, 0, newLabel(QStringLiteral("Return Baffle :")), txtReturnBaffle, lblReturnBaffleLimits);
    addRow(width, 1, newLabel(QStringLiteral("Finned Length :")), txtFinnedLength);
    addRow(width, 2, newLabel(QStringLiteral("Front Baffle :")), txtFrontBaffle, lblFrontBaffleLimits);
    addRow(width, 3, newLabel(QStringLiteral("Connection Length :")), txtConnectionLength,
           newLabel(QStringLiteral("(Min  100 Max  300)"), "lblConnectionLengthLimits"));
    addRow(width, 4, newLabel(QStringLiteral("Overall Width :")), txtOverallWidth);
    width->setColumnStretch(2, 1);

    QGroupBox* fraHeight = newFrame(QStringLiteral("Height"), "fraHeight");
    auto* height = new QGridLayout(fraHeight);
    addRow(height, 0, newLabel(QStringLiteral("Overall Height :")), txtOverallHeight, lblHeightLimits);
    height->setColumnStretch(2, 1);

    QGroupBox* fraDepth = newFrame(QStringLiteral("Depth"), "fraDepth");
    auto* depth = new QGridLayout(fraDepth);
    addRow(depth, 0, newLabel(QStringLiteral("Overall Depth :")), txtOverallDepth);
    depth->setColumnStretch(2, 1);

    auto* body = new QWidget(this);
    auto* grid = new QGridLayout(body);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->addWidget(fraWidth, 0, 0, 3, 1);
    grid->addWidget(fraHeight, 0, 1);
    grid->addWidget(fraDepth, 1, 1);
    grid->addWidget(newSummaryFrame(QStringLiteral("Height x Width x Depth")), 2, 1);
    grid->addWidget(newHandFrame(), 3, 0, 1, 2);
    finishLayout(body);

    // Only these four fields are checked when left; the hand options, depth, finned length and
    // overall width have no check.
    checks().add(txtConnectionLength, [this] { return checkConnectionLength(); });
    checks().add(txtFrontBaffle, [this] { return checkFrontBaffle(); });
    checks().add(txtReturnBaffle, [this] { return checkReturnBaffle(); });
    checks().add(txtOverallHeight, [this] { return checkOverallHeight(); });
}

void Form2::loadDefaults()
{
    const DimensionSources& from = sources();
    setWindowTitle(from.refrigerant ? QStringLiteral("Refrigerant Heatpipe")
                                    : QStringLiteral("Combination Heatpipe"));
    // The chilled water coil's connections decide how deep the front baffle must be;
    // a refrigerant coil's are not drawn.
    if (!from.refrigerant && from.engine != nullptr) {
        // m_connectionSize stays empty for a refrigerant coil or when the session has no engine
        // object, and that empty size is what the dimensions receive.
        m_connectionSize = QString::fromStdString(from.engine->ConnectionSize());
    }
    // The finned length here is the sources' copy of the finned width. The drain pan flag comes
    // from its text, and the dimensions supply the limits and starting values read below.
    m_dims = ga::CombinationGaDimensions({.tubesHigh = from.tubesHigh,
                                          .finnedLength = from.finnedLength,
                                          .coolingCoilRows = from.coolingCoilRows,
                                          .drainpan = hasDrainpan(from.drainpanType),
                                          .twoSections = from.twoSections(),
                                          .connectionSize = m_connectionSize.toStdString()});

    // Limits are shown in brackets here, where Form1 uses the unbracketed text.
    lblHeightLimits->setText(text(gadims::bracketedMinMaxText(m_dims.heightLimits())));
    lblFrontBaffleLimits->setText(text(gadims::bracketedMinMaxText(m_dims.frontBaffleLimits())));
    lblReturnBaffleLimits->setText(text(gadims::bracketedMinMaxText(m_dims.returnBaffleLimits())));
    display(txtOverallDepth, m_dims.overallDepth());
    display(txtSummaryDepth, m_dims.overallDepth());
    display(txtFinnedLength, m_dims.finnedLength());
    display(txtOverallHeight, m_dims.overallHeight());
    display(txtSummaryHeight, m_dims.overallHeight());
    display(txtReturnBaffle, m_dims.returnBaffle());
    display(txtFrontBaffle, m_dims.frontBaffle());
    display(txtConnectionLength, m_dims.connectionLength());
    showOverallWidth();
}

void Form2::showOverallWidth()
{
    display(txtOverallWidth, m_dims.overallWidth());
    display(txtSummaryWidth, m_dims.overallWidth());
}

bool Form2::checkConnectionLength()
{
    // Text too large for int32_t reaches the setter as an empty optional. On refusal, the field
    // keeps its text and the focus returns to it.
    if (!accepts(m_dims.setConnectionLength(wholeNumberIn(txtConnectionLength)))) {
        return false;
    }
    // The field shows the whole number the dialog keeps and draws.
    display(txtConnectionLength, m_dims.connectionLength());
    return true;
}

bool Form2::checkFrontBaffle()
{
    if (!accepts(m_dims.setFrontBaffle(wholeNumberIn(txtFrontBaffle)))) {
        return false;
    }
    // The accepted baffle is shown as kept, then the overall width and summary width are shown
    // again from the dimensions.
    display(txtFrontBaffle, m_dims.frontBaffle());
    showOverallWidth();
    return true;
}

bool Form2::checkReturnBaffle()
{
    if (!accepts(m_dims.setReturnBaffle(wholeNumberIn(txtReturnBaffle)))) {
        return false;
    }
    display(txtReturnBaffle, m_dims.returnBaffle());
    showOverallWidth();
    return true;
}

bool Form2::checkOverallHeight()
{
    if (!accepts(m_dims.setOverallHeight(wholeNumberIn(txtOverallHeight)))) {
        return false;
    }
    display(txtOverallHeight, m_dims.overallHeight());
    display(txtSummaryHeight, m_dims.overallHeight());
    return true;
}

std::unique_ptr<PendingDrawing> Form2::startDrawing(const DrawingStep& step)
{
    CombinationDrawingValues values;
    values.drainpan = m_dims.drainpan();
    values.refrigerant = sources().refrigerant;
    // The hand is taken from the option at drawing time; the dimensions do not keep it.
    values.leftHand = optLeft->isChecked();
    values.overallHeight = m_dims.overallHeight();
    values.flangeDepth = m_dims.flangeDepth();
    values.returnBaffle = m_dims.returnBaffle();
    values.finnedLength = m_dims.finnedLength();
    values.frontBaffle = m_dims.frontBaffle();
    values.connectionLength = m_dims.connectionLength();
    // A refrigerant coil is drawn with no connection size.
    values.connectionSize = values.refrigerant ? QString() : m_connectionSize;
    if (m_dims.twoSections()) {
        // The note is always written as for a horizontal unit here.
        values.stacked =
            twoSectionNoteText(true, m_dims.overallHeight(), m_dims.section().heightDifference_mm);
    }
    return startCombination(values, step);
}

QString Form2::heatpipeCode() const
{
    const DimensionSources& from = sources();
    // Unlike Form1, the code uses the cooling coil's fins per inch and rows, which stay 0 when the
    // session had no engine object.
    return heatpipeCodeText(from.coolingCoilFinsPerInch, from.coolingCoilRows, from.tubesHigh,
                            from.finnedLength);
}

} // namespace vexa::app
