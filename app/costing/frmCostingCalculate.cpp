// The costing window's "Cal": the checks of the commercial inputs and options,
// the exchange with the engine's Cost (and Bin), the results, and the commands
// that follow a costing ("GA", "Print Current Window").
#include "app/costing/CommercialLimits.h"

#include "app/common/EnumText.h"
#include "app/costing/Countries.h"
#include "app/costing/frmCosting.h"
#include "app/designsession/DesignSession.h"
#include "engine/design/Main.h"

#include "app/common/MessageBoxes.h"
#include "app/common/NumberInput.h"
#include "app/common/WindowPrinter.h"
#include "app/mainwindow/frmMain.h"
#include "app/reports/frmAdditionalInformation.h"
#include "engine/bindata/Bin.h"
#include "engine/common/EngineError.h"
#include "engine/common/NumberText.h"
#include "engine/costing/Cost.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <algorithm>
#include <exception>

namespace vexa::app {

namespace {

// Titles of the refusal boxes. "Non-Numeric Value" is for text that does not read as a number,
// "Invalid Value" for a number out of range, and "Illegal Input" for a list entry that names none
// of its choices.
const QString kNonNumeric = QStringLiteral("Non-Numeric Value");
const QString kInvalid = QStringLiteral("Invalid Value");
const QString kIllegal = QStringLiteral("Illegal Input");

// Used for the savings, payback and weight. The two prices are written with QString::number
// instead.
QString text(double value)
{
    return QString::fromStdString(num::shortestText(value));
}

// The value of a box that passed its numeric check (0 for one that has none).
double valueOf(const QLineEdit* box)
{
    return readNumber(box->text()).value_or(0);
}

} // namespace

// Shows the message, moves focus to the offending control when there is one, and marks the costing
// as failed. It returns false so that a check can end with `return refuse(...)`. m_failed is reset
// only at the start of calculate.
bool frmCosting::refuse(QWidget* focus, const QString& title, const QString& message)
{
    inform(this, title, message);
    if (focus != nullptr) {
        focus->setFocus();
    }
    m_failed = true;
    return false;
}

// Stops at the first failed check, so only one message is shown. The order is: energy cost
// numeric, additional cost numeric, energy cost range, running hours, exchange rate, gross margin,
// casing, drainpan. A non-numeric additional cost is therefore reported before an out-of-range
// energy cost.
bool frmCosting::validateCostingInputs()
{
    // Empties the refused box so the user types a fresh value there.
    const auto refuseBox = [this](QLineEdit* box, const QString& title, const QString& message) {
        box->clear();
        return refuse(box, title, message);
    };
    const std::optional<double> energyCost = readNumber(txtenergycost->text());
    if (!energyCost) {
        return refuseBox(txtenergycost, kNonNumeric,
                         QStringLiteral("Energy Cost input is not numeric. Please enter a valid value."));
    }
    // The additional cost is reset to "0" rather than emptied, and focus stays where it is.
    if (!isNumeric(txtAdditionalCost->text())) {
        txtAdditionalCost->setText(QStringLiteral("0"));
        return refuse(nullptr, kNonNumeric,
                      QStringLiteral("Addional Cost input is not numeric. Please enter a valid value."));
    }
    // Both bounds are inclusive: a value equal to either limit passes.
    if (*energyCost < kLeastEnergyCost || *energyCost > kMostEnergyCost) {
        return refuseBox(
            txtenergycost, kInvalid,
            QStringLiteral("Energy cost must be between 0.000001 and 1000. Please enter a valid value."));
    }
    const std::optional<double> hours = readNumber(txtannualruncost->text());
    if (!hours) {
        return refuseBox(
            txtannualruncost, kNonNumeric,
            QStringLiteral("Annual running hours input is not numeric. Please enter a valid value."));
    }
    if (*hours < kLeastRunningHours || *hours > kMostRunningHours) {
        return refuseBox(
            txtannualruncost, kInvalid,
            QStringLiteral("Annual running hours must be between 100 and 8760 hours. Please enter a "
                           "valid value."));
    }
    const std::optional<double> rate = readNumber(txtExchangeRate->text());
    if (!rate) {
        return refuseBox(txtExchangeRate, kNonNumeric,
                         QStringLiteral("Exchange Rate input is not numeric. Please enter a valid value."));
    }
    // The exchange rate has a lower bound only; any larger rate passes.
    if (*rate < kLeastExchangeRate) {
        return refuseBox(
            txtExchangeRate, kInvalid,
            QStringLiteral("Exchange Rate must be greater than 0.000001. Please enter a valid value."));
    }
    // The margin text comes from the additional-information window. It is empty without a main
    // window or that window, and is then refused here as non-numeric.
    const std::optional<double> margin = readNumber(grossMarginText());
    if (!margin) {
        return refuse(nullptr, kNonNumeric,
                      QStringLiteral("Gross margin is not numeric. Please enter a valid value."));
    }
    // Both bounds are exclusive: 0 and 100 are refused, 0.1 and 99.9 pass.
    if (*margin <= 0 || *margin >= 100) {
        return refuse(
            nullptr, kInvalid,
            QStringLiteral("Gross Margin must be between 0.1% and 99.9%. Please enter a valid value."));
    }
    // The margin reaches the engine as a whole percent (halves to even): 0.1 to 0.4
    // become a margin of 0, which is priced at cost; 99.5 and above become 100,
    // which has no price.
    if (num::toInt16(*margin) >= 100) {
        // For example, 99.6 passes the range check above but rounds to 100 and is refused here,
        // while 99.4 rounds to 99 and passes.
        return refuse(
            nullptr, kInvalid,
            QStringLiteral("The gross margin is rounded to a whole percent, and %1% rounds to 100%, "
                           "which gives no price. Please enter a margin below 99.5%.")
                .arg(grossMarginText().trimmed()));
    }
    // The list's current text must name a CasingMat value. Focus goes to the list itself.
    if (!findText<CasingMat>(lstcasematcost->currentText().toStdString())) {
        return refuse(
            lstcasematcost, kIllegal,
            QStringLiteral("Casing material must be Galvanised sheet or Stainless sheet. Please select "
                           "using the drop down list."));
    }
    if (!findText<Drainpan>(lstdpcost->currentText().toStdString())) {
        return refuse(
            lstdpcost, kIllegal,
            QStringLiteral("Drainpan type must be either No Drainpan, Flat Drainpan, Sloping Drainpan or "
                           "Perforated Base.                             Please select using the drop "
                           "down list."));
    }
    return true;
}

// Collects name and value pairs and hands them, with the bin weather when bin payback is chosen,
// to the session's cost step. The names are those that showInputs reads back under "Cost.". Runs
// only after validateCostingInputs has passed.
void frmCosting::exchangeWithEngine()
{
    DesignValues values;
    const auto give = [&values](const char* name, properties::Value value) {
        values.push_back({name, std::move(value)});
    };
    const auto enumeration = [](auto value) { return properties::toValue(value); };
    // Horseshoe and straight styles apply only to heat-pipe-only units. Any other unit falls to
    // the combination branch, whatever option is still checked.
    const bool hpOnly = heatPipeOnly();
    const bool straight = hpOnly && optStraight->isChecked();
    if (hpOnly && optHorseshoe->isChecked()) {
        give("HeatpipeStyle", enumeration(HeatpipeStyling::Horseshoe_Heatpipe));
    } else if (straight) {
        give("HeatpipeStyle", enumeration(HeatpipeStyling::Straight_Heatpipe));
    } else {
        // Every unit with a cooling coil is costed as a combination.
        give("HeatpipeStyle", enumeration(HeatpipeStyling::Combination_Heatpipe));
    }
    give("CasingMaterial", enumeration(fromBoxText<CasingMat>(lstcasematcost->currentText())));
    const auto drainpan = fromBoxText<Drainpan>(lstdpcost->currentText());
    give("DrainpanType", enumeration(drainpan));
    // Sent as false with no drainpan, even if the box is still ticked.
    give("OptStainlessSteelDrainpan", drainpan != Drainpan::None && chkDPCaseMat->isChecked());
    // Eliminators are sent only for a straight heat pipe, and orientation is sent only then.
    // Horseshoe and combination units always go without eliminators.
    if (straight) {
        give("OptEliminators", chkElims->isChecked());
        give("Orienitation", enumeration(fromBoxText<OrientationType>(cmbVerHor->currentText())));
    } else {
        give("OptEliminators", false);
    }
    // Rounded to a whole percent, e.g. 32.4 becomes 32. The 0 fallback is not reached, because
    // validation already read the margin.
    give("Margin", num::toInt16(readNumber(grossMarginText().trimmed()).value_or(0)));
    // These boxes passed their checks in validateCostingInputs, so valueOf reads their numbers.
    give("ExchangeRate", valueOf(txtExchangeRate));
    give("EnergyCost", valueOf(txtenergycost));
    give("AnnualRunningHours", valueOf(txtannualruncost));
    give("AdditionalCost", valueOf(txtAdditionalCost));
    // The weather is passed only for bin payback, and chosenWeather may read a site from the
    // store. Design-condition payback passes no weather.
    session().cost(values,
                   optBinPayback->isChecked() ? std::optional<BinWeather>(chosenWeather()) : std::nullopt);
}

// Reads the engine's Cost after exchangeWithEngine. The savings and payback come from its Bin when
// bin payback is chosen, else from the design-condition figures. Size, weight and both prices
// always come from Cost.
void frmCosting::showResults()
{
    const Cost& results = session().main().Cost();
    if (optBinPayback->isChecked()) {
        const Bin& bin = session().main().Cost().Bin();
        txtannualprecoolcost->setText(text(bin.BinAnnualPreCoolSaving()));
        txtannualreheatcost->setText(text(bin.BinAnnualReHeatSaving()));
        txtannualenergycost->setText(text(bin.BinAnnualCostSaving()));
        txtpaybackcost->setText(text(bin.BinPaybackPeriod()));
    } else {
        txtannualprecoolcost->setText(text(results.AnnualPrecoolSaving()));
        txtannualreheatcost->setText(text(results.AnnualReheatSaving()));
        txtannualenergycost->setText(text(results.AnnualCostSaving()));
        txtpaybackcost->setText(text(results.PaybackPeriod()));
    }
    txtSizes->setText(QString::fromStdString(results.Sizes()));
    txtWeight->setText(text(results.ApproxiamateWeight()));
    // QString::number gives up to six significant digits.
    txtPriceCostSterling->setText(QString::number(results.ExWorksPriceSterling()));
    txtPriceCostForeign->setText(QString::number(results.ExWorksPriceForeign()));
}

// Marks the session costed and swaps commands by mode. In quote mode "Save " is shown and enabled
// in place of "Print"; otherwise "Print" is shown and "Save " hidden. "GA" is enabled only when a
// dimension opener was set.
void frmCosting::costingSucceeded()
{
    session().setCosted(true);
    const bool quoteMode = session().quoteMode();
    CmdAddItem->setVisible(quoteMode);
    CmdAddItem->setEnabled(quoteMode);
    cmdSummary->setVisible(!quoteMode);
    cmdSummary->setEnabled(!quoteMode);
    CmdGArrangement->setEnabled(static_cast<bool>(m_openDimensionDialog));
}

// Each failure path clears the results, which also disables "Print", "GA" and "Save ", and leaves
// m_failed true. Only a fully costed unit reaches costingSucceeded.
bool frmCosting::calculate()
{
    m_failed = false;
    if (!validateCostingInputs()) {
        clearCostingResults();
        return false;
    }
    // The engine is checked only after the inputs pass, so a bad input is reported even with no
    // calculated design.
    Main* main = engineMain();
    // A design whose inputs changed after its calculation is not costed.
    if (main == nullptr || !session().calculated()) {
        inform(this, QStringLiteral("No Calculated Design"),
               QStringLiteral("Please calculate the design in the main window before costing it."));
        m_failed = true;
        clearCostingResults();
        return false;
    }
    // Only EngineError is caught here. Any other exception leaves calculate without clearing the
    // results.
    try {
        exchangeWithEngine();
        showResults();
    } catch (const EngineError& error) {
        // A refused value or a failed step of the engine: the unit is not costed.
        inform(this, QStringLiteral("Costing Failed"), QString::fromUtf8(error.what()));
        m_failed = true;
        clearCostingResults();
        return false;
    }
    costingSucceeded();
    return true;
}

// Costs the unit first, so the dialog always receives a freshly costed session. The window is
// hidden before the opener runs, and the opener gets this window so it can return to it.
void frmCosting::openDimensionDialog()
{
    if (!m_openDimensionDialog || !calculate()) {
        return;
    }
    hide();
    m_openDimensionDialog(this, session());
}

// Read on each call, so a margin changed in the additional-information window is used at once.
QString frmCosting::grossMarginText() const
{
    if (m_mainWindow == nullptr || m_mainWindow->additionalInformation() == nullptr) {
        return QString();
    }
    return m_mainWindow->additionalInformation()->grossMargin();
}

Main* frmCosting::engineMain() const
{
    return session().engineMain();
}

// The given text is what is reported when the window cannot be printed.
void frmCosting::printWindow()
{
    printWindowImage(this, QStringLiteral("The form can't be printed."));
}

} // namespace vexa::app
