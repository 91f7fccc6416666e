/*
 * Loads a stored set of engine inputs into the main window's boxes, keyed by names such as
 * "Main.DryBulb_1". Missing entries pass nullopt to showText and showIndex. A missing humidity
 * option counts as wet bulb, a missing mode as selection and a missing heat-pipe type as heat pipe
 * only. The mode and humidity options are chosen before their boxes are filled, because the option
 * handlers empty result boxes.
 */
#include "app/mainwindow/frmMain.h"

#include "app/common/EnumText.h"
#include "app/common/InputValues.h"
#include "app/reports/frmAdditionalInformation.h"

#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>

#include <optional>

namespace vexa::app {

namespace {

// The list position of the fins per inch: 6, 8, 10 or 12.
int finsPerInchPosition(int finsPerInch)
{
    // Any other value, 6 included, gives position 0; 10, for example, gives 2.
    switch (finsPerInch) {
    case 8:
        return 1;
    case 10:
        return 2;
    case 12:
        return 3;
    default:
        return 0;
    }
}

} // namespace

void frmMain::showInputs(const store::EngineInputs& inputs)
{
    // A margin of zero or below leaves the gross margin as it is.
    if (const std::optional<int> margin = inputWhole(inputs, "Cost.Margin"); margin && *margin > 0) {
        m_additionalInformation->setGrossMargin(QString::number(*margin));
    }
    showText(txtHeight, inputText(inputs, "Main.Finned_Height"));
    showText(txtWidth, inputText(inputs, "Main.Finned_Width"));
    showText(txtAirVol, inputText(inputs, "Main.AirFlowRate"));
    // Material text that matches a list entry is selected; any other material except Blygold on an
    // editable box falls back to the first entry.
    if (const std::optional<FinMat> material = inputEnum<FinMat>(inputs, "Main.FinMaterial")) {
        const QString text = qText(*material);
        if (const int position = cmbFinMatCC->findText(text); position >= 0) {
            cmbFinMatCC->setCurrentIndex(position);
        } else if (*material == FinMat::Blygold && cmbFinMatCC->isEditable()) {
            // The list holds no Blygold entry: the box shows it as typed text.
            cmbFinMatCC->setEditText(text);
        } else {
            cmbFinMatCC->setCurrentIndex(0);
        }
    }
    showIndex(cmbFinType, inputWhole(inputs, "Main.FinType_Heatpipe"));

    const bool wetBulb = inputEnum<WBorRH>(inputs, "Main.OptWetBulb") != WBorRH::Relative_Humidity;
    const bool rating = inputEnum<SELECTorRATE>(inputs, "Main.OptMode") == SELECTorRATE::Rating_Mode;
    // In each chooseOption call, the second option is the one that matches the stored value.
    wetBulb ? chooseOption(OptRH, optWB) : chooseOption(optWB, OptRH);
    rating ? chooseOption(optSelect, optRate) : chooseOption(optRate, optSelect);
    showText(txtDB[1], inputText(inputs, "Main.DryBulb_1"));
    showText(wetBulb ? txtWB[1] : txtRH[1],
             inputText(inputs, wetBulb ? "Main.WetBulb_1" : "Main.RelativeHumidity_1"));
    if (rating) {
        showText(txtDB[3], inputText(inputs, "Main.DryBulb_3"));
        const std::optional<int> rows = inputWhole(inputs, "Main.NoOfRowsHeatpipe");
        // Stored rows are a count and the list position is one less, so 3 rows selects position 2.
        showIndex(cmbRows, rows ? std::optional<int>(*rows - 1) : std::nullopt);
        const std::optional<int> finsPerInch = inputWhole(inputs, "Main.FPI_Heatpipe");
        showIndex(cmbFPI, finsPerInch ? std::optional<int>(finsPerInchPosition(*finsPerInch)) : std::nullopt);
    } else {
        showText(txtDB[4], inputText(inputs, "Main.DryBulb_4"));
        showText(wetBulb ? txtWB[4] : txtRH[4],
                 inputText(inputs, wetBulb ? "Main.WetBulb_4" : "Main.RelativeHumidity_4"));
    }

    // Cooling-coil boxes are filled only for the coil type that was stored.
    switch (inputEnum<Heatpipe>(inputs, "Main.HeatpipeType").value_or(Heatpipe::Heat_Pipe_Only)) {
    case Heatpipe::Heat_Pipe_Only:
        chooseOption(optWater, optHponly);
        break;
    case Heatpipe::Refrigerant:
        chooseOption(optHponly, optEvap);
        showIndex(cmbFinTypeCC, inputWhole(inputs, "Main.FinType_CoolingCoil"));
        showText(txtEvapTemp, inputText(inputs, "Main.EvaporatingTemperature"));
        break;
    case Heatpipe::Chilled_Water:
        chooseOption(optHponly, optWater);
        showText(txtWinTemp, inputText(inputs, "Main.InletWaterTemp"));
        showText(txtWoutTemp, inputText(inputs, "Main.OutletWaterTemp"));
        showIndex(cmbFinTypeCC, inputWhole(inputs, "Main.FinType_CoolingCoil"));
        break;
    }
}

} // namespace vexa::app
