/*
 * Fills the costing controls from a stored design's engine inputs, reading keys under "Cost.",
 * "Main." and "Bin.". Options are chosen through chooseOption so their handlers run and set the
 * dependent controls. Country is set before the cost boxes because choosing a country overwrites
 * the energy cost and exchange rate with its defaults, and the stored values must replace them
 * afterwards.
 */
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

// The country entry of a weather city; the first entry for a city the list does
// not offer.
int countryPosition(std::optional<Country> city)
{
    // A linear search. A missing city, or a city no entry has, gives index 0.
    for (size_t index = 0; index < kCostingCountries.size(); ++index) {
        if (city && kCostingCountries[index].city == *city) {
            return static_cast<int>(index);
        }
    }
    return 0;
}

} // namespace

void frmCosting::showInputs(const store::EngineInputs& inputs)
{
    showIndex(lstcasematcost, inputWhole(inputs, "Cost.CasingMaterial"));
    // A missing heat pipe type counts as heat-pipe-only. The style is restored only for such
    // units, and any style other than horseshoe, including a missing one, shows straight with its
    // orientation and eliminators.
    if (inputEnum<Heatpipe>(inputs, "Main.HeatpipeType").value_or(Heatpipe::Heat_Pipe_Only) ==
        Heatpipe::Heat_Pipe_Only) {
        if (inputEnum<HeatpipeStyling>(inputs, "Cost.HeatpipeStyle") != HeatpipeStyling::Horseshoe_Heatpipe) {
            chooseOption(optHorseshoe, optStraight);
            if (const auto orientation = inputEnum<OrientationType>(inputs, "Cost.Orienitation")) {
                cmbVerHor->setCurrentText(qText(*orientation));
            }
            chkElims->setChecked(inputFlag(inputs, "Cost.OptEliminators"));
        } else {
            chooseOption(optStraight, optHorseshoe);
        }
    }
    // Set after the style, because the horseshoe handler resets the drainpan list to its first
    // entry.
    showIndex(lstdpcost, inputWhole(inputs, "Cost.DrainpanType"));
    chkDPCaseMat->setChecked(inputFlag(inputs, "Cost.OptStainlessSteelDrainpan"));
    cmbCountry->setCurrentIndex(countryPosition(inputEnum<Country>(inputs, "Bin.City")));
    showText(txtAdditionalCost, inputText(inputs, "Cost.AdditionalCost"));
    showText(txtenergycost, inputText(inputs, "Cost.EnergyCost"));
    showText(txtannualruncost, inputText(inputs, "Cost.AnnualRunningHours"));
    showText(txtExchangeRate, inputText(inputs, "Cost.ExchangeRate"));
    // The payback option is chosen last. Choosing bin payback shows the weather list and clears
    // any results.
    inputFlag(inputs, "Bin.UseBinData") ? chooseOption(optPaybackDesign, optBinPayback)
                                        : chooseOption(optBinPayback, optPaybackDesign);
}

} // namespace vexa::app
