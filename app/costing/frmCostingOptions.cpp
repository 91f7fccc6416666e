// The costing window's options: the country list and the stored settings, the
// handlers of the build options, and what the main window asks of the window.
#include "app/costing/CommercialLimits.h"

#include "app/common/EnumText.h"
#include "app/costing/Countries.h"
#include "app/costing/frmCosting.h"
#include "app/designsession/DesignSession.h"

#include "app/common/MessageBoxes.h"
#include "app/common/WindowPlacement.h"
#include "app/mainwindow/frmMain.h"
#include "app/reports/frmAdditionalInformation.h"
#include "engine/common/NumberText.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>

namespace vexa::app {

namespace {

// Text of the no-drainpan entry. The handlers compare the drainpan list's current text with it.
const QString kNoDrainpan = qText(Drainpan::None);

// For example ("Energy Cost (", "X", "/kWh)") gives "Energy Cost (X/kWh)".
QString currencyLabel(const char* before, const QString& currency, const char* after)
{
    return QLatin1String(before) + currency + QLatin1String(after);
}

} // namespace

// Every option, input box and weather-site change clears the results, so shown prices always
// belong to the current controls. A radio button emits toggled both on and off, so each handler
// runs only for the button turned on. The bin option also hides the weather list when turned off.
void frmCosting::wireOptions()
{
    connect(cmbCountry, &QComboBox::currentIndexChanged, this, &frmCosting::countryChosen);
    connect(optHorseshoe, &QRadioButton::toggled, this, [this](bool on) {
        if (on) {
            horseshoeChosen();
        }
    });
    connect(optStraight, &QRadioButton::toggled, this, [this](bool on) {
        if (on) {
            straightChosen();
        }
    });
    connect(cmbVerHor, &QComboBox::currentIndexChanged, this, &frmCosting::orientationChosen);
    connect(lstdpcost, &QComboBox::currentIndexChanged, this, &frmCosting::drainpanChosen);
    connect(lstcasematcost, &QComboBox::currentIndexChanged, this, &frmCosting::casingChosen);
    connect(optPaybackDesign, &QRadioButton::toggled, this, [this](bool on) {
        if (on) {
            designConditionsChosen();
        }
    });
    connect(optBinPayback, &QRadioButton::toggled, this, [this](bool on) {
        showWeatherList(on);
        if (on) {
            clearCostingResults();
        }
    });
    // currentIndexChanged clears results on any change, including ones made in code. activated
    // fires only for a user's choice, so only that moves the unit to a site.
    connect(cmbBinSite, &QComboBox::currentIndexChanged, this, &frmCosting::clearCostingResults);
    connect(cmbBinSite, &QComboBox::activated, this, &frmCosting::siteChosen);
    for (QCheckBox* box : {chkElims, chkDPCaseMat}) {
        connect(box, &QCheckBox::toggled, this, &frmCosting::clearCostingResults);
    }
    for (QLineEdit* box : {txtenergycost, txtannualruncost, txtExchangeRate, txtAdditionalCost}) {
        connect(box, &QLineEdit::textChanged, this, &frmCosting::clearCostingResults);
    }
    for (QLineEdit* box : {txtenergycost, txtannualruncost, txtExchangeRate}) {
        box->installEventFilter(this);
    }
    // The gross margin lives in the additional-information window; a new margin is a new price.
    if (m_mainWindow != nullptr && m_mainWindow->additionalInformation() != nullptr) {
        connect(m_mainWindow->additionalInformation(), &frmAdditionalInformation::grossMarginChanged, this,
                &frmCosting::clearCostingResults);
    }
}

// The weather list is filled, without store sites, and hidden first, because countryChosen moves
// it to the country's city. Signals stay blocked for the whole function, so adding entries and
// setCurrentIndex(0) run no handler; countryChosen(0) is then called once directly.
void frmCosting::fillCountries()
{
    fillWeatherList(false);
    showWeatherList(false);
    const QSignalBlocker quiet(cmbCountry);
    for (const CostingCountry& country : kCostingCountries) {
        cmbCountry->addItem(QString::fromUtf8(country.entry));
    }
    cmbCountry->setCurrentIndex(0);
    countryChosen(0);
}

// A missing, empty or unreadable country index leaves the first country with its
// defaults. A stored energy cost or exchange rate that is empty, not a number or
// out of the range "Cal" accepts gives way to the country's default, so that "Cal"
// never fails on a box the user may not see; a country without a default energy
// cost then falls back to the first country.
void frmCosting::readStoredSettings()
{
    QSettings stored(QStringLiteral("ArdelVexa"), QStringLiteral("ArdelVexa"));
    stored.beginGroup(QStringLiteral("PaybackCalc"));
    bool isIndex = false;
    // The index is stored as text, as settings() writes it.
    const int index = stored.value(QStringLiteral("Country")).toString().trimmed().toInt(&isIndex);
    if (!isIndex || index < 0 || index >= cmbCountry->count()) {
        return;
    }
    // A changed index runs countryChosen, which fills the country's defaults. The stored values
    // below then override them where usable.
    cmbCountry->setCurrentIndex(index);
    const QString energyCost = stored.value(QStringLiteral("EnergyCost")).toString();
    if (isUsableEnergyCost(energyCost)) {
        txtenergycost->setText(energyCost);
    }
    const QString exchangeRate = stored.value(QStringLiteral("ExchangeRate")).toString();
    if (isUsableExchangeRate(exchangeRate)) {
        txtExchangeRate->setText(exchangeRate);
    }
    // Reached when the chosen country has no default energy cost and none usable was stored. Index
    // 0 then runs countryChosen, which also replaces the exchange rate just restored.
    if (!isUsableEnergyCost(txtenergycost->text())) {
        cmbCountry->setCurrentIndex(0);
    }
}

// The country is given as its list index in text, which readStoredSettings reads back.
CostingSettings frmCosting::settings() const
{
    return CostingSettings{QString::number(cmbCountry->currentIndex()), txtenergycost->text(),
                           txtExchangeRate->text()};
}

// Relabels the currency fields and replaces the energy cost and exchange rate with the country's
// defaults, discarding what the user typed. It also shows or hides the exchange rate and foreign
// price, and moves the weather list.
void frmCosting::countryChosen(int index)
{
    if (index < 0 || index >= int(kCostingCountries.size())) {
        return;
    }
    const CostingCountry& country = kCostingCountries[size_t(index)];
    const QString currency = QString::fromUtf8(country.currency);
    m_energyCostLabel->setText(currencyLabel("Energy Cost (", currency, "/kWh)"));
    m_precoolLabel->setText(currencyLabel("Annual Pre-Cool Saving (", currency, ")"));
    m_reheatLabel->setText(currencyLabel("Annual Re-Heat Saving (", currency, ")"));
    m_energySavingLabel->setText(currencyLabel("Annual Energy Saving (", currency, ")"));
    // Left empty for a country without a default, which "Cal" then refuses as non-numeric.
    txtenergycost->setText(country.energyCost != nullptr ? QString::fromUtf8(country.energyCost) : QString());
    txtExchangeRate->setText(QString::fromStdString(num::shortestText(country.exchangeRate)));
    txtExchangeRate->setVisible(country.exchangeRateShown);
    m_exchangeRateLabel->setVisible(country.exchangeRateShown);
    m_foreignPrice->setTitle(currencyLabel("Ex-Works Price (", currency, ")"));
    m_foreignPrice->setVisible(country.foreignPriceShown);
    followCountry(index);
    clearCostingResults();
}

// A horseshoe takes no drainpan, eliminators, stainless drainpan or orientation choice. The lists
// are reset to their first drainpan entry and to vertical, and the boxes are unticked.
void frmCosting::horseshoeChosen()
{
    cmbVerHor->hide();
    chkElims->hide();
    lstdpcost->setEnabled(false);
    chkDPCaseMat->setEnabled(false);
    lstdpcost->setCurrentIndex(0);
    chkElims->setChecked(false);
    chkDPCaseMat->setChecked(false);
    cmbVerHor->setCurrentIndex(cmbVerHor->findText(qText(OrientationType::Vertical)));
    clearCostingResults();
}

void frmCosting::straightChosen()
{
    cmbVerHor->show();
    cmbVerHor->setEnabled(true);
    chkElims->show();
    chkElims->setEnabled(true);
    lstdpcost->setEnabled(true);
    clearCostingResults();
}

// Applies only to heat-pipe-only units. The information box appears every time an orientation or
// drainpan change meets the condition, even when eliminators were already ticked.
void frmCosting::tickEliminatorsForVerticalWithDrainpan()
{
    if (heatPipeOnly() && cmbVerHor->currentText() == qText(OrientationType::Vertical) &&
        lstdpcost->currentText() != kNoDrainpan) {
        chkElims->setChecked(true);
        inform(this, QStringLiteral("Moisture Carryover Likely"),
               QStringLiteral("Eliminators have been selected for a vertical Heat Pipe with drainpan.  If "
                              "deselected, then moisture carryover will result."));
    }
}

// Eliminators are unticked first, so moving to horizontal drops them, while vertical with a
// drainpan ticks them again.
void frmCosting::orientationChosen()
{
    chkElims->setChecked(false);
    tickEliminatorsForVerticalWithDrainpan();
    clearCostingResults();
}

// Without a drainpan, eliminators and the stainless drainpan are unticked, and the stainless
// option is disabled.
void frmCosting::drainpanChosen()
{
    tickEliminatorsForVerticalWithDrainpan();
    const bool drainpan = lstdpcost->currentText() != kNoDrainpan;
    if (!drainpan) {
        chkElims->setChecked(false);
        chkDPCaseMat->setChecked(false);
    }
    chkDPCaseMat->setEnabled(drainpan);
    clearCostingResults();
}

// Stainless casing with a drainpan forces the stainless drainpan on and locks it. Any other choice
// unticks and unlocks it, so changing the casing discards a manual tick.
void frmCosting::casingChosen()
{
    if (lstcasematcost->currentText() == qText(CasingMat::Stainless) &&
        lstdpcost->currentText() != kNoDrainpan) {
        chkDPCaseMat->setChecked(true);
        chkDPCaseMat->setEnabled(false);
    } else {
        chkDPCaseMat->setChecked(false);
        chkDPCaseMat->setEnabled(true);
    }
    clearCostingResults();
}

// Design-condition payback uses running hours, so those are shown and the bin controls hidden.
void frmCosting::designConditionsChosen()
{
    m_selectBinData->hide();
    m_binCity->hide();
    m_runningHoursLabel->show();
    txtannualruncost->show();
    clearCostingResults();
}

// Leaves the session's costed flag as it is; designChanged and closeCostingWindow reset that.
void frmCosting::clearCostingResults()
{
    for (QLineEdit* box :
         {txtannualprecoolcost, txtannualreheatcost, txtannualenergycost, txtpaybackcost,
          txtPriceCostSterling, txtPriceCostForeign, txtPrice, txtExPackPrice, txtSizes, txtWeight}) {
        box->clear();
    }
    cmdSummary->setEnabled(false);
    CmdGArrangement->setEnabled(false);
    CmdAddItem->setEnabled(false);
}

void frmCosting::designChanged()
{
    // The price, size and payback belong to the design that was costed.
    clearCostingResults();
    session().setCosted(false);
}

// Selection mode forces design-condition payback and locks both payback options. Checking the
// option runs its handler, which hides the bin controls.
void frmCosting::selectionModeChosen()
{
    optPaybackDesign->setChecked(true);
    optPaybackDesign->setEnabled(false);
    optBinPayback->setEnabled(false);
}

// Unlocks both payback options without changing which one is chosen.
void frmCosting::ratingModeChosen()
{
    optPaybackDesign->setEnabled(true);
    optBinPayback->setEnabled(true);
}

bool frmCosting::usingBinData() const
{
    return optBinPayback->isChecked();
}

// A unit with a cooling coil hides the style, orientation and eliminator controls and keeps the
// drainpan list enabled. For a heat-pipe-only unit with neither style checked, nothing is shown,
// and the drainpan list and stainless option stay enabled.
void frmCosting::prepareForCalculation(bool heatPipeOnlyUnit)
{
    if (!heatPipeOnlyUnit) {
        for (QWidget* control :
             std::initializer_list<QWidget*>{optHorseshoe, optStraight, cmbVerHor, chkElims}) {
            control->hide();
        }
        lstdpcost->setEnabled(true);
        return;
    }
    if (optHorseshoe->isChecked()) {
        horseshoeChosen(); // selected again: its handler runs
        optStraight->hide();
        cmbVerHor->hide();
        chkElims->hide();
    } else if (optStraight->isChecked()) {
        optStraight->show();
        cmbVerHor->show();
        chkElims->show();
    }
    const bool horseshoe = optHorseshoe->isChecked();
    lstdpcost->setEnabled(!horseshoe);
    chkDPCaseMat->setEnabled(!horseshoe);
}

// Only these five configuration boxes are set here; tubes high, finned length and fin material
// come through showJudgedDesign.
void frmCosting::showConfiguration(const CostingConfiguration& configuration)
{
    txtfpihpcost->setText(configuration.heatpipeFinsPerInch);
    txtnorowshpcost->setText(configuration.heatpipeRows);
    txtfpicccost->setText(configuration.coolingCoilFinsPerInch);
    txtnorowscccost->setText(configuration.coolingCoilRows);
    txtcoilcodecost->setText(configuration.coilCode);
}

void frmCosting::showJudgedDesign(const QString& tubesHigh, const QString& finnedLength,
                                  const QString& finMaterial)
{
    txtthcost->setText(tubesHigh);
    txtflcost->setText(finnedLength);
    txtfinmatcost->setText(finMaterial);
}

// The style options are shown only for heat-pipe-only units. The window is centred on the main
// window only when it is not already visible, so a moved, open window keeps its place.
void frmCosting::open(bool heatPipeOnlyUnit)
{
    if (heatPipeOnlyUnit) {
        for (QRadioButton* style : {optHorseshoe, optStraight}) {
            style->show();
            style->setEnabled(true);
        }
    }
    if (!isVisible()) {
        centreOn(this, m_mainWindow);
    }
    show();
    raise();
    activateWindow();
}

// Resets the inputs to their defaults: running hours 3000, additional cost 0, the first casing and
// drainpan entries, design payback, and no export packing. The country, energy cost and exchange
// rate are kept. Only the "Close" button also disables "Print" and "GA" and marks the session
// uncosted.
void frmCosting::closeCostingWindow(bool closeButton)
{
    for (QLineEdit* box : m_configuration) {
        box->clear();
    }
    for (QLineEdit* box :
         {txtPriceCostSterling, txtPriceCostForeign, txtPrice, txtExPackPrice, txtannualprecoolcost,
          txtannualreheatcost, txtannualenergycost, txtpaybackcost, txtSizes, txtWeight}) {
        box->clear();
    }
    txtannualruncost->setText(QStringLiteral("3000"));
    txtAdditionalCost->setText(QStringLiteral("0"));
    lstcasematcost->setCurrentIndex(0);
    lstdpcost->setCurrentIndex(0);
    optPaybackDesign->setChecked(true);
    chkExPack->setChecked(false);
    for (QWidget* control : std::initializer_list<QWidget*>{optHorseshoe, optStraight, cmbVerHor, chkElims}) {
        control->setEnabled(false);
        control->hide();
    }
    if (closeButton) {
        cmdSummary->setEnabled(false);
        CmdGArrangement->setEnabled(false);
        session().setCosted(false);
    }
    hide();
    if (m_mainWindow != nullptr) {
        m_mainWindow->setResultCommandsEnabled(false);
        m_mainWindow->show();
    }
}

// Without a main window the unit is treated as heat-pipe-only.
bool frmCosting::heatPipeOnly() const
{
    if (m_mainWindow == nullptr) {
        return true;
    }
    return m_mainWindow->heatPipeOnlyOption();
}

} // namespace vexa::app
