/*
 * Runs one design calculation from the main window. The entered values are checked, sent to the
 * engine as named values, and the engine's results are written back into the result boxes. Those
 * results are then judged and passed on to the costing and additional-information windows.
 * calculate fixes the order; a refusal, an engine error or a failed judgement ends in
 * failCalculation, which empties the results and disables the result commands. Result boxes are
 * written or emptied with m_showingResults set, so the handlers that mark results out of date
 * ignore the calculation's own writes. The session counts as calculated only after every step has
 * passed.
 */
#include "app/mainwindow/frmMain.h"

#include "app/common/EnumText.h"

#include "app/common/MessageBoxes.h"
#include "app/common/NumberInput.h"
#include "app/designsession/DesignSession.h"
#include "app/mainwindow/CostingLink.h"
#include "app/reports/frmAdditionalInformation.h"
#include "engine/common/EngineError.h"
#include "engine/common/NumberText.h"
#include "engine/engineering/StandardAtmosphere.h"

#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QScopedValueRollback>

namespace vexa::app {

namespace {

// A number the checks have accepted, as the float the engine takes.
float checkedFloat(const QString& text)
{
    // When readNumber yields no number, the value falls back to 0.
    return static_cast<float>(readNumber(text).value_or(0.0));
}

// A number the checks have accepted, rounded to a whole number, halves to even.
int32_t checkedWhole(const QString& text)
{
    // With no number read, the value is 0.
    return num::toInt32(readNumber(text).value_or(0.0));
}

// Float and double results are written as the shortest text num::shortestText gives for them;
// whole numbers use plain QString::number.
QString decimalText(float value)
{
    return QString::fromStdString(num::shortestText(value));
}

QString decimalText(double value)
{
    return QString::fromStdString(num::shortestText(value));
}

QString decimalText(int32_t value)
{
    return QString::number(value);
}

// Shown to the costing window in place of the cooling-coil fins, rows and coil code when the unit
// is heat pipe only.
const QString kNotApplicable = QStringLiteral("n/a");

} // namespace

bool frmMain::calculate()
{
    // If the last run was calculated, its results are emptied first, so a refused or failed run
    // never leaves old figures beside new inputs.
    markResultsOutOfDate();
    prepareCostingWindow();
    // checkDesignEntry works on the raw box texts gathered by entry; the two-section notice is
    // only information, and only a refusal stops the run.
    const CheckOutcome outcome = checkDesignEntry(entry());
    if (outcome.twoSectionNotice) {
        inform(this, kTwoSectionTitle, kTwoSectionMessage);
    }
    // refuse shows the message and puts the focus on the box at fault.
    if (outcome.refusal) {
        refuse(*outcome.refusal);
        failCalculation();
        return false;
    }
    try {
        exchangeWithEngine();
        // Held true only while showResults writes the boxes; the rollback restores the earlier
        // value on leaving the block, by exception too.
        const QScopedValueRollback showing(m_showingResults, true);
        showResults();
    } catch (const EngineError& error) {
        // A value the engine refuses, or a step it cannot carry out: say so and
        // leave no half-written results behind.
        inform(this, QStringLiteral("Calculation Not Possible"), QString::fromStdString(error.description()));
        failCalculation();
        return false;
    }
    // judge runs after the rollback has ended and can still turn down a finished result; when it
    // does, the engine's Main has already been released.
    if (!judge()) {
        failCalculation();
        return false;
    }
    // Only a run that passed every step enables the result commands and marks the session
    // calculated; markResultsOutOfDate undoes both on the next counted input change.
    setResultCommandsEnabled(true);
    m_session->setCalculated(true);
    return true;
}

void frmMain::prepareCostingWindow()
{
    // The costing window is optional; each use of m_costing in this file checks it for null first.
    if (m_costing != nullptr) {
        m_costing->prepareForCalculation(coilOption() == CoilOption::HeatPipeOnly);
    }
}

DesignEntry frmMain::entry() const
{
    // A snapshot of the box and combo texts, unconverted, for checkDesignEntry; usingBinData is
    // false when there is no costing window.
    DesignEntry e;
    e.selectMode = selectMode();
    e.wetBulbInput = wetBulbInput();
    e.coil = coilOption();
    e.usingBinData = m_costing != nullptr && m_costing->usingBinData();
    e.db1 = txtDB[1]->text();
    e.wb1 = txtWB[1]->text();
    e.rh1 = txtRH[1]->text();
    e.db3 = txtDB[3]->text();
    e.db4 = txtDB[4]->text();
    e.wb4 = txtWB[4]->text();
    e.rh4 = txtRH[4]->text();
    e.finType = cmbFinType->currentText();
    e.rows = cmbRows->currentText();
    e.fpi = cmbFPI->currentText();
    e.finTypeCC = cmbFinTypeCC->currentText();
    e.winTemp = txtWinTemp->text();
    e.woutTemp = txtWoutTemp->text();
    e.evapTemp = txtEvapTemp->text();
    e.height = txtHeight->text();
    e.width = txtWidth->text();
    e.airFlow = txtAirVol->text();
    e.finMaterial = cmbFinMatCC->currentText();
    e.siteAltitude = txtSiteAltitude->text();
    return e;
}

// Looks up the box by object name among the window's children. It gives that box the focus, and
// empties it only when it is a line edit and the refusal asks for that. A name that matches no
// child leaves just the message.
void frmMain::refuse(const Refusal& refusal)
{
    inform(this, refusal.title, refusal.message);
    auto* box = findChild<QWidget*>(refusal.box);
    if (box == nullptr) {
        return;
    }
    box->setFocus();
    if (auto* text = qobject_cast<QLineEdit*>(box); text != nullptr && refusal.empty) {
        text->clear();
    }
}

void frmMain::exchangeWithEngine()
{
    // Each give call appends one name/value pair. Only the values that fit the chosen mode,
    // humidity input and coil option reach the engine.
    DesignValues values;
    const auto give = [&values](const char* name, properties::Value value) {
        values.push_back({name, std::move(value)});
    };
    // Turns any of the enum types used below into the engine's property value.
    const auto enumeration = [](auto value) { return properties::toValue(value); };
    give("VexaApplicationType", enumeration(VexaType::UK));
    switch (coilOption()) {
    case CoilOption::HeatPipeOnly:
        give("HeatpipeType", enumeration(Heatpipe::Heat_Pipe_Only));
        break;
    case CoilOption::Refrigerant:
        give("HeatpipeType", enumeration(Heatpipe::Refrigerant));
        break;
    case CoilOption::ChilledWater:
        give("HeatpipeType", enumeration(Heatpipe::Chilled_Water));
        break;
    }
    give("DryBulb_1", checkedFloat(txtDB[1]->text()));
    // The tube diameter box serves the other ranges; the UK range always uses "12".
    give("TubeDiameter", std::string("12"));
    give("FinType_Heatpipe", enumeration(fromBoxText<FinType>(cmbFinType->currentText())));
    give("OptMode", enumeration(selectMode() ? SELECTorRATE::Selection_Mode : SELECTorRATE::Rating_Mode));
    give("FinMaterial", enumeration(fromBoxText<FinMat>(cmbFinMatCC->currentText())));
    // Cooling-coil values go only with a coil: water temperatures for chilled water, the
    // evaporating temperature for refrigerant.
    if (coilOption() != CoilOption::HeatPipeOnly) {
        give("FinType_CoolingCoil", enumeration(fromBoxText<FinType>(cmbFinTypeCC->currentText())));
        if (coilOption() == CoilOption::ChilledWater) {
            give("InletWaterTemp", checkedFloat(txtWinTemp->text()));
            give("OutletWaterTemp", checkedFloat(txtWoutTemp->text()));
        } else {
            give("EvaporatingTemperature", checkedFloat(txtEvapTemp->text()));
        }
    }
    const WBorRH humidity = wetBulbInput() ? WBorRH::Wet_Bulb : WBorRH::Relative_Humidity;
    // Selection mode gives the wanted state-4 dry bulb and humidity and leaves rows and fins to
    // the engine. Rating mode gives the state-3 dry bulb with fixed rows and fins, and only the
    // state-1 humidity.
    if (selectMode()) {
        give("OptWetBulb", enumeration(humidity));
        give("DryBulb_4", checkedFloat(txtDB[4]->text()));
        if (wetBulbInput()) {
            give("WetBulb_1", checkedFloat(txtWB[1]->text()));
            give("WetBulb_4", checkedFloat(txtWB[4]->text()));
        } else {
            give("RelativeHumidity_1", checkedFloat(txtRH[1]->text()));
            give("RelativeHumidity_4", checkedFloat(txtRH[4]->text()));
        }
    } else {
        give("OptWetBulb", enumeration(humidity));
        if (wetBulbInput()) {
            give("WetBulb_1", checkedFloat(txtWB[1]->text()));
        } else {
            give("RelativeHumidity_1", checkedFloat(txtRH[1]->text()));
        }
        give("DryBulb_3", checkedFloat(txtDB[3]->text()));
        // Rows and fins per inch are sent as whole numbers read from the combo texts, not as list
        // positions.
        give("FPI_Heatpipe", checkedWhole(cmbFPI->currentText()));
        give("NoOfRowsHeatpipe", checkedWhole(cmbRows->currentText()));
    }
    give("Finned_Height", checkedWhole(txtHeight->text()));
    give("Finned_Width", checkedWhole(txtWidth->text()));
    give("AirFlowRate", checkedFloat(txtAirVol->text()));
    // The design's Main is kept between calculations: an emptied altitude box puts
    // the unit back at sea level.
    if (txtSiteAltitude->text().trimmed().isEmpty()) {
        give("BarometricPressure", StandardAtmosphere::kSeaLevelPressure_kPa);
    } else {
        give("SiteAltitude", checkedFloat(txtSiteAltitude->text()));
    }
    // Any EngineError thrown from here reaches the catch in calculate.
    m_session->calculate(values);
}

void frmMain::showResults()
{
    // Writes only result boxes, so typed inputs stay as entered. At each state, the humidity box
    // that was not typed is filled from the engine; with relative-humidity input at state 1, for
    // example, the wet bulb is written and RH is left alone.
    const Main& r = m_session->main();
    if (wetBulbInput()) {
        txtRH[1]->setText(decimalText(r.RelativeHumidity_1()));
    } else {
        txtWB[1]->setText(decimalText(r.WetBulb_1()));
    }
    txtW[1]->setText(decimalText(r.HumidityRatio_1()));
    txtE[1]->setText(decimalText(r.Enthaply_1()));

    txtDB[2]->setText(decimalText(r.DryBulb_2()));
    txtWB[2]->setText(decimalText(r.WetBulb_2()));
    txtRH[2]->setText(decimalText(r.RelativeHumidity_2()));
    txtW[2]->setText(decimalText(r.HumidityRatio_2()));
    txtE[2]->setText(decimalText(r.Enthaply_2()));

    // The state-3 dry bulb is a result only in selection mode; in rating mode it is the typed
    // input.
    if (selectMode()) {
        txtDB[3]->setText(decimalText(r.DryBulb_3()));
    }
    txtWB[3]->setText(decimalText(r.WetBulb_3()));
    txtRH[3]->setText(decimalText(r.RelativeHumidity_3()));
    txtW[3]->setText(decimalText(r.HumidityRatio_3()));
    txtE[3]->setText(decimalText(r.Enthaply_3()));

    // In rating mode the whole of state 4 is computed; in selection mode only the humidity value
    // that complements the typed one.
    if (!selectMode()) {
        txtDB[4]->setText(decimalText(r.DryBulb_4()));
        txtWB[4]->setText(decimalText(r.WetBulb_4()));
        txtRH[4]->setText(decimalText(r.RelativeHumidity_4()));
    } else if (wetBulbInput()) {
        txtRH[4]->setText(decimalText(r.RelativeHumidity_4()));
    } else {
        txtWB[4]->setText(decimalText(r.WetBulb_4()));
    }
    txtW[4]->setText(decimalText(r.HumidityRatio_4()));
    txtE[4]->setText(decimalText(r.Enthaply_4()));

    txtPreCoolSave->setText(decimalText(r.PreCoolSaving()));
    txtQt->setText(decimalText(r.Duty()));
    txtReHeatSave->setText(decimalText(r.ReHeatSaving()));
    txtEff->setText(decimalText(r.Effectivness()));
    txtArea->setText(decimalText(r.ActualFaceArea()));
    txtAirVel->setText(decimalText(r.ActualFaceVelocity()));
    txtPD->setText(decimalText(r.PressureDrop()));
    // In selection mode the engine chose rows and fins, so they are shown as the combos' edit
    // text.
    if (selectMode()) {
        cmbFPI->setEditText(decimalText(r.FPI_Heatpipe()));
        cmbRows->setEditText(decimalText(r.NoOfRowsHeatpipe()));
    }
    const bool coil = coilOption() != CoilOption::HeatPipeOnly;
    if (coil) {
        txtCCFPI->setText(decimalText(r.FPI_CoolingCoil()));
        txtCCRows->setText(decimalText(r.NoOfRowsCoolingCoil()));
        txtPDCCAir->setText(decimalText(r.AirPressureDrop()));
        txtPDCCWater->setText(decimalText(r.FluidPressureDrop()));
        txtCoilCode->setText(QString::fromStdString(r.CoilCode()));
        txtPDTotal->setText(decimalText(r.TotalPressureDrop()));
    }
    // The costing window gets the heat-pipe fins and rows, plus the coil values or n/a when heat
    // pipe only.
    if (m_costing != nullptr) {
        m_costing->showConfiguration(
            CostingConfiguration{decimalText(r.FPI_Heatpipe()), decimalText(r.NoOfRowsHeatpipe()),
                                 coil ? decimalText(r.FPI_CoolingCoil()) : kNotApplicable,
                                 coil ? decimalText(r.NoOfRowsCoolingCoil()) : kNotApplicable,
                                 coil ? QString::fromStdString(r.CoilCode()) : kNotApplicable});
    }
}

// Turns down a computed design: four or more heat-pipe rows, or nine or more cooling-coil rows
// with a coil fitted, stop the run. Each refusal releases the session's Main. For example, an
// engine result of 4 heat-pipe rows fails the first test, and the state-4 dry bulb box is emptied
// and focused.
bool frmMain::judge()
{
    const Main& r = m_session->main();
    if (r.NoOfRowsHeatpipe() >= 4) {
        inform(this, QStringLiteral("Reheat Too High"),
               QStringLiteral("Reheat temperature too high: Reduce T4"));
        txtDB[4]->setFocus();
        txtDB[4]->clear();
        m_session->releaseMain();
        return false;
    }
    if (r.NoOfRowsCoolingCoil() >= 9 && coilOption() != CoilOption::HeatPipeOnly) {
        inform(this, QStringLiteral("Warning"),
               QStringLiteral("Too many rows! Reduce face velocity or fluid temperature. To reduce the face "
                              "velocity increase the overall size of the cooling coil or reduce the air "
                              "volumetric flow rate "));
        m_session->releaseMain();
        return false;
    }
    // Only a passed design reaches the costing window and the additional-information window, whose
    // unit kind follows the coil option.
    if (m_costing != nullptr) {
        m_costing->showJudgedDesign(decimalText(r.TubesHigh()), txtWidth->text(), cmbFinMatCC->currentText());
    }
    using Unit = frmAdditionalInformation::Unit;
    m_additionalInformation->showEngineeringValues(
        r, coilOption() == CoilOption::HeatPipeOnly   ? Unit::HeatPipeOnly
           : coilOption() == CoilOption::ChilledWater ? Unit::ChilledWaterCoil
                                                      : Unit::RefrigerantCoil);
    return true;
}

// The emptying runs with m_showingResults true, so clearResults does not count as an input change
// and re-enter markResultsOutOfDate.
void frmMain::failCalculation()
{
    setResultCommandsEnabled(false);
    const QScopedValueRollback emptying(m_showingResults, true);
    clearResults();
    m_additionalInformation->clearEngineeringValues();
}

} // namespace vexa::app
