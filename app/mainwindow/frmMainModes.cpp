/*
 * Handles the main window's choices of selection or rating mode, wet-bulb or relative-humidity
 * input, and coil option. Each option handler clears the results and sets which boxes are inputs
 * and which are results; the coil handlers also show or hide the cooling-coil boxes with their
 * labels. Changes to this window's input boxes and combos, and any option choice, go through
 * markResultsOutOfDate. That disables the result commands and, after a finished calculation,
 * empties the results and tells the costing window. m_showingResults shields that path while the
 * window writes result boxes itself.
 */
#include "app/mainwindow/frmMain.h"

#include "app/common/BoxLook.h"
#include "app/common/Pictures.h"
#include "app/designsession/DesignSession.h"
#include "app/mainwindow/CostingLink.h"
#include "app/reports/frmAdditionalInformation.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

namespace vexa::app {

namespace {

void setBold(QWidget* widget, bool bold)
{
    QFont font = widget->font();
    font.setBold(bold);
    widget->setFont(font);
}

// Shows or hides a box together with the label that names it.
void showWithLabel(QWidget* box, bool shown)
{
    // Labels are found among all the parent's descendants by buddy, so each label naming the box
    // follows it; a box with no parent changes alone.
    box->setVisible(shown);
    if (QWidget* parent = box->parentWidget()) {
        for (QLabel* label : parent->findChildren<QLabel*>()) {
            if (label->buddy() == box) {
                label->setVisible(shown);
            }
        }
    }
}

// Calls makeResult on each argument in turn; the boxes may be of different widget types.
template <typename... Boxes>
void makeResults(Boxes*... boxes)
{
    (makeResult(boxes), ...);
}

} // namespace

bool frmMain::selectMode() const
{
    return optSelect->isChecked();
}

bool frmMain::wetBulbInput() const
{
    return optWB->isChecked();
}

bool frmMain::heatPipeOnlyOption() const
{
    return coilOption() == CoilOption::HeatPipeOnly;
}

CoilOption frmMain::coilOption() const
{
    // Checks water first, then refrigerant; with neither checked, the option is heat pipe only.
    if (optWater->isChecked()) {
        return CoilOption::ChilledWater;
    }
    if (optEvap->isChecked()) {
        return CoilOption::Refrigerant;
    }
    return CoilOption::HeatPipeOnly;
}

void frmMain::wireModes()
{
    // toggled fires for the option being unchecked as well; only the newly chosen option runs its
    // handler, after the results are marked out of date.
    const auto onChosen = [this](QRadioButton* option, void (frmMain::*handler)()) {
        connect(option, &QRadioButton::toggled, this, [this, handler](bool chosen) {
            if (chosen) {
                markResultsOutOfDate();
                (this->*handler)();
            }
        });
    };
    onChosen(optSelect, &frmMain::selectModeChosen);
    onChosen(optRate, &frmMain::rateModeChosen);
    onChosen(optWB, &frmMain::wetBulbInputChosen);
    onChosen(OptRH, &frmMain::humidityInputChosen);
    onChosen(optHponly, &frmMain::heatPipeOnlyChosen);
    onChosen(optWater, &frmMain::chilledWaterChosen);
    onChosen(optEvap, &frmMain::refrigerantChosen);
}

// Selects the option; when it is selected already its handler runs all the same,
// as choosing it from the toolbar always does.
void frmMain::runOption(QRadioButton* option, void (frmMain::*handler)())
{
    if (option->isChecked()) {
        (this->*handler)();
    } else {
        option->setChecked(true);
    }
}

void frmMain::wireInputChanges()
{
    // Typed, pasted or filled in by another window (the design conditions): every
    // change of an input counts; the result boxes are written by the calculation only.
    // Boxes of the window itself only: the additional-information window, a child
    // of this one, holds the gross margin, which is the costing's input, not the design's.
    for (QLineEdit* box : findChildren<QLineEdit*>()) {
        if (box->window() != this) {
            continue;
        }
        // looksLikeInput is asked at change time, not at wiring, so a box that the mode handlers
        // switch between input and result is judged by its current role.
        connect(box, &QLineEdit::textChanged, this, [this, box] {
            if (looksLikeInput(box)) {
                markResultsOutOfDate();
            }
        });
    }
    for (QComboBox* combo : findChildren<QComboBox*>()) {
        if (combo->window() != this) {
            continue;
        }
        connect(combo, &QComboBox::editTextChanged, this, [this, combo] {
            if (looksLikeInput(combo)) {
                markResultsOutOfDate();
            }
        });
    }
}

// Result commands are disabled on any counted change. The results, the additional information and
// the costing window are reset only while the session holds a finished calculation, so edits after
// the first one do no more.
void frmMain::markResultsOutOfDate()
{
    if (m_showingResults) {
        return;
    }
    setResultCommandsEnabled(false);
    if (!m_session->calculated()) {
        return;
    }
    m_session->setCalculated(false);
    m_showingResults = true; // emptying the boxes is no input change
    clearResults();
    m_showingResults = false;
    m_additionalInformation->clearEngineeringValues();
    if (m_costing != nullptr) {
        m_costing->designChanged();
    }
}

// Empties the boxes that are results in the present mode and humidity input and leaves the typed
// inputs; humidity ratio and enthalpy of all four states are always emptied. In rating mode with
// wet-bulb input, for example, it empties the state-4 dry bulb and wet bulb and RH at states 1 and
// 4, but keeps the state-3 dry bulb and the rows and fins.
void frmMain::clearResults()
{
    for (size_t state = 1; state <= 4; ++state) {
        txtW.at(state)->clear();
        txtE.at(state)->clear();
    }
    for (QLineEdit* box :
         {txtDB[2], txtWB[2], txtWB[3], txtRH[2], txtRH[3], txtArea, txtAirVel, txtPDTotal, txtEff, txtPD,
          txtCCRows, txtCCFPI, txtPDCCAir, txtPDCCWater, txtCoilCode, txtPreCoolSave, txtQt, txtReHeatSave}) {
        box->clear();
    }
    if (selectMode()) {
        txtDB[3]->clear();
        cmbRows->setEditText(QString());
        cmbFPI->setEditText(QString());
    } else {
        txtDB[4]->clear();
        txtWB[4]->clear();
    }
    if (wetBulbInput()) {
        txtRH[1]->clear();
        txtRH[4]->clear();
    } else {
        txtWB[1]->clear();
        (selectMode() ? txtWB[4] : txtRH[4])->clear();
    }
}

void frmMain::updateStatusBar()
{
    const int size = 16;
    if (selectMode()) {
        m_modePanel->setText(QStringLiteral("Selection "));
        m_modePicture->setPixmap(picture(Picture::Selection, size));
    } else {
        m_modePanel->setText(QStringLiteral("Rating "));
        m_modePicture->setPixmap(picture(Picture::Rating, size));
    }
    switch (coilOption()) {
    case CoilOption::HeatPipeOnly:
        m_coilPanel->setText(QStringLiteral("Heat Pipe "));
        m_coilPicture->setPixmap(picture(Picture::HeatPipe, size));
        break;
    case CoilOption::ChilledWater:
        m_coilPanel->setText(QStringLiteral("Heat Pipe and Chilled Water Coil "));
        m_coilPicture->setPixmap(picture(Picture::WaterCoil, size));
        break;
    case CoilOption::Refrigerant:
        m_coilPanel->setText(QStringLiteral("Heat Pipe and Refrigerant Coil "));
        m_coilPicture->setPixmap(picture(Picture::RefrigerantCoil, size));
        break;
    }
}

// In selection mode the state-1 and state-4 conditions are inputs, while states 2 and 3 and the
// rows and fins combos are results; the focus goes to the state-4 dry bulb.
void frmMain::selectModeChosen()
{
    clearResults();
    if (m_costing != nullptr) {
        m_costing->selectionModeChosen();
    }
    makeInput(txtDB[1]);
    if (wetBulbInput()) {
        makeInput(txtWB[1]);
        makeResult(txtRH[1]);
    } else {
        makeInput(txtRH[1]);
        makeResult(txtWB[1]);
    }
    makeResults(txtW[1], txtE[1], txtDB[2], txtWB[2], txtRH[2], txtW[2], txtE[2], txtDB[3], txtWB[3],
                txtRH[3], txtW[3], txtE[3]);
    makeInput(txtDB[4], QStringLiteral("18"));
    if (wetBulbInput()) {
        makeInput(txtWB[4], QStringLiteral("14"));
        makeResult(txtRH[4]);
    } else {
        makeResult(txtWB[4]);
        makeInput(txtRH[4], QStringLiteral("63"));
    }
    makeResults(txtW[4], txtE[4]);
    makeResult(cmbRows);
    makeResult(cmbFPI);
    updateStatusBar();
    txtDB[4]->setFocus();
    setResultCommandsEnabled(false);
}

// Rating mode swaps the roles: the state-3 dry bulb and the rows and fins combos become inputs,
// and all of state 4 becomes a result.
void frmMain::rateModeChosen()
{
    clearResults();
    if (m_costing != nullptr) {
        m_costing->ratingModeChosen();
    }
    makeInput(txtDB[1]);
    if (wetBulbInput()) {
        makeInput(txtWB[1]);
        makeResult(txtRH[1]);
    } else {
        makeInput(txtRH[1]);
        makeResult(txtWB[1]);
    }
    makeResults(txtW[1], txtE[1], txtDB[2], txtWB[2], txtRH[2], txtW[2], txtE[2]);
    makeInput(txtDB[3], QStringLiteral("14"));
    makeResults(txtWB[3], txtRH[3], txtW[3], txtE[3], txtDB[4], txtWB[4], txtRH[4], txtW[4], txtE[4]);
    makeInput(cmbRows);
    makeInput(cmbFPI);
    updateStatusBar();
    txtDB[3]->setFocus();
    setResultCommandsEnabled(false);
}

// Makes the wet-bulb boxes the humidity inputs and emboldens the chosen option's caption. At state
// 4 this holds in selection mode only; in rating mode all of state 4 stays a result.
void frmMain::wetBulbInputChosen()
{
    clearResults();
    setBold(optWB, true);
    setBold(OptRH, false);
    makeInput(txtDB[1]);
    makeInput(txtWB[1], QStringLiteral("27.5"));
    makeResults(txtRH[1], txtW[1], txtE[1], txtDB[2], txtWB[2], txtRH[2], txtW[2], txtE[2]);
    if (selectMode()) {
        makeResults(txtDB[3], txtWB[3], txtRH[3], txtW[3], txtE[3]);
        makeInput(txtDB[4], QStringLiteral("18"));
        makeInput(txtWB[4], QStringLiteral("14"));
    } else {
        makeInput(txtDB[3], QStringLiteral("14"));
        makeResults(txtWB[3], txtRH[3], txtW[3], txtE[3], txtDB[4], txtWB[4]);
    }
    makeResults(txtRH[4], txtW[4], txtE[4]);
    setResultCommandsEnabled(false);
}

// The mirror of wetBulbInputChosen for relative humidity; the state-1 RH box takes the focus.
void frmMain::humidityInputChosen()
{
    clearResults();
    txtRH[1]->setFocus();
    setBold(OptRH, true);
    setBold(optWB, false);
    makeInput(txtDB[1]);
    makeResult(txtWB[1]);
    makeInput(txtRH[1], QStringLiteral("65"));
    makeResults(txtW[1], txtE[1], txtDB[2], txtWB[2], txtRH[2], txtW[2], txtE[2]);
    if (selectMode()) {
        makeResults(txtDB[3], txtWB[3], txtRH[3], txtW[3], txtE[3]);
        makeInput(txtDB[4], QStringLiteral("18"));
        makeResult(txtWB[4]);
        makeInput(txtRH[4], QStringLiteral("63"));
    } else {
        makeInput(txtDB[3], QStringLiteral("14"));
        makeResults(txtWB[3], txtRH[3], txtW[3], txtE[3], txtDB[4], txtWB[4], txtRH[4]);
    }
    makeResults(txtW[4], txtE[4]);
    // The box became an input only now; give it the focus it was meant to have.
    txtRH[1]->setFocus();
    setResultCommandsEnabled(false);
}

// Water temperatures and the water pressure drop appear only for chilled water, the evaporating
// temperature only for refrigerant, and the coil fin type and coil results for either.
void frmMain::showCoolingCoil(bool water, bool refrigerant)
{
    const bool coil = water || refrigerant;
    showWithLabel(txtWinTemp, water);
    showWithLabel(txtWoutTemp, water);
    showWithLabel(txtEvapTemp, refrigerant);
    showWithLabel(cmbFinTypeCC, coil);
    m_coolingCoilResults->setVisible(coil);
    for (QLineEdit* box : {txtCCRows, txtCCFPI, txtCoilCode, txtPDCCAir, txtPDTotal}) {
        showWithLabel(box, coil);
    }
    showWithLabel(txtPDCCWater, water);
}

// The shared tail of the three coil handlers.
void frmMain::afterCoilOptionChosen()
{
    setResultCommandsEnabled(false);
    updateStatusBar();
}

void frmMain::heatPipeOnlyChosen()
{
    clearResults();
    showCoolingCoil(false, false);
    afterCoilOptionChosen();
}

void frmMain::chilledWaterChosen()
{
    clearResults();
    showCoolingCoil(true, false);
    afterCoilOptionChosen();
}

void frmMain::refrigerantChosen()
{
    clearResults();
    showCoolingCoil(false, true);
    afterCoilOptionChosen();
}

} // namespace vexa::app
