#include "app/costing/frmCosting.h"

#include "app/common/EnumText.h"
#include "app/common/InputValues.h"
#include "app/costing/Countries.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>

namespace vexa::app {

namespace {

void showText(QLineEdit* box, const std::optional<QString>& text)
{
    if (text) {
        box->setText(*text);
    }
}

void showIndex(QComboBox* list, std::optional<int> index)
{
    if (index && *index >= 0 && *index < list->count()) {
        list->setCurrentIndex(*index);
    }
}

// The country entry of a weather city; the first entry for a city the list does
// not offer.
int countryPosition(std::optional<Country> city)
{
    for (size_t index = 0; index < kCostingCountries.size(); ++index) {
        if (city && kCostingCountries[index].city == *city) {
            return static_cast<int>(index);
        }
    }
    return 0;
}

// The other option of the pair first, then the wanted one: its handler runs even
// when it was chosen already.
void choose(QRadioButton* other, QRadioButton* wanted)
{
    other->setEnabled(true);
    wanted->setEnabled(true);
    other->click();
    wanted->click();
}

} // namespace

void frmCosting::showInputs(const store::EngineInputs& inputs)
{
    showIndex(lstcasematcost, inputWhole(inputs, "Cost.CasingMaterial"));
    if (inputEnum<Heatpipe>(inputs, "Main.HeatpipeType").value_or(Heatpipe::Heat_Pipe_Only) ==
        Heatpipe::Heat_Pipe_Only) {
        if (inputEnum<HeatpipeStyling>(inputs, "Cost.HeatpipeStyle") != HeatpipeStyling::Horseshoe_Heatpipe) {
            choose(optHorseshoe, optStraight);
            if (const auto orientation = inputEnum<OrientationType>(inputs, "Cost.Orienitation")) {
                cmbVerHor->setCurrentText(qText(*orientation));
            }
            chkElims->setChecked(inputFlag(inputs, "Cost.OptEliminators"));
        } else {
            choose(optStraight, optHorseshoe);
        }
    }
    showIndex(lstdpcost, inputWhole(inputs, "Cost.DrainpanType"));
    chkDPCaseMat->setChecked(inputFlag(inputs, "Cost.OptStainlessSteelDrainpan"));
    cmbCountry->setCurrentIndex(countryPosition(inputEnum<Country>(inputs, "Bin.City")));
    showText(txtAdditionalCost, inputText(inputs, "Cost.AdditionalCost"));
    showText(txtenergycost, inputText(inputs, "Cost.EnergyCost"));
    showText(txtannualruncost, inputText(inputs, "Cost.AnnualRunningHours"));
    showText(txtExchangeRate, inputText(inputs, "Cost.ExchangeRate"));
    inputFlag(inputs, "Bin.UseBinData") ? choose(optPaybackDesign, optBinPayback)
                                        : choose(optBinPayback, optPaybackDesign);
}

} // namespace vexa::app
