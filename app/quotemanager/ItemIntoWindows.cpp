/*
 * Fills the design and costing windows from a stored item. Each control is found by its object
 * name, and any control a window lacks is skipped. loadItemIntoWindows sets the margin, then the
 * design conditions, the casing, the cooling-coil options and the costing, in that order. Radio
 * choices are made by clicking, so the windows' own handlers run before the fields they govern are
 * filled. For example, the wet-bulb/humidity and rating/selection choices come before their
 * temperatures.
 */
#include "app/quotemanager/ItemIntoWindows.h"

#include "app/common/EnumText.h"
#include "app/costing/Countries.h"
#include "app/costing/frmCosting.h"
#include "app/mainwindow/frmMain.h"
#include "app/quotemanager/QuoteText.h"
#include "app/reports/frmAdditionalInformation.h"
#include "engine/bindata/Cities.h"
#include "engine/quotestore/Item.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>

namespace vexa::app {

namespace {

// The position in a list that holds the enumeration's texts in its order; text
// never written (an item without that part) takes `whenEmpty`'s place.
template <typename Enum>
int listPosition(const std::string& text, Enum whenEmpty)
{
    return static_cast<int>(fromTextOr(text, whenEmpty));
}

// The costing window's country entry of the item's location: the entry's own
// text ("Hong Kong"), or the name of its weather city that the engine stores
// ("Qatar - Doha" is the entry "Qatar"); the first entry for a place the list
// does not offer.
int countryPosition(const std::string& location)
{
    // countryNamed gives the city for a stored weather-city name; the first entry that matches
    // either by its text or by that city wins.
    const std::optional<Country> city = BinData::countryNamed(location);
    for (size_t index = 0; index < kCostingCountries.size(); ++index) {
        if (location == kCostingCountries[index].entry || (city && kCostingCountries[index].city == *city)) {
            return static_cast<int>(index);
        }
    }
    return 0;
}

template <typename T>
T* control(QWidget& window, const char* name)
{
    return window.findChild<T*>(QLatin1String(name));
}

void setText(QWidget& window, const char* name, const QString& text)
{
    if (auto* box = control<QLineEdit>(window, name)) {
        box->setText(text);
    }
}

void setIndex(QWidget& window, const char* name, int index)
{
    // An index past the end of the list is ignored and leaves the current choice as it was.
    if (auto* list = control<QComboBox>(window, name); list != nullptr && index < list->count()) {
        list->setCurrentIndex(index);
    }
}

// The other option of the pair first, then the wanted one: its handler runs.
void choose(QWidget& window, const char* other, const char* wanted)
{
    auto* first = control<QRadioButton>(window, other);
    auto* second = control<QRadioButton>(window, wanted);
    if (first != nullptr && second != nullptr) {
        // Both buttons are enabled first, because click does nothing on a disabled button.
        first->setEnabled(true);
        second->setEnabled(true);
        first->click();
        second->click();
    }
}

void setTick(QWidget& window, const char* name, bool ticked)
{
    if (auto* box = control<QCheckBox>(window, name)) {
        box->setChecked(ticked);
    }
}

int fpiPosition(int16_t fpi)
{
    // FPI 8, 10 and 12 map to positions 1 to 3; any other value, such as 14, selects position 0.
    switch (fpi) {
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

void loadDesign(const Item& item, frmMain& main)
{
    setText(main, "txtHeight", QString::number(item.Height()));
    setText(main, "txtWidth", QString::number(item.Width()));
    setText(main, "txtAirVol", plainText(item.AirFlowRate()));
    if (auto* finMaterial = control<QComboBox>(main, "cmbFinMatCC")) {
        const QString material = QString::fromStdString(item.FinMaterial());
        const int position = finMaterial->findText(material);
        // A material the list holds is selected; an unknown material other than Blygold falls back
        // to the first entry.
        if (position >= 0) {
            finMaterial->setCurrentIndex(position);
        } else if (material == qText(FinMat::Blygold) && finMaterial->isEditable()) {
            // The list holds no Blygold entry: the box shows it as typed text.
            finMaterial->setEditText(material);
        } else {
            finMaterial->setCurrentIndex(0);
        }
    }
    setIndex(main, "cmbFinType", listPosition(item.FinType_HP(), FinType::Louvre));
    const QStringList diameters = {"3/8", "1/2", "5/8"};
    // A diameter not among the three leaves the box as it was.
    if (const int d = diameters.indexOf(QString::fromStdString(item.TubeDiameter_HP())); d >= 0) {
        setIndex(main, "TubeDiameter", d);
    }

    const bool wetBulb = item.OptWetBulb() == WBorRH::Wet_Bulb;
    const bool rating = item.OptMode() == SELECTorRATE::Rating_Mode;
    wetBulb ? choose(main, "OptRH", "optWB") : choose(main, "optWB", "OptRH");
    rating ? choose(main, "optSelect", "optRate") : choose(main, "optRate", "optSelect");
    setText(main, "txtDB1", plainText(item.DB1()));
    if (wetBulb) {
        setText(main, "txtWB1", plainText(item.WB1()));
    } else {
        setText(main, "txtRH1", plainText(item.RH1()));
    }
    if (rating) {
        setText(main, "txtDB3", plainText(item.DB3()));
        // Rows 1 to 3 map to positions 0 to 2 (2 rows is position 1); any other count shows the
        // first entry.
        setIndex(main, "cmbRows", item.Rows_HP() >= 1 && item.Rows_HP() <= 3 ? item.Rows_HP() - 1 : 0);
        setIndex(main, "cmbFPI", fpiPosition(item.FPI_HP()));
    } else {
        setText(main, "txtDB4", plainText(item.DB4()));
        // In selection mode the leaving condition is DB4 with either WB4 or RH4, matching the
        // humidity option chosen above.
        setText(main, wetBulb ? "txtWB4" : "txtRH4", plainText(wetBulb ? item.WB4() : item.RH4()));
    }
}

void loadCoolingCoil(const Item& item, frmMain& main, frmCosting& costing)
{
    switch (item.OptHeatpipeType()) {
    case Heatpipe::Heat_Pipe_Only:
        choose(main, "optWater", "optHponly");
        // Any style other than Horseshoe is loaded as straight, with its orientation and
        // eliminators; a horseshoe sets neither.
        if (item.HeatpipeStyle() != HeatpipeStyling::Horseshoe_Heatpipe) {
            choose(costing, "optHorseshoe", "optStraight");
            if (auto* orientation = control<QComboBox>(costing, "cmbVerHor")) {
                // Any orientation other than horizontal is shown as vertical.
                orientation->setCurrentText(
                    qText(item.Orientation() == Orient::Hor ? Orient::Hor : Orient::Ver));
            }
            setTick(costing, "chkElims", item.Eliminators());
        } else {
            choose(costing, "optStraight", "optHorseshoe");
        }
        break;
    case Heatpipe::Refrigerant:
        choose(main, "optHponly", "optEvap");
        setIndex(main, "cmbFinTypeCC", listPosition(item.FinType_CC(), FinType::Ripple));
        setText(main, "txtEvapTemp", plainText(item.EvaporatingTemp()));
        break;
    case Heatpipe::Chilled_Water:
        choose(main, "optHponly", "optWater");
        setText(main, "txtWinTemp", plainText(item.InletWaterTemp()));
        setText(main, "txtWoutTemp", plainText(item.OutletWaterTemp()));
        setIndex(main, "cmbFinTypeCC", listPosition(item.FinType_CC(), FinType::Ripple));
        break;
    }
}

void loadCosting(const Item& item, frmCosting& costing)
{
    const int drainpan = static_cast<int>(item.DrainpanType());
    // A drainpan type outside 0 to 3 shows the first entry.
    setIndex(costing, "lstdpcost", drainpan >= 0 && drainpan <= 3 ? drainpan : 0);
    setTick(costing, "chkDPCaseMat", item.StainlessSteelDrainpan());
    setIndex(costing, "cmbCountry", countryPosition(item.Country_City()));
    setText(costing, "txtAdditionalCost",
            item.AdditionalCosting() > 0 ? plainText(item.AdditionalCosting()) : QStringLiteral("0"));
    setText(costing, "txtenergycost", plainText(item.EnergyCost()));
    setText(costing, "txtannualruncost", plainText(item.AnnualRunningHours()));
    setText(costing, "txtExchangeRate", plainText(item.ExchangeRate()));
    item.OptUseBinData() ? choose(costing, "optPaybackDesign", "optBinPayback")
                         : choose(costing, "optBinPayback", "optPaybackDesign");
}

} // namespace

void loadItemIntoWindows(const Item& item, frmMain& main, frmCosting& costing)
{
    // The margin is written only when it is positive and the additional-information window exists.
    if (item.Margin() > 0 && main.additionalInformation() != nullptr) {
        setText(*main.additionalInformation(), "txtGrossMargin", plainText(item.Margin()));
    }
    loadDesign(item, main);
    // Only Stainless casing selects position 1; every other material selects position 0.
    setIndex(costing, "lstcasematcost", item.CasingMaterial() == CasingMat::Stainless ? 1 : 0);
    loadCoolingCoil(item, main, costing);
    loadCosting(item, costing);
}

} // namespace vexa::app
